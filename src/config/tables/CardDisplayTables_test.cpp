/*
 * Runs samples of the card display tables through the loader and checks the resolved rows that
 * come out. Most cases sit in one array, where each entry names a table, its rows, the expected
 * warnings and a check that reads the loaded container. Two further tests stand apart: one for a
 * repeated card, which stops its own table but not the next, and one showing that lists and maps
 * handed out can be changed in place. The containers are static, so what one load leaves behind is
 * shared state, and the array cases reset it first.
 */
#include "config/tables/CardDisplayTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace CardDisplayTables_test {

using engine::LogKind;
using engine::test::ConsoleCapture;
using engine::test::TableFileWriter;
using engine::test::TableFolders;
using nlohmann::json;
using Ints = std::vector<std::int32_t>;

// Reward kinds as plain integers, because parsed reward lists hold integers. The samples spell the
// numbers out, so comparing with these names also ties 0, 2 and 26 to Gold, Card and
// FIX_CHOOSE_CARD.
constexpr std::int32_t Gold = static_cast<std::int32_t>(RewardType::Gold);
constexpr std::int32_t Card = static_cast<std::int32_t>(RewardType::Card);
constexpr std::int32_t ChooseCard = static_cast<std::int32_t>(RewardType::FIX_CHOOSE_CARD);

// Expected placement in the order scale, x, y, first for the long layout and then for the full
// one.
struct Offsets {
    float longScale, longX, longY, scale, x, y;
};

// Compares floats exactly. That holds because 85 and 100 are exact as floats and a single rounded
// division gives the same value as the literal 0.85f.
void ExpectPlacement(std::int32_t id, const Offsets& e) {
    SCOPED_TRACE(id);
    const auto r = SrcFactory::t_cardDateRateContainer->GetBean(id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Long_card(), e.longScale);
    EXPECT_EQ(r->Long_card_X(), e.longX);
    EXPECT_EQ(r->Long_card_Y(), e.longY);
    EXPECT_EQ(r->Card(), e.scale);
    EXPECT_EQ(r->Card_X(), e.x);
    EXPECT_EQ(r->Card_Y(), e.y);
}

// One table sample and what is expected of it. The rows field is a JSON array as text, warnings is
// the exact number wanted, and warningAt is null when there is no message to look for.
struct CardCase {
    const char* name;
    const char* table;
    const char* rows;
    int warnings;
    const char* warningAt;
    std::function<void()> check;
};

