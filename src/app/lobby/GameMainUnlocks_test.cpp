#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyIndicatorsTestFixture.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/dialogs/MessageBoxUnlock.h"
#include "ui/widgets/UIChangeScale.h"
#include "ui/widgets/effects/UIFlyEffect.h"

namespace GameMainUnlocks_test {

using lobbytest::IndicatorsTest;
using lobbytest::kMet;
using lobbytest::kUnmet;
using Groups = GameMain::UnlockGroups;

struct Condition {
    std::int32_t group;
    bool met;
};

struct GroupCase {
    const char* name;
    std::vector<Condition> conditions;
    Groups evaluated;
    // Button 0 after OnUnlockFunction, shown before it: presented (a box), and still shown.
    bool presented;
    bool stillShown;
};

class UnlockGroupsTest : public IndicatorsTest {};

TEST_F(UnlockGroupsTest, EachRowOfConditionsDecidesAsItsGroupsSay) {
    const GroupCase cases[] = {
        {"one met condition", {{1, true}}, Groups::Unlocked, true, true},
        {"one unmet condition", {{1, false}}, Groups::Locked, false, true},
        {"several met", {{2, true}, {3, true}}, Groups::Unlocked, true, false},
        {"false group 1 first", {{1, false}, {2, true}, {3, true}}, Groups::SkipEntry, false, true},
        {"true group 1 then another group", {{1, true}, {2, false}}, Groups::Unlocked, true, false},
        {"group 1 twice, then another", {{1, true}, {1, true}, {2, false}}, Groups::Unlocked, true, false},
        {"all group 2, first met", {{2, true}, {2, false}}, Groups::Unlocked, true, false},
        {"all group 2, first unmet", {{2, false}, {2, true}, {2, true}}, Groups::Locked, false, true},
        {"group 1 met alone twice", {{1, true}, {1, false}}, Groups::Locked, false, true},
    };
    GameMain* lobby = Started();
    ASSERT_NE(lobby, nullptr);
    std::int32_t nextId = 1;
    for (const GroupCase& c : cases) {
        std::vector<std::int32_t> ids;
        for (const Condition& condition : c.conditions) {
            functions->Row(nextId, condition.group, condition.met ? kMet : kUnmet);
            ids.push_back(nextId++);
        }
        if (ids.size() > 1) {
            EXPECT_EQ(GameMain::EvaluateUnlockGroups(ids), c.evaluated) << c.name;
        }

        locks = std::make_shared<lobbytest::ButtonLockTable>();
        SrcFactory::t_buttonLockContainer = locks;
        locks->Row(1, ids);
        lobby->UnlockMap[0] = false;
        MessageBox::UnlockBox = nullptr;
        Button(lobby, 0)->SetActive(true);
        lobby->OnUnlockFunction();
        EXPECT_EQ(Box() != nullptr, c.presented) << c.name;
        EXPECT_EQ(lobby->UnlockMap[0], c.presented) << c.name;
        EXPECT_EQ(Button(lobby, 0)->ActiveSelf(), c.stillShown) << c.name;
        if (MessageBoxUnlock* box = Box()) engine::SceneObject::Destroy(box->Owner());
        Frames(1);
    }
}

TEST_F(UnlockGroupsTest, AButtonMissingFromTheLobbyIsSkippedAndTheSearchGoesOn) {
    functions->Row(1, 1, kMet);
    locks->Row(2, {1});  // key 1: its button is missing below
    locks->Row(3, {1});  // key 2
    GameMain* lobby = Started();
    lobby->BtnList[1] = nullptr;
    lobby->OnUnlockFunction();
    ASSERT_NE(Box(), nullptr);
    EXPECT_FALSE(lobby->UnlockMap[1]);
    EXPECT_TRUE(lobby->UnlockMap[2]);
    EXPECT_TRUE(Logged("function button 1 is not in the lobby"));
}

class UnlockPresentationTest : public IndicatorsTest {
protected:
    engine::SceneObject* FlyCopy(GameMain* lobby) const {
        engine::Transform* parent = lobby->flyButton->GetTransform()->Parent();
        engine::Transform* copy = parent->Find("flyButton(Clone)");
        return copy ? copy->Owner() : nullptr;
    }

