/*
 * Checks the two row orders first on small lists with known results, then by testing the rules of
 * a strict weak order on every combination of sample rows, and last by sorting a thousand rows.
 * The sample rows mix absent, repeated and malformed ids, since those are where a comparison most
 * easily contradicts itself.
 */
#include "pve/PveComparers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/tables/PveTables.h"

namespace PveComparers_test {

std::shared_ptr<T_pveBean> Row(const char* id) {
    auto row = std::make_shared<T_pveBean>();
    row->SetId(id);
    return row;
}

std::shared_ptr<T_campaignmapBean> Page(std::int32_t id) {
    auto row = std::make_shared<T_campaignmapBean>();
    row->SetId(id);
    return row;
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<T_pveBean>>& rows) {
    std::vector<std::string> ids;
    // Absent rows get a word of their own so that their place in the result can be compared too.
    for (const auto& r : rows) ids.push_back(r ? r->Id() : "absent");
    return ids;
}

// Compare is a strict weak order over `rows`: reflexive zero, antisymmetric, and transitive in both its
// order and its equivalence.
template <class Rows, class Cmp>
void ExpectStrictWeakOrder(const Rows& rows, Cmp compare) {
    // Tries every triple, so the cost is the cube of the list's length: 13 rows give 2197 triples.
    for (const auto& a : rows) {
        EXPECT_EQ(compare(a, a), 0);
        for (const auto& b : rows) {
            // Holds only if both directions give the same magnitude, which the fixed answers -1, 0
            // and 1 ensure.
            EXPECT_EQ(compare(a, b), -compare(b, a));
            for (const auto& c : rows) {
                if (compare(a, b) < 0 && compare(b, c) < 0) {
                    EXPECT_LT(compare(a, c), 0);
                }
                if (compare(a, b) == 0 && compare(b, c) == 0) {
                    EXPECT_EQ(compare(a, c), 0);
                }
            }
        }
    }
}

// Includes equal rows and odd spellings such as 01_2 and 1_2_3. The order rules must hold however
// those ids parse.
std::vector<std::shared_ptr<T_pveBean>> MixedRows() {
    return {nullptr, nullptr, Row("1_10"), Row("1_2"), Row("1_2"), Row("2_1"), Row("1_1"), Row("x"),
            Row("1_"),  Row("1_2_3"), Row("-1_5"), Row("01_2"), Row("")};
}

TEST(PveComparersTest, StageIdsSortByCampaignThenStageNumber) {
    std::vector<std::shared_ptr<T_pveBean>> rows = {Row("1_10"), Row("1_2"), Row("2_1"), Row("1_1")};
    std::sort(rows.begin(), rows.end(), PveBeanFuncEx());
    EXPECT_EQ(Ids(rows), (std::vector<std::string>{"1_1", "1_2", "1_10", "2_1"}));

    // Absent rows first, then the ids that parse, then the others by their bytes.
    std::vector<std::shared_ptr<T_pveBean>> mixed = {Row("x"), Row("2_9"), nullptr, Row("1_"), Row("2_10")};
    std::stable_sort(mixed.begin(), mixed.end(), PveBeanFuncEx());
    // 2_9 comes before 2_10 by number, and 1_ before x because the byte of '1' is lower.
    EXPECT_EQ(Ids(mixed), (std::vector<std::string>{"absent", "2_9", "2_10", "1_", "x"}));
}

TEST(PveComparersTest, BothOrdersAreStrictWeakOrders) {
    ExpectStrictWeakOrder(MixedRows(), &PveBeanFuncEx::Compare);
    const std::vector<std::shared_ptr<T_campaignmapBean>> pages = {nullptr, Page(3), Page(1), Page(3), nullptr,
                                                                  Page(-2)};
    ExpectStrictWeakOrder(pages, &CampaignMapBeanFunc::Compare);
    // Ids compare as numbers; as text, 10 would come before 2.
    EXPECT_EQ(CampaignMapBeanFunc::Compare(Page(2), Page(10)), -1);
    EXPECT_EQ(CampaignMapBeanFunc::Compare(nullptr, Page(1)), -1);
    EXPECT_EQ(CampaignMapBeanFunc::Compare(nullptr, nullptr), 0);
}

// A thousand shuffled rows of every kind sort without fault and end ordered pair by pair.
TEST(PveComparersTest, StdSortOverManyShuffledRowsEndsOrdered) {
    const auto kinds = MixedRows();
    std::vector<std::shared_ptr<T_pveBean>> rows;
    // Cycling through 13 kinds gives each about 77 copies, so the sort meets long runs of equal
    // rows.
    for (std::size_t i = 0; i < 1000; ++i) rows.push_back(kinds[i % kinds.size()]);
    // The fixed seed repeats the same random sequence on each run.
    std::mt19937 random(77);
    std::shuffle(rows.begin(), rows.end(), random);
    std::sort(rows.begin(), rows.end(), PveBeanFuncEx());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Checking neighbours is enough, because a transitive order then holds between distant
        // rows as well.
        EXPECT_LE(PveBeanFuncEx::Compare(rows[i - 1], rows[i]), 0) << i;
    }

    std::vector<std::shared_ptr<T_campaignmapBean>> pages;
    // Every seventh page is absent, and the others share the ids 0 to 12.
    for (std::int32_t i = 0; i < 1000; ++i) pages.push_back(i % 7 == 0 ? nullptr : Page(i % 13));
    std::shuffle(pages.begin(), pages.end(), random);
    std::sort(pages.begin(), pages.end(), CampaignMapBeanFunc());
    for (std::size_t i = 1; i < pages.size(); ++i) EXPECT_LE(CampaignMapBeanFunc::Compare(pages[i - 1], pages[i]), 0);
}

}  // namespace PveComparers_test
