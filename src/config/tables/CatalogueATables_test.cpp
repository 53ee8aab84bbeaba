/*
 * Checks table rows in three ways: by the list of fields each row type visits, by reading a byte
 * image written by hand, and by loading the files that tablegen makes from the samples. The
 * expected texts and bytes are spelled out here, so a change to a row's fields must be repeated in
 * them. Only the DefaultContent tests run the generator. They load through the SrcFactory
 * singleton, whose static containers outlive a single test, so each of them loads the tables again
 * before it reads them.
 */
#include "config/tables/CatalogueATables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/DataFileLoader.h"
#include "config/SrcFactory.h"
#include "config/TableSampleSet.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace CatalogueATables_test {

namespace fs = std::filesystem;
using engine::test::ConsoleCapture;
using engine::test::TableFileWriter;
using engine::test::TableFolders;
using nlohmann::json;

// "i:id s:rank ints:rewardType ...": each field's kind and name as Fields visits them, nested lists included.
class ColumnNames : public FieldVisitor<ColumnNames> {
public:
    // Takes each kind of field. One without a letter below comes out as "?", which no expected
    // text contains, so the comparison fails visibly.
    static constexpr bool Accepts(FieldKind) { return true; }

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T&) {
        // The kind is a template argument and the value is ignored, so a default-constructed row
        // is enough to list its columns.
        Add(K == FieldKind::Int32 ? "i" : K == FieldKind::String ? "s" : K == FieldKind::Float ? "f" : "?", info.name);
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>&) {
        // The prefix follows the kind of the elements, not of the list: Int32 gives "ints", String
        // gives "texts".
        Add(E == FieldKind::Int32 ? "ints" : E == FieldKind::String ? "texts" : "?", info.name);
    }
    void NestedList(std::string_view name, IntLists&) { Add("lists", name); }

    // Grows with each visited field and is never cleared, so each row type needs a fresh visitor.
    std::string text;

private:
    void Add(std::string_view kind, std::string_view name) {
        // The blank goes before each entry except the first. There is none at either end, as the
        // texts are compared exactly.
        if (!text.empty()) text += ' ';
        text.append(kind).append(":").append(name);
    }
};

// One instance per row type. They all share the plain signature std::string(), so their addresses
// can stand in the table below.
template <class Row>
std::string ColumnsOf() {
    Row row;
    ColumnNames names;
    VisitFields(row, names);
    return names.text;
}

// A macro and not a constant, because adjacent string literals are joined at compile time: ARENA "
// ints:rewardType" forms one literal. The added part must begin with a blank, or the last shared
// name would run into it.
#define ARENA                                                                                                     \
    "i:id s:rank s:icon i:exp i:deduct s:reward i:max_exp i:ranktype i:star i:star_max i:expcharge i:protect " \
    "s:mailTitle s:mailContent s:mailPeople"
#define FUN "i:id s:name i:picture i:fighting i:upgrade s:reward s:aiLV"
// These are 21 columns, the same number the test expects from tablecells::Columns. Names are
// compared letter by letter, so "purpule" has to stay spelled as the field is.
#define BOX                                                                                                       \
    "i:id s:enter1 s:enter2 i:fail i:win s:noCard s:punish i:allCardPack s:cardRate i:maxCard i:purpuleCard "  \
    "s:boxReward s:aiNoCard s:win_1 s:race_1 s:card_1 i:purpule_1 s:win_2 s:race_2 s:card_2 i:purpule_2"
#define RECOMMEND "i:id s:name i:type s:race s:pic s:tip1 s:tip2 s:tip3 s:disc s:content"
#define SHOW "i:id i:one i:two i:three s:typename s:cardinfo s:gift s:typecard"
#define GIFT "i:id s:gift s:deckName s:deckSpecial i:type s:productIDcn s:productIDen i:discount"
#define INTEGRAL "i:id i:condition s:reward i:kind s:txt"

