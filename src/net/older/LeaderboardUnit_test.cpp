/*
 * Checks the bounded, score-ordered insertion and the removal by name through lists written as
 * short "name:score" texts. The table test runs each case on its own copy of the list and compares
 * the return value, the place and the whole list afterwards. Two further tests cover ties and the
 * count of removed entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/older/OlderLinkRecords.h"

namespace LeaderboardUnit_test {

using List = std::vector<std::shared_ptr<LeaderboardUnit>>;

std::shared_ptr<LeaderboardUnit> Unit(std::string name, std::int32_t score) {
    auto u = std::make_shared<LeaderboardUnit>();
    u->Name = std::move(name);
    u->Score = score;
    return u;
}

List Of(const std::vector<std::pair<std::string, std::int32_t>>& entries) {
    List list;
    for (const auto& [name, score] : entries) list.push_back(Unit(name, score));
    return list;
}

// Dereferences each entry, so a list holding a null pointer has to be checked element by element
// instead.
std::string Text(const List& list) {
    std::string out;
    for (const auto& u : list) out += (out.empty() ? "" : " ") + u->Name + ":" + std::to_string(u->Score);
    return out;
}

TEST(InsertIntoList, PlacesAnEntryByScoreWithinTheBound) {
    const struct {
        std::string name;
        List list;
        std::int32_t maxCount;
        std::string who;
        std::int32_t score;
        bool fits;
        std::int32_t place;
        std::string after;
    } cases[] = {
        {"an empty list", {}, 3, "x", 5, true, 1, "x:5"},
        {"the top", Of({{"a", 9}, {"b", 4}}), 3, "x", 10, true, 1, "x:10 a:9 b:4"},
        {"between", Of({{"a", 9}, {"b", 4}}), 3, "x", 5, true, 2, "a:9 x:5 b:4"},
        {"an equal score goes behind", Of({{"a", 9}, {"b", 4}}), 3, "x", 9, true, 2, "a:9 x:9 b:4"},
        {"a full list, lower", Of({{"a", 9}, {"b", 4}}), 2, "x", 3, false, 999, "a:9 b:4"},
        {"a full list, equal to the last", Of({{"a", 9}, {"b", 4}}), 2, "x", 4, false, 999, "a:9 b:4"},
        {"a full list, higher pushes the last out", Of({{"a", 9}, {"b", 4}}), 2, "x", 5, true, 2, "a:9 x:5"},
        {"the same name is removed first, lower", Of({{"a", 9}, {"x", 8}, {"b", 4}}), 3, "x", 1, true, 3,
         "a:9 b:4 x:1"},
        {"the same name in a full list always fits", Of({{"a", 9}, {"x", 8}}), 2, "x", 0, true, 2, "a:9 x:0"},
        {"every copy of the name goes", Of({{"x", 9}, {"a", 7}, {"x", 2}}), 3, "x", 8, true, 1, "x:8 a:7"},
        {"the removal stands when it does not fit", Of({{"a", 9}, {"x", 1}, {"b", 4}}), 1, "x", 2, false, 999,
         "a:9 b:4"},
        {"no room at all", {}, 0, "x", 5, false, 999, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List list = c.list;
        // Neither a rank nor the 999 of a refusal, so a place that was never written shows up.
        std::int32_t place = -5;
        const auto entry = Unit(c.who, c.score);
        EXPECT_EQ(entry->InsertIntoList(list, c.maxCount, place), c.fits);
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(Text(list), c.after);
    }
}

// Each new 7 stops behind the earlier ones, because only strictly lower scores are passed; the
// third therefore gets place 3.
TEST(InsertIntoList, EqualScoresKeepTheirOrderOfInsertion) {
    List list;
    std::int32_t place = 0;
    for (const char* name : {"first", "second", "third"}) {
        Unit(name, 7)->InsertIntoList(list, 10, place);
    }
    EXPECT_EQ(place, 3);
    EXPECT_EQ(Text(list), "first:7 second:7 third:7");
}

// Five entries, one of them null, lose the two named "x" and leave three: the null entry is
// skipped and stays.
TEST(InsertIntoList, RemoveFromListCountsTheEntriesOfTheName) {
    List list = Of({{"x", 1}, {"y", 2}, {"x", 3}, {"X", 4}});
    list.push_back(nullptr);
    EXPECT_EQ(Unit("x", 0)->RemoveFromList(list), 2);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name, "y");
    EXPECT_EQ(list[1]->Name, "X");  // ordinal: case counts
    // A name that is not in the list removes nothing, even with the null entry still present.
    EXPECT_EQ(Unit("z", 0)->RemoveFromList(list), 0);
}

}  // namespace LeaderboardUnit_test