// Checks are lambdas that run after the load, so they fetch their rows themselves from the static
// containers.
const CardCase kCases[] = {
    {"cardDateRate scales in float and offsets by the float rule", "t_cardDateRate",
     R"([{"id": 7, "long_card": 85, "long_card_1": [12,-30], "card": 100, "card_1": [0,5.5]},
         {"id": 8, "long_card": 33, "long_card_1": [], "card": 0, "card_1": ""},
         {"id": 9, "long_card": 100, "long_card_1": ["10.5"], "card": 250, "card_1": [1,2,3]}])",
     0, nullptr,
     [] {
         ExpectPlacement(7, {0.85f, 12, -30, 1.0f, 0, 5.5f});
         // An empty array and an empty cell both give 0 for x and y, without a warning.
         ExpectPlacement(8, {0.33f, 0, 0, 0, 0, 0});
         // The text "10.5" reads as 10.5 and the missing y as 0. In [1,2,3] the third number is
         // ignored.
         ExpectPlacement(9, {1.0f, 10.5f, 0, 2.5f, 1, 2});
     }},
    {"cardDateRate offset that is not an array", "t_cardDateRate", R"([{"id": 7, "card_1": 5}])", 1,
     "t_cardDateRate row 7 column card_1", [] { ExpectPlacement(7, {0, 0, 0, 0, 0, 0}); }},
    {"cardRecommend content, ids, map and races", "t_cardRecommend",
     R"([{"id": 1, "name": "deck", "type": 2, "race": [0,3], "pic": "p", "tip1": "t1", "tip2": "", "tip3": "t3",
          "disc": "d", "content": [[101,2],[102,1]]}])",
     0, nullptr,
     [] {
         const auto r = SrcFactory::T_cardRecommendContainer->GetBean(1);
         EXPECT_EQ(r->ContentList(), (IntLists{{101, 2}, {102, 1}}));
         EXPECT_EQ(r->CardIDList(), (Ints{101, 102}));
         EXPECT_EQ(r->ContentMap().Count(), 2);
         EXPECT_EQ(r->ContentMap().Item(101), 2);
         EXPECT_EQ(r->ContentMap().Item(102), 1);
         EXPECT_EQ(r->RaceList(), (Ints{0, 3}));
         // The race cell keeps its text beside the parsed list, whereas the content cell below is
         // left absent.
         EXPECT_EQ(r->Race(), "[0,3]");
         EXPECT_EQ(r->Content(), "");
         EXPECT_EQ(r->Tip1(), "t1");
         EXPECT_EQ(r->Tip2(), "");
         EXPECT_EQ(r->Tip3(), "t3");
         EXPECT_EQ(r->Disc(), "d");
         EXPECT_EQ(r->Type(), 2);
     }},
    {"cardRecommend entries without a card", "t_cardRecommend",
     R"([{"id": 1, "content": [[101,2],7,[],[103]]}])", 1, "t_cardRecommend row 1 column content",
     [] {
         const auto r = SrcFactory::T_cardRecommendContainer->GetBean(1);
         // The entries 7 and [] hold no card. They stay as empty lists, so positions still match
         // the cell, but they add nothing to the ids or the map. The two together give a single
         // warning for the cell.
         EXPECT_EQ(r->ContentList(), (IntLists{{101, 2}, {}, {}, {103}}));
         EXPECT_EQ(r->CardIDList(), (Ints{101, 103}));
         EXPECT_EQ(r->ContentMap().Count(), 2);
         // The entry [103] names a card without a count, which reads as 0.
         EXPECT_EQ(r->ContentMap().Item(103), 0);
     }},
    {"cardshow with no shown cards", "t_cardshow",
     R"([{"id": 1001, "one": 1002, "two": 0, "three": 2001, "typename": "tn", "cardinfo": "info", "gift": "g",
          "typecard": []}, {"id": 1002, "typecard": [[1003,2],5]}])",
     0, nullptr,
     [] {
         const auto& t = *SrcFactory::t_cardshowContainer;
         const auto r = t.GetBean(1001);
         EXPECT_TRUE(r->TypecardList().empty());
         EXPECT_EQ(r->Typecard(), "");
         EXPECT_EQ(r->One(), 1002);
         EXPECT_EQ(r->Three(), 2001);
         EXPECT_EQ(r->Typename(), "tn");
         EXPECT_EQ(r->Cardinfo(), "info");
         EXPECT_EQ(r->Gift(), "g");
         // The entry 5 is not an array and becomes an empty list. Unlike the content cell of a
         // recommended deck, this one gives no warning.
         EXPECT_EQ(t.GetBean(1002)->TypecardList(), (IntLists{{1003, 2}, {}}));
     }},
    {"deckgift pack contents", "t_deckgift",
     R"([{"id": 501, "gift": [[2,1,1003],[0,500]], "deckName": "dn", "deckSpecial": "brul_x", "type": 1,
          "productIDcn": "cn", "productIDen": "en", "discount": 80}])",
     0, nullptr,
     [] {
         const auto r = SrcFactory::t_deckgiftContainer->GetBean(501);
         EXPECT_EQ(r->GiftList(), (IntLists{{Card, 1, 1003}, {Gold, 500}}));
         EXPECT_EQ(r->Gift(), "");
         EXPECT_EQ(r->DeckName(), "dn");
         EXPECT_EQ(r->DeckSpecial(), "brul_x");
         EXPECT_EQ(r->ProductIDcn(), "cn");
         EXPECT_EQ(r->ProductIDen(), "en");
         EXPECT_EQ(r->Discount(), 80);
         EXPECT_EQ(r->Type(), 1);
     }},
    {"integral steps are both keyed and listed", "t_integral",
     R"([{"id": 1, "condition": 100, "reward": [[0,500]], "txt": "a"},
         {"id": 2, "condition": 300, "reward": [[26,1,1001,1002]], "kind": 1, "txt": "b"},
         {"id": 3, "condition": 600, "reward": ""}])",
     0, nullptr,
     [] {
         const auto& t = *SrcFactory::t_integralContainer;
         ASSERT_EQ(t.GetList().size(), 3u);
         // Compares pointers: the lookup and the list must hand out the same row object, not equal
         // copies. Id k stands at index k - 1.
         for (std::int32_t k = 1; k <= 3; ++k) EXPECT_EQ(t.GetBean(k), t.GetList()[k - 1]) << k;
         EXPECT_EQ(t.GetBean(2)->RewardList(), (IntLists{{ChooseCard, 1, 1001, 1002}}));
         EXPECT_EQ(t.GetBean(2)->Condition(), 300);
         EXPECT_EQ(t.GetBean(2)->Kind(), 1);
         EXPECT_EQ(t.GetBean(2)->Txt(), "b");
         EXPECT_TRUE(t.GetBean(3)->RewardList().empty());
     }},
};