// `row` only labels a failure; `columns` is called by the test, and its result must equal
// `expected`.
struct ColumnCase {
    const char* row;
    std::string (*columns)();
    const char* expected;
};

// Where a Resolve row appends its parsed lists to the Bean's columns, the shared part can come
// from a macro. T_goldMatchRewardResolve has its lists ahead of times, and T_cardDateRateResolve
// has floats in place of the texts, so those two are written in full.
const ColumnCase kColumns[] = {
    {"T_arenaRankBean", ColumnsOf<T_arenaRankBean>, ARENA},
    {"T_arenaRankResolve", ColumnsOf<T_arenaRankResolve>, ARENA " ints:rewardType ints:rewardNum"},
    {"T_matchBean", ColumnsOf<T_matchBean>,
     "i:id i:limit i:winLimit i:failLimit i:waitTime_1 i:waitTime_2 i:waitTime_3 i:waitTime_4 i:matchingTime "
     "i:matchingSpace i:matchingSpace_1 i:matchingNum i:matchingNum_1 s:rewardType i:rewardLimit s:winReward "
     "s:failReward i:aiTime s:aiMatching"},
    {"T_funMatchBean", ColumnsOf<T_funMatchBean>, FUN},
    {"T_funMatchResolve", ColumnsOf<T_funMatchResolve>, FUN " lists:rewardLists"},
    {"T_goldMatchRaceBean", ColumnsOf<T_goldMatchRaceBean>, "i:id s:reward"},
    {"T_goldMatchRewardBean", ColumnsOf<T_goldMatchRewardBean>, "i:id s:reward s:addition s:times"},
    {"T_goldMatchRewardResolve", ColumnsOf<T_goldMatchRewardResolve>,
     "i:id s:reward s:addition lists:rewardList lists:additionList s:times"},
    {"T_weekMatchRewardBean", ColumnsOf<T_weekMatchRewardBean>,
     "i:id i:rank s:reward s:mailTitle s:mailContent s:mailPeople"},
    {"T_boxMatchBean", ColumnsOf<T_boxMatchBean>, BOX},
    {"T_boxMatchResolve", ColumnsOf<T_boxMatchResolve>, BOX " lists:enter1List lists:enter2List"},
    {"T_boxcostBean", ColumnsOf<T_boxcostBean>, "i:id s:cost"},
    {"T_boxcostResolve", ColumnsOf<T_boxcostResolve>, "i:id s:cost lists:costList"},
    {"T_pveBean", ColumnsOf<T_pveBean>,
     "s:id i:campId s:relation_id i:front_id i:unlock i:pve_num s:name s:icon i:clearance s:enemy_display "
     "s:picture i:scaling s:enemy_card s:initial_unit i:cost i:random s:gold_reward1 s:gold_reward2 "
     "s:gold_reward3 s:card_reward1 s:card_reward2 s:card_reward3 s:reward_icon i:type i:transfer_id i:pos_x "
     "i:pos_y s:special_stage"},
    {"T_campaignmapBean", ColumnsOf<T_campaignmapBean>,
     "i:id i:relationBattle s:relationBarrier i:isDungeon s:dungeonMapName s:backgroundResource s:map_list "
     "s:pathNode s:pathPoint i:challengeTimes s:explain"},
    {"T_energyBean", ColumnsOf<T_energyBean>, "i:id s:price i:energy"},
    {"T_energyResolve", ColumnsOf<T_energyResolve>, "i:id s:price i:energy ints:priceList"},
    {"T_oceanBean", ColumnsOf<T_oceanBean>, "i:id i:difficulty i:sequence i:library"},
    {"T_oceanlibraryBean", ColumnsOf<T_oceanlibraryBean>,
     "s:id i:library_id s:name s:icon s:picture i:picture_1 s:enemy_card s:initial_unit s:reward i:pos_x i:pos_y "
     "i:imageFlag i:imageBoss i:random"},
    {"T_cardDateRateBean", ColumnsOf<T_cardDateRateBean>, "i:id i:long_card s:long_card_1 i:card s:card_1"},
    {"T_cardDateRateResolve", ColumnsOf<T_cardDateRateResolve>,
     "i:id f:long_card f:long_card_x f:long_card_y f:card f:card_x f:card_y"},
    {"T_cardRecommendBean", ColumnsOf<T_cardRecommendBean>, RECOMMEND},
    {"T_cardRecommendResolve", ColumnsOf<T_cardRecommendResolve>,
     RECOMMEND " lists:contentList ints:raceList ints:cardIDList"},
    {"T_cardshowBean", ColumnsOf<T_cardshowBean>, SHOW},
    {"T_cardshowResolve", ColumnsOf<T_cardshowResolve>, SHOW " lists:typecardList"},
    {"T_deckgiftBean", ColumnsOf<T_deckgiftBean>, GIFT},
    {"T_deckgiftResolve", ColumnsOf<T_deckgiftResolve>, GIFT " lists:giftList"},
    {"T_integralBean", ColumnsOf<T_integralBean>, INTEGRAL},
    {"T_integralResolve", ColumnsOf<T_integralResolve>, INTEGRAL " lists:rewardList"},
    {"T_guideBean", ColumnsOf<T_guideBean>,
     "i:id s:info i:guide_type s:guide_para s:start_condition i:procedure_group i:procedure_group_id s:type "
     "s:parameter1 i:isFocus i:focusAnchor s:focusPostion i:isGuide i:isPause s:isJump"},
    {"T_guideStageBean", ColumnsOf<T_guideStageBean>,
     "s:id s:initial_hand s:initial_hand_enemy s:initial_hand_our s:our_card s:sequence_enemy i:initial_power "
     "i:initial_life_our i:initial_life_enemy i:nochage s:enemy_name i:enemy_head s:pause_unit"},
    {"T_npcdialogBean", ColumnsOf<T_npcdialogBean>, "i:id s:dialog_desc s:dialog_key s:music"},
    {"T_flagBean", ColumnsOf<T_flagBean>, "i:id s:pic"},
    {"T_boxTreasureBean", ColumnsOf<T_boxTreasureBean>, "i:id i:modelID s:reward s:pic_close s:pic_open"},
};

