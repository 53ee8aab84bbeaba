/*
 * Drives a real battle screen through the strike button, the confirm window, round start, the end
 * of the deploy phase and the fuse, and checks what the player sees and what is sent. The base
 * fixture builds a world with the screen and replaces the screen's send callback, so deployments
 * are counted and copied instead of leaving the process. Tests set the battle state by hand, call
 * screen methods, and run frames where an effect needs time. The fuse fixture adds the call log
 * for sounds and steps the timers, which the world's own frames do not do. Language source,
 * tutorial hook, call log and time scale are shared by the process, so they are put back after
 * use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "battlesession/BattleScreenSession.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/events/Subscription.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/runtime/Time.h"
#include "foundation/EventManager.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "foundation/Timer.h"
#include "foundation/TimerManager.h"
#include "protocol/fight/FightMessages.h"
#include "support/BoardBuilder.h"
#include "ui/widgets/PopItem.h"

namespace BattleUI_Sys_Round_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

using Guide = battle_view::test::RecordingGuide;
using GuideServices = battle_view::test::GuideServices;
using Tutorial = battle_view::test::RecordingTutorial;

class RoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "{0}" takes the first argument, so the formatted text can be checked.
        SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed> args) {
            std::string text = key;
            const auto at = text.find("{0}");
            if (at != std::string::npos && !args.empty()) text.replace(at, 3, args[0].ToString());
            return text;
        });
        Open();
    }
    void TearDown() override {
        // The world goes first, so the screen is gone before the language source and the tutorial
        // hook that it uses are taken away.
        world.reset();
        SetLanguageTextSource(nullptr);
        AppHook<TutorialHooks>::Set(nullptr);
    }
    void Open(BattleServices* services = nullptr) {
        // The assignment below would build the new world while the old one still stands, and
        // Session() is reached statically, so the old one is destroyed beforehand.
        world.reset();
        world = std::make_unique<World>(engine::RuntimeConfig{}, services);
        Screen().send = [this](const Message& m) {
            // Other messages are swallowed uncounted. sent is cleared for each request, so it
            // holds the entries of the latest one while deploySends counts them all.
            if (const auto* request = dynamic_cast<const ReqDeployMessage*>(&m)) {
                ++deploySends;
                sent.clear();
                for (const auto& d : request->Deploys()) sent.push_back(BattleScreenSession::EntryOf(*d));
            }
        };
        // Enough mana to pay for the cards the tests deal, at costs 2 and 3. With nothing payable
        // the ready hint could let a press send without the confirm window.
        Local().SetRemainingMana(10);
        Session().State->RoundNumber = 2;
    }

    static BattleSystem& Session() { return World::Session(); }
    static playBattleData& Local() { return Session().LocalPlayerData(); }
    BattleUI_Sys& Screen() { return *world->screen; }
    bool Shown(const engine::Ref<engine::SceneObject>& o) const { return o->ActiveSelf(); }
    // Deals a card to side 0 with id 1000 + guid, so guid 2 appears as 1002 in the deploy entries.
    // The ready prompt is worked out again after the deal, because it depends on the cards in hand
    // and decides whether a press asks first.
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
    // Each fuse start plays the fuse's first animation anew.
    auto fuse = [&] {
        auto* skeleton = Screen().Boom->AnimationState();
        return skeleton ? skeleton->GetCurrent(0) : nullptr;
    };
    // The fuse starts only under an active button; with a hidden one the call below would just
    // raise CountdownHintShown.
    Screen().EndTurnButton->SetActive(true);
    state.DeployTimeLeft = 15.2f;
    Screen().StartDeployCountdown15s();
    EXPECT_FALSE(Screen().CountdownHintShown);
    EXPECT_FALSE(Screen().isStartBoom);
    state.DeployTimeLeft = 15.1f;
    Screen().StartDeployCountdown15s();
    const auto first = fuse();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->AnimationName(), "idle");
    state.DeployTimeLeft = 14.0f;
    Screen().StartDeployCountdown15s();
    EXPECT_TRUE(Screen().CountdownHintShown);
    // The same track entry, not merely the same animation name: a second start would have replaced
    // it.
    EXPECT_EQ(fuse(), first);
    EXPECT_TRUE(Screen().isStartBoom);
    EXPECT_TRUE(Screen().Boom->Enabled());

    // A hidden button at that moment shows no fuse, and none comes later in the same phase.
    Screen().OnEndBoomEffet();
    // Clears CountdownHintShown, so the next part begins like a fresh deploy phase. The phase
    // itself is then set back by hand.
    Screen().EndDeployPhase();
    Screen().calls.clear();
    Screen().EndTurnButton->SetActive(false);
    state.CurrentPhase = GamePhase::DeployPhase;
    state.DeployTimeLeft = 15.0f;
    Screen().StartDeployCountdown15s();
    Screen().EndTurnButton->SetActive(true);
    // Still inside the window and the button is visible again, yet the flag raised at 15.0 keeps
    // the fuse from starting.
    state.DeployTimeLeft = 12.0f;
    Screen().StartDeployCountdown15s();
    EXPECT_TRUE(Screen().CountdownHintShown);
    EXPECT_FALSE(Screen().isStartBoom);

    auto* button = Screen().EndTurnButton->GetComponent<engine::Button>();
    state.DeployTimeLeft = 1.2f;
    Screen().StartDeployCountdown15s();
    EXPECT_TRUE(button->interactable);
    state.DeployTimeLeft = 1.1f;
    Screen().StartDeployCountdown15s();
    EXPECT_FALSE(button->interactable);
    Screen().EndDeployPhase();
    EXPECT_TRUE(button->interactable);
}

TEST_F(RoundTest, WithNothingPlannedThePlayerConfirmsFirstAndWithAPlanTheDeploymentGoesAtOnce) {
    BattleState& state = *Session().State;
    // Well above 15.1, so the countdown does not begin and turn the press into one that sends at
    // once.
    state.DeployTimeLeft = 30;
    Unit(1, 2);
    BattleUI_HandCard* planned = Unit(2, 3);
    Screen().ShouldPromptReadyButton();
    ASSERT_FALSE(Shown(Screen().ReadyHint));

    Screen().ClickEndTrunBu();
    EXPECT_TRUE(Shown(Screen().ConfirmEndTurnWindow));
    EXPECT_EQ(deploySends, 0);
    Screen().CloseConfirmEndTurnWindow();
    EXPECT_FALSE(Shown(Screen().ConfirmEndTurnWindow));

    Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(planned), 1, 2);
    Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(planned), 0, 1);
    // Two requests give three entries: the first makes a pair that differs only in the fourth
    // number, 1 and 101, and the second makes one. The order of the requests must survive into the
    // message.
    const std::vector<DeployEntry> expected{{1002, 2, 2, 1, 2, 1}, {1002, 2, 2, 101, 2, 1}, {1002, 2, 2, 0, 1, 1}};
    ASSERT_EQ(Screen().deploys, expected);
    Session().msgType.clear();
    Screen().ClickEndTrunBu();
    EXPECT_EQ(deploySends, 1);
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(Screen().deploys.empty());
    EXPECT_TRUE(Shown(Screen().WaitMask));
    EXPECT_EQ(Session().msgType, (std::vector<std::int32_t>{BattleScreenSession::kEndDeployCode}));
    EXPECT_TRUE(Screen().isDeploye);
    world->runtime.Frames(1);
    EXPECT_EQ(state.CurrentPhase, GamePhase::OwnDeployDoneWaitingPhase);
}

TEST_F(RoundTest, TheConfirmSendsOnlyWhileTheDeployPhaseLasts) {
    BattleState& state = *Session().State;
    state.DeployTimeLeft = 30;
    Unit(1, 2);
    Screen().ClickEndTrunBu();
    ASSERT_TRUE(Shown(Screen().ConfirmEndTurnWindow));
    // The phase moves on behind the open window, as when the time runs out before the player
    // answers.
    state.CurrentPhase = GamePhase::ClashStartPhase;
    Screen().ConfirmEndTurn();
    EXPECT_EQ(deploySends, 0);
    EXPECT_FALSE(Shown(Screen().ConfirmEndTurnWindow));

    state.CurrentPhase = GamePhase::DeployPhase;
    Screen().ClickEndTrunBu();
    Screen().ConfirmEndTurn();
    EXPECT_EQ(deploySends, 1);
    // A confirmed turn without a plan is still sent, as one request with no entries.
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Shown(Screen().ConfirmEndTurnWindow));
}

TEST_F(RoundTest, ADuringTheCountdownPressSendsAtOnce) {
    Unit(1, 2);
    // Set by hand, so no fuse is burning. The press skips the confirm window because of the flag,
    // and OnEndBoomEffet then returns at once because isStartBoom is false.
    Screen().CountdownHintShown = true;
    Screen().ClickEndTrunBu();
    EXPECT_EQ(deploySends, 1);
    EXPECT_FALSE(Shown(Screen().ConfirmEndTurnWindow));
}

TEST_F(RoundTest, PressesWhileWaitingGiveOneTipPerSecond) {
    // Not the deploy phase, which shows that the waiting tip is decided before the phase is
    // tested.
    Session().State->CurrentPhase = GamePhase::ClashEndPhase;
    // The copies stay while the test counts them.
    Screen().popTips->GetComponent<PopItem>()->DelayDes = 100;
    Screen().OnBattleWaiting();
    ASSERT_TRUE(Screen().isWatitng);
    engine::Transform* parent = Screen().AnnouncementPos->Parent();
    // Counts the active tips beside the anchor. The test compares with the count taken beforehand,
    // so a tip object already there does no harm.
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
    // Three frames are far below the 999 ms limit. With the 28 that follow, 31 frames have passed
    // since the first tip, which is just over a second.
    world->runtime.Frames(3);
    Screen().ClickEndTrunBu();
    EXPECT_EQ(tips(), before + 1);
    world->runtime.Frames(28);  // past a second since the first
    Screen().ClickEndTrunBu();
    EXPECT_EQ(tips(), before + 2);
    EXPECT_EQ(deploySends, 0);
}

TEST_F(RoundTest, TheLastThreeRoundsShowTheirBanner) {
    // The threshold becomes 12 - 3 = 9, so the loop takes the round just below it, the threshold
    // itself with 3 rounds left, and round 11 with 1 left.
    Session().State->MaxRounds = 12;
    for (const std::int32_t round : {8, 9, 11}) {
        Session().State->RoundNumber = round;
        Screen().calls.clear();
        Screen().HandleRoundStartPhase();
        const std::string text = "brul_最后" + std::to_string(12 - round) + "回合";
        const bool last = round >= 9;
        EXPECT_EQ(Shown(Screen().FinalRoundHint), last) << round;
        world->runtime.Frames(4);
        int banners = 0;
        const engine::Transform* parent = Screen().AnnouncementPos->Parent();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const engine::SceneObject* child = parent->GetChild(i)->Owner();
            const auto* label = child->GetComponentInChildren<engine::Text>(true);
            // Adds 1 for a child whose name starts with the template's name and whose label is
            // this round's text. Matching the text keeps a banner left from an earlier pass out of
            // the count, since its number differs.
            banners += child->Name().rfind("AnnouncementTemplate", 0) == 0 && label != nullptr && label->GetText() == text;
        }
        EXPECT_EQ(banners, last ? 1 : 0) << round;
        if (last) {
            EXPECT_EQ(Screen().FinalRoundText->GetText(), text) << round;
        }
        EXPECT_EQ(Session().State->CurrentPhase, GamePhase::DeployPhase);
        EXPECT_FALSE(Screen().isWatitng);
        // The mana orb loops its idle from each round start.
        const auto orb = Screen().ManaAnim->AnimationState()->GetCurrent(0);
        ASSERT_TRUE(orb);
        EXPECT_EQ(orb->AnimationName(), "idle");
        EXPECT_TRUE(orb->loop);
    }
}

// The deploy time event moves the timer bar.
TEST_F(RoundTest, TheDeployTimeEventMovesTheTimerBar) {
    engine::Slider* bar = Screen().Timer.TryGet();
    ASSERT_NE(bar, nullptr);
    bar->maxValue = 60;
    EventManager::Instance().Broadcast(UIEventDefine::UIDeployRemainingTime, 12.5f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 12.5f);
}

TEST_F(RoundTest, TheEndOfTheDeployPhaseClearsTheHintsAndStartsTheClash) {
    BattleState& state = *Session().State;
    BattleUI_HandCard* view = Unit(1, 2);
    engine::PointerData d;
    view->BeginDragIcon(d);
    ASSERT_TRUE(Screen().CurrentUseCard);
    // The two holders are made by the test and not by the world, so references are kept to destroy
    // them at the end.
    std::vector<engine::Ref<engine::SceneObject>> areas;
    for (auto* area : {&Screen().OwnTriggerEffectInfoArea, &Screen().EnemyTriggerEffectInfoArea}) {
        engine::SceneObject* holder = engine::SceneObject::CreateUi("Area");
        areas.emplace_back(holder);
        *area = static_cast<engine::UiRect*>(holder->GetTransform());
        engine::SceneObject::Create("Hint")->GetTransform()->SetParent(holder->GetTransform(), false);
    }
    // Not 0 beforehand, so the check for 0 below proves a reset.
    state.PhaseElapsed = 3;
    Screen().EndTurnButton->SetActive(true);
    // Recording starts after the setup, so the exact comparisons below see only the calls made
    // from here on.
    engine::test::AnimatorLog::Start();
    auto set = [](const engine::Ref<engine::Animator>& animator) {
        return engine::test::AnimatorLog::Active()->Lines(animator.TryGet());
    };
    Screen().EndDeployPhase();
    EXPECT_EQ(state.CurrentPhase, GamePhase::ClashStartPhase);
    EXPECT_EQ(state.PhaseElapsed, 0);
    world->runtime.Frames(1);
    EXPECT_FALSE(Screen().CurrentUseCard);
    EXPECT_EQ(Screen().OwnTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(Screen().EnemyTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(set(Screen().CloudAnimator), (std::vector<std::string>{"SetBool HIDE true"}));
    EXPECT_FALSE(Shown(Screen().EndTurnButton));
    EXPECT_FALSE(Screen().CountdownHintShown);

    Screen().StartStrikeClashAnimation();
    ASSERT_EQ(Screen().ArmAnimator.size(), 2u);
    for (const auto& arm : Screen().ArmAnimator) {
        EXPECT_EQ(set(arm), (std::vector<std::string>{"SetBool 撞击中 true"}));
    }
    for (const auto& area : areas) engine::SceneObject::DestroyImmediate(area.Get());
}

TEST_F(RoundTest, InTheTutorialAPressReportsTheStrikeAndSendsNothing) {
    Guide guide;
    GuideServices services;
    services.guide = &guide;
    auto tutorial = std::make_shared<Tutorial>();
    // The tutorial branch needs both a tutorial form and a guide that reports a battle guide; with
    // one missing the press would take the normal path.
    tutorial->formExists = true;
    tutorial->isCanUseVorn(false);
    AppHook<TutorialHooks>::Set(tutorial);
    Open(&services);
    Unit(1, 2);
    tutorial->reports.clear();
    Screen().ClickEndTrunBu();  // the tutorial does not allow the strike yet
    EXPECT_EQ(guide.presses, 0);
    tutorial->isCanUseVorn(true);
    Screen().ClickEndTrunBu();
    EXPECT_EQ(guide.presses, 1);
    EXPECT_EQ(tutorial->reports, (std::vector<std::string>{std::to_string(GuideValue(ConditionType::StrikeClick)) + " 0"}));
    // The press used up the permission it was given.
    EXPECT_FALSE(tutorial->isCanUseVorn());
    EXPECT_EQ(deploySends, 0);
    EXPECT_TRUE(Shown(Screen().WaitMask));
    EXPECT_EQ(Session().msgType.back(), BattleScreenSession::kEndDeployCode);
    // guide and services are locals and die when this body ends, before TearDown runs. The world
    // holds on to them, so it has to be destroyed here.
    world.reset();
}

// ---- The fuse ----

class FuseTest : public RoundTest {
protected:
    void SetUp() override {
        // The base comes first because Screen() needs the world. The log is cleared after that, so
        // the counts leave out the calls made while opening, and the button is shown because the
        // countdown starts the fuse only under an active one.
        RoundTest::SetUp();
        CallLog::Enable(true);
        CallLog::Clear();
        Screen().ShowEndTurnButton(true);
    }
    void TearDown() override {
        CallLog::Enable(false);
        CallLog::Clear();
        RoundTest::TearDown();
    }
    // Engine frames with the fixed-step timers stepped as the app core steps them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->runtime.Frames(1);
            // Without this step the ticker would never tick, since the frame above moves the
            // animations but not these timers.
            TimerManager::Instance().FixedUpdate(static_cast<float>(engine::Time::Delta()));
        }
    }
    // The audio calls in order, each once it changed from the one before (the fuse's clicks repeat).
    static std::vector<std::string> Sounds() {
        std::vector<std::string> sounds;
        for (const auto& e : CallLog::Entries()) {
            if (e.rfind("AudioPlayer.", 0) == 0 && (sounds.empty() || sounds.back() != e)) sounds.push_back(e);
        }
        return sounds;
    }
    static std::size_t Count(const std::string& entry) {
        const auto& entries = CallLog::Entries();
        return static_cast<std::size_t>(std::count(entries.begin(), entries.end(), entry));
    }
    // Gives a bare pointer that does not keep the entry alive, so the tests ask again after each
    // step that may change the track.
    engine::TrackEntry* Current(const engine::Ref<engine::SkeletonUi>& skeleton) {
        auto* state = skeleton->AnimationState();
        return state ? state->GetCurrent(0).get() : nullptr;
    }
};

// A fuse started with 10 s left begins its "in" 5 s in, so it reaches its end with the deploy time.
TEST_F(FuseTest, TheFuseBurnsFromWhereTheDeployTimeStands) {
    Screen().OnCountDownEffect();
    ASSERT_NE(Current(Screen().Boom), nullptr);
    EXPECT_EQ(Current(Screen().Boom)->AnimationName(), "idle");
    Session().State->DeployTimeLeft = 10;
    // Called by hand in place of waiting for "idle" to complete, so the time left is exactly 10
    // when the offset is worked out. The entry passed in is not used by the handler.
    Screen().OnStartBoom(*Current(Screen().Boom));
    ASSERT_NE(Current(Screen().Boom), nullptr);
    EXPECT_EQ(Current(Screen().Boom)->AnimationName(), "in");
    EXPECT_FLOAT_EQ(Current(Screen().Boom)->TrackTime(), 5.0f);
    EXPECT_EQ(Count("AudioPlayer.PlayAmbient LeadCombustion"), 1u);
    // A second start while it burns changes nothing; the ticker is made once.
    const auto ticker = Screen().timer;
    ASSERT_TRUE(ticker);
    EXPECT_FLOAT_EQ(ticker->TickTime, 0.68f);
    EXPECT_TRUE(ticker->IsStop());
    Screen().OnCountDownEffect();
    // A restart would have put the track back to "idle".
    EXPECT_EQ(Current(Screen().Boom)->AnimationName(), "in");
    EXPECT_EQ(Screen().timer, ticker);
}

// With no input the fuse runs out: the bomb lands, the clicks come every 0.68 s, the last second locks the
// button, and the explosion ends the turn with what was planned.
TEST_F(FuseTest, TheExplosionEndsTheTurnWhenNobodyPresses) {
    BattleState& state = *Session().State;
    BattleUI_HandCard* planned = Unit(1, 2);
    Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(planned), 0, 1);
    const std::vector<DeployEntry> expected = Screen().deploys;
    ASSERT_EQ(expected.size(), 1u);
    // Just above the 15.1 limit, so the running frames bring the time into the window and the
    // screen starts the fuse by itself.
    state.DeployTimeLeft = 15.5f;
    auto* button = Screen().EndTurnButton->GetComponent<engine::Button>();
    bool lockedBeforeTheEnd = false;
    // Stops at the first deployment; the cap of 480 frames, 16 seconds at 30 a second, ends the
    // loop if none comes.
    for (int i = 0; i < 30 * 16 && deploySends == 0; ++i) {
        Frames(1);
        // Latched during the loop, because the lock is taken back when the deploy phase ends.
        lockedBeforeTheEnd = lockedBeforeTheEnd || !button->interactable;
    }
    ASSERT_EQ(deploySends, 1);
    EXPECT_TRUE(lockedBeforeTheEnd);
    EXPECT_EQ(sent, expected);
    // The explosion came about a second before the deploy time ran out.
    EXPECT_GT(state.DeployTimeLeft, 0.3f);
    // Below the 1.1 s lock, so the turn ended although the button no longer took presses.
    EXPECT_LT(state.DeployTimeLeft, 1.1f);
    const std::vector<std::string> sounds = Sounds();
    const std::vector<std::string> start(sounds.begin(), sounds.begin() + std::min<std::size_t>(3, sounds.size()));
    EXPECT_EQ(start, (std::vector<std::string>{"AudioPlayer.PlayAmbient LeadCombustion", "AudioPlayer.PlayUI BombFell",
                                               "AudioPlayer.PlayUI Clack"}));
    // 13 seconds of clicks after the fuse caught.
    EXPECT_GE(Count("AudioPlayer.PlayUI Clack"), 18u);
    EXPECT_LE(Count("AudioPlayer.PlayUI Clack"), 21u);
    EXPECT_EQ(Count("AudioPlayer.PlayUI Blast"), 1u);
    EXPECT_EQ(Count("AudioPlayer.Stop 1"), 1u);
    EXPECT_FALSE(Screen().isStartBoom);
    EXPECT_TRUE(Screen().timer->IsStop());
    EXPECT_TRUE(Shown(Screen().WaitMask));
    EXPECT_EQ(Session().msgType.back(), BattleScreenSession::kEndDeployCode);
    // No more clicks once the fuse is out.
    const std::size_t clicks = Count("AudioPlayer.PlayUI Clack");
    Frames(30);
    EXPECT_EQ(Count("AudioPlayer.PlayUI Clack"), clicks);
}

// A press during the countdown sends at once and fades the fuse out over 2 s (on unscaled time), after
// which it plays "out" at full size.
TEST_F(FuseTest, APressDuringTheCountdownSendsAndFadesTheFuseOut) {
    BattleUI_HandCard* planned = Unit(1, 2);
    Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(planned), 0, 1);
    Session().State->DeployTimeLeft = 15.1f;
    Screen().StartDeployCountdown15s();
    Frames(30);
    ASSERT_TRUE(Screen().isStartBoom);
    ASSERT_EQ(Current(Screen().Boom)->AnimationName(), "in");
    // At half speed a fade on scaled time would be only half done after two real seconds, so the
    // checks after 61 frames would fail.
    engine::Time::SetScale(0.5f);
    Screen().ClickEndTrunBu();
    EXPECT_EQ(deploySends, 1);
    EXPECT_FALSE(Screen().isStartBoom);
    EXPECT_FALSE(Shown(Screen().EndTurnButton));
    EXPECT_EQ(Screen().BoomEffect->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_EQ(Count("AudioPlayer.Stop Sound/UI/Clack"), 1u);
    EXPECT_EQ(Count("AudioPlayer.Stop Sound/UI/Blast"), 1u);
    EXPECT_EQ(Count("AudioPlayer.Stop 1"), 1u);
    Frames(30);
    // Halfway through, an out-exponential ease leaves 2^-5, about 0.03 of the opacity, which lies
    // between the two bounds.
    const float alpha = Screen().Boom->GetColor().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 0.1f);  // out-exponential: most of the fade is done after one of its two seconds
    EXPECT_EQ(Current(Screen().Boom)->AnimationName(), "in");
    // With the 30 before, 61 frames: just past the two seconds, so the completion has run.
    Frames(31);
    // The time scale is global and would slow the tests that follow.
    engine::Time::SetScale(1.0f);
    EXPECT_EQ(Screen().Boom->GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(Screen().Boom->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(Screen().BoomEffect->GetTransform()->LocalScale().x, 1.0f);
    ASSERT_NE(Current(Screen().Boom), nullptr);
    EXPECT_EQ(Current(Screen().Boom)->AnimationName(), "out");
    // A second end does nothing.
    CallLog::Clear();
    // isStartBoom is already false, so the call returns before the audio stops that would show in
    // the log.
    Screen().OnEndBoomEffet();
    EXPECT_TRUE(CallLog::Entries().empty());
}

// The tips control: the next tick of the ticker ends the fuse without a press.
TEST_F(FuseTest, TheTipsControlEndsTheFuseAtTheNextTick) {
    Session().State->DeployTimeLeft = 15.1f;
    Screen().StartDeployCountdown15s();
    // Waits for "time_fx" to start the ticker, for at most 90 frames. The tips control acts
    // through a tick, so clicking before that would prove nothing.
    for (int i = 0; i < 90 && Screen().timer && Screen().timer->IsStop(); ++i) Frames(1);
    ASSERT_TRUE(Screen().timer);
    ASSERT_FALSE(Screen().timer->IsStop());
    Screen().OnClickTipsBut();
    EXPECT_TRUE(Screen().isStartBoom);
    // 21 frames are about 0.7 s, a little more than the 0.68 s tick.
    Frames(21);  // past one tick
    EXPECT_FALSE(Screen().isStartBoom);
    EXPECT_FALSE(Screen().isClickEndTrun);
    EXPECT_TRUE(Screen().timer->IsStop());
    EXPECT_EQ(deploySends, 0);
}

// Leaving the battle marks the ticker dead, so the manager drops it.
TEST_F(FuseTest, LeavingTheBattleDiscardsTheTicker) {
    Screen().OnCountDownEffect();
    // A copy of its own, so the ticker can still be read after the screen has let go of it.
    const auto ticker = Screen().timer;
    ASSERT_TRUE(ticker);
    Screen().ReturnToMenu();
    EXPECT_TRUE(ticker->IsDead);
    TimerManager::Instance().FixedUpdate(0.1f);
    // Compared with the ticker and not with null, so the check does not depend on what the manager
    // gives for that id afterwards.
    EXPECT_NE(TimerManager::Instance().TimerAt(ticker->TimerId), ticker);
}

}  // namespace BattleUI_Sys_Round_test
