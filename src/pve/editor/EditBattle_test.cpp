// The campaign-map editor on its page: the campaign and map lists, a stored page rebuilt with its islands
// and paths (and one whose stage is missing), the link repair, the island numbering within its band, the
// link islands beyond the page edge, an island drawn from its stage row, and a save through the export.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/tables/BattleTables.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"
#include "support/pve/editor/EditorTestFixture.h"

namespace EditBattle_test {

using editortest::EditorTest;

// Builds one map row with a fixed background and the name "map" plus its id. A dungeon row gets 4
// challenge times and any other 0, which lets a test tell whether both values were carried over.
T_campaignmapBean MapRecord(std::int32_t id, std::int32_t campaign, std::string stages, std::string nodes = "",
                            std::string dots = "", std::int32_t dungeon = 0) {
    T_campaignmapBean row;
    row.SetId(id);
    row.SetRelationBattle(campaign);
    row.SetDungeonMapName("map" + std::to_string(id));
    row.SetBackgroundResource("camp_TianTangGang_03");
    row.SetMap_list(std::move(stages));
    row.SetPathNode(std::move(nodes));
    row.SetPathPoint(std::move(dots));
    row.SetIsDungeon(dungeon);
    row.SetChallengeTimes(dungeon != 0 ? 4 : 0);
    return row;
}

class EditBattleTest : public EditorTest {
protected:
    // Keeps the page's order and turns a dead reference into null, so the indexes match
    // AllIslands.
    std::vector<MapItem*> Islands() const {
        std::vector<MapItem*> out;
        for (const auto& i : list->AllIslands) out.push_back(i.TryGet());
        return out;
    }
};

TEST_F(EditBattleTest, TheTablesFillTheCampaignAndMapLists) {
    std::vector<T_battleBean> battles(2);
    battles[0].SetId(1);
    battles[0].SetName("苍岚古道");
    battles[1].SetId(2);
    battles[1].SetName("原野霸主");
    std::shared_ptr<T_battleContainer> battleTable;
    LoadTable(battleTable, battles);
    // The second table may be null because InitCampaignList does not use it.
    EditBattle::InitCampaignList(battleTable, nullptr);
    EXPECT_EQ(CampaignEditorState::Current().CampaignList, (std::vector<std::string>{"苍岚古道", "原野霸主"}));
    EXPECT_EQ(CampaignEditorState::Current().battleContainer, battleTable);

    // Map 201 belongs to campaign 2 and sits between the two of campaign 1, so the expected list
    // shows both the filter and the kept table order.
    const auto maps = MapTable({MapRecord(101, 1, ""), MapRecord(201, 2, ""), MapRecord(102, 1, "", "", "", 1)});
    const auto stages = StageTable({});
    EditBattle::InitStageList(1, maps, stages);
    EXPECT_EQ(CampaignEditorState::Current().StageList, (std::vector<std::string>{"map101", "map102"}));
    EXPECT_EQ(CampaignEditorState::Current().pve, stages);
    // No map belongs to campaign 5, so the list must end empty and not keep map101 and map102 from
    // the call before.
    EditBattle::InitStageList(5, maps, stages);
    EXPECT_TRUE(CampaignEditorState::Current().StageList.empty());
}

TEST_F(EditBattleTest, AStoredPageComesBackWithItsIslandsAndPathsAndAMissingStageMarksItIncomplete) {
    const auto maps = MapTable({MapRecord(101, 1, "[]"), MapRecord(103, 1, "[\"1_1\",\"1_7\",\"1_2\"]")});
    // The cells as the export writes them, with ";" between the items.
    maps->GetBean(101)->SetMap_list("[\"1_1\";\"1_2\";\"1_1001\"]");
    // The node name joins the two stage ids with "#", and the points cell holds one list of dots
    // per path: here a single path with the dots (0, 0) and (40, 20), hence the two PathPoints
    // expected below.
    maps->GetBean(101)->SetPathNode("[\"1_1#1_2\"]");
    maps->GetBean(101)->SetPathPoint("[[[\"0\";\"0\"];[\"40\";\"20\"]]]");
    // The links of 1_2 sit in one string, "1_1;1_1001", and must come back as two ids.
    const auto stages = StageTable({{"1_1", -200, 10}, {"1_2", 100, -40, "[\"1_1;1_1001\"]"}, {"1_1001", 300, 60}});
    EditBattle::InitStageList(1, maps, stages);
    EXPECT_EQ(EditBattle::GetMapBattleList(101), (std::vector<std::string>{"1_1", "1_2", "1_1001"}));
    // An id without a row gives an empty list instead of failing.
    EXPECT_TRUE(EditBattle::GetMapBattleList(999).empty());

    // Refresh takes the map from the shared state, so the id has to be set before the call.
    CampaignEditorState::Current().mapID = 101;
    editor->Refresh();
    const auto islands = Islands();
    ASSERT_EQ(islands.size(), 3u);
    const std::pair<const char*, engine::Vector2> expected[] = {{"1_1", {-200, 10}}, {"1_2", {100, -40}}, {"1_1001", {300, 60}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(islands[i]->Owner()->Name(), expected[i].first);
        EXPECT_EQ(islands[i]->Owner()->GetTransform()->AsUiRect()->AnchoredPosition(), expected[i].second);
    }
    EXPECT_EQ(islands[1]->Stage.LinkedStageIds, (std::vector<std::string>{"1_1", "1_1001"}));
    ASSERT_EQ(curves->Segments.size(), 1u);
    // The segment must hold the rebuilt island object itself, which works only if the islands are
    // placed before the paths.
    EXPECT_EQ(curves->Segments[0].StartPoint.TryGet(), islands[0]->Owner());
    EXPECT_EQ(curves->Segments[0].PathPoints.size(), 2u);
    EXPECT_EQ(list->ChapterId, 101);

    // A stage the table lacks: logged, the others placed, and the page may not be saved.
    CampaignEditorState::Current().mapID = 103;
    editor->Refresh();
    EXPECT_TRUE(Logged("=====    ID号为 [1_7] 的岛屿在PVE表中未找到    ====="));
    // 1_7 stands between 1_1 and 1_2 in the row, so two islands with 1_2 as the second prove that
    // the loop goes on after the missing stage.
    ASSERT_EQ(Islands().size(), 2u);
    EXPECT_EQ(Islands()[1]->Owner()->Name(), "1_2");
    engine::test::TempFolder out;
    editor->SavePath = out.Path().string();
    EXPECT_FALSE(editor->SaveInfo());
    EXPECT_TRUE(Logged("1_7"));
    // A refused save must leave no file behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "t_campaignmap.csv"));
    // Rebuilt as a new page, it saves.
    editor->AddNewMap(maps->GetBean(103));
    EXPECT_TRUE(Islands().empty());
    EXPECT_TRUE(editor->SaveInfo());
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "T_pve.csv"));
}

