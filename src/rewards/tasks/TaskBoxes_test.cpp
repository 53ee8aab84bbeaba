/*
 * Checks the box description panel, the claim button of a liveness box and its tip keys. The
 * fixture installs the rewards module and a task store, opens the task screen and takes the panel
 * from the screen's TipsBox, so the panel tests work on the panel the screen itself uses. The
 * claim test builds its box by hand and reads the ids of sent messages to see what a click did.
 */
#include "rewards/tasks/TaskBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "rewards/RewardsSetup.h"
#include "rewards/tasks/TaskControl.h"
#include "rewards/tasks/TaskSystem.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "support/app/player/PlayerTestTables.h"
#include "ui/framework/UIManagerSystem.h"

namespace TaskBoxes_test {

// The two lists run in parallel: amount i belongs to reward type i, so {0, 13} with {100, 20}
// means 100 of type 0 and 20 of type 13.
std::shared_ptr<T_activeResolve> Box(std::vector<std::int32_t> types, std::vector<std::int32_t> amounts) {
    auto row = std::make_shared<T_activeResolve>();
    row->SetId(1);
    row->SetRewardType(std::move(types));
    row->SetRewardNum(std::move(amounts));
    return row;
}

class TaskBoxesTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        InstallRewards();
        GameCenter::taskSystem = std::make_unique<TaskSystem>();
        lobby->EnterTask();
        Frames(1);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use Instance and
        // des without checking them.
        ASSERT_NE(TaskControl::Instance.TryGet(), nullptr);
        des = TaskControl::Instance->TipsBox->GetComponent<TaskBoxDes>();
        ASSERT_NE(des, nullptr);
    }
    void TearDown() override {
        GameCenter::taskSystem.reset();
        SrcFactory::Reset();
        LobbyInCodeTest::TearDown();
    }
    // An empty reference counts as hidden, so an EXPECT_TRUE on it also proves that the field is
    // set.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) { return c && c->Owner()->ActiveSelf(); }

    TaskBoxDes* des = nullptr;
};

TEST_F(TaskBoxesTest, TheDescriptionPanelShowsATextOrABoxsRewards) {
    TaskControl::Instance->ShowBoxText("weekly gift");
    EXPECT_TRUE(des->Owner()->ActiveSelf());
    EXPECT_TRUE(Shown(des->DesContent_2));
    EXPECT_EQ(des->DesContent_2->GetText(), "weekly gift");
    EXPECT_FALSE(Shown(des->DesContent));
    EXPECT_FALSE(Shown(des->IconObj[0]));

    // Two icon slots: a third plain reward has no place.
    des->Show(Box({0, 13, 5}, {100, 20, 1}));
    EXPECT_TRUE(Shown(des->DesContent));
    EXPECT_FALSE(Shown(des->DesContent_2));
    EXPECT_TRUE(Shown(des->IconObj[0]));
    EXPECT_TRUE(Shown(des->IconObj[1]));
    EXPECT_EQ(des->IconText[0]->GetText(), "x100");
    EXPECT_EQ(des->IconText[1]->GetText(), "x20");
    EXPECT_FALSE(Shown(des->CardObj));

    // Shards of one random card take the card view alone and end the walk.
    des->Show(Box({0, TaskBoxDes::kLegendShards, 13}, {100, 5, 9}));
    // The slots were lit by the previous Show, so this also proves that they are cleared. The
    // number on the card is the 5 at the shards' own index, not the 100 in front of it.
    EXPECT_FALSE(Shown(des->IconObj[0]));
    EXPECT_FALSE(Shown(des->IconObj[1]));
    EXPECT_TRUE(Shown(des->CardObj));
    EXPECT_EQ(des->CardNum->GetText(), "x5");
}

TEST_F(TaskBoxesTest, TheBackKeyClosesTheDescriptionPanel) {
    UIManagerSystem backKey;
    backKey.Initialization();
    // Hidden first, so that Show has to activate the panel after backKey was initialised.
    des->Owner()->SetActive(false);
    des->Show("tip");
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
    EXPECT_FALSE(des->Owner()->ActiveSelf());
}

TEST_F(TaskBoxesTest, ABoxSendsOneClaimPerClaimableStateAndOtherwiseShowsItsTip) {
    engine::SceneObject* object = engine::SceneObject::Create("Box");
    engine::SceneObject* effect = engine::SceneObject::Create("Effect");
    engine::SceneObject* tips = engine::SceneObject::Create("Tips");
    tips->SetActive(false);
    auto* box = object->AddComponent<TaskBoxItem>();
    box->BoxEffect = engine::Ref<engine::SceneObject>(effect);
    box->Tipsbox = engine::Ref<engine::SceneObject>(tips);
    box->CurrentType = BoxSize::BigBox;
    box->BoxSprites = {"small", "small_open", "big", "big_open"};
    box->UpdateState(BoxClaimState::Claimable);
    EXPECT_TRUE(effect->ActiveSelf());
    box->DailyBoxButton(4);
    box->DailyBoxButton(4);
    const auto sent = SentIds();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 107203), 1);
    EXPECT_TRUE(tips->ActiveSelf()) << "the second click explains the box";
    box->UpdateState(BoxClaimState::Claimed);
    EXPECT_FALSE(effect->ActiveSelf());
    box->DailyBoxButton(4);
    // The sent ids pile up over the test, so a count still at 1 means the click on the claimed box
    // sent no second claim.
    const auto after = SentIds();
    EXPECT_EQ(std::count(after.begin(), after.end(), 107203), 1);
}

TEST(TaskBoxItemTest, TipKeysByBoxIndex) {
    EXPECT_EQ(TaskBoxItem::TipKey(1), "brul_活跃宝箱一tips提示");
    EXPECT_EQ(TaskBoxItem::TipKey(7), "brul_活跃宝箱七tips提示");
    // 1 and 7 are the ends of the valid range, 0 and 8 the first values outside it.
    EXPECT_EQ(TaskBoxItem::TipKey(0), "brul_");
    EXPECT_EQ(TaskBoxItem::TipKey(8), "brul_");
}

}  // namespace TaskBoxes_test