// Cells in a table file carry no names and are told apart by position alone. Two swapped int
// fields would still load, but with each other's values, so the order is compared along with the
// names.
TEST(CatalogueATablesTest, ColumnListsInFileOrder) {
    for (const ColumnCase& c : kColumns) EXPECT_EQ(c.columns(), c.expected) << c.row;
    // Counts the columns by a second route, for the two longest rows listed above.
    EXPECT_EQ(tablecells::Columns<T_boxMatchBean>().size(), 21u);
    EXPECT_EQ(tablecells::Columns<T_pveBean>().size(), 28u);
}

TEST(CatalogueATablesTest, EveryLoadedNameHasALine) {
    for (const std::string& name : SrcFactory::LoadOrder()) {
        // Compares two booleans: a name must either have a table or be marked as never loaded.
        // Having both or neither fails.
        EXPECT_EQ(SrcFactory::FindTable(name) != nullptr, !SrcFactory::IsNeverLoaded(name)) << name;
    }
    // The total for the whole list, not just for the tables of this header; it has to be raised
    // when a table is added anywhere.
    EXPECT_EQ(SrcFactory::Tables().size(), 68u);
}

// A t_oceanlibrary row whose JSON cells stand between int cells, written out byte by byte.
const std::string kOceanlibraryFile = std::string("\0\0\0\x02\0\0\0\x01", 8) +  // version 2, one row
                                      std::string("\0\0\0\x04" "1101", 8) +     // id
                                      std::string("\0\0\0\x0b", 4) +            // library_id 11
                                      std::string("\0\0\0\x01" "n", 5) +        // name
                                      std::string("\0\0\0\x01" "i", 5) +        // icon
                                      std::string("\0\0\0\x06" "[7,-1]", 10) +  // picture
                                      std::string("\0\0\0\x05", 4) +            // picture_1
                                      std::string("\0\0\0\0", 4) +              // enemy_card, absent
                                      std::string("\xff\xff\xff\xff", 4) +      // initial_unit, count -1: absent
                                      std::string("\0\0\0\x07" "[[0,9]]", 11) + // reward
                                      std::string("\0\0\0\x01\0\0\0\x02\0\0\0\x03\0\0\0\x04\0\0\0\x06", 20);