// Runs the array above, one load per entry, with the case name traced so that a failure tells
// which entry it belongs to.
TEST(CardDisplayTablesTest, EdgeCases) {
    for (const CardCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears the static containers, so that a check cannot pass on rows left by the case
        // before it.
        SrcFactory::Reset();
        TableFolders folders;
        ConsoleCapture capture;
        // The sample is wrapped into an object with a version and rows. The capture is made
        // beforehand because the warnings come during this call.
        ASSERT_EQ(folders.LoadSample(c.table, json{{"version", 1}, {"rows", json::parse(c.rows)}}), "");
        EXPECT_EQ(capture.Count(LogKind::Warning), c.warnings);
        if (c.warningAt) {
            EXPECT_TRUE(capture.Contains(c.warningAt, LogKind::Warning));
        }
        c.check();
    }
}

// Row 2 names card 101 twice. The load of that table ends there, so row 1 stays, and row 3 is
// missing although it is well formed.
TEST(CardDisplayTablesTest, CardNamedTwiceInARecommendationEndsThatTableOnly) {
    TableFolders folders;
    // Writes the sample without loading it, so that both tables go through the same Load call
    // below.
    TableFileWriter::WriteSample(folders.StreamingTable("t_cardRecommend"), "t_cardRecommend", json::parse(R"({"rows": [
        {"id": 1, "content": [[101,2]]}, {"id": 2, "content": [[101,2],[101,1]]}, {"id": 3, "content": [[103,1]]}]})"));
    TableFileWriter::WriteSample(folders.StreamingTable("t_aiBehavior"), "t_aiBehavior",
                                 json::parse(R"({"rows": [{"id": 1}]})"));
    const auto failures = SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
    // Searched by name and not by count, since the result covers the whole load and just two
    // tables were written here.
    const auto failed = std::find_if(failures.begin(), failures.end(),
                                     [](const TableLoadFailure& f) { return f.table == "t_cardRecommend"; });
    ASSERT_NE(failed, failures.end());
    EXPECT_NE(failed->reason.find("An element with the same key already exists"), std::string::npos) << failed->reason;
    const auto& t = *SrcFactory::T_cardRecommendContainer;
    ASSERT_EQ(t.GetList().size(), 1u);
    EXPECT_NE(t.GetBean(1), nullptr);
    EXPECT_EQ(t.GetBean(2), nullptr);
    EXPECT_EQ(t.GetBean(3), nullptr);
    // The next name of the load order still loads.
    EXPECT_TRUE(std::none_of(failures.begin(), failures.end(),
                             [](const TableLoadFailure& f) { return f.table == "t_aiBehavior"; }));
    EXPECT_EQ(SrcFactory::t_aiBehaviorContainer->ListResolve().size(), 1u);
}

// Callers get references into the stored rows, so a change made through one lookup shows in the
// next.
TEST(CardDisplayTablesTest, ListsHandedOutAreTheTablesOwn) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_cardshow", json::parse(R"({"rows": [{"id": 1001, "typecard": []}]})")), "");
    // The reference outlives the pointer GetBean returned, because the container still holds the
    // row.
    auto& shown = SrcFactory::t_cardshowContainer->GetBean(1001)->TypecardList();
    // The braces form one inner entry, card 1001 with count 1, and not two entries.
    shown.insert(shown.begin(), {1001, 1});
    EXPECT_EQ(SrcFactory::t_cardshowContainer->GetBean(1001)->TypecardList(), (IntLists{{1001, 1}}));

    ASSERT_EQ(folders.LoadSample("t_cardRecommend", json::parse(R"({"rows": [{"id": 1, "content": [[101,2]]}]})")), "");
    // Replaces the count 2 that was read from content. The map belongs to the row, so a fresh
    // lookup sees 3.
    SrcFactory::T_cardRecommendContainer->GetBean(1)->ContentMap().SetItem(101, 3);
    EXPECT_EQ(SrcFactory::T_cardRecommendContainer->GetBean(1)->ContentMap().Item(101), 3);
}

}  // namespace CardDisplayTables_test
