/*
 * Drives the round methods of a real screen in a test world and checks what the player would see
 * and what would be sent. The fixture replaces the screen's send callback, so deployments are
 * counted and their entries kept instead of leaving the process. Tests set the battle state by
 * hand, call a screen method and run frames where routines or queued codes need them. The text
 * source and the tutorial hook are global, so they are set per test and cleared afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "battle_view/BattleViewTestWorld.h"
#include "battlesession/BattleScreenSession.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "protocol/fight/FightMessages.h"
#include "support/BoardBuilder.h"
#include "ui/widgets/PopItem.h"

namespace BattleUI_Sys_Round_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

using Guide = battle_view::test::RecordingGuide;
using GuideServices = battle_view::test::GuideServices;
using Tutorial = battle_view::test::RecordingTutorial;

// Each test gets a new world with the local player in round 2 and 10 mana, enough to pay for the
// cards the tests deal.
class RoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "{0}" takes the first argument, so the formatted text can be checked.
        SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed> args) {
            std::string text = key;
            const auto at = text.find("{0}");
            // The placeholder is three characters long; with the argument 3, "a{0}b" becomes
            // "a3b". A key without it comes back unchanged.
            if (at != std::string::npos && !args.empty()) text.replace(at, 3, args[0].ToString());
            return text;
        });
        Open();
    }
    // The world goes first, while the text source and the hook it may use are still in place. Both
    // are then cleared so that nothing leaks into the next test.
    void TearDown() override {
        world.reset();
        SetLanguageTextSource(nullptr);
        AppHook<TutorialHooks>::Set(nullptr);
    }
    // Can be called again within a test to rebuild the world with other services. The old world is
    // dropped before the new one is made, because Session() is reached statically and the two must
    // not overlap.
    void Open(BattleServices* services = nullptr) {
        world.reset();
        world = std::make_unique<World>(engine::RuntimeConfig{}, services);
        // Deploy requests are recorded here; other messages are ignored.
        Screen().send = [this](const Message& m) {
            if (const auto* request = dynamic_cast<const ReqDeployMessage*>(&m)) {
                ++deploySends;
                // Holds the entries of the latest request, while deploySends counts them all. An
                // empty list therefore proves an empty deployment only together with the count.
                sent.clear();
                for (const auto& d : request->Deploys()) sent.push_back(BattleScreenSession::EntryOf(*d));
            }
        };
        Local().SetRemainingMana(10);
        Session().State->RoundNumber = 2;
    }

    static BattleSystem& Session() { return World::Session(); }
    static playBattleData& Local() { return Session().LocalPlayerData(); }
    BattleUI_Sys& Screen() { return *world->screen; }
    bool Shown(const engine::Ref<engine::SceneObject>& o) const { return o->ActiveSelf(); }
    // Deals a unit to side 0; guid 2 makes card 1002. The ready prompt is worked out again
    // afterwards, since a new payable card can change whether the hint shows.
    BattleUI_HandCard* Unit(std::int32_t guid, std::int32_t cost) {
        BattleUI_HandCard* view =
            world->Deal(0, BoardBuilder::UnitCard(1000 + guid, 1, 1, RaceEnum::Empire, cost), guid);
        Screen().ShouldPromptReadyButton();
        return view;
    }

    std::unique_ptr<World> world;
    int deploySends = 0;
    std::vector<DeployEntry> sent;
};

TEST_F(RoundTest, TheCountdownStartsOnceAt15Point1SecondsAndTheLastSecondLocksTheButton) {
    BattleState& state = *Session().State;
    auto countdowns = [&] { return std::count(Screen().calls.begin(), Screen().calls.end(), "OnCountDownEffect"); };
    Screen().EndTurnButton->SetActive(true);
    // Just above the limit, so the flag must still be down after this call.
    state.DeployTimeLeft = 15.2f;
    Screen().StartDeployCountdown15s();
    EXPECT_FALSE(Screen().CountdownHintShown);
    state.DeployTimeLeft = 15.1f;
    Screen().StartDeployCountdown15s();
    // A second call inside the window; the count of 1 below shows that the effect is not repeated.
    state.DeployTimeLeft = 14.0f;
    Screen().StartDeployCountdown15s();
    EXPECT_TRUE(Screen().CountdownHintShown);
    EXPECT_EQ(countdowns(), 1);

    // A hidden button at that moment shows no fuse, and none comes later in the same phase.
    Screen().EndDeployPhase();
    Screen().calls.clear();
    Screen().EndTurnButton->SetActive(false);
    // The end of the phase moved the state on, so the deploy phase is put back by hand.
    state.CurrentPhase = GamePhase::DeployPhase;
    state.DeployTimeLeft = 15.0f;
    Screen().StartDeployCountdown15s();
    Screen().EndTurnButton->SetActive(true);
    state.DeployTimeLeft = 12.0f;
    Screen().StartDeployCountdown15s();
    EXPECT_TRUE(Screen().CountdownHintShown);
    EXPECT_EQ(countdowns(), 0);

    auto* button = Screen().EndTurnButton->GetComponent<engine::Button>();
    // The two calls stand on either side of the 1.1 limit: the first leaves the button alone, the
    // second locks it.
    state.DeployTimeLeft = 1.2f;
    Screen().StartDeployCountdown15s();
    EXPECT_TRUE(button->interactable);
    state.DeployTimeLeft = 1.1f;
    Screen().StartDeployCountdown15s();
    EXPECT_FALSE(button->interactable);
    // The lock must not outlive the phase.
    Screen().EndDeployPhase();
    EXPECT_TRUE(button->interactable);
}

TEST_F(RoundTest, WithNothingPlannedThePlayerConfirmsFirstAndWithAPlanTheDeploymentGoesAtOnce) {
    BattleState& state = *Session().State;
    state.DeployTimeLeft = 30;
    Unit(1, 2);
    BattleUI_HandCard* planned = Unit(2, 3);
    // Two payable cards remain in hand, so the ready hint stays hidden and the press has to take
    // the confirm branch.
    Screen().ShouldPromptReadyButton();
    ASSERT_FALSE(Shown(Screen().ReadyHint));

    Screen().ClickEndTrunBu();
    EXPECT_TRUE(Shown(Screen().ConfirmEndTurnWindow));
    EXPECT_EQ(deploySends, 0);
    Screen().CloseConfirmEndTurnWindow();
    EXPECT_FALSE(Shown(Screen().ConfirmEndTurnWindow));

    // Both requests name the same card. The plan keeps three entries in order, the first ending in
    // the asked 1, 2 and the last in 0, 1.
    Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(planned), 1, 2);
    Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(planned), 0, 1);
    const std::vector<DeployEntry> expected{{1002, 2, 2, 1, 2, 1}, {1002, 2, 2, 101, 2, 1}, {1002, 2, 2, 0, 1, 1}};
    ASSERT_EQ(Screen().deploys, expected);
    // Emptied so that the comparison below sees just the code pushed by this press.
    Session().msgType.clear();
    Screen().ClickEndTrunBu();
    EXPECT_EQ(deploySends, 1);
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(Screen().deploys.empty());
    EXPECT_TRUE(Shown(Screen().WaitMask));
    EXPECT_EQ(Session().msgType, (std::vector<std::int32_t>{BattleScreenSession::kEndDeployCode}));
    EXPECT_TRUE(Screen().isDeploye);
    // The press itself queues a code; the phase is checked after a frame has run.
    world->runtime.Frames(1);
    EXPECT_EQ(state.CurrentPhase, GamePhase::OwnDeployDoneWaitingPhase);
}

TEST_F(RoundTest, TheConfirmSendsOnlyWhileTheDeployPhaseLasts) {
    BattleState& state = *Session().State;
    state.DeployTimeLeft = 30;
    Unit(1, 2);
    Screen().ClickEndTrunBu();
    ASSERT_TRUE(Shown(Screen().ConfirmEndTurnWindow));
    // Moves the battle on while the window is still open, as a late confirm would find it.
    state.CurrentPhase = GamePhase::ClashStartPhase;
    Screen().ConfirmEndTurn();
    EXPECT_EQ(deploySends, 0);
    EXPECT_FALSE(Shown(Screen().ConfirmEndTurnWindow));

    state.CurrentPhase = GamePhase::DeployPhase;
    Screen().ClickEndTrunBu();
    Screen().ConfirmEndTurn();
    EXPECT_EQ(deploySends, 1);
    // A deployment without cards is still sent: the count is 1 and the entry list is empty.
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Shown(Screen().ConfirmEndTurnWindow));
}

// Nothing is planned and a payable card is in hand, so the countdown flag alone must skip the
// question.
TEST_F(RoundTest, ADuringTheCountdownPressSendsAtOnce) {
    Unit(1, 2);
    Screen().CountdownHintShown = true;
    Screen().ClickEndTrunBu();
    EXPECT_EQ(deploySends, 1);
    EXPECT_FALSE(Shown(Screen().ConfirmEndTurnWindow));
}

TEST_F(RoundTest, PressesWhileWaitingGiveOneTipPerSecond) {
    // Outside the deploy phase, so a press that gives no tip falls through to the phase check and
    // sends nothing.
    Session().State->CurrentPhase = GamePhase::ClashEndPhase;
    // The copies stay while the test counts them.
    Screen().popTips->GetComponent<PopItem>()->DelayDes = 100;
    Screen().OnBattleWaiting();
    ASSERT_TRUE(Screen().isWatitng);
    engine::Transform* parent = Screen().AnnouncementPos->Parent();
    // Counts the visible tips under the anchor's parent, where the screen puts its copies. The
    // tests compare with the count before the first press, so a tip already there does no harm.
    auto tips = [&] {
        int count = 0;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const engine::SceneObject* child = parent->GetChild(i)->Owner();
            if (child->GetComponent<PopItem>() != nullptr && child->ActiveSelf()) ++count;
        }
        return count;
    };
    const int before = tips();
    Screen().ClickEndTrunBu();
    EXPECT_EQ(tips(), before + 1);
    Screen().ClickEndTrunBu();
    EXPECT_EQ(tips(), before + 1);
    // Three frames are still within the pause after the first tip; the 28 more below make 31 and
    // pass it.
    world->runtime.Frames(3);
    Screen().ClickEndTrunBu();
    EXPECT_EQ(tips(), before + 1);
    world->runtime.Frames(28);  // past a second since the first
    Screen().ClickEndTrunBu();
    EXPECT_EQ(tips(), before + 2);
    EXPECT_EQ(deploySends, 0);
}

TEST_F(RoundTest, TheLastThreeRoundsShowTheirBanner) {
    Session().State->MaxRounds = 12;
    // Round 8 is the last one without a banner, 9 the first with one, and 11 checks a later
    // number.
    for (const std::int32_t round : {8, 9, 11}) {
        Session().State->RoundNumber = round;
        Screen().calls.clear();
        Screen().HandleRoundStartPhase();
        // Round 9 expects a 3 in the text and round 11 a 1, as the fixture's text source fills
        // them in.
        const std::string text = "brul_最后" + std::to_string(12 - round) + "回合";
        const bool last = round >= 9;
        EXPECT_EQ(Shown(Screen().FinalRoundHint), last) << round;
        // The banner is shown by a routine, so it needs some frames before its copy can be found.
        world->runtime.Frames(4);
        int banners = 0;
        const engine::Transform* parent = Screen().AnnouncementPos->Parent();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const engine::SceneObject* child = parent->GetChild(i)->Owner();
            const auto* label = child->GetComponentInChildren<engine::Text>(true);
            // A prefix test on the name, so a copy with a suffix also counts. Comparing the text
            // keeps a banner left from an earlier round out of the count.
            banners += child->Name().rfind("AnnouncementTemplate", 0) == 0 && label != nullptr && label->GetText() == text;
        }
        EXPECT_EQ(banners, last ? 1 : 0) << round;
        if (last) {
            EXPECT_EQ(Screen().FinalRoundText->GetText(), text) << round;
        }
        EXPECT_EQ(Session().State->CurrentPhase, GamePhase::DeployPhase);
        EXPECT_FALSE(Screen().isWatitng);
    }
}

TEST_F(RoundTest, TheEndOfTheDeployPhaseClearsTheHintsAndStartsTheClash) {
    BattleState& state = *Session().State;
    BattleUI_HandCard* view = Unit(1, 2);
    engine::PointerData d;
    // A drag puts a card in use, so there is something for the end of the phase to let go.
    view->BeginDragIcon(d);
    ASSERT_TRUE(Screen().CurrentUseCard);
    std::vector<engine::Ref<engine::SceneObject>> areas;
    for (auto* area : {&Screen().OwnTriggerEffectInfoArea, &Screen().EnemyTriggerEffectInfoArea}) {
        engine::SceneObject* holder = engine::SceneObject::CreateUi("Area");
        areas.emplace_back(holder);
        *area = static_cast<engine::UiRect*>(holder->GetTransform());
        // One child per area, so a count of zero later proves that the areas were emptied.
        engine::SceneObject::Create("Hint")->GetTransform()->SetParent(holder->GetTransform(), false);
    }
    // Any value but zero, so the reset can be seen.
    state.PhaseElapsed = 3;
    Screen().EndTurnButton->SetActive(true);
    // Started after the setup, so the lines compared below come from the calls under test.
    engine::test::AnimatorLog::Start();
    auto set = [](const engine::Ref<engine::Animator>& animator) {
        return engine::test::AnimatorLog::Active()->Lines(animator.TryGet());
    };
    Screen().EndDeployPhase();
    EXPECT_EQ(state.CurrentPhase, GamePhase::ClashStartPhase);
    EXPECT_EQ(state.PhaseElapsed, 0);
    // Gives the destroyed hints a frame to leave before the children are counted.
    world->runtime.Frames(1);
    EXPECT_FALSE(Screen().CurrentUseCard);
    EXPECT_EQ(Screen().OwnTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(Screen().EnemyTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(set(Screen().CloudAnimator), (std::vector<std::string>{"SetBool HIDE true"}));
    EXPECT_FALSE(Shown(Screen().EndTurnButton));
    EXPECT_FALSE(Screen().CountdownHintShown);

    Screen().StartStrikeClashAnimation();
    // Without this check an empty list would let the loop below pass with nothing tested.
    ASSERT_EQ(Screen().ArmAnimator.size(), 2u);
    for (const auto& arm : Screen().ArmAnimator) {
        EXPECT_EQ(set(arm), (std::vector<std::string>{"SetBool 撞击中 true"}));
    }
    // The test made these holders itself, so it also removes them.
    for (const auto& area : areas) engine::SceneObject::DestroyImmediate(area.Get());
}

TEST_F(RoundTest, InTheTutorialAPressReportsTheStrikeAndSendsNothing) {
    Guide guide;
    GuideServices services;
    services.guide = &guide;
    auto tutorial = std::make_shared<Tutorial>();
    tutorial->formExists = true;
    tutorial->isCanUseVorn(false);
    // The hook and the guide are in place before the world is rebuilt, so the new screen finds
    // them from its start.
    AppHook<TutorialHooks>::Set(tutorial);
    Open(&services);
    Unit(1, 2);
    // Drops what opening the screen and dealing the card may have reported, so the list compared
    // below holds just the strike.
    tutorial->reports.clear();
    Screen().ClickEndTrunBu();  // the tutorial does not allow the strike yet
    EXPECT_EQ(guide.presses, 0);
    tutorial->isCanUseVorn(true);
    Screen().ClickEndTrunBu();
    EXPECT_EQ(guide.presses, 1);
    // One report of the strike condition with the value 0, though the button was pressed twice:
    // the refused press reports nothing.
    EXPECT_EQ(tutorial->reports, (std::vector<std::string>{std::to_string(GuideValue(ConditionType::StrikeClick)) + " 0"}));
    EXPECT_FALSE(tutorial->isCanUseVorn());
    EXPECT_EQ(deploySends, 0);
    EXPECT_TRUE(Shown(Screen().WaitMask));
    EXPECT_EQ(Session().msgType.back(), BattleScreenSession::kEndDeployCode);
    // The guide and the services live on this function's stack and are gone before TearDown runs,
    // so the world that points to them has to go first.
    world.reset();
}

}  // namespace BattleUI_Sys_Round_test
