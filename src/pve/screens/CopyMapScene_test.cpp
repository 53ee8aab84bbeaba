/*
 * Exercises the dungeon scene as instantiated from its template, checking the tries, the purchase
 * flow and the introduction bubble. SetUp writes the stage and page rows and the player before the
 * scene is created. Most tests then change the portal's record, the prices or the player, and call
 * OpenDungeon so that the scene picks the data up. Outcomes are read from widget state, message
 * boxes and the requests collected by the fixture.
 */
#include "pve/screens/CopyMapScene.h"

#include <gtest/gtest.h>

#include "config/tables/PveTables.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/pve/PveMessages.h"
#include "pve/screens/ViewTools.h"
#include "support/pve/screens/WarMapTestFixture.h"
#include "ui/lang/LanguageTool.h"

namespace CopyMapScene_test {

using pveview::CopyMapScene;
using warmaptest::PageSpec;
using warmaptest::StageSpec;

// A try counts as grey when it carries the shared grey material; an unset image reference counts
// as not grey.
bool Grey(const engine::Ref<engine::Image>& image) { return image && image->material == UITool::DisColor(); }

class CopyMapSceneTest : public warmaptest::WarMapTest {
protected:
    void SetUp() override {
        WarMapTest::SetUp();
        // Stage 1_4 is the portal: its transfer value 201 is the id of the page holding 1_11 and
        // 1_12, and that page names 1_4 in return. Failures are therefore recorded on 1_4, not on
        // the dungeon's own stages.
        Stages({{.id = "1_4", .type = 3, .transfer = 201}, {.id = "1_11", .page = 201}, {.id = "1_12", .page = 201}});
        Pages({{101, 1, "[\"1_4\"]"}, {201, 1, "[\"1_11;1_12\"]", 1, "1_4", 3, "[]", "[]", "deep"}});
        Player::curMapID = 1;
        Player::PlayerData->PlayerId = 42;
        engine::SceneObject* o =
            UITool::CreateObject(CustomResources::GetTemplateByName(CopyMapScene::kTemplate), canvas->Owner()->GetTransform());
        scene = o != nullptr ? o->GetComponent<CopyMapScene>() : nullptr;
        ASSERT_NE(scene, nullptr);
        // Tries() yields one flag per image, so the four-entry vectors expected below depend on
        // this size.
        ASSERT_EQ(scene->mLife.size(), 4u);
    }
    void OpenDungeon() {
        scene->ShowCopyMap(true);
        scene->RefreshMap(*SrcFactory::t_campaignmapContainer->GetBean(201), "1_4");
        Frames(1);
    }
    // Limit and bought today, with a price step per purchase index in `prices`.
    void Purchases(std::int32_t bought, std::int32_t limit, std::vector<std::int32_t> prices) {
        GlobalRows({}, {{PVESystem::kBuyLimitRow, limit}});
        Pve().challengeTimesBuyTimes = bought;
        // Cleared first, so that a shorter table set later in a test keeps no steps from the
        // longer one. The key is the number of purchases already made: with 2 bought, {10, 20, 30,
        // 40, 50} gives 30.
        Pve().DicChallengeItem().Clear();
        for (std::size_t i = 0; i < prices.size(); ++i)
            Pve().DicChallengeItem().Add(static_cast<std::int32_t>(i), PveChallengeItem{0, prices[i], 3});
    }
    std::vector<bool> Tries() const {
        std::vector<bool> grey;
        for (const auto& life : scene->mLife) grey.push_back(Grey(life));
        return grey;
    }
    // A tap on one of the scene's own buttons.
    void Tap(const char* path) {
        engine::Button* button = pveviewtools::ChildOf<engine::Button>(scene->Owner(), path).TryGet();
        // A fatal assertion leaves only this helper, so after a missing button the calling test
        // still runs on.
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
    }
    CopyMapScene* scene = nullptr;
};

TEST_F(CopyMapSceneTest, TheTriesAndTheBuyButtonFollowThePortalState) {
    struct Case {
        const char* name;
        std::int32_t failures, bought, limit;
        std::vector<bool> grey;
        bool buyButton;
    };
    // Failures grey the tries from the third image backwards: one failure greys index 2, three
    // grey them all. The fourth image is grey even with no failures, as the check after the
    // purchase shows. The buy button needs both exhausted tries and purchases below the limit, so
    // 2 of 5 shows it and 5 of 5 hides it.
    const Case cases[] = {
        {"open", 1, 0, 5, {false, false, true, true}, false},
        {"exhausted, purchases left", 3, 2, 5, {true, true, true, true}, true},
        {"exhausted, limit reached", 4, 5, 5, {true, true, true, true}, false},
    };
    for (const Case& c : cases) {
        Record(1, 4).Failures = c.failures;
        Purchases(c.bought, c.limit, {10, 20, 30, 40, 50});
        OpenDungeon();
        EXPECT_EQ(Tries(), c.grey) << c.name;
        EXPECT_EQ(pveviewtools::Shown(scene->_mBuyLifeBtn), c.buyButton) << c.name;
        EXPECT_EQ(scene->Title_Name->text, LanguageTool::GetTextByKey("brul_deep"));
    }
    // A successful purchase reopens every try; an event for another stage changes nothing.
    Record(1, 4).Failures = 3;
    Purchases(2, 5, {10, 20, 30, 40, 50});
    OpenDungeon();
    Record(1, 4).Failures = 0;
    // The failures are already 0 here, so a scene that ignored the event's stage id would hide the
    // button too early and fail the next check.
    EventManager::Instance().Broadcast(UIEventDefine::BuyChallengeTimesResult, std::string("1_9"));
    EXPECT_TRUE(pveviewtools::Shown(scene->_mBuyLifeBtn));
    EventManager::Instance().Broadcast(UIEventDefine::BuyChallengeTimesResult, std::string("1_4"));
    EXPECT_EQ(Tries(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(pveviewtools::Shown(scene->_mBuyLifeBtn));
}

TEST_F(CopyMapSceneTest, TheIntroductionShowsOncePerPlayerAndMapAndTheReplayStillShowsIt) {
    EXPECT_EQ(CopyMapScene::ChatKey(201), "42campaignmap201");
    OpenDungeon();
    EXPECT_TRUE(pveviewtools::Shown(scene->mChatObj));
    EXPECT_EQ(scene->mChatText->text, LanguageTool::GetTextByKey("brul_explain201"));
    // Campaign 1 speaks through the guide figure.
    EXPECT_TRUE(pveviewtools::Shown(scene->RoleModelRoot));
    EXPECT_FALSE(pveviewtools::Shown(scene->Chat_Icon));
    Tap("mChatObj/closeBtn");
    EXPECT_FALSE(pveviewtools::Shown(scene->mChatObj));
    // The store keeps the write without a flush.
    EXPECT_EQ(engine::Prefs::GetInt("42campaignmap201", 0), 201);
    OpenDungeon();
    EXPECT_FALSE(pveviewtools::Shown(scene->mChatObj));
    // The replay button opens the bubble although the stored mark now keeps OpenDungeon from doing
    // so.
    Tap("mChatObj/mReplayBtn");
    EXPECT_TRUE(pveviewtools::Shown(scene->mChatObj));
    // Another player sees it again.
    Player::PlayerData->PlayerId = 43;
    // The key now begins with 43, and nothing is stored under it.
    OpenDungeon();
    EXPECT_TRUE(pveviewtools::Shown(scene->mChatObj));
}

TEST_F(CopyMapSceneTest, ThePanelPricesTheNextPurchaseAndAShortPriceTableEndsThePurchases) {
    Record(1, 4).Failures = 3;
    Purchases(2, 5, {10, 20, 30, 40, 50});
    OpenDungeon();
    Tap("Lives/BuyLifeBtn");
    EXPECT_TRUE(pveviewtools::Shown(scene->_BuyLifeObject));
    // Two purchases are made, so the step at index 2 is the next one and its price of 30 appears
    // in the text.
    EXPECT_EQ(scene->_DesLifeObject->text, LanguageTool::GetTextByKey("brul_副本购买挑战次数提示", 30, 3));
    scene->CancelBuy();
    // Two price steps for a limit of 5: the third purchase has no price and counts as the limit.
    Purchases(2, 5, {10, 20});
    scene->BuyLifeFromBattle();
    EXPECT_FALSE(pveviewtools::Shown(scene->_BuyLifeObject));
    ExpectOkBoxThenClose(LanguageTool::GetTextByKey("brul_提示"), LanguageTool::GetTextByKey("brul_副本关卡购买挑战次数用尽提示"));
    // Confirming looks for a price by itself, so no request leaves even when the panel was not
    // opened.
    scene->SureBuy();
    EXPECT_TRUE(SentOf(ReqBuyChallengeTimeMessage::ID).empty());
    Frames(1);
    if (modestest::BoxView box = LastBox()) box.PressOk();
}

TEST_F(CopyMapSceneTest, ConfirmingWithEnoughDiamondsSendsThePortalAndTheCountBeforeThePurchase) {
    Record(1, 4).Failures = 3;
    Purchases(2, 5, {10, 20, 30, 40, 50});
    OpenDungeon();
    // One diamond short of the price of 30. The later run with exactly 30 shows that an equal
    // amount is enough.
    Player::PlayerData->Diamonds = 29;
    scene->SureBuy();
    EXPECT_TRUE(SentOf(ReqBuyChallengeTimeMessage::ID).empty());
    Frames(1);
    modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.mode, 2);
    // Cancelling the box must not buy anything either; the single request counted below covers
    // that.
    box.PressCancel();
    Frames(1);
    Player::PlayerData->Diamonds = 30;
    scene->SureBuy();
    const auto sent = SentOf(ReqBuyChallengeTimeMessage::ID);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].As<ReqBuyChallengeTimeMessage>()->TranspointId(), "1_4");
    // The request carries the purchases made before this one, 2, and not the 3 that would follow
    // it.
    EXPECT_EQ(sent[0].As<ReqBuyChallengeTimeMessage>()->BuyTimes(), 2);
}

TEST_F(CopyMapSceneTest, TheTriesButtonExplainsTheTries) {
    OpenDungeon();
    Tap("Lives/LifeTipBtn");
    ExpectOkBoxThenClose(LanguageTool::GetTextByKey("brul_提示"), LanguageTool::GetTextByKey("brul_副本挑战次数说明"));
}

TEST_F(CopyMapSceneTest, MapZeroHidesTheBubble) {
    OpenDungeon();
    // Without this check the last expectation would also pass for a bubble that had not opened at
    // all.
    ASSERT_TRUE(pveviewtools::Shown(scene->mChatObj));
    T_campaignmapBean none;
    scene->RefreshMap(none, "1_4");
    EXPECT_FALSE(pveviewtools::Shown(scene->mChatObj));
}

}  // namespace CopyMapScene_test
