/*
 * Takes the static hub through its whole life, from start-up through frame, fixed step and logout
 * reset to quit, and checks which steps ran and in what order. Two records serve as evidence:
 * CallLog holds the calls and the captured console holds the "ok!" lines, so most tests clear one
 * or both after start-up to see a single phase alone. The fixture registers the shop, PvP and PvE
 * factories first, because Initialize builds the systems from them. Fields without a factory hold
 * a StubSystem, whose counters show how often it was initialised, ticked or un-initialised. Some
 * tests call the hub directly, while others add GameCenterScript to the root entity and let the
 * engine drive it.
 */
#include "app/core/GameCenter.h"

#include <algorithm>
#include <stdexcept>

#include "support/app/AppTestFixture.h"
#include "app/core/CallLog.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenterScript.h"
#include "app/core/GameMainSystem.h"
#include "app/core/LoadingSystem.h"
#include "app/login/LoginSystem.h"
#include "app/profile/HeadSystem.h"
#include "pve/CampaignSystem.h"
#include "pve/OceanStarSystem.h"
#include "pve/PVESystem.h"
#include "pve/PveSetup.h"
#include "pvp/PVPSystem.h"
#include "pvp/hall_of_fame/BookSystem.h"
#include "pvp/PvpSetup.h"
#include "shop/ShopSetup.h"
#include "shop/packs/CardPackageSystem.h"
#include "shop/recharge/BlessSystem.h"
#include "shop/stores/GiftSystem.h"
#include "shop/stores/ShopSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "foundation/Timer.h"
#include "foundation/TimerManager.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/tips/MessageLoadingSystem.h"