    // Frames until `done` holds, at most `limit`; the number taken.
    template <class F>
    int FramesUntil(F done, int limit = 200) {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(UnlockPresentationTest, TwoUnlocksAreShownOneAfterTheOtherEachAfterTheGrowOfThePrevious) {
    functions->Row(1, 1, kMet);
    locks->Row(1, {1}, "shop", "shop_name");
    locks->Row(2, {1}, "task", "task_name");
    GameMain* lobby = Started();
    ASSERT_NE(lobby, nullptr);

    lobby->OnUnlockFunction();
    MessageBoxUnlock* first = Box();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Sent(102209), 1u);
    EXPECT_TRUE(lobby->UnlockMap[0]);
    EXPECT_FALSE(lobby->UnlockMap[1]);

    for (std::size_t key : {0u, 1u}) {
        MessageBoxUnlock* box = Box();
        ASSERT_NE(box, nullptr) << key;
        box->CloseWin();
        // The routine waits 0.05 s before the copy leaves.
        EXPECT_EQ(FlyCopy(lobby), nullptr) << key;
        Frames(2);
        engine::SceneObject* copy = FlyCopy(lobby);
        ASSERT_NE(copy, nullptr) << key;
        UIFlyEffect* fly = copy->GetComponent<UIFlyEffect>();
        ASSERT_NE(fly, nullptr) << key;
        const engine::Vector3 target = Button(lobby, key)->GetTransform()->Position();
        EXPECT_FLOAT_EQ(fly->arivepos.x, target.x) << key;
        EXPECT_FLOAT_EQ(fly->arivepos.y, target.y + 30) << key;
        EXPECT_FALSE(Button(lobby, key)->ActiveSelf()) << key;

        const engine::Ref<engine::SceneObject> flying(copy);
        FramesUntil([&] { return !flying.TryGet(); });
        ASSERT_EQ(flying.TryGet(), nullptr) << key;
        // The flight's end shows the button small, growing; the next box waits for the grow.
        EXPECT_TRUE(Button(lobby, key)->ActiveSelf()) << key;
        EXPECT_LT(Button(lobby, key)->GetTransform()->LocalScale().x, 1.0f) << key;
        EXPECT_EQ(Sent(102209), key + 1) << key;
        EXPECT_FALSE(lobby->BtnTipList[key]->ActiveSelf()) << key;

        FramesUntil([&] { return lobby->BtnTipList[key]->ActiveSelf(); });
        EXPECT_TRUE(lobby->BtnTipList[key]->ActiveSelf()) << key;
        EXPECT_NEAR(Button(lobby, key)->GetTransform()->LocalScale().x, 0.01f * lobby->BtnList[key]->Rate, 1e-4)
            << key;
        EXPECT_FALSE(lobby->BtnList[key]->Enabled()) << key;
    }
    EXPECT_EQ(Sent(102209), 2u);
    EXPECT_TRUE(lobby->UnlockMap[1]);
}

TEST_F(UnlockPresentationTest, TheGuildButtonUnlocksInPlaceWithoutAFlight) {
    functions->Row(1, 1, kMet);
    locks->Row(12, {1}, "union/union_icon_main", "guild");
    locks->Row(1, {1});
    GameMain* lobby = Started();
    lobby->UnlockMap[0] = true;  // only the guild is waiting
    engine::Transform* guild = lobby->BtnList[11]->GetTransform();
    auto grey = std::make_shared<engine::Material>();
    for (const char* child : {"decorate", "title"}) {
        guild->Find(child)->Owner()->GetComponent<engine::Image>()->material = grey;
    }
    lobby->GuildLock->SetActive(true);

    lobby->OnUnlockFunction();
    ASSERT_NE(Box(), nullptr);
    Box()->CloseWin();
    Frames(30);

    EXPECT_EQ(FlyCopy(lobby), nullptr);
    EXPECT_TRUE(lobby->UnlockMap[11]);
    for (const char* child : {"decorate", "title"}) {
        EXPECT_EQ(guild->Find(child)->Owner()->GetComponent<engine::Image>()->material, nullptr) << child;
    }
    EXPECT_TRUE(guild->Find("Btn")->Owner()->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(guild->Find("TipsTest")->Owner()->ActiveSelf());
    EXPECT_FALSE(lobby->GuildLock->ActiveSelf());
    EXPECT_TRUE(guild->Owner()->ActiveSelf());
    // No further search after the guild: nothing else was presented.
    EXPECT_EQ(Sent(102209), 1u);
}

TEST_F(UnlockPresentationTest, TheRevealAtStartShowsTheReportedButtonsAndOneAdvertAnimationPerOtherId) {
    Player::PlayerData->UnLockList = {6, 7, 3, 42, 11};
    GameMain* lobby = Started(kWithAdvert);
    ASSERT_NE(lobby, nullptr);
    for (std::size_t key : {3u, 6u, 7u, 11u}) {
        EXPECT_TRUE(Button(lobby, key)->ActiveSelf()) << key;
        EXPECT_FALSE(lobby->BtnList[key]->Enabled()) << key;
        EXPECT_TRUE(lobby->UnlockMap[static_cast<std::int32_t>(key)]) << key;
    }
    EXPECT_FALSE(lobby->UnlockMap.ContainsKey(42));
    EXPECT_FALSE(Button(lobby, 4)->ActiveSelf());
    EXPECT_FALSE(lobby->GuildLock->ActiveSelf());
    ASSERT_NE(lobby->PlayAdBtn.TryGet(), nullptr);
    int animations = 0;
    engine::Transform* ad = lobby->PlayAdBtn->GetTransform();
    for (int i = 0; i < ad->ChildCount(); ++i) {
        if (ad->GetChild(i)->Owner()->Name().rfind("ad_video_bj", 0) == 0) ++animations;
    }
    EXPECT_EQ(animations, 3);  // ids 3, 42 and 11
    EXPECT_NE(lobby->PlayAdBtn->targetGraphic.TryGet(), nullptr);
}


// A shop button the sign-in reported unlocked stands on screen where a finger's tap opens the card-pack
// store, in both lobby templates.
TEST_F(UnlockPresentationTest, TheRevealedShopButtonOpensTheShopOnATap) {
    for (const char* path : {kPlain, kWithAdvert}) {
        SCOPED_TRACE(path);
        Player::PlayerData->UnLockList = {0};
        AppHook<ShopHooks>::Current().shopExists = true;
        GameMain* lobby = Started(path);
        ASSERT_NE(lobby, nullptr);
        engine::SceneObject* shop = Button(lobby, 0);
        ASSERT_TRUE(shop->ActiveSelf());
        // The main buttons as the lobby shows them once nothing else is over it.
        lobby->ShowMainUIAnima(true);
        std::string hidden;
        for (engine::Transform* t = shop->GetTransform(); t != nullptr; t = t->Parent()) {
            if (!t->Owner()->ActiveSelf()) hidden += " " + t->Owner()->Name();
        }
        ASSERT_TRUE(shop->ActiveInHierarchy()) << "hidden:" << hidden;
        if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
        const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(shop);
        ASSERT_TRUE(at.has_value());
        ASSERT_EQ(engine::UiInput::Current()->HitTestTop(*at).Object(), shop);
        CallLog::Clear();
        engine::InputDriver finger(Rt());
        finger.Press(*at);
        finger.Release();
        const auto& log = CallLog::Entries();
        EXPECT_EQ(std::count(log.begin(), log.end(), "ShopControl.Show 0"), 1);
        engine::SceneObject::Destroy(lobby->Owner());
        Frames(1);
    }
}

}  // namespace GameMainUnlocks_test
