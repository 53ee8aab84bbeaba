/*
 * Opens the battle screen from its template inside a real session and checks what it does to the
 * session, the scene and its recorded surroundings. The fixture replaces the neighbouring layers
 * with doubles that record calls, so a test reads the outcome from vectors and counters instead of
 * a server or a lobby. A test sets up session state first, calls Open, then either drives Frame by
 * hand with a chosen delta and clock, steps the test runtime, or broadcasts an event. The session,
 * save data and hooks sit in static holders, so SetUp fills them and TearDown empties them around
 * each test, with the view destroyed first.
 */
#include "battle_view/screens/BattleUI_Sys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battle/GamePhase.h"
#include "battle/playBattleData.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleViewTemplate.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateChecks.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "net/Handler.h"
#include "net/LinkSystems.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "protocol/fight/FightMessages.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/hooks/RecordingAssetsHooks.h"
#include "support/hooks/RecordingLayerHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/hooks/RecordingSocialHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace BattleUI_Sys_test {

// The tutorial battle's controller, counting its ticks.
class CountingGuide : public BattleGuideDouble {
public:
    // A test turns running off to hand the frame back to the ordinary driver while the controller
    // stays installed.
    bool IsBattleGuide() const override { return running; }
    std::int32_t ManaInitValue() const override { return 0; }
    std::int32_t AttackID() const override { return 0; }
    void SetSuspend(bool) override {}
    // Keeps the delta itself, so a test can check both how often the controller ran and with what
    // time step.
    void OnUpdate(float seconds) override { ticks.push_back(seconds); }
    bool running = true;
    std::vector<float> ticks;
};

// The app around the session: the lobby's two transitions counted, the tutorial controller optional.
class Services : public BattleServicesDouble {
public:
    void EnterBattlefield() override { ++enters; }
    void ExitBattle() override { ++exits; }
    bool IsInBattle() const override { return inBattle; }
    void IsInBattle(bool value) override { inBattle = value; }
    // Null by default, which means an ordinary battle. The pointer is not owned: a test points it
    // at its own local controller.
    BattleGuideHook* GuideController() const override { return guide; }
    int enters = 0;
    int exits = 0;
    bool inBattle = false;
    BattleGuideHook* guide = nullptr;
};

class RecordingReconnect : public LinkReconnect {
public:
    // Keeps the tip keys in order; the size of the list tells how many reconnects were started.
    void StartReconnect(const std::string& tipKey) override { tips.push_back(tipKey); }
    std::vector<std::string> tips;
};

// The request ids the Networker sends.
class RecordingSendQueue : public SendQueue {
public:
    // Rebuilds the id from bytes 8 to 11, most significant first: 01 02 03 04 gives 0x01020304.
    // The size check keeps a shorter frame from being read past its end; one of eight bytes or
    // fewer is recorded as id 0.
    void Post(std::vector<std::uint8_t> frame) override {
        std::int32_t id = 0;
        for (std::size_t i = 8; i < 12 && i < frame.size(); ++i) id = (id << 8) | frame[i];
        ids.push_back(id);
    }
    std::vector<std::int32_t> ids;
};

// The session takes ownership of each handler and may free it after running it, so the count lives
// in the test and the handler only points to it. That counter has to outlive every handler still
// queued.
class CountingHandler : public Handler {
public:
    explicit CountingHandler(int& runs) : runs_(&runs) {}
    void Action() override { ++*runs_; }

private:
    int* runs_;
};

class BattleScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle_view::RegisterTypes();
        // The later layers the screen calls: their recording doubles.
        AppHook<TutorialHooks>::Set(std::make_shared<RecordingTutorialHooks>());
        AppHook<ShopHooks>::Set(std::make_shared<RecordingShopHooks>());
        AppHook<SocialHooks>::Set(std::make_shared<RecordingSocialHooks>());
        // The layers around the battle screen stand in by their recording doubles; a test replaces one.
        InstallRecordingLayerHooks();
        // The session works on the fixture's own services object, which is how tests can read
        // exits and inBattle afterwards. There are no chat rules in the tables, so the AI chat has
        // none to work with.
        GameCenter::battleSystem = std::make_unique<BattleSessionSystem>(
            services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
        Session().Initialization();
        // Both sides need their data before a screen opens; index 0 is the local player and 1 the
        // opponent, as the mana test relies on.
        for (std::int32_t i = 0; i < 2; ++i) {
            Session().State->PlayerStates[static_cast<std::size_t>(i)] = std::make_shared<playBattleData>(i);
        }
        // A neutral starting phase: tests that expect a phase change, or none, compare against it.
        Session().State->CurrentPhase = GamePhase::RoundStartPhase;
        // Opening needs save data. Without it the view destroys itself, which one test provokes by
        // resetting this pointer.
        Player::SaveData = std::make_shared<PlayerSaveData>();
        reconnect = std::make_shared<RecordingReconnect>();
        LinkSystems::SetReconnectSystem(reconnect);
        Networker::Instance().SetSendQueue(sends);
        CallLog::Enable(true);
        // Empties the log so that a search in it finds only calls made by the current test.
        CallLog::Clear();
    }

    void TearDown() override {
        // TryGet, because a test may already have destroyed the view. It goes before the session
        // is reset, since destroying the view hands the screen back to the session and takes its
        // event handlers out.
        if (engine::SceneObject* v = view.TryGet()) engine::SceneObject::DestroyImmediate(v);
        Networker::Instance().SetSendQueue(nullptr);
        LinkSystems::SetReconnectSystem(nullptr);
        GameCenter::battleSystem.reset();
        Player::SaveData.reset();
        // Opening a screen sets this static flag; left on, it would leak into the next test.
        Player::IsInBattle = false;
        AppHook<TutorialHooks>::Set(nullptr);
        AppHook<AssetsHooks>::Set(nullptr);
        CallLog::Enable(false);
    }

    // Dereferences the current session without a check, so it is valid only between SetUp and
    // TearDown.
    BattleSystem& Session() { return *BattleSessionSystem::Current(); }
    BattleState& State() { return *Session().State; }

    // Instantiates a fresh copy of the template and returns its controller, or null if the root
    // lacks one, hence the ASSERT_NE at the call sites. The view is remembered for TearDown, but a
    // second call overwrites it, so loops destroy the previous view before opening the next.
    BattleUI_Sys* Open() {
        const auto made = battle_view::BattleViewTemplate().Build();
        engine::SceneObject* root = engine::Instantiate(*made);
        view = root;
        return root->GetComponent<BattleUI_Sys>();
    }

    // Gives null for a path that does not resolve. Most callers dereference the result at once, so
    // the path has to exist in the template.
    static engine::SceneObject* Child(const engine::SceneObject* root, const std::string& path) {
        engine::Transform* node = root->GetTransform()->Find(path);
        return node ? node->Owner() : nullptr;
    }

    Services services;
    std::shared_ptr<RecordingReconnect> reconnect;
    std::shared_ptr<RecordingSendQueue> sends = std::make_shared<RecordingSendQueue>();
    // Does not keep the object alive: it turns empty once the view is destroyed, which tests use
    // to see that it is gone.
    engine::Ref<engine::SceneObject> view;
};

// ---- Opening ----

