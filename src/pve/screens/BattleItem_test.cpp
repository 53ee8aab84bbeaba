/*
 * Drives the stage nodes of an opened campaign map through their public calls and checks what they
 * draw. The fixture fills the stage and page rows, opens the map on page 101 and hands each test a
 * node by its stage id. A test then refreshes the node with a state and a record, or broadcasts an
 * event, and reads the node's pictures, texts, colours and effects back. Several tests replace the
 * rows after the map is open, which takes effect with the next call that reads them. The dungeon
 * tests join three things: the portal stage 1_4, the page row that names it, and the player's
 * records of the dungeon's stages.
 */
#include "pve/screens/BattleItem.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenComponents.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/pve/PveRecords.h"
#include "pve/screens/ViewTools.h"
#include "support/pve/screens/WarMapTestFixture.h"
#include "ui/lang/LanguageTool.h"

namespace BattleItem_test {

using pveview::BattleItem;
using pveview::BattleType;
using pveview::WarMap;
using warmaptest::PageSpec;
using warmaptest::StageSpec;

// Gives "none" both for an absent image and for an image without a sprite, so a "none" expectation
// does not tell the two apart.
std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image && image->sprite ? image->sprite->Path() : "none";
}

// Compares by identity with the shared grey material, so an equal-looking copy would not count; an
// absent image reads as not grey.
bool Grey(const engine::Ref<engine::Image>& image) { return image && image->material && image->material == UITool::DisColor(); }

class BattleItemTest : public warmaptest::WarMapTest {
protected:
    // One stage of each kind on page 101; the portal 1_4 leads to dungeon page 201 of stages 1_11 and 1_12.
    void SetUp() override {
        // The base fixture comes first, then the rows, then the map, because the opened page must
        // already hold the nodes 1_1 to 1_4 that the tests look up.
        WarMapTest::SetUp();
        Stages({{.id = "1_1", .type = 0, .picture = "501", .rewardIcon = "reward_box"},
                {.id = "1_2", .type = 1, .picture = "0"},
                {.id = "1_3", .type = 2, .picture = "502"},
                {.id = "1_4", .type = 3, .transfer = 201},
                {.id = "1_11", .page = 201, .type = 0},
                {.id = "1_12", .page = 201, .type = 0}});
        Pages({{101, 1, "[\"1_1\",\"1_2\",\"1_3\",\"1_4\"]"},
               {201, 1, "[\"1_11\",\"1_12\"]", 1, "1_4", 3, "[]", "[]", "deep"}});
        map = Open();
        ASSERT_NE(map, nullptr);
    }
    // Refreshes a node the way its page does. An unknown id records a failure without ending the
    // test and gives null. The default record is null, which stands for a stage the player has no
    // record of.
    BattleItem* Refreshed(const std::string& id, BattleType state, std::shared_ptr<PlayerStageRecord> record = nullptr) {
        BattleItem* node = Node(*map, id);
        EXPECT_NE(node, nullptr) << id;
        if (node != nullptr) node->Refresh(id, std::move(record), state);
        return node;
    }
    WarMap* map = nullptr;
};