TEST(CatalogueATablesTest, OceanlibraryCellsReadInFileOrder) {
    TableFileWriter file;
    // In this image an int is four bytes with the highest first, and a text is such a count
    // followed by its characters, so 0 0 0 4 and "1101" make the id. The lengths passed to
    // std::string are needed because the literals contain zero bytes, and a literal is split after
    // \x04 because the hex escape would otherwise swallow the digits that follow.
    file.Raw(kOceanlibraryFile);
    ByteBuffer buffer = file.Buffer();
    T_oceanlibraryContainer table;
    table.ReadBuff(buffer);
    EXPECT_EQ(table.Version(), 2);
    const auto row = table.GetBean("1101");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Library_id(), 11);
    EXPECT_EQ(row->Name(), "n");
    EXPECT_EQ(row->Icon(), "i");
    EXPECT_EQ(row->Picture(), "[7,-1]");
    // The cell keeps its text, and the list is the parsed form of it; the -1 shows that negative
    // numbers survive the parsing.
    EXPECT_EQ(row->PictureList(), (std::vector<std::int32_t>{7, -1}));
    EXPECT_EQ(row->Picture_1(), 5);
    // A count of 0 and a count of -1 both read as an empty text, so the row does not tell which of
    // the two the file had.
    EXPECT_EQ(row->Enemy_card(), "");
    EXPECT_EQ(row->Initial_unit(), "");
    EXPECT_EQ(row->Reward(), "[[0,9]]");
    EXPECT_EQ(row->RewardList(), (IntLists{{0, 9}}));
    // The last five ints are 1, 2, 3, 4 and 6, with 5 used for picture_1. As they all differ, a
    // swapped pair of fields cannot go unnoticed.
    EXPECT_EQ(row->Pos_x(), 1);
    EXPECT_EQ(row->Pos_y(), 2);
    EXPECT_EQ(row->ImageFlag(), 3);
    EXPECT_EQ(row->ImageBoss(), 4);
    EXPECT_EQ(row->Random(), 6);

    // The fixture writer lays the row out the same way (an absent text as count 0).
    TableFileWriter written;
    written.Header(2, 1).Row(*row);
    std::string expected = kOceanlibraryFile;
    // The writer gives 0 where the image has -1, the one place where the two may differ. Both
    // counts take four bytes, so nothing after them moves.
    expected.replace(expected.find("\xff\xff\xff\xff"), 4, std::string(4, '\0'));
    EXPECT_EQ(std::string(written.Inflated().begin(), written.Inflated().end()), expected);
}

// Each name serves as the sample's file name, the generated file's name and the key in
// SrcFactory's list, so a table added here needs all three.
const char* const kTables[] = {
    "t_arenaRank", "t_match", "t_funMatch", "t_goldMatchRace", "t_goldMatchReward", "t_weekMatchReward",
    "t_boxMatch", "t_boxcost", "t_pve", "t_campaignmap", "t_energy", "t_ocean", "t_oceanlibrary",
    "t_cardDateRate", "t_cardRecommend", "t_cardshow", "t_deckgift", "t_integral", "t_guide", "t_guideStage",
    "t_npcdialog", "t_flag", "t_boxTreasure",
};

const std::string kPath = "/StreamingAssets/Datas/";
const std::string kSuffix = ".bytes";

// A sample that is not there leaves the stream without content, and parse throws, so the test
// fails rather than comparing with nothing.
json ReadSample(const std::string& table) {
    std::ifstream in(fs::path(CARDCLIENT_TABLE_SAMPLES) / (table + ".json"));
    return json::parse(in);
}