namespace GameCenter_test {

using apptest::AppTest;

// Kept apart from kLogicLines because a reset is checked against the logic lines alone, while
// start-up must print these first and the logic lines after them.
const std::vector<std::string> kManagerLines = {
    "Networker.Initialize() ok!", "TimerManager.Initialize() ok!",    "UIManager.Initialize() ok!",
    "EffectManager.Create() ok!", "GameCaseManager.Initialize() ok!", "SkeletonUnitManager.Initialize() ok!"};

// Matched as exact text and in this order, so the mix of "Initialize" and "Initialization"
// matters, and so does the MainFunctionSystem line standing twice in a row: the console must show
// it twice.
const std::vector<std::string> kLogicLines = {"UnitCacheRoot.Initialize() ok!",
                                              "loadingSystem.Initialization() ok!",
                                              "gameMainSystem.Initialize() ok!",
                                              "headSystem.Initialize() ok!",
                                              "reconnectSystem.Initialize() ok!",
                                              "Networker.AddThreadHandleFunc(heartSystem.Update) ok!",
                                              "shopSystem.Initialization() ok!",
                                              "MainFunctionSystem.Initialization() ok!",
                                              "MainFunctionSystem.Initialization() ok!",
                                              "taskSystem.Initialization() ok!",
                                              "battleSystem.Initialization() ok!",
                                              "pveSystem.Initialization() ok!",
                                              "campaignSystem.Initialization() ok!",
                                              "battleVideoSystem.Initialization() ok!",
                                              "pvpSystem.Initialization() ok!",
                                              "socialSystem.Initialization() ok!",
                                              "treasurePVPSystem.Initialization() ok!",
                                              "oceanStarSystem.Initialization() ok!",
                                              "magicBoxSystem.Initialization() ok!",
                                              "weekPVPSystem.Initialization() ok!",
                                              "rankListSystem.Initialization() ok!",
                                              "buffSystem.Initialization() ok!",
                                              "giftSystem.Initialization() ok!",
                                              "signSystem.Initialization() ok!",
                                              "lampMessagelSystem.Initialization() ok!",
                                              "sdkSytem.Initialization() ok!",
                                              "bookSystem.Initialization() ok!",
                                              "setSystem.Initialization() ok!",
                                              "blessSystem.Initialization() ok!",
                                              "uiManagerSystem.Initialize() ok!",
                                              "messageLoadingSystem.Initialize() ok!",
                                              "cardSystem.Initialize() ok!",
                                              "HolySystem.Initialize() ok!",
                                              "labourUnionSystem.Initialize() ok!"};

// The console's plain lines that are one of `wanted`, in order.
std::vector<std::string> LinesAmong(const engine::test::ConsoleCapture& console,
                                    const std::vector<std::string>& wanted) {
    // Repeats are kept and unrelated lines dropped: with A and B wanted, a console of A, x, B, A
    // gives A, B, A. A wanted line that is missing, doubled or out of place therefore breaks the
    // comparison, while other logging does not disturb it.
    std::vector<std::string> out;
    for (const auto& e : console.Entries()) {
        if (std::find(wanted.begin(), wanted.end(), e.text) != wanted.end()) out.push_back(e.text);
    }
    return out;
}

// Null when the field holds a real system. Tests dereference the result for fields still on stubs,
// and compare it with nullptr to prove that a layer's own system took the stub's place.
StubSystem* Stub(const std::unique_ptr<LogicSystem>& field) { return GameCenter::System<StubSystem>(field); }

// The shop and PvP layers register their systems as the client does at start-up.
class GameCenterTest : public AppTest {
protected:
    // The factories go in here but Initialize is left to each test, so a test can still register
    // one of its own, as the cardSystem tests do, before the hub builds anything.
    void SetUp() override {
        AppTest::SetUp();
        InstallShop();
        InstallPvp();
        InstallPve();
    }
};

TEST_F(GameCenterTest, InitializeSetsEveryFieldLogsInOrderAndEntersLogin) {
    GameCenter::Initialize();
    const auto fields = GameCenter::FieldsSet();
    // The 35 are the 25 later-layer fields, the battle system and the nine systems with their own
    // types, from reconnect to message loading. A field added to the hub changes this number.
    EXPECT_EQ(fields.size(), 36u);  // the link and the 35 systems
    for (const auto& [name, set] : fields) EXPECT_TRUE(set) << name;
    EXPECT_EQ(GameCaseManager::Instance().CurrentId(), GameStateId::Login);

    // Joining the two lists before comparing also proves that no logic line is printed before the
    // last manager line.
    std::vector<std::string> all = kManagerLines;
    all.insert(all.end(), kLogicLines.begin(), kLogicLines.end());
    EXPECT_EQ(LinesAmong(*console, all), all);
    // Stubs stand in for every later layer; the mail system has no initialisation step.
    EXPECT_EQ(Stub(GameCenter::emailSystem)->initializations, 0);
    // The first and the last of the later-layer fields, each initialised exactly once.
    EXPECT_EQ(Stub(GameCenter::cardSystem)->initializations, 1);
    EXPECT_EQ(Stub(GameCenter::popupTipsSystem)->initializations, 1);
}

TEST_F(GameCenterTest, RegisteredFactoryMakesTheOwnersSystem) {
    // A type of its own, so that the cast in System can tell it from a stub; the marker shows that
    // the object found is the one the factory made.
    struct CardSystem : LogicSystem {
        int marker = 42;
    };
    EXPECT_TRUE(GameCenter::RegisterSystemFactory("cardSystem", [] { return std::make_unique<CardSystem>(); }));
    // loginSystem is a real field of the hub, but not one of the later-layer fields, so its name
    // is refused just as an unknown one would be.
    EXPECT_FALSE(GameCenter::RegisterSystemFactory("loginSystem", [] { return std::make_unique<CardSystem>(); }));
    GameCenter::Initialize();
    ASSERT_NE(GameCenter::System<CardSystem>(GameCenter::cardSystem), nullptr);
    EXPECT_EQ(GameCenter::System<CardSystem>(GameCenter::cardSystem)->marker, 42);
    // The field is set, but with another type, so the typed lookup gives null instead of a wrongly
    // cast pointer.
    EXPECT_EQ(GameCenter::System<CardSystem>(GameCenter::shopSystem), nullptr);
}

// The comparison covers the entire log of one frame, so a system that starts ticking, stops
// ticking or changes place fails it.
TEST_F(GameCenterTest, OneFrameTicksInTheFixedOrderAndSkipsTheIdleSystems) {
    GameCenter::Initialize();
    // Start-up writes to the same log; without this its entries would come before the frame's.
    CallLog::Clear();
    GameCenter::Update(1.0f / 30);
    // The names left out count as much as those listed: gameMainSystem, giftSystem, setSystem,
    // blessSystem, lampMessagelSystem and sdkSytem must add no entry. EffectManager adds three,
    // one for each of its stages.
    const std::vector<std::string> expected = {"SkeletonModelMgr.Update",   "UIManager.Update",
                                               "GameCaseManager.Update",    "EffectManager.Update",
                                               "EffectManager.HandleCache", "EffectManager.HandleDelete",
                                               "reconnectSystem.Update",    "loginSystem.Update",
                                               "loadingSystem.Update",      "cardSystem.Update",
                                               "emailSystem.Update",        "headSystem.Update",
                                               "shopSystem.Update",         "cardPackageSystem.Update",
                                               "integralSystem.Update",     "taskSystem.Update",
                                               "battleSystem.Update",       "pveSystem.Update",
                                               "campaignSystem.Update",     "battleVideoSystem.Update",
                                               "pvpSystem.Update",          "socialSystem.Update",
                                               "treasurePVPSystem.Update",  "oceanStarSystem.Update",
                                               "magicBoxSystem.Update",     "weekPVPSystem.Update",
                                               "rankListSystem.Update",     "buffSystem.Update",
                                               "signSystem.Update",         "bookSystem.Update",
                                               "uiManagerSystem.Update",    "messageLoadingSystem.Update",
                                               "labourUnionSystem.Update",  "popupTipsSystem.Update",
                                               "AudioPlayer.Update"};
    EXPECT_EQ(CallLog::Entries(), expected);
    // These two are still stubs, so their own counters confirm that they were not ticked,
    // independently of what is logged.
    for (const auto* field :
         {&GameCenter::lampMessagelSystem, &GameCenter::sdkSytem}) {
        EXPECT_EQ(Stub(*field)->updates, 0) << Stub(*field)->name;
    }
    // The shop layer's real systems: the pack and shop systems are ticked above, gift and bless are not.
    EXPECT_NE(GameCenter::System<CardPackageSystem>(GameCenter::cardPackageSystem), nullptr);
    EXPECT_NE(GameCenter::System<ShopSystem>(GameCenter::shopSystem), nullptr);
    EXPECT_NE(GameCenter::System<GiftSystem>(GameCenter::giftSystem), nullptr);
    EXPECT_NE(GameCenter::System<BlessSystem>(GameCenter::blessSystem), nullptr);
    EXPECT_EQ(Stub(GameCenter::cardSystem)->updates, 1);
    EXPECT_EQ(Stub(GameCenter::popupTipsSystem)->updates, 1);
    // The PvP layer's real system, ticked with the frame time: its countdowns run down.
    PVPSystem* pvp = GameCenter::System<PVPSystem>(GameCenter::pvpSystem);
    // An assertion rather than an expectation, because the pointer is dereferenced below.
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(Stub(GameCenter::pvpSystem), nullptr);
    // Set after the first Update, so that only the next frame counts: 1.0 less 0.25 leaves 0.75. A
    // tick without the frame time would leave a different value.
    pvp->RankOpenTime = 1.0f;
    GameCenter::Update(0.25f);
    EXPECT_FLOAT_EQ(pvp->RankOpenTime, 0.75f);
    // The hall of fame in place of its stub, its points-match countdown ticked with the frame time.
    BookSystem* books = GameCenter::System<BookSystem>(GameCenter::bookSystem);
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(Stub(GameCenter::bookSystem), nullptr);
    // Set just before its own frame for the same reason; the two earlier updates must not eat into
    // it.
    books->jifenOpenTime = 1.0f;
    GameCenter::Update(0.25f);
    EXPECT_FLOAT_EQ(books->jifenOpenTime, 0.75f);
    // The PvE layer's real systems in place of their stubs.
    EXPECT_NE(GameCenter::System<CampaignSystem>(GameCenter::campaignSystem), nullptr);
    EXPECT_NE(GameCenter::System<PVESystem>(GameCenter::pveSystem), nullptr);
    EXPECT_NE(GameCenter::System<OceanStarSystem>(GameCenter::oceanStarSystem), nullptr);
    EXPECT_EQ(Stub(GameCenter::pveSystem), nullptr);
}

// Messages go first, so a handler that runs in this step has finished before any timer fires.
TEST_F(GameCenterTest, FixedStepDispatchesMessagesBeforeTickingTimers) {
    GameCenter::Initialize();
    // The 0.01 timer is already due within one step of 0.02, yet the expected log holds a single
    // tick: one fixed step fires it once and does not catch up.
    auto timer = TimerManager::Instance().NewTimer(0.01f, 0, true);
    // The handler writes to the same log as the hub, which makes the order of the timer and the
    // network step comparable.
    timer->mTickHandler = Callback<>([] { CallLog::Add("timer tick"); });
    timer->Start();
    CallLog::Clear();
    GameCenter::FixedUpdate(0.02f);
    EXPECT_EQ(CallLog::Entries(),
              (std::vector<std::string>{"Networker.FixedUpdate", "TimerManager.FixedUpdate", "timer tick"}));
}

TEST_F(GameCenterTest, ResetKeepsTheObjectsAndRunsItsStepsInOrder) {
    GameCenter::Initialize();
    // Raw addresses taken before the reset. Other code may hold on to these systems across a
    // logout, so the reset must reuse the objects and not build new ones.
    const void* before[] = {GameCenter::cardSystem.get(), GameCenter::loadingSystem.get(),
                            GameCenter::heartSystem.get(), GameCenter::uiManagerSystem.get(),
                            GameCenter::battleSystem.get()};
    // The second round shows that a reset leaves the hub fit for another one, and that nothing
    // piles up from round to round.
    for (int round = 0; round < 2; ++round) {
        // Both records are emptied in each round, so the counts and lists below describe one
        // reset.
        CallLog::Clear();
        console->Clear();
        GameCenter::ResetSystem();
        const void* after[] = {GameCenter::cardSystem.get(), GameCenter::loadingSystem.get(),
                               GameCenter::heartSystem.get(), GameCenter::uiManagerSystem.get(),
                               GameCenter::battleSystem.get()};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(before[i], after[i]) << i;
        const auto& log = CallLog::Entries();
        // Collects the entries before UIManager.CloseAll, which marks the end of the first
        // un-initialising stage. If that entry were missing, the whole log would be collected and
        // the comparison would fail.
        std::vector<std::string> uninit;
        for (const auto& e : log) {
            if (e == "UIManager.CloseAll") break;
            uninit.push_back(e);
        }
        // This order is neither the construction order nor the tick order: the heartbeat stops
        // first, and headSystem comes late. Systems not named here must not be un-initialised
        // before the windows close.
        EXPECT_EQ(uninit,
                  (std::vector<std::string>{"heartSystem.Uninitialize",           "shopSystem.UnInitialization",
                                            "cardSystem.UnInitialization",        "cardPackageSystem.UnInitialization",
                                            "integralSystem.UnInitialization",    "taskSystem.UnInitialization",
                                            "battleSystem.UnInitialization",      "pveSystem.UnInitialization",
                                            "campaignSystem.UnInitialization",    "battleVideoSystem.UnInitialization",
                                            "rankListSystem.UnInitialization",    "buffSystem.UnInitialization",
                                            "giftSystem.UnInitialization",        "pvpSystem.UnInitialization",
                                            "treasurePVPSystem.UnInitialization", "bookSystem.UnInitialization",
                                            "headSystem.UnInitialization",        "magicBoxSystem.UnInitialization",
                                            "blessSystem.UnInitialization",       "popupTipsSystem.UnInitialization"}));
        // Guards the subtractions below: the size is unsigned, so a log of fewer than three
        // entries would wrap to a huge index.
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log[log.size() - 3], "headSystem.InitHeadList");
        // labourUnionSystem and loadingSystem are un-initialised at the very end of the reset,
        // after the windows have closed, which is why the list above lacks them.
        EXPECT_EQ(log[log.size() - 2], "labourUnionSystem.UnInitialization");
        EXPECT_EQ(log[log.size() - 1], "loadingSystem.UnInitialization");
        // The heartbeat is handed to the network thread again exactly once per reset; a second
        // handler would run it twice as often.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Networker.AddThreadHandleFunc"), 1);
        // Every logic system is initialised again, in the same order as at start-up.
        EXPECT_EQ(LinesAmong(*console, kLogicLines), kLogicLines);
        EXPECT_EQ(GameCenter::loadingSystem->loadingForm, nullptr);
    }
    // Not un-initialised by the reset, only initialised again.
    EXPECT_EQ(Stub(GameCenter::emailSystem)->uninitializations, 0);
    EXPECT_EQ(Stub(GameCenter::socialSystem)->uninitializations, 0);
    // One initialisation at start-up and one in each of the two resets make three.
    EXPECT_EQ(Stub(GameCenter::socialSystem)->initializations, 3);
    // One for each reset; start-up adds none.
    EXPECT_EQ(Stub(GameCenter::labourUnionSystem)->uninitializations, 2);
}