TEST_F(BattleScreenTest, OpeningMakesTheControllerTheSessionsScreenAndSetsUpItsViews) {
    // Three different volumes and mixed on/off states, so a slider or toggle wired to the wrong
    // setting shows up. They are installed before Open because the screen reads them while
    // opening.
    auto audio = std::make_shared<RecordingAssetsHooks>();
    audio->Switches().MusicOpen = false;
    audio->Switches().MusicValue = 0.25f;
    audio->Switches().SoundOpen = true;
    audio->Switches().SoundValue = 0.5f;
    audio->Switches().SpeechOpen = false;
    audio->Switches().SpeechValue = 0.75f;
    AppHook<AssetsHooks>::Set(audio);
    // A scale other than 1 proves that opening puts the time scale back, as checked below.
    engine::Time::SetScale(0.5f);

    BattleUI_Sys* screen = Open();
    ASSERT_NE(screen, nullptr);
    const engine::SceneObject* root = view.Get();

    EXPECT_EQ(Session().Screen(), screen);
    EXPECT_EQ(Session().uiSys, screen);
    EXPECT_TRUE(GameCenter::battleSystem->HasBattleScreen());
    EXPECT_FLOAT_EQ(State().CardChangeTimeLeft, 30.0f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_FALSE(Child(root, "PVEHides/Rank")->ActiveSelf());
    EXPECT_FALSE(Child(root, "PVEHides/Flag")->ActiveSelf());
    const auto log = CallLog::Entries();
    EXPECT_NE(std::find(log.begin(), log.end(), std::string("AudioPlayer.PlayMusic ") + BattleUI_Sys::kMusic),
              log.end());

    struct Control {
        const char* toggle;
        const char* slider;
        bool on;
        float value;
    };
    for (const Control& c : {Control{"Settings/audioTogle", "Settings/audioSlider", false, 0.25f},
                             Control{"Settings/soundToggle", "Settings/soundSlider", true, 0.5f},
                             Control{"Settings/speechToggle", "Settings/speechSlider", false, 0.75f}}) {
        EXPECT_EQ(Child(root, c.toggle)->GetComponent<engine::Toggle>()->isOn, c.on) << c.toggle;
        EXPECT_FLOAT_EQ(Child(root, c.slider)->GetComponent<engine::Slider>()->value, c.value) << c.slider;
    }

    // The card change panel: one entry per slot, each slot hidden; the confirm button's label.
    ASSERT_EQ(screen->m_ChangeCardObj.size(), static_cast<std::size_t>(battle_view::kChangeSlots));
    // Entry i of the list must be the CardTran node of Slot i: the order matters, not just the
    // presence. The slot is inactive itself, while the list points to its child.
    for (int slot = 0; slot < battle_view::kChangeSlots; ++slot) {
        const std::string path = "m_ChangeCardPanel/changeCardRoot/cardPanel/Slot" + std::to_string(slot);
        EXPECT_FALSE(Child(root, path)->ActiveSelf()) << path;
        EXPECT_EQ(screen->m_ChangeCardObj[static_cast<std::size_t>(slot)].TryGet(), Child(root, path + "/CardTran"));
    }
    EXPECT_EQ(Child(root, "m_ChangeCardPanel/changeCardRoot/changeBtn/text")->GetComponent<engine::Text>()->GetText(),
              LanguageText("brul_换牌"));
    EXPECT_TRUE(screen->m_changeCardBtn);
    EXPECT_TRUE(screen->changeCardTime);
    EXPECT_TRUE(screen->m_chatBtn);
    EXPECT_FALSE(screen->m_slefChatMsgPanel->ActiveSelf());
    EXPECT_FALSE(screen->m_targetChatMsgPanel->ActiveSelf());
    EXPECT_TRUE(Player::IsInBattle);
    EXPECT_TRUE(services.inBattle);
    // Not a re-entry: nothing is sent.
    EXPECT_TRUE(sends->ids.empty());
}

TEST_F(BattleScreenTest, ReEnteringARunningBattleTellsTheServerTheSceneIsLoaded) {
    // Marks the battle as re-entered and has to be set before Open, which is when the message is
    // sent. Exactly one request is expected.
    Session().isBattleBreak = true;
    engine::test::ConsoleCapture console;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(sends->ids, (std::vector<std::int32_t>{ReqFightLoadFinishMessage::ID}));
    // The line is logged with the Error kind, so looking for it under another kind would miss it.
    EXPECT_TRUE(console.Contains(BattleUI_Sys::kLoadFinishLine, engine::LogKind::Error));
}

TEST_F(BattleScreenTest, WithoutSaveDataTheViewIsDestroyedAndNothingOfItStaysReachable) {
    Player::SaveData.reset();
    BattleUI_Sys* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Taken while the controller is still alive. From the next frame on the raw pointer may
    // dangle, so only the handle is asked afterwards.
    const engine::Ref<BattleUI_Sys> handle(screen);
    // Open still returns a live controller; the destruction has taken effect once a frame has
    // passed.
    engine::test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0);

    EXPECT_FALSE(view);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Session().Screen(), nullptr);
    EXPECT_EQ(Session().uiSys, nullptr);
    EXPECT_FALSE(GameCenter::battleSystem->HasBattleScreen());
    // Every event the screen handled reaches nothing (the sanitizer catches a call into the freed view).
    EventManager& events = EventManager::Instance();
    events.Broadcast(UIEventDefine::UIBattleInitInfo);
    events.Broadcast(UIEventDefine::UIDeployState);
    events.Broadcast(UIEventDefine::UIDeployEndState);
    events.Broadcast(UIEventDefine::UIDeployRemainingTime, 3.0f);
    events.Broadcast(UIEventDefine::UIOtherBurnCard, Vect{1, 2});
    events.Broadcast(UIEventDefine::UIBattleVideoInitInfo);
    events.Broadcast(UIEventDefine::UISocialReceivePVPMsg, std::int64_t{1000}, std::string("hi"));
    events.Broadcast(UIEventDefine::UIBattleWaiting);
    // UIDeployState moves the phase to DeployPhase while a screen listens, as the next test shows.
    // An unchanged phase therefore means the handler was gone.
    EXPECT_EQ(State().CurrentPhase, GamePhase::RoundStartPhase);
}