// The default content: tablegen run from the command line over the sample set, into the streaming folder.
class DefaultContent : public ::testing::Test {
protected:
    // Runs before each test, so each one starts from newly generated files. A failed ASSERT here
    // keeps the test body from running. Only standard output is dropped; what the tool writes to
    // standard error stays visible.
    void SetUp() override {
        const std::string command = std::string("'") + CARDCLIENT_TABLEGEN + "' '" + CARDCLIENT_TABLE_SAMPLES + "' '" +
                                    folders.StreamingDatas().string() + "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Belongs to the fixture object, which is made anew for each test, so tests do not share their
    // folders.
    TableFolders folders;
};

TEST_F(DefaultContent, LoadsAndReadsBackAsItsSamples) {
    for (const char* table : kTables) {
        EXPECT_TRUE(fs::is_regular_file(folders.StreamingTable(table))) << table;
        EXPECT_NE(SrcFactory::FindTable(table), nullptr) << table;
    }
    // The search below relies on log lines reaching the capture; with logging off it could pass
    // without proving anything.
    FLogger::isWriteLog.store(true);
    ConsoleCapture capture;
    const auto failures = SrcFactory::Instance().Load(kPath, kSuffix);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(failures.empty()) << failures.front().table << ": " << failures.front().reason;
    for (const auto& entry : capture.Entries()) {
        for (const char* table : kTables) {
            // The blank after the name marks its end. Without it "t_guide" would also match a line
            // about "t_guideStage".
            EXPECT_EQ(entry.text.find(std::string("config table ") + table + " "), std::string::npos) << entry.text;
        }
    }
    for (const char* table : kTables) {
        SCOPED_TRACE(table);
        // Reads the raw file again, for example "/StreamingAssets/Datas/t_pve.bytes", because the
        // comparison works on the bytes and not on the loaded rows.
        auto bytes = DataFileLoader::Instance().Load(kPath + table + kSuffix);
        ASSERT_NE(bytes, nullptr);
        // Diff returns an empty text when bytes and sample agree; anything else is printed as the
        // failure, under the table's name from the trace.
        EXPECT_EQ(TableSampleSet::Diff(table, ReadSample(table), *bytes), "");
    }
}

TEST_F(DefaultContent, ReadersColumns) {
    ASSERT_TRUE(SrcFactory::Instance().Load(kPath, kSuffix).empty());
    const auto& ranks = SrcFactory::t_arenaRankContainer->GetList();
    ASSERT_FALSE(ranks.empty());
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const auto& r = ranks[i];
        if (i > 0) {
            // Strictly greater, so a duplicate id fails as well as a wrong order.
            EXPECT_GT(r->Id(), ranks[i - 1]->Id());
        }
        EXPECT_TRUE(r->Star_max() == 0 || r->Star_max() == 3 || r->Star_max() == 4 || r->Star_max() == 5) << r->Id();
        EXPECT_FALSE(r->Icon().empty()) << r->Id();
        EXPECT_FALSE(r->Rank().empty()) << r->Id();
        EXPECT_GT(r->Max_exp(), 0) << r->Id();
        // With a star_max of 0 this leaves no room for a positive star.
        EXPECT_LE(r->Star(), r->Star_max()) << r->Id();
    }
    const auto gold = SrcFactory::t_arenaRankContainer->GetBean(3);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Rank(), "gold");
    EXPECT_EQ(gold->Icon(), "rank_gold");
    EXPECT_EQ(gold->Star(), 1);
    EXPECT_EQ(gold->Star_max(), 3);
    EXPECT_EQ(gold->Max_exp(), 200);

    ASSERT_NE(SrcFactory::t_funMatchContainer->GetBean(2), nullptr);
    EXPECT_EQ(SrcFactory::t_funMatchContainer->GetBean(2)->Upgrade(), 5);
    EXPECT_GE(SrcFactory::t_funMatchContainer->GetList().size(), 3u);

    const auto& steps = SrcFactory::t_integralContainer->GetList();
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Ids must run 1, 2, 3 without gaps in file order, so the row at place k is the one with
        // id k + 1.
        EXPECT_EQ(steps[k]->Id(), static_cast<std::int32_t>(k + 1));
        if (k > 0) {
            EXPECT_GT(steps[k]->Condition(), steps[k - 1]->Condition());
        }
    }
    EXPECT_EQ(SrcFactory::t_integralContainer->GetBean(1)->Condition(), 100);

    // Stage 1_4 sits on page 102 and leads to page 103. Below, the dungeon page 103 names 1_4 as
    // its barrier, so the link is checked from both ends.
    const auto stage = SrcFactory::t_pveContainer->GetBean("1_4");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->CampId(), 102);
    EXPECT_EQ(stage->Transfer_id(), 103);
    EXPECT_EQ(stage->Clearance(), 1);
    EXPECT_EQ(stage->Unlock(), 0);
    EXPECT_EQ(stage->RelationMapList(), (std::vector<std::string>{"1_3"}));

    const auto dungeon = SrcFactory::t_campaignmapContainer->GetBean(103);
    ASSERT_NE(dungeon, nullptr);
    EXPECT_EQ(dungeon->Id(), 103);
    EXPECT_EQ(dungeon->IsDungeon(), 1);
    EXPECT_EQ(dungeon->RelationBarrier(), "1_4");
    EXPECT_EQ(dungeon->RelationBattle(), 1);
    EXPECT_EQ(dungeon->MapList(), (std::vector<std::string>{"1_5"}));

    // Flag ids are their places in the file, so reading by place or by id agrees.
    const auto& flags = SrcFactory::t_flagContainer->GetList();
    // Stops the test before flags[1] is read from a list that is too short.
    ASSERT_GE(flags.size(), 3u);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(flags[i]->Id(), static_cast<std::int32_t>(i));
        // Compares the pointers, not the contents: the lookup by id must return the very object
        // that stands at that place.
        EXPECT_EQ(SrcFactory::t_flagContainer->GetBean(static_cast<std::int32_t>(i)), flags[i]);
    }
    EXPECT_EQ(flags[1]->Pic(), "flag_cn");
}