// The rows run in order on the same live nodes, so each one also proves that the state before it
// was undone. For example, 1_4 goes from ended to open to locked, and the last row expects the
// open effect's clone to be gone; 1_1 must lose its flag and regain its plate between the first
// two rows.
TEST_F(BattleItemTest, EachKindAndStateDrawsItsPlateFlagPictureAndEffects) {
    struct Case {
        const char* id;
        BattleType state;
        const char* plate;
        float textX;
        bool plateShown;
        bool flag;
        bool bossGrey;     // drawn with DisColor
        float bossAlpha;   // the boss picture's alpha
        const char* effect;  // the live portal effect: "open", "locked", "cleared" or ""
        float effectScale;
        bool lives;
    };
    const Case cases[] = {
        {"1_1", BattleType::BattleEnd, "Sprites/UI/warmap_imgbattle", -17, false, true, false, 0, "", 0, false},
        {"1_1", BattleType::BattleOPen, "Sprites/UI/warmap_imgbattle", -17, true, false, false, 1, "", 0, false},
        {"1_2", BattleType::BattleOPen, "Sprites/UI/warmap_imgMiddle", 5, true, false, false, 1, "", 0, false},
        {"1_3", BattleType::BattleUnOpen, "Sprites/UI/warmap_imgBoss", 12, true, false, true, 1, "", 0, false},
        {"1_4", BattleType::BattleEnd, "Sprites/UI/warmap_imgbattle", 2, true, false, false, 0, "open", 1, true},
        {"1_4", BattleType::BattleOPen, "Sprites/UI/warmap_imgbattle", 2, true, false, false, 0, "open", 1.2f, true},
        {"1_4", BattleType::BattleUnOpen, "Sprites/UI/warmap_imgbattle", 2, true, false, false, 0, "locked", 1.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " state " + std::to_string(static_cast<int>(c.state)));
        BattleItem* node = Refreshed(c.id, c.state);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(SpriteOf(node->imageProgressBG), c.plate);
        EXPECT_EQ(pveviewtools::Shown(node->imageProgressBG), c.plateShown);
        EXPECT_FLOAT_EQ(node->CompletionCount->GetTransform()->AsUiRect()->AnchoredPosition().x, c.textX);
        EXPECT_EQ(pveviewtools::Shown(node->imageFlag), c.flag);
        // The second half of the test matters: if both materials were null they would compare
        // equal, and an ungreyed picture would pass for a grey one.
        EXPECT_EQ(node->imageBoss->material == node->DisColor && node->DisColor != nullptr, c.bossGrey);
        EXPECT_FLOAT_EQ(node->imageBoss->GetColor().a, c.bossAlpha);
        EXPECT_FLOAT_EQ(node->imageIcon->GetColor().a, 0);
        const std::string effect = std::string(c.effect);
        // The two effect slots are checked separately, so a portal holding both clones at once
        // fails here.
        EXPECT_EQ(static_cast<bool>(node->ChuanSongMenClone), effect == "open");
        EXPECT_EQ(static_cast<bool>(node->LockChuanSongMenClone), effect == "locked");
        // With an empty effect this looks into the locked slot, which the check above expects to
        // be empty, so the name and scale are skipped for ordinary stages.
        if (engine::SceneObject* live = effect == "open" ? node->ChuanSongMenClone.TryGet() : node->LockChuanSongMenClone.TryGet()) {
            EXPECT_EQ(live->Name(), effect == "open" ? "chuansongmen(Clone)" : "chuansongmen_locked(Clone)");
            EXPECT_FLOAT_EQ(live->GetTransform()->LocalScale().x, c.effectScale);
        }
        EXPECT_EQ(pveviewtools::Shown(node->LifeObj), c.lives);
        EXPECT_FALSE(pveviewtools::Shown(node->ClearedMark));
    }
    // The stage picture and the reward icon of a normal stage, the portal frame of a portal.
    EXPECT_EQ(SpriteOf(Node(*map, "1_1")->imageBoss), "none");  // "501" is a card picture the manifest lacks
    EXPECT_EQ(SpriteOf(Node(*map, "1_1")->ResImage), "Sprites/UI/campaign/reward_box");
    EXPECT_EQ(SpriteOf(Node(*map, "1_4")->imageBoss), "Sprites/UI/campaign/csmtex02");
    EXPECT_FALSE(pveviewtools::Shown(Node(*map, "1_4")->ResImage));
    EXPECT_EQ(SpriteOf(Node(*map, "1_1")->imageIcon), "Sprites/Islands/isle");
}

// The same text part serves two purposes: a win count on ordinary stages, a dungeon name on a
// portal. The name "deep" comes from page row 201, which names 1_4, and is looked up with the
// "brul_" prefix.
TEST_F(BattleItemTest, ProgressCountsWinsUpToTheClearanceAndAPortalShowsItsDungeonName) {
    auto record = std::make_shared<PlayerStageRecord>();
    record->Wins = 5;
    // Five wins against a clearance of three are capped and read 3/3.
    EXPECT_EQ(Refreshed("1_1", BattleType::BattleEnd, record)->CompletionCount->text, "3/3");
    // Without a record the wins count as zero.
    EXPECT_EQ(Refreshed("1_2", BattleType::BattleOPen)->CompletionCount->text, "0/3");
    EXPECT_EQ(Refreshed("1_4", BattleType::BattleOPen)->CompletionCount->text, LanguageTool::GetTextByKey("brul_deep"));
}