TEST_F(BattleScreenTest, DestroyingTheViewTakesTheHandlersAndTheScreenBack) {
    BattleUI_Sys* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Both broadcasts prove first that the handlers are connected; otherwise the silence after
    // destruction would prove nothing.
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleWaiting);
    EXPECT_TRUE(screen->isWatitng);
    EventManager::Instance().Broadcast(UIEventDefine::UIDeployState);
    EXPECT_EQ(State().CurrentPhase, GamePhase::DeployPhase);

    engine::SceneObject::DestroyImmediate(view.Get());
    EXPECT_EQ(Session().Screen(), nullptr);
    // The first UIDeployState left the phase at DeployPhase, so it is put back to make a second
    // change visible.
    State().CurrentPhase = GamePhase::RoundStartPhase;
    EventManager::Instance().Broadcast(UIEventDefine::UIDeployState);
    EXPECT_EQ(State().CurrentPhase, GamePhase::RoundStartPhase);
}

// ---- First frame ----

class RecordingTutorial : public RecordingTutorialHooks {
public:
    // Records the kind and how many positions came with it; the coordinates are not checked.
    void AddPosPoint(std::int32_t kind, std::vector<engine::Vector3> positions) override {
        kinds.push_back(kind);
        counts.push_back(positions.size());
    }
    std::vector<std::int32_t> kinds;
    std::vector<std::size_t> counts;
};

TEST_F(BattleScreenTest, TheFirstFrameRegistersTheTutorialPointsOnlyWhileTheTutorialGuides) {
    for (const bool guiding : {true, false}) {
        SCOPED_TRACE(guiding);
        auto tutorial = std::make_shared<RecordingTutorial>();
        tutorial->formExists = true;
        tutorial->guide = guiding;
        // Starts as true so that the false expected after Open shows that opening clears it,
        // whether or not the tutorial guides.
        tutorial->freedom = true;
        AppHook<TutorialHooks>::Set(tutorial);
        ASSERT_NE(Open(), nullptr);
        EXPECT_FALSE(tutorial->freedom);
        engine::test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0);
        if (guiding) {
            // The order of registration is part of the expectation. Kind 0 carries two positions,
            // the other six kinds one each.
            EXPECT_EQ(tutorial->kinds, (std::vector<std::int32_t>{0, 3, 4, 2, 1, 30, 31}));
            EXPECT_EQ(tutorial->counts, (std::vector<std::size_t>{2, 1, 1, 1, 1, 1, 1}));
        } else {
            EXPECT_TRUE(tutorial->kinds.empty());
        }
        engine::SceneObject::DestroyImmediate(view.Get());
    }
}

// ---- The per-frame driver ----