TEST_F(EditBattleTest, TheRepairLinksEachPathsTwoIslandsOnce) {
    MapItem* a = IslandAt("1_1", 0, 0);
    MapItem* b = IslandAt("1_2", 200, 0);
    MapItem* c = IslandAt("1_3", 400, 0);
    MapItem* lone = IslandAt("1_4", 600, 0);
    // No path touches this island, so the repair has to empty its list.
    lone->Stage.LinkedStageIds = {"stale"};
    // The path from b to c is built twice on purpose: both islands must still list each other
    // once.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{b, c}}) {
        // BuildStraightLine takes its ends from these two fields, so they are set anew for each
        // path.
        curves->StartPoint = engine::Ref<engine::SceneObject>(from->Owner());
        curves->EndPoint = engine::Ref<engine::SceneObject>(to->Owner());
        ASSERT_TRUE(curves->BuildStraightLine());
    }
    // No path leads to 1_9, so it must give way to 1_2.
    a->Stage.LinkedStageIds = {"1_9"};
    // The second pass starts from repaired links and must change nothing.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        editor->RepairWaypointLinks();
        EXPECT_EQ(Links(a), std::vector<std::string>{"1_2"});
        EXPECT_EQ(Links(b), (std::vector<std::string>{"1_1", "1_3"}));
        EXPECT_EQ(Links(c), std::vector<std::string>{"1_2"});
        EXPECT_TRUE(Links(lone).empty());
    }
    // Deleting an island keeps its row; its paths go with DeleteInvalidPath.
    editor->DeleteMapItem(c->Owner());
    EXPECT_EQ(Islands().size(), 3u);
    editor->DeleteInvalidPath();
    // Of the three paths, the two between b and c lose an end with c, and only the one from a to b
    // remains.
    EXPECT_EQ(curves->Segments.size(), 1u);
}

