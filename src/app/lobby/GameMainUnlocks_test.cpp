/*
 * Follows the lobby's function buttons from the unlock decision to the tap that opens their
 * screen. The first tests feed condition and lock tables to OnUnlockFunction and look at the box,
 * the unlock map and the button. The next ones step through frames to see a box close, a copy fly
 * to its button and the button grow before another unlock is presented, with the guild button as
 * the one that changes in place. The last ones start the lobby with buttons already reported
 * unlocked and tap them through the real hit test, reading the call log, the sent messages or the
 * scene for the result. A lock row's id is one above the key of its button, so row 1 governs
 * button 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/SocialHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/GameMain.h"
#include "support/app/lobby/LobbyIndicatorsTestFixture.h"
#include "app/lobby/NewWorldMap.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/input/InputDriver.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/dialogs/MessageBoxUnlock.h"
#include "ui/widgets/UIChangeScale.h"
#include "ui/widgets/effects/UIFlyEffect.h"
#include "support/hooks/RecordingCardHooks.h"
#include "support/hooks/RecordingGuildHooks.h"
#include "support/hooks/RecordingPvpHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/hooks/RecordingSocialHooks.h"

namespace GameMainUnlocks_test {

using lobbytest::IndicatorsTest;
using lobbytest::kMet;
using lobbytest::kUnmet;
using Groups = GameMain::UnlockGroups;

// One condition of a lock row: its group number, and whether the test gives it a value that is met
// or one that is not.
struct Condition {
    std::int32_t group;
    bool met;
};

// A lock row's conditions in their order, which matters, with the outcome expected for button 0.
struct GroupCase {
    const char* name;
    std::vector<Condition> conditions;
    // Compared only for rows with two or more conditions; for a single condition the value is
    // there just to fill the table.
    Groups evaluated;
    // Button 0 after OnUnlockFunction, shown before it: presented (a box), and still shown.
    bool presented;
    // A presented button with several conditions is hidden by the call, while one with a single
    // condition stays shown. A button that is not presented is left as it was.
    bool stillShown;
};

class UnlockGroupsTest : public IndicatorsTest {};

// When all conditions are in group 2, the first one decides: met then unmet unlocks, unmet then
// two met stays locked. Group 1 on its own needs every condition met. Mixed with other groups, a
// met group 1 at the front unlocks even if the other group fails, and an unmet one skips the
// entry.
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
    // Runs on across the cases, because the function table is kept while the lock table is
    // replaced. Each condition thus gets a row of its own and no case changes an earlier one.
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

        // A new table with a single row leaves button 0 as the only candidate, so the search
        // cannot present something from an earlier case.
        locks = std::make_shared<lobbytest::ButtonLockTable>();
        SrcFactory::t_buttonLockContainer = locks;
        locks->Row(1, ids);
        // A case that was presented leaves the key marked as unlocked. Without clearing it, the
        // next case would start from a button that is already open.
        lobby->UnlockMap[0] = false;
        MessageBox::UnlockBox = nullptr;
        // Shown on purpose, so that a hidden button afterwards can only come from the call.
        Button(lobby, 0)->SetActive(true);
        lobby->OnUnlockFunction();
        EXPECT_EQ(Box() != nullptr, c.presented) << c.name;
        EXPECT_EQ(lobby->UnlockMap[0], c.presented) << c.name;
        EXPECT_EQ(Button(lobby, 0)->ActiveSelf(), c.stillShown) << c.name;
        // The next case judges by whether a box exists at all, so this one has to be gone by then.
        if (MessageBoxUnlock* box = Box()) engine::SceneObject::Destroy(box->Owner());
        Frames(1);
    }
}

// Both lock rows rest on the same met condition, so the missing button is the only difference
// between them. The search must log key 1, leave it locked and still present key 2 in the same
// call.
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

// Helpers for watching an unlock over time: finding the flying copy, and stepping frames until
// something has happened.
class UnlockPresentationTest : public IndicatorsTest {
protected:
    // The copy is looked up as a sibling of its template, under the name a cloned object gets.
    // Null means that no flight is under way.
    engine::SceneObject* FlyCopy(GameMain* lobby) const {
        engine::Transform* parent = lobby->flyButton->GetTransform()->Parent();
        engine::Transform* copy = parent->Find("flyButton(Clone)");
        return copy ? copy->Owner() : nullptr;
    }

    // Frames until `done` holds, at most `limit`; the number taken.
    template <class F>
    int FramesUntil(F done, int limit = 200) {
        // The condition is tested before each frame, so 0 means it held from the start. Reaching
        // the limit does not fail by itself, which is why the callers check the condition again
        // afterwards.
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

// One call to OnUnlockFunction has to carry both unlocks: the end of the first presentation starts
// the second. The loop follows the same steps for both keys, and its first assertion proves that
// the second box came without another call.
TEST_F(UnlockPresentationTest, TwoUnlocksAreShownOneAfterTheOtherEachAfterTheGrowOfThePrevious) {
    functions->Row(1, 1, kMet);
    locks->Row(1, {1}, "shop", "shop_name");
    locks->Row(2, {1}, "task", "task_name");
    GameMain* lobby = Started();
    ASSERT_NE(lobby, nullptr);

    lobby->OnUnlockFunction();
    MessageBoxUnlock* first = Box();
    ASSERT_NE(first, nullptr);
    // This message goes out once per presented unlock, so its count tells how many have been
    // started. It reads 1 here although two buttons are ready.
    EXPECT_EQ(Sent(102209), 1u);
    EXPECT_TRUE(lobby->UnlockMap[0]);
    EXPECT_FALSE(lobby->UnlockMap[1]);

    for (std::size_t key : {0u, 1u}) {
        MessageBoxUnlock* box = Box();
        ASSERT_NE(box, nullptr) << key;
        box->CloseWin();
        // The routine waits 0.05 s before the copy leaves.
        EXPECT_EQ(FlyCopy(lobby), nullptr) << key;
        // Enough frames to get past the routine's short wait, so the copy now exists.
        Frames(2);
        engine::SceneObject* copy = FlyCopy(lobby);
        ASSERT_NE(copy, nullptr) << key;
        UIFlyEffect* fly = copy->GetComponent<UIFlyEffect>();
        ASSERT_NE(fly, nullptr) << key;
        // The flight aims 30 units above the button's own position; x is the same. The button
        // itself stays hidden while its copy is in the air.
        const engine::Vector3 target = Button(lobby, key)->GetTransform()->Position();
        EXPECT_FLOAT_EQ(fly->arivepos.x, target.x) << key;
        EXPECT_FLOAT_EQ(fly->arivepos.y, target.y + 30) << key;
        EXPECT_FALSE(Button(lobby, key)->ActiveSelf()) << key;

        // The copy is destroyed at the end of its flight. The Ref then turns empty and can be
        // polled, where the raw pointer would dangle.
        const engine::Ref<engine::SceneObject> flying(copy);
        FramesUntil([&] { return !flying.TryGet(); });
        ASSERT_EQ(flying.TryGet(), nullptr) << key;
        // The flight's end shows the button small, growing; the next box waits for the grow.
        EXPECT_TRUE(Button(lobby, key)->ActiveSelf()) << key;
        EXPECT_LT(Button(lobby, key)->GetTransform()->LocalScale().x, 1.0f) << key;
        // For key 0 the count must still be 1 here: the flight is over but the growing is not, and
        // the second unlock has to wait for it.
        EXPECT_EQ(Sent(102209), key + 1) << key;
        EXPECT_FALSE(lobby->BtnTipList[key]->ActiveSelf()) << key;

        // The marker comes on when the growing ends, so it serves as the signal to wait for.
        FramesUntil([&] { return lobby->BtnTipList[key]->ActiveSelf(); });
        EXPECT_TRUE(lobby->BtnTipList[key]->ActiveSelf()) << key;
        // Rate is a percentage, so a Rate of 100 means a final scale of 1. The small tolerance
        // allows for the rounding of a scale built up over frames.
        EXPECT_NEAR(Button(lobby, key)->GetTransform()->LocalScale().x, 0.01f * lobby->BtnList[key]->Rate, 1e-4)
            << key;
        EXPECT_FALSE(lobby->BtnList[key]->Enabled()) << key;
    }
    EXPECT_EQ(Sent(102209), 2u);
    EXPECT_TRUE(lobby->UnlockMap[1]);
}

// With one condition or with several (whose button is hidden, then shown again for the guild), the guild
// button unlocks in place: no flight, and it stays at rest while its box waits and after, so it never grows
// over the other buttons.
class GuildUnlockTest : public UnlockPresentationTest {
protected:
    // Runs the guild's unlock for the given condition ids and compares the button before, during
    // and after its box. Both conditions are met, so the callers vary only how many there are. Row
    // 12 belongs to key 11, the guild's slot.
    void UnlocksInPlace(const std::vector<std::int32_t>& conditions) {
        functions->Row(1, 1, kMet);
        functions->Row(2, 2, kMet);
        locks->Row(12, conditions, "union/union_icon_main", "guild");
        locks->Row(1, {1});
        GameMain* lobby = Started();
        ASSERT_NE(lobby, nullptr);
        lobby->UnlockMap[0] = true;  // only the guild is waiting
        engine::Transform* guild = lobby->BtnList[11]->GetTransform();
        // Gives the two images a material to lose. The unlock must set it back to null, which
        // could not be seen if they had none to begin with.
        auto grey = std::make_shared<engine::Material>();
        for (const char* child : {"decorate", "title"}) {
            guild->Find(child)->Owner()->GetComponent<engine::Image>()->material = grey;
        }
        lobby->GuildLock->SetActive(true);
        // Measured before the call, so the checks do not depend on what scale the template gives
        // the button.
        const float rest = guild->LocalScale().x;

        lobby->OnUnlockFunction();
        ASSERT_NE(Box(), nullptr);
        // Long enough for a growth started too early to show up while the box is still open.
        Frames(30);  // the box waits for the player
        EXPECT_FLOAT_EQ(guild->LocalScale().x, rest);
        Box()->CloseWin();
        Frames(30);

        EXPECT_EQ(FlyCopy(lobby), nullptr);
        EXPECT_TRUE(lobby->UnlockMap[11]);
        for (const char* child : {"decorate", "title"}) {
            EXPECT_EQ(guild->Find(child)->Owner()->GetComponent<engine::Image>()->material, nullptr) << child;
        }
        // After the unlock the child image takes the pointer, so taps can reach the button through
        // it.
        EXPECT_TRUE(guild->Find("Btn")->Owner()->GetComponent<engine::Image>()->raycastTarget);
        EXPECT_FALSE(guild->Find("TipsTest")->Owner()->ActiveSelf());
        EXPECT_FALSE(lobby->GuildLock->ActiveSelf());
        EXPECT_TRUE(guild->Owner()->ActiveSelf());
        EXPECT_FLOAT_EQ(guild->LocalScale().x, rest);
        // No further search after the guild: nothing else was presented.
        EXPECT_EQ(Sent(102209), 1u);
    }
};

TEST_F(GuildUnlockTest, TheGuildButtonOfOneConditionUnlocksInPlaceWithoutAFlight) { UnlocksInPlace({1}); }

TEST_F(GuildUnlockTest, TheGuildButtonOfSeveralConditionsUnlocksInPlaceWithoutGrowing) { UnlocksInPlace({1, 2}); }

// The five ids cover each kind: 6 and 7 reveal a button without an advert animation, 3 and 11
// bring both, and 42 has no button but still adds an animation. That gives four shown buttons and
// three animations.
TEST_F(UnlockPresentationTest, TheRevealAtStartShowsTheReportedButtonsAndOneAdvertAnimationPerOtherId) {
    // Has to be set before the lobby starts, since the start is what reveals the reported buttons.
    Player::PlayerData->UnLockList = {6, 7, 3, 42, 11};
    GameMain* lobby = Started(kWithAdvert);
    ASSERT_NE(lobby, nullptr);
    for (std::size_t key : {3u, 6u, 7u, 11u}) {
        EXPECT_TRUE(Button(lobby, key)->ActiveSelf()) << key;
        EXPECT_FALSE(lobby->BtnList[key]->Enabled()) << key;
        EXPECT_TRUE(lobby->UnlockMap[static_cast<std::int32_t>(key)]) << key;
    }
    EXPECT_FALSE(lobby->UnlockMap.ContainsKey(42));
    // Button 4 is not in the list, so it shows that the reveal does not open the whole row.
    EXPECT_FALSE(Button(lobby, 4)->ActiveSelf());
    EXPECT_FALSE(lobby->GuildLock->ActiveSelf());
    ASSERT_NE(lobby->PlayAdBtn.TryGet(), nullptr);
    int animations = 0;
    engine::Transform* ad = lobby->PlayAdBtn->GetTransform();
    for (int i = 0; i < ad->ChildCount(); ++i) {
        // A search limited to position 0 is a test for a prefix, so a suffix on the name does not
        // matter. Only direct children are counted.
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
        RecordingShopHooks::Current().shopExists = true;
        GameMain* lobby = Started(path);
        ASSERT_NE(lobby, nullptr);
        engine::SceneObject* shop = Button(lobby, 0);
        ASSERT_TRUE(shop->ActiveSelf());
        // The main buttons as the lobby shows them once nothing else is over it.
        lobby->ShowMainUIAnima(true);
        std::string hidden;
        // Collects the inactive objects from the button up to the root, so that a failure names
        // the one that hides it.
        for (engine::Transform* t = shop->GetTransform(); t != nullptr; t = t->Parent()) {
            if (!t->Owner()->ActiveSelf()) hidden += " " + t->Owner()->Name();
        }
        ASSERT_TRUE(shop->ActiveInHierarchy()) << "hidden:" << hidden;
        // Taps need an input system in the scene. It is created only if none is current, so the
        // second template uses the one from the first pass.
        if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
        const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(shop);
        ASSERT_TRUE(at.has_value());
        // Makes sure nothing lies over the button at that point. Otherwise a covered button and a
        // broken click handler would fail in the same way.
        ASSERT_EQ(engine::UiInput::Current()->HitTestTop(*at).Object(), shop);
        // Cleared right before the tap, so that entries from starting the lobby do not count as
        // its result.
        CallLog::Clear();
        engine::InputDriver finger(Rt());
        finger.Press(*at);
        finger.Release();
        const auto& log = CallLog::Entries();
        EXPECT_EQ(std::count(log.begin(), log.end(), "ShopControl.Show 0"), 1);
        // The lobby of the first template must not stay in the scene, where it could take the taps
        // meant for the second.
        engine::SceneObject::Destroy(lobby->Owner());
        Frames(1);
    }
}

// The social form is the social layer's: here the lobby's ask for it, with what it made from the form's
// template, is what a tap of the social button shows.
class SocialFormAsks : public RecordingSocialHooks {
public:
    // Counts the request and returns an empty reference, so the lobby goes on without a social
    // form. The count is the only trace of the tap.
    engine::Ref<UISocialForm> SocialFormOf(engine::SceneObject*) override {
        ++asks;
        return {};
    }
    int asks = 0;
};

// One function button and the effect its tap must have. The loop skips prepare when it is empty
// but calls check in any case, so check must be set; opener only labels failures.
struct ButtonTapCase {
    std::size_t key;
    const char* opener;
    // What the opener needs, on the started lobby before the tap.
    std::function<void(GameMain&)> prepare;
    // What the tap must have done.
    std::function<void(GameMain&)> check;
};

// Every other function button the sign-in reported unlocked stands on screen where a finger's tap runs the
// opener of its feature screen, in both lobby templates.
TEST_F(UnlockPresentationTest, EachRevealedFunctionButtonRunsItsOpenerOnATap) {
    // Counts the log entries equal to the whole text, so a feature opened twice by one tap fails
    // as well.
    auto recorded = [](const std::string& entry) {
        const auto& log = CallLog::Entries();
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
    };
    // The test keeps its own pointer to the hook, so it can read the count after the lobby has
    // used it.
    auto social = std::make_shared<SocialFormAsks>();
    AppHook<SocialHooks>::Set(social);
    // Declared outside the table because the prepare and check steps of a case share these through
    // captured references.
    std::size_t booksAsked = 0;
    engine::Ref<engine::SceneObject> worldMap;
    const ButtonTapCase cases[] = {
        {1, "EnterTask", {},
         [&](GameMain& g) {
             EXPECT_EQ(recorded("UIManager.Open TaskControl"), 1u);
             EXPECT_FALSE(g.m_mainUIAnima->ActiveSelf());
         }},
        {2, "EnterAchievement", {},
         [&](GameMain& g) {
             EXPECT_EQ(recorded("UIManager.Open AchievementControl"), 1u);
             EXPECT_FALSE(g.m_mainUIAnima->ActiveSelf());
         }},
        {3, "EnterRankList",
         [&](GameMain& g) {
             // The marker is lit first, so the check can see that opening the ranking puts it out.
             RecordingPvpHooks::InSlot().rankListExists = true;
             g.BtnTipList[0]->SetActive(true);
         },
         [&](GameMain& g) {
             EXPECT_EQ(recorded("UIManager.Open RankListControl"), 1u);
             EXPECT_EQ(recorded("RankListControl.Show 0"), 1u);
             EXPECT_FALSE(g.BtnTipList[0]->ActiveSelf());
         }},
        {4, "EnterReplay", {}, [&](GameMain&) { EXPECT_EQ(recorded("UIManager.Open ReplayControl"), 1u); }},
        {5, "EnterPvp", {},
         [&](GameMain& g) {
             EXPECT_EQ(recorded("UIManager.Open PvpControl"), 1u);
             EXPECT_EQ(recorded("PvpControl.Refresh"), 1u);
             EXPECT_FALSE(g.m_mainUIAnima->ActiveSelf());
         }},
        {6, "EnterPVE",
         [&](GameMain& g) {
             // A hidden map made for this case, so that its being active afterwards is the work of
             // the tap. The check destroys it, and the second template gets a new one.
             worldMap = engine::SceneObject::CreateUi("WorldMap");
             worldMap->SetActive(false);
             g.m_worldMap = worldMap->AddComponent<NewWorldMap>();
         },
         [&](GameMain& g) {
             EXPECT_TRUE(worldMap->ActiveSelf());
             EXPECT_FALSE(g.m_mainGroup->ActiveSelf());
             EXPECT_EQ(recorded("NewWorldMap.Refresh"), 1u);
             engine::SceneObject::Destroy(worldMap.TryGet());
         }},
        {7, "EnterDeckManager",
         [&](GameMain& g) {
             RecordingCardHooks& cards = RecordingCardHooks::InSlot();
             // The form starts hidden, for the check to see the tap show it, and is in the hook
             // before the lobby loads its card manager.
             cards.cardManagerObject = engine::SceneObject::CreateUi("UICardManagerForm");
             cards.cardManagerObject->SetActive(false);
             g.LoadCardManagerUI();
         },
         [&](GameMain& g) {
             RecordingCardHooks& cards = RecordingCardHooks::InSlot();
             EXPECT_EQ(recorded("CardControl.Show"), 1u);
             EXPECT_TRUE(cards.cardManagerObject->ActiveSelf());
             // The lobby's own canvas is the screen to return to, and it stays shown.
             EXPECT_EQ(cards.shownLastCavas.TryGet(), g.GameMainCanvasObj.TryGet());
             EXPECT_TRUE(g.GameMainCanvasObj->ActiveSelf());
             engine::SceneObject::Destroy(cards.cardManagerObject.TryGet());
         }},
        {8, "ShowSocialUI", [&](GameMain&) { social->asks = 0; },
         [&](GameMain&) { EXPECT_EQ(social->asks, 1); }},
        {9, "ShowHistoryBook", [&](GameMain&) { booksAsked = Sent(134201); },
         [&](GameMain&) { EXPECT_EQ(Sent(134201), booksAsked + 1); }},
        {10, "OpenUIBoonForm", {},
         [&](GameMain& g) {
             EXPECT_EQ(recorded("UIManager.Open UIBoonForm"), 1u);
             EXPECT_EQ(recorded("UIBoonForm.Show 0"), 1u);
             EXPECT_FALSE(g.m_mainUIAnima->ActiveSelf());
         }},
        // The guild's slot is the one the unlock rules give the guild look and its lock.
        {11, "OpenUnion", [&](GameMain&) { RecordingGuildHooks::InSlot().guildUnlocked = true; },
         [&](GameMain&) { EXPECT_EQ(recorded("UIManager.Open UISearchGuildForm"), 1u); }},
    };
    // One input system serves every round of both loops; only the lobby is made anew.
    if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
    for (const char* path : {kPlain, kWithAdvert}) {
        for (const ButtonTapCase& c : cases) {
            SCOPED_TRACE(std::string(path) + " button " + std::to_string(c.key) + " " + c.opener);
            // Only the button under test is reported, so each case starts with its own unlock and
            // not with those of the cases before.
            Player::PlayerData->UnLockList = {static_cast<std::int32_t>(c.key)};
            GameMain* lobby = Started(path);
            ASSERT_NE(lobby, nullptr);
            // The loading routine's steps, which make some screens' forms, are over before the tap.
            Frames(5);
            engine::SceneObject* button = Button(lobby, c.key);
            ASSERT_TRUE(button->ActiveSelf());
            lobby->ShowMainUIAnima(true);
            ASSERT_TRUE(button->ActiveInHierarchy());
            // Runs after the lobby has settled, so its loading steps cannot undo the preparation,
            // and before the log is cleared, so that what it logs is not counted.
            if (c.prepare) c.prepare(*lobby);
            const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(button);
            ASSERT_TRUE(at.has_value());
            // The front hit is the button, or a graphic of its own (the guild look makes the slot-11 button's
            // "Btn" take the pointer) that hands the click up to it.
            engine::SceneObject* hit = engine::UiInput::Current()->HitTestTop(*at).Object();
            ASSERT_NE(hit, nullptr);
            // Asks which object would handle a click on the front hit. A child image in front is
            // fine as long as the click ends at the button.
            ASSERT_EQ(engine::pointer::HandlerOf(hit, engine::PointerEventKind::Click), button) << "front: " << hit->Name();
            CallLog::Clear();
            engine::InputDriver finger(Rt());
            finger.Press(*at);
            finger.Release();
            c.check(*lobby);
            engine::SceneObject::Destroy(lobby->Owner());
            Frames(1);
        }
    }
}

// A button outside the function row, with its optional preparation and its required check. The
// button is given as a function because every case has a new lobby, whose objects do not exist yet
// when the table is built.
struct LobbyButtonCase {
    const char* name;
    // The button on the started lobby.
    std::function<engine::SceneObject*(GameMain&)> button;
    std::function<void(GameMain&)> prepare;
    std::function<void(GameMain&)> check;
};

// Finds a button by its path below the lobby's canvas, for those read without a field of the
// lobby. A path that leads nowhere gives null, which the loop reports before it uses the result.
engine::SceneObject* ButtonAt(GameMain& g, const char* path) {
    engine::Transform* t = g.GameMainCanvasObj->GetTransform()->Find(path);
    return t != nullptr ? t->Owner() : nullptr;
}

// The lobby's buttons outside the function row stand on screen where a finger's tap runs what each is for,
// in both lobby templates.
TEST_F(UnlockPresentationTest, EachLobbyButtonBesideTheRowRunsItsActionOnATap) {
    auto recorded = [](const std::string& entry) {
        const auto& log = CallLog::Entries();
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
    };
    // Taken in the prepare step just before the tap, so that only the request caused by the tap
    // makes the count one higher.
    std::size_t booksAsked = 0;
    const LobbyButtonCase cases[] = {
        {"BookBtn", [](GameMain& g) { return g.bookBtn->Owner(); }, [&](GameMain&) { booksAsked = Sent(134201); },
         [&](GameMain& g) {
             EXPECT_EQ(Sent(134201), booksAsked + 1);
             // Back within 2 s, not at once.
             EXPECT_FALSE(g.bookBtn->IsInteractable());
         }},
        {"BlessBtn", [](GameMain& g) { return g.BlessBtn->Owner(); },
         // Shown by its scale, as the blessing state shows it.
         [](GameMain& g) { g.BlessBtn->GetTransform()->SetLocalScale({1, 1, 1}); },
         [&](GameMain&) {
             EXPECT_EQ(recorded("UIManager.Open UIBlessForm"), 1u);
             EXPECT_EQ(recorded("UIBlessForm.OnShow"), 1u);
         }},
        {"CardPackageBtn", [](GameMain& g) { return ButtonAt(g, "MainUIAnima/CardPackageBtn"); },
         [](GameMain&) { RecordingShopHooks::Current().shopExists = true; },
         [&](GameMain&) { EXPECT_EQ(recorded("ShopControl.Show 0"), 1u); }},
        {"PvpBtn", [](GameMain& g) { return g.PvpBtn->Owner(); }, {},
         [&](GameMain& g) {
             EXPECT_EQ(recorded("UIManager.Open PvpControl"), 1u);
             EXPECT_FALSE(g.m_mainUIAnima->ActiveSelf());
         }},
        {"AddDiamond", [](GameMain& g) { return g.addDiamond->Owner(); },
         [](GameMain&) { RecordingShopHooks::Current().shopExists = true; },
         [&](GameMain&) { EXPECT_EQ(recorded("ShopControl.Show 4"), 1u); }},
        {"BindAccount", [](GameMain& g) { return g.BindAccountBtn->Owner(); },
         [](GameMain& g) { g.BindAccountBtn->GetTransform()->SetLocalScale({1, 1, 1}); },
         [&](GameMain&) { EXPECT_EQ(recorded("GameMain.BindAccount UIEnAccountRewardForm"), 1u); }},
        {"HalvexBtn", [](GameMain& g) { return g.HalvexBtn->Owner(); },
         [](GameMain& g) { g.halvexTipObj->SetActive(true); },
         [&](GameMain& g) { EXPECT_FALSE(g.halvexTipObj->ActiveSelf()); }},
    };
    if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
    for (const char* path : {kPlain, kWithAdvert}) {
        for (const LobbyButtonCase& c : cases) {
            SCOPED_TRACE(std::string(path) + " " + c.name);
            GameMain* lobby = Started(path);
            ASSERT_NE(lobby, nullptr);
            Frames(5);
            lobby->ShowMainUIAnima(true);
            // Comes before the visibility and hit checks, because some buttons have no size until
            // their preparation sets the scale to 1.
            if (c.prepare) c.prepare(*lobby);
            engine::SceneObject* button = c.button(*lobby);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->ActiveInHierarchy());
            const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(button);
            ASSERT_TRUE(at.has_value());
            engine::SceneObject* hit = engine::UiInput::Current()->HitTestTop(*at).Object();
            ASSERT_NE(hit, nullptr);
            ASSERT_EQ(engine::pointer::HandlerOf(hit, engine::PointerEventKind::Click), button) << "front: " << hit->Name();
            CallLog::Clear();
            engine::InputDriver finger(Rt());
            finger.Press(*at);
            finger.Release();
            c.check(*lobby);
            // Each case starts a lobby of its own, and one left behind could lie over the next and
            // catch its tap.
            engine::SceneObject::Destroy(lobby->Owner());
            Frames(1);
        }
    }
}

}  // namespace GameMainUnlocks_test