// GetList hands out the container's own list, not a copy, so sorting it changes what later callers
// see. Code that reads rows by place must allow for that, while lookups by id are unaffected.
TEST_F(DefaultContent, SortedListKeepsItsOrderForTheNextCaller) {
    ASSERT_TRUE(SrcFactory::Instance().Load(kPath, kSuffix).empty());
    const auto second = SrcFactory::t_arenaRankContainer->GetBean(2);
    auto& ranks = SrcFactory::t_arenaRankContainer->GetList();
    std::sort(ranks.begin(), ranks.end(), [](const auto& a, const auto& b) { return a->Id() > b->Id(); });
    const auto& again = SrcFactory::t_arenaRankContainer->GetList();
    ASSERT_EQ(again.size(), 6u);
    // Six rows sorted by falling id run from 6 to 1. A list rebuilt or copied on each call would
    // not show this order.
    EXPECT_EQ(again.front()->Id(), 6);
    EXPECT_EQ(again.back()->Id(), 1);
    // The same object as before the sort, so only the list was rearranged and the lookup by id was
    // not.
    EXPECT_EQ(SrcFactory::t_arenaRankContainer->GetBean(2), second);

    auto& stages = SrcFactory::t_pveContainer->GetList();
    const auto first = SrcFactory::t_pveContainer->GetBean("1_1");
    std::reverse(stages.begin(), stages.end());
    // Reversing puts the first stage last, so this also shows that 1_1 was the first row of the
    // loaded list.
    EXPECT_EQ(SrcFactory::t_pveContainer->GetList().back(), first);
    EXPECT_EQ(SrcFactory::t_pveContainer->GetBean("1_1"), first);
}

}  // namespace CatalogueATables_test