TEST_F(EditBattleTest, NewIslandsAreNumberedWithinTheirBand) {
    // The table is built to catch wrong numbering. 4_7 belongs to another campaign and 3_999x has
    // no plain number, so neither may count. The gap at 3_3 and 3_4 must not be filled.
    CampaignEditorState::Current().pve =
        StageTable({{"3_1"}, {"3_2"}, {"3_5"}, {"3_1000"}, {"3_1003"}, {"4_7"}, {"3_2199"}, {"3_999x"}});
    CampaignEditorState::Current().mapID = 301;
    list->OwnerCampaignId = 3;
    const auto island = CustomResources::GetTemplateByName(EditBattle::kIslandTemplate);
    struct Case {
        std::int32_t kind;
        const char* name;  // "" for none
    };
    // Kind 0 follows 3_5 with 3_6, undisturbed by 3_1000. Kind 1 follows 3_1003 with 3_1004. Kind
    // 2 starts at 3_2001 although 3_2199 exists. Other kinds, negative ones included, make
    // nothing.
    const Case cases[] = {{0, "3_6"}, {1, "3_1004"}, {2, "3_2001"}, {3, ""}, {4, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const int errors = console->Count(engine::LogKind::Error);
        MapItem* made = list->AddNewIslands(c.kind, island);
        if (*c.name == '\0') {
            EXPECT_EQ(made, nullptr);
            // A refused kind logs exactly one error; the count taken before the call keeps the
            // cases apart.
            EXPECT_EQ(console->Count(engine::LogKind::Error), errors + 1);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Owner()->Name(), c.name);
        // The object name, m_battleID and the stage record must agree, since links and paths
        // compare names while the export reads the other two.
        EXPECT_EQ(made->m_battleID, c.name);
        EXPECT_EQ(made->Stage.Id, c.name);
        EXPECT_EQ(made->Stage.OwnerMapId, 301);
        EXPECT_EQ(made->Stage.RewardIcon, "camp_gold_small");
        EXPECT_EQ(made->Owner()->GetTransform()->AsUiRect()->AnchoredPosition(), (engine::Vector2{689, -413}));
        EXPECT_EQ(list->AllIslands.back().TryGet(), made);
    }
}

TEST_F(EditBattleTest, LinkIslandsStandBeyondThePageEdgeOnTheirSide) {
    CampaignEditorState::Current().pve = StageTable({{"2_1", 100, 50}});
    struct Case {
        float x;
        bool made;
        engine::Vector2 at;
        bool fromObj;  // the path runs from obj to the link island
    };
    // The row of 2_1 has x 100, and the expected positions are that value moved by 1334 either
    // way: 1434 for an island at 900 and -1234 for one at 200. The y of 50 is kept. At 667, half
    // of 1334, the side is undecided and no path is made.
    const Case cases[] = {{900, true, {1434, 50}, true}, {200, true, {-1234, 50}, false}, {667, false, {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Each case counts islands and segments from zero, so those of the previous case must go
        // first.
        ClearPage();
        MapItem* obj = IslandAt("1_1", c.x, 0);
        editor->CreateIslandsLine("2_1", obj->Owner(), 0);
        // The link island is created even where no path follows, and it goes into its own list,
        // not AllIslands.
        ASSERT_EQ(list->LinkHelperIslands.size(), 1u);
        MapItem* link = list->LinkHelperIslands[0].TryGet();
        EXPECT_EQ(link->Owner()->Name(), "2_1");
        EXPECT_EQ(curves->Segments.size(), c.made ? 1u : 0u);
        if (!c.made) continue;
        EXPECT_EQ(link->Owner()->GetTransform()->AsUiRect()->AnchoredPosition(), c.at);
        EXPECT_EQ(curves->Segments[0].StartPoint.TryGet(), c.fromObj ? obj->Owner() : link->Owner());
        // The path runs from left to right, so the order of the ids in the node name flips with
        // the side, while obj is linked to 2_1 in both cases.
        EXPECT_EQ(curves->PathNodes[0]->Name(), c.fromObj ? "1_1#2_1" : "2_1#1_1");
        EXPECT_EQ(Links(obj), std::vector<std::string>{"2_1"});
    }
}

TEST_F(EditBattleTest, AnIslandShowsItsStageRowAndANewPageIsNeverADungeon) {
    struct Case {
        const char* name;
        std::string picture;
        std::int32_t scaling;
        std::string rewardIcon;
        std::string relation;
        float bossScale;
        float rewardAlpha;
        std::vector<std::string> links;
    };
    // Picture "0" counts as no picture, so a scaling of 150 leaves the boss at 1; with a real
    // picture 150 becomes 1.5. The links arrive once as two strings and once as a single string
    // with ";", and both must give the same list. Without a reward icon the image turns fully
    // transparent.
    const Case cases[] = {
        {"picture 0 leaves the boss", "0", 150, "camp_gold_small", "[\"3_2\",\"3_4\"]", 1.0f, 1.0f, {"3_2", "3_4"}},
        {"a picture scaled 150", "warmap_map0_boss", 150, "camp_gold_small", "[\"3_2;3_4\"]", 1.5f, 1.0f, {"3_2", "3_4"}},
        {"no reward icon", "", 100, "", "", 1.0f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapItem* item = IslandAt("3_1", 0, 0);
        T_pveBean row;
        row.SetId("3_1");
        row.SetPicture(c.picture);
        row.SetScaling(c.scaling);
        row.SetReward_icon(c.rewardIcon);
        row.SetRelation_id(c.relation);
        // This list uses ";" between its numbers and must still be read as two cards.
        row.SetEnemy_card("[1001;1002]");
        row.SetInitial_unit("[[5001,1,2]]");
        row.SetType(3);
        item->Refresh(row);
        EXPECT_FLOAT_EQ(item->imageBoss->Owner()->GetTransform()->LocalScale().x, c.bossScale);
        EXPECT_FLOAT_EQ(item->resIcon->GetColor().a, c.rewardAlpha);
        EXPECT_EQ(item->Stage.LinkedStageIds, c.links);
        EXPECT_EQ(item->Stage.EnemyCardIds, (std::vector<std::int32_t>{1001, 1002}));
        ASSERT_EQ(item->Stage.InitialEnemyUnits.size(), 1u);
        EXPECT_EQ(item->Stage.InitialEnemyUnits[0]->ID, 5001);
        EXPECT_TRUE(item->HPRoot->ActiveSelf());
        EXPECT_FALSE(item->imageProgressBG->Owner()->ActiveSelf());
    }
    const auto maps = MapTable({MapRecord(102, 1, "", "", "", 1)});
    CampaignEditorState::Current().campaignmap = maps;
    // Loading the stored row takes over the dungeon flag and its 4 challenge times; this sets up
    // the contrast with the new page below.
    list->Refresh(*maps, 102);
    EXPECT_TRUE(list->IsDungeonMap);
    EXPECT_EQ(list->ChallengeTimes, 4);
    // Starting a new page from the same dungeon row keeps the id 102 but drops the flag and the
    // challenge times.
    editor->AddNewMap(maps->GetBean(102));
    EXPECT_FALSE(list->IsDungeonMap);
    EXPECT_EQ(list->ChallengeTimes, 0);
    EXPECT_EQ(list->ChapterId, 102);
    EXPECT_EQ(CampaignEditorState::Current().mapID, 102);
}

TEST_F(EditBattleTest, ANewDungeonMapSavesItsIslandsAndPath) {
    // Map 301 is there so that the new row 102 has to land between two existing ones.
    const auto maps = MapTable({MapRecord(101, 1, "[\"1_1\"]"), MapRecord(301, 3, "")});
    const auto stages = StageTable({{"1_1", 0, 0}});
    EditBattle::InitStageList(1, maps, stages);
    auto record = std::make_shared<T_campaignmapBean>(MapRecord(102, 1, "", "", "", 1));
    editor->AddNewMap(record);
    list->OwnerStage = "1_1";
    // Campaign 1 comes from the record. Kind 2 gives 1_2001, and kind 0 gives 1_2 because 1_1 is
    // already in the stage table.
    MapItem* a = editor->mapItem->AddNewIslands(2, editor->TemplateBattleItem);
    // The stage table gains the new stages only when saved: the second island is of another band.
    MapItem* b = editor->mapItem->AddNewIslands(0, editor->TemplateBattleItem);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    a->Owner()->GetTransform()->AsUiRect()->SetAnchoredPosition({0, 0});
    // The islands stand 240 apart, which gives the dots at 80, 160 and 240 in the saved row: the
    // start itself gets no dot, the end does.
    b->Owner()->GetTransform()->AsUiRect()->SetAnchoredPosition({240, 0});
    curves->StartPoint = engine::Ref<engine::SceneObject>(a->Owner());
    curves->EndPoint = engine::Ref<engine::SceneObject>(b->Owner());
    ASSERT_TRUE(curves->BuildStraightLine());
    engine::test::TempFolder out;
    editor->SavePath = out.Path().string();
    ASSERT_TRUE(editor->SaveInfo());
    // Opened as binary so that line ends are compared exactly as written.
    std::ifstream in(out.Path() / "t_campaignmap.csv", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\n102,1,1_1,0,map102,camp_TianTangGang_03,[\"1_2001\";\"1_2\"],[\"1_2001#1_2\"],"
                              "[[[\"80\";\"0\"];[\"160\";\"0\"];[\"240\";\"0\"]]],0,\n"),
              std::string::npos)
        << text.str();
    // Rows are written in order of id, not in the order in which they were added.
    EXPECT_LT(text.str().find("\n101,"), text.str().find("\n102,"));
    EXPECT_LT(text.str().find("\n102,"), text.str().find("\n301,"));

    // The saved map comes back whole: its new stages and its path are found in the merged tables.
    editor->Refresh();
    ASSERT_EQ(Islands().size(), 2u);
    EXPECT_EQ(Islands()[0]->Owner()->Name(), "1_2001");
    EXPECT_TRUE(CampaignEditorState::Current().missingStages.empty());
    ASSERT_EQ(curves->Segments.size(), 1u);
    EXPECT_EQ(curves->Segments[0].EndPoint.TryGet(), Islands()[1]->Owner());
    // The rebuilt page has no unplaced stages, so it can be saved again over the same files.
    EXPECT_TRUE(editor->SaveInfo());
}

}  // namespace EditBattle_test