// The two names differ only in their first letter and are separate log entries. Each must appear
// once, and closing a link that is already closed must report neither an error nor an exception.
TEST_F(GameCenterTest, UninitializeClosesTheLinkTwiceWithoutAnError) {
    GameCenter::Initialize();
    CallLog::Clear();
    console->Clear();
    GameCenter::Uninitialize();
    const auto& log = CallLog::Entries();
    EXPECT_EQ(std::count(log.begin(), log.end(), "networker.Uninitialize"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Networker.Uninitialize"), 1);
    EXPECT_EQ(console->Count(engine::LogKind::Error), 0);
    EXPECT_EQ(console->Count(engine::LogKind::Exception), 0);
    // Shows that the teardown got as far as the skeleton manager and was not cut short by the
    // second close.
    EXPECT_TRUE(console->Contains("SkeletonUnitManager.Uninitialize() ok!"));
}

// A script made after the hub's, as the lobby is: its quit hook still finds the link open.
struct QuitHookWitness : engine::Script {
    // -1 means that the hook never ran, which keeps that case apart from 0, a hook that found the
    // link open. It is static so the test can read it without holding the component.
    static inline int linkClosesSeenAtQuit = -1;
    void OnAppQuit() override {
        const auto& log = CallLog::Entries();
        linkClosesSeenAtQuit = static_cast<int>(std::count(log.begin(), log.end(), "Networker.Uninitialize"));
    }
};

TEST_F(GameCenterTest, TheHubStopsOnlyAfterEveryQuitHookRan) {
    // Adding the script also initialises the hub, so it must come before the witness to be earlier
    // in the order of quit hooks.
    Root::MainEntityRoot()->AddComponent<GameCenterScript>();
    QuitHookWitness::linkClosesSeenAtQuit = -1;
    // Beside the hub's script, so it survives the scene loads of the start-up, and after it in the order.
    Root::MainEntityRoot()->AddComponent<QuitHookWitness>();
    Frames(1);
    // Leaves only the entries written while quitting, so both counts below start from nothing.
    CallLog::Clear();
    Rt().Quit();
    Frames(1);
    EXPECT_EQ(QuitHookWitness::linkClosesSeenAtQuit, 0);
    const auto& log = CallLog::Entries();
    // The close did happen, once, after the hooks: the hub's own quit hook merely adds a listener
    // to the quitting signal.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Networker.Uninitialize"), 1);
    EXPECT_FALSE(GameCenter::IsRunning());
}

TEST_F(GameCenterTest, SkeletonFlagFollowsTheScriptEveryFrame) {
    // On the persistent root, as the launcher puts it: the title load replaces the scene.
    Root::MainEntityRoot()->AddComponent<GameCenterScript>();
    ASSERT_TRUE(GameCenter::IsRunning());  // the creation ran Initialize inside AddComponent
    for (int i = 0; i < 3; ++i) {
        // Raised again before each frame. The script's isSkeleton is false, so the flag must fall
        // every time; a copy made only at creation would fail in the first round.
        GameCenter::IsSkeletonAnimation = true;  // as another component might during a frame
        Frames(1);
        EXPECT_FALSE(GameCenter::IsSkeletonAnimation) << i;
    }
}

TEST_F(GameCenterTest, AThrowingSystemEndsOnlyThatFramesTick) {
    // Fails on its first tick only, so the second frame can show that the system is still called
    // after throwing.
    struct Throwing : LogicSystem {
        int calls = 0;
        void Update() override {
            if (++calls == 1) throw std::runtime_error("card tick failed");
        }
        // Emptied so that this overload neither counts nor throws, and calls rises by one per
        // frame.
        void Update(float) override {}
    };
    // Must come before the script is added, because adding it builds the systems at once.
    GameCenter::RegisterSystemFactory("cardSystem", [] { return std::make_unique<Throwing>(); });
    Root::MainEntityRoot()->AddComponent<GameCenterScript>();
    // The checks below read the counters and the console, not the call log.
    CallLog::Enable(false);
    Frames(1);
    EXPECT_EQ(GameCenter::System<Throwing>(GameCenter::cardSystem)->calls, 1);
    // cardSystem is ticked just before emailSystem, so the exception ends the frame before the
    // mail stub is reached.
    EXPECT_EQ(Stub(GameCenter::emailSystem)->updates, 0);  // after the failing step
    // The exception ends up in the console and does not escape from Frames.
    EXPECT_TRUE(console->Contains("card tick failed"));
    Frames(1);
    EXPECT_EQ(GameCenter::System<Throwing>(GameCenter::cardSystem)->calls, 2);
    // Two frames but one tick: the first was cut short, the second ran through to popupTipsSystem,
    // the last system in the order.
    EXPECT_EQ(Stub(GameCenter::emailSystem)->updates, 1);
    EXPECT_EQ(Stub(GameCenter::popupTipsSystem)->updates, 1);
}

}  // namespace GameCenter_test