TEST_F(BattleScreenTest, TheDriverDrainsTheEventQueueAndRunsOneBattleMessagePerFrame) {
    // One queue of event codes run in a given phase, with what one frame must leave behind: the
    // phase, the end-turn button and the number of exits.
    struct Case {
        const char* name;
        std::vector<std::int32_t> codes;
        GamePhase phase;
        GamePhase phaseAfter;
        bool endTurnShownAfter;
        int exits;
    };
    const Case cases[] = {
        {"a win in phase 10 leaves", {10}, GamePhase::WaitForPlayersPhase, GamePhase::WaitForPlayersPhase, true, 1},
        {"a loss in phase 10 leaves", {11}, GamePhase::WaitForPlayersPhase, GamePhase::WaitForPlayersPhase, true, 1},
        {"a win later stays", {10}, GamePhase::RoundStartPhase, GamePhase::RoundStartPhase, true, 0},
        {"the end of the deployment waits",
         {10001},
         GamePhase::RoundStartPhase,
         GamePhase::OwnDeployDoneWaitingPhase,
         false,
         0},
        {"other codes are dropped", {4, 8, 13}, GamePhase::RoundStartPhase, GamePhase::RoundStartPhase, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The services object is shared by all cases, so the count starts over for each.
        services.exits = 0;
        State().CurrentPhase = c.phase;
        BattleUI_Sys* screen = Open();
        ASSERT_NE(screen, nullptr);
        // Both objects are switched on first, so that hiding either one can be seen.
        screen->WaitMask->SetActive(true);
        screen->EndTurnButton->SetActive(true);
        Session().msgType = c.codes;
        screen->Frame(1.0f / 30, 1000);
        // The whole queue goes in one frame, also when it holds three codes as in the last case.
        // Battle messages, by contrast, run one per frame.
        EXPECT_TRUE(Session().msgType.empty());
        EXPECT_EQ(State().CurrentPhase, c.phaseAfter);
        EXPECT_EQ(screen->EndTurnButton->ActiveSelf(), c.endTurnShownAfter);
        EXPECT_EQ(services.exits, c.exits);
        // Codes 10 and 11 hide the wait mask in either phase, but leave the battle only in
        // WaitForPlayersPhase. Code 10 in RoundStartPhase gives a hidden mask and zero exits.
        // Looking at the front code is enough, because no case mixes a result with other codes.
        const bool result = c.codes.front() == 10 || c.codes.front() == 11;
        EXPECT_EQ(screen->WaitMask->ActiveSelf(), !result);
        engine::SceneObject::DestroyImmediate(view.Get());
    }
}

TEST_F(BattleScreenTest, TwoQueuedBattleMessagesRunOnTwoFrames) {
    BattleUI_Sys* screen = Open();
    ASSERT_NE(screen, nullptr);
    int runs = 0;
    Session().Append(std::make_unique<CountingHandler>(runs));
    Session().Append(std::make_unique<CountingHandler>(runs));
    screen->Frame(1.0f / 30, 0);
    EXPECT_EQ(runs, 1);
    screen->Frame(1.0f / 30, 0);
    EXPECT_EQ(runs, 2);
}

TEST_F(BattleScreenTest, TheTutorialBattleTicksOnlyItsController) {
    CountingGuide guide;
    services.guide = &guide;
    BattleUI_Sys* screen = Open();
    ASSERT_NE(screen, nullptr);
    int runs = 0;
    // One message and one event code wait, so a frame that reaches the ordinary driver would
    // consume them.
    Session().Append(std::make_unique<CountingHandler>(runs));
    Session().msgType = {10001};
    const float elapsed = State().RoundElapsed;
    screen->Frame(0.25f, 0);
    // 0.25 is exact in binary, so the float vector can be compared for equality.
    EXPECT_EQ(guide.ticks, (std::vector<float>{0.25f}));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Session().msgType.size(), 1u);
    EXPECT_FLOAT_EQ(State().RoundElapsed, elapsed);
    // With the controller idle, the same queue is worked off: the message runs, the round clock
    // moves by 0.25 and the controller gets no second tick.
    guide.running = false;
    screen->Frame(0.25f, 0);
    EXPECT_EQ(guide.ticks.size(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(State().RoundElapsed, elapsed + 0.25f);
}

TEST_F(BattleScreenTest, AnUnansweredEndTurnStartsOneReconnectAfterTenSecondsOnTheMonotonicClock) {
    // The second start sits just before a midnight of a time of day: the monotonic clock does not wrap.
    for (const std::int64_t sentAt : {std::int64_t{5000}, std::int64_t{86'399'000}}) {
        SCOPED_TRACE(sentAt);
        reconnect->tips.clear();
        BattleUI_Sys* screen = Open();
        ASSERT_NE(screen, nullptr);
        int runs = 0;
        Session().Append(std::make_unique<CountingHandler>(runs));
        screen->isDeploye = true;
        screen->deployeTime = sentAt;
        // One millisecond before the limit the driver still works normally: with a start of 5000
        // this frame is at 14999, and the queued message runs.
        screen->Frame(1.0f / 30, sentAt + 9999);
        EXPECT_TRUE(reconnect->tips.empty());
        EXPECT_EQ(runs, 1);
        // A second message shows whether the driver stops at the limit; runs staying at 1 means it
        // was left in the queue.
        Session().Append(std::make_unique<CountingHandler>(runs));
        // The limit is inclusive: 15000 for a start of 5000 already triggers. For 86,399,000 the
        // frame is at 86,409,000, beyond the 86,400,000 milliseconds of a day.
        screen->Frame(1.0f / 30, sentAt + 10000);
        EXPECT_EQ(reconnect->tips, (std::vector<std::string>{"brul_点击出拳"}));
        screen->Frame(1.0f / 30, sentAt + 20000);
        EXPECT_EQ(reconnect->tips.size(), 1u);
        EXPECT_EQ(runs, 1);  // the driver stopped
        engine::SceneObject::DestroyImmediate(view.Get());
        // The handler left in the pool points to runs, which goes out of scope with this
        // iteration, so it has to go before the next one opens a screen.
        Session().MessagePool.clear();
    }
}

TEST_F(BattleScreenTest, TheManaDisplayIsRefreshedOnlyOnFramesWhereASidesManaChanged) {
    BattleUI_Sys* screen = Open();
    ASSERT_NE(screen, nullptr);
    State().PlayerStates[1]->RoundMana = 4;
    screen->RoundMaxMana = 2;
    // A label left as "-" was not redrawn on that frame.
    auto mark = [&] {
        screen->ManaNum->SetText("-");
        screen->EnManaNum->SetText("-");
    };
    // Nothing changed since opening, so the first frame must leave the marks in place.
    mark();
    screen->Frame(1.0f / 30, 0);
    EXPECT_EQ(screen->ManaNum->GetText(), "-");
    State().PlayerStates[1]->SetRemainingMana(4);
    screen->Frame(1.0f / 30, 0);
    EXPECT_EQ(screen->EnManaNum->GetText(), "4");
    mark();
    screen->Frame(1.0f / 30, 0);
    EXPECT_EQ(screen->EnManaNum->GetText(), "-");
    State().PlayerStates[0]->SetRemainingMana(2);
    screen->Frame(1.0f / 30, 0);
    EXPECT_EQ(screen->ManaNum->GetText(), "2");
    // Only side 0 changed, yet the opponent's label, still "-" one frame earlier, reads 4 again: a
    // change on either side redraws both.
    EXPECT_EQ(screen->EnManaNum->GetText(), "4");
}

TEST_F(BattleScreenTest, TipIntervalNeverGoesBelowZeroAndTheThinkingHintFollowsPhase110) {
    BattleUI_Sys* screen = Open();
    ASSERT_NE(screen, nullptr);
    // 0.1 minus a frame of 0.25 would be -0.15; the value has to stop at 0 and stay there on the
    // next frame.
    screen->TipInterval = 0.1f;
    screen->Frame(0.25f, 0);
    EXPECT_FLOAT_EQ(screen->TipInterval, 0.0f);
    screen->Frame(0.25f, 0);
    EXPECT_FLOAT_EQ(screen->TipInterval, 0.0f);
    EXPECT_FALSE(screen->OpponentThinkingHint->ActiveSelf());
    State().CurrentPhase = GamePhase::OwnDeployDoneWaitingPhase;
    screen->Frame(1.0f / 30, 0);
    EXPECT_TRUE(screen->OpponentThinkingHint->ActiveSelf());
    State().CurrentPhase = GamePhase::RoundStartPhase;
    screen->Frame(1.0f / 30, 0);
    EXPECT_FALSE(screen->OpponentThinkingHint->ActiveSelf());
}

TEST_F(BattleScreenTest, TutorialTimeAddsAtMostOneSecondOnce) {
    BattleUI_Sys* screen = Open();
    ASSERT_NE(screen, nullptr);
    // With 3 pending, the first frame adds its own 0.5 plus 1 second, giving 1.5. The second adds
    // just 0.5, giving 2.0 in total, so the remainder is not paid out later.
    screen->TutorialTime = 3;
    const float before = State().PhaseElapsed;
    screen->Frame(0.5f, 0);
    EXPECT_FLOAT_EQ(State().PhaseElapsed, before + 1.5f);
    screen->Frame(0.5f, 0);
    EXPECT_FLOAT_EQ(State().PhaseElapsed, before + 2.0f);
}

TEST_F(BattleScreenTest, WaitingForTheNextRoundShowsTheStrikeButton) {
    BattleUI_Sys* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Hidden first, so that the broadcast alone accounts for the button being shown.
    screen->EndTurnButton->SetActive(false);
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleWaiting);
    EXPECT_TRUE(screen->isWatitng);
    EXPECT_TRUE(screen->EndTurnButton->ActiveSelf());
}

// ---- The template ----

TEST_F(BattleScreenTest, EveryChildPathTheScreenLooksUpResolvesInTheBattleView) {
    const auto made = battle_view::BattleViewTemplate().Build();
    EXPECT_TRUE(engine::TemplateChecks::MissingChildPaths(*made).empty());
}

TEST_F(BattleScreenTest, TheShippedBattleViewIsWhatTheGeneratorWrites) {
    const auto files = battle_view::GeneratedFiles();
    for (const auto& [name, generated] : files) {
        const std::string file = std::string(CARDCLIENT_SOURCE_DIR) + "/data/Resources/" + name;
        // Binary mode, because the comparison is byte for byte and newline translation would
        // disturb it. After a change to the template, the files under data/Resources have to be
        // written again or this test fails.
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(shipped, generated) << name;
    }
}

}  // namespace BattleUI_Sys_test