TEST_F(BattleItemTest, WithCurrentMapZeroTheNodeKeepsItsStateAndDrawsNothing) {
    BattleItem* node = Refreshed("1_1", BattleType::BattleOPen);
    ASSERT_NE(node, nullptr);
    const std::string before = node->CompletionCount->text;
    // Map id 0 makes Refresh store its arguments and stop before drawing.
    Player::curMapID = 0;
    auto record = std::make_shared<PlayerStageRecord>();
    record->Wins = 2;
    // The id, record and state all differ from the first refresh. Had the node drawn them, the
    // count would have changed from 0/3 to 2/3, so the unchanged text shows that drawing was
    // skipped.
    node->Refresh("1_2", record, BattleType::BattleEnd);
    EXPECT_EQ(node->m_battleID, "1_2");
    EXPECT_EQ(node->mBattleType, BattleType::BattleEnd);
    EXPECT_EQ(node->StageRecord, record);
    EXPECT_EQ(node->CompletionCount->text, before);
    EXPECT_FALSE(pveviewtools::Shown(node->imageFlag));
}

TEST_F(BattleItemTest, PortalTriesGreyTheUsedOnesAndTheLaterRowNamingThePortalWins) {
    // A second dungeon row naming the portal: the later row gives the id and the tries.
    Pages({{101, 1, "[\"1_1\",\"1_2\",\"1_3\",\"1_4\"]"},
           {201, 1, "[\"1_11\",\"1_12\"]", 1, "1_4", 2, "[]", "[]", "deep"},
           {202, 1, "[\"1_11\"]", 1, "1_4", 3, "[]", "[]", "deeper"}});
    struct Case {
        std::int32_t failures;
        std::vector<bool> grey;
    };
    // Tries are used up from the right: with three tries and one failure the first two pictures
    // stay lit and the third is grey. Four failures exceed the three tries and must still give all
    // grey.
    for (const Case& c : {Case{0, {false, false, false}}, Case{1, {false, false, true}}, Case{3, {true, true, true}},
                          Case{4, {true, true, true}}}) {
        auto record = std::make_shared<PlayerStageRecord>();
        record->Failures = c.failures;
        BattleItem* node = Refreshed("1_4", BattleType::BattleOPen, record);
        ASSERT_NE(node, nullptr);
        // Rows 201 and 202 both name portal 1_4; 202 stands later, so its id and its three tries
        // are used instead of the two of 201.
        EXPECT_EQ(node->CampaignmapID, 202);
        ASSERT_EQ(node->LifeImage.size(), 3u);
        std::vector<bool> grey;
        for (const auto& life : node->LifeImage) grey.push_back(Grey(life));
        EXPECT_EQ(grey, c.grey) << c.failures;
    }
}

// The node shares the record object with the test, so a failure count that the event handler
// writes can be read here through the same pointer.
TEST_F(BattleItemTest, FailureEventsRedrawOnlyTheirPortal) {
    auto record = std::make_shared<PlayerStageRecord>();
    record->Failures = 0;
    BattleItem* node = Refreshed("1_4", BattleType::BattleOPen, record);
    ASSERT_NE(node, nullptr);
    auto other = std::make_shared<DungeonFailInfo>();
    // Portal 1_9 is not this node's stage. Its three failures would grey every picture if the
    // handler did not compare ids.
    other->PortalId("1_9");
    other->FailTimes(3);
    EventManager::Instance().Broadcast(UIEventDefine::UIPVEFailTime_Refresh, other);
    EXPECT_EQ(record->Failures, 0);
    EXPECT_FALSE(Grey(node->LifeImage[0]));
    auto mine = std::make_shared<DungeonFailInfo>();
    mine->PortalId("1_4");
    mine->FailTimes(2);
    EventManager::Instance().Broadcast(UIEventDefine::UIPVEFailTime_Refresh, mine);
    EXPECT_EQ(record->Failures, 2);
    // Two failures of three leave one try: the first picture stays lit and the second turns grey.
    EXPECT_FALSE(Grey(node->LifeImage[0]));
    EXPECT_TRUE(Grey(node->LifeImage[1]));
}

TEST_F(BattleItemTest, AClearedDungeonOrAMissingOneShowsTheClearedPortal) {
    // All dungeon stages won twice: cleared; one of them once: not.
    Record(1, 11).Wins = 2;
    Record(1, 12).Wins = 1;
    // The check is static and reads the player's records and the rows, so it needs no refreshed
    // node and follows each change of the records at once.
    EXPECT_FALSE(BattleItem::TongGuanChuang("1_4"));
    Record(1, 12).Wins = 2;
    EXPECT_TRUE(BattleItem::TongGuanChuang("1_4"));
    BattleItem* node = Refreshed("1_4", BattleType::BattleOPen);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->ChuanSongMenClone);
    // The cleared effect lives in the same slot as the open one. A filled slot alone therefore
    // does not tell them apart; the clone's name does.
    EXPECT_EQ(node->ChuanSongMenClone->Name(), "chuansongmen_MisCo(Clone)");
    EXPECT_TRUE(pveviewtools::Shown(node->ClearedMark));
    EXPECT_FALSE(pveviewtools::Shown(node->LifeObj));
    // A portal whose dungeon row is missing counts as cleared.
    Stages({{.id = "1_4", .type = 3, .transfer = 999}});
    EXPECT_TRUE(BattleItem::TongGuanChuang("1_4"));
}

TEST_F(BattleItemTest, TheUnlockFadePlaysOnceAfterTheGivenDelay) {
    BattleItem* node = Refreshed("1_1", BattleType::BattleOPen);
    ASSERT_NE(node, nullptr);
    // The refresh to the open state has left the unlock effect pending; PlayUnlockEffect uses this
    // flag up, which is what limits the fade to one play.
    ASSERT_TRUE(node->isPlayUnlockEffect);
    ASSERT_TRUE(node->tcImage);
    node->PlayUnlockEffect(0.5f);
    EXPECT_FALSE(node->isPlayUnlockEffect);
    EXPECT_FLOAT_EQ(node->tcImage->delay, 0.5f);
    EXPECT_FLOAT_EQ(node->bossTween->delay, 0.5f);
    // Seven frames are still within the half-second delay, so the icon keeps alpha 0. The sixty
    // frames after them cover the rest of the delay and the whole fade.
    Frames(7);
    EXPECT_FLOAT_EQ(node->imageIcon->GetColor().a, 0);  // still waiting
    for (int i = 0; i < 60; ++i) Frames(1);
    EXPECT_FLOAT_EQ(node->imageIcon->GetColor().a, 1);
    // A second call does nothing.
    node->imageIcon->SetColor({1, 1, 1, 0});
    // The alpha was put back to 0 by hand, so a second fade would bring it to 1 within the sixty
    // frames.
    node->PlayUnlockEffect(0);
    for (int i = 0; i < 60; ++i) Frames(1);
    EXPECT_FLOAT_EQ(node->imageIcon->GetColor().a, 0);
}

TEST_F(BattleItemTest, ALockedNodesTapShowsTheCentredUnlockCondition) {
    Stages({{.id = "1_1", .type = 0, .pveNum = 6}});
    BattleItem* node = Refreshed("1_1", BattleType::BattleUnOpen);
    ASSERT_NE(node, nullptr);
    // The wins are set straight on the node. With the stage asking for six, the condition is
    // filled with 6 and the progress 2/6.
    node->CampaignIslandWins = 2;
    // A node that has not found the map yet spends its first taps finding it.
    for (int i = 0; i < 3 && !LastBox(); ++i) {
        // The loop ends as soon as a box is up, so no further tap lands on a node that has already
        // answered.
        node->OnClick();
        Frames(1);
    }
    const modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.title, LanguageTool::GetTextByKey("brul_解锁条件"));
    EXPECT_EQ(box.text, UITool::AddLineBreaks(LanguageTool::GetTextByKey("brul_新战役关卡解锁条件", 6, "2/6")));
    EXPECT_TRUE(box.warning);
    EXPECT_EQ(box.box->message->alignment, engine::TextAnchor::MiddleCenter);
}

// Page 101 has four nodes, which gives the four positions. After 15 frames the second has not
// passed and none is reported; after 35 it has.
TEST_F(BattleItemTest, CampaignOneNodesReportTheirPositionsAfterASecond) {
    EXPECT_TRUE(map->GuideBattleTranVec.empty());
    Frames(15);
    EXPECT_TRUE(map->GuideBattleTranVec.empty());
    Frames(20);
    EXPECT_EQ(map->GuideBattleTranVec.size(), 4u);
    EXPECT_TRUE(Has("UIGuideManagerForm.AddPosPoint 5"));
}

}  // namespace BattleItem_test
