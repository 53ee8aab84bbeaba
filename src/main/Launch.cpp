#include "main/Launch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/AppSetup.h"
#include "app/AppStatics.h"
#include "app/core/CallLog.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/Launcher.h"
#include "app/core/StoredPrefs.h"
#include "app/lobby/GameMain.h"
#include "app/login/Title.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "assets/AssetsSetup.h"
#include "assets/loading/AssetLoadFailures.h"
#include "assets/loading/AssetManager.h"
#include "battle/HandCard.h"
#include "battle/LegalChooser.h"
#include "battle/RandomFactory.h"
#include "battle/playBattleData.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleSystem.h"
#include "battlesession/BattleStateClient.h"
#include "cards/CardsSetup.h"
#include "config/dCard.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/console/Console.h"
#include "engine/console/ConsoleHub.h"
#include "engine/device/DeviceProfile.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/objects/Transform.h"
#include "engine/objects/Scenes.h"
#include "engine/platform/ScriptedPlatformHost.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StopSignal.h"
#include "engine/runtime/Time.h"
#include "engine/templates/SceneFiles.h"
#include "engine/ui/Selectable.h"
#include "foundation/FLogger.h"
#include "main/BattleFinger.h"
#include "main/BattleOpeningTrace.h"
#include "main/BattleRoundTrace.h"
#include "main/ControlChannel.h"
#include "main/HandPicks.h"
#include "main/HookSlots.h"
#include "main/ScriptWalk.h"
#include "main/Trace.h"
#include "main/WalkFinger.h"
#include "main/UpdateWatch.h"
#include "main/Walks.h"
#include "net/LinkWait.h"
#include "net/Networker.h"
#include "net/ReconnectSystem.h"
#include "net/SocketClient.h"
#include "protocol/Protocol.h"
#include "protocol/fight/FightType.h"
#include "pvp/PVPSystem.h"
#include "rewards/RewardsSetup.h"
#include "tutorial/TutorialSetup.h"
#include "sdk/SdkSetup.h"
#include "shop/ShopSetup.h"
#include "guild/GuildSetup.h"
#include "pve/PveSetup.h"
#include "pvp/PvpSetup.h"
#include "social/SocialSetup.h"
#include "ui/UiSetup.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/UIManager.h"
#include "updater/UpdaterSetup.h"
#include "updater/download/UpdaterPause.h"
#include "updater/screens/UIUpdateForm.h"

#ifndef CARDCLIENT_DEFAULT_DATA
#define CARDCLIENT_DEFAULT_DATA "data"
#endif
#ifndef CARDCLIENT_VERSION
#define CARDCLIENT_VERSION "0.0.0"
#endif

namespace cardclient {

namespace {

// How the run ended.
enum class Outcome { Running, Milestone, DataFailed, StartUpFailed, UpdatePrompt };
Outcome g_outcome = Outcome::Running;
// The run's trace while RunClient runs; read by the log receiver on any thread.
std::atomic<Trace*> g_trace{nullptr};
// The first exception a start-up step raised (the frame loop catches and logs it); main thread only.
std::string g_startUpFailure;
// The last error line of the game's log, for the reason a run that stopped short gives; any thread.
std::mutex g_lastErrorMutex;
std::string g_lastError;
// The run has tapped the start graphic and waits for the game server's replies, which come in real time.
bool g_waitingForServer = false;
// Set when the lobby has told the server that it finished loading.
bool g_loadMainFinishSent = false;
// The --walk taken from the started lobby (none without one); main thread only.
std::string g_walkName;
std::unique_ptr<Walk> g_walk;
bool g_walkStarted = false;
// The run stopped at its frame cap; main thread only.
bool g_frameCapped = false;

void TraceLine(const std::string& text) {
    if (Trace* trace = g_trace.load()) trace->Line(text);
}

std::string LastError() {
    std::lock_guard lock(g_lastErrorMutex);
    return g_lastError;
}

// A side of the battle board waits on the wall clock for its strike clash effect (a tenth of a second).
bool ClashEffectDue() {
    const BattleUI_Sys* screen = BattleUI_Sys::Current();
    if (screen == nullptr) return false;
    const HAND_UI* sides[] = {screen->P1Arm.TryGet(), screen->P2Arm.TryGet()};
    return std::any_of(std::begin(sides), std::end(sides), [](const HAND_UI* side) { return side != nullptr && side->isShowEffect; });
}

// The link has written every queued request to its socket (a run that stops at a request must not drop it).
bool SendQueueFlushed() {
    if (GameCenter::networker == nullptr) return true;
    const std::shared_ptr<SocketClient> client = GameCenter::networker->Client();
    return client == nullptr || client->SendQueueCount() == 0;
}

// The link waits within a bound: for an answer within its time-out, or in a reconnect of a lost link that
// has not given up (its wait, connects and re-logins are bounded).
bool LinkWaiting() {
    return LinkWait::Pending() || (GameCenter::reconnectSystem != nullptr && GameCenter::reconnectSystem->UnderWay());
}

std::string StateName() {
    if (!GameCaseManager::HasInstance()) return "None";
    return ToString(GameCaseManager::Instance().CurrentId());
}

// The stages of a headless run, in order, as the exit line names them.
enum class RunStage { StartUp, Title, SignIn, World, Lobby, Battle };

// Each stage's name in the exit line, and what a run stopped short at it was waiting for when the link tells
// nothing more. One row per stage, in RunStage's order.
struct RunStageText {
    const char* name;
    const char* wait;
};
constexpr RunStageText kRunStageTexts[] = {
    {"start-up", "the title screen did not come up"},
    {"title", "the start graphic did not become a tap target"},
    {"sign-in", "the sign-in did not reach the world state"},
    {"world", "the lobby did not start and tell the server"},
    {"lobby", "no battle reached its first deployment"},
    {"battle", "the battle did not go on to its next milestone"},
};
static_assert(std::size(kRunStageTexts) == static_cast<std::size_t>(RunStage::Battle) + 1, "one row per stage");

const RunStageText& StageText(RunStage stage) { return kRunStageTexts[static_cast<std::size_t>(stage)]; }

RunStage g_stage = RunStage::StartUp;

// Whether the run has reached a milestone as --until names them, for the control channel's waits.
bool MilestoneReached(std::string_view milestone) {
    if (milestone == "title") return LoginState::titleReady && engine::Scenes::Active() == "Title";
    if (milestone == "world") {
        return GameCaseManager::HasInstance() && GameCaseManager::Instance().CurrentId() == GameStateId::World &&
               engine::Scenes::Active() == WorldState::WORLD_SCENE_NAME;
    }
    if (milestone == "lobby") {
        const GameMain* lobby = GameMain::Instance.TryGet();
        return lobby != nullptr && lobby->IsStarted() && g_loadMainFinishSent;
    }
    const BattleUI_Sys* screen = BattleUI_Sys::Current();
    const BattleSystem* session = BattleSessionSystem::Current();
    if (screen == nullptr || session == nullptr || !session->State) return false;
    if (milestone == "battle") return session->State->RoundNumber >= 1;
    if (milestone == "battle-end") {
        const engine::SceneObject* victory = screen->VictoryScreen.TryGet();
        const engine::SceneObject* defeat = screen->DefeatScreen.TryGet();
        return (victory != nullptr && victory->ActiveInHierarchy()) || (defeat != nullptr && defeat->ActiveInHierarchy());
    }
    return false;
}

// Watches the milestones once a frame and notes when the open forms change; kept across scene loads.
class RunWatch : public engine::Script {
public:
    bool untilTitle = false;
    bool untilWorld = false;
    bool untilLobby = false;
    bool untilBattle = false;
    bool untilBattleEnd = false;
    // The link's login-answer time-out to set once the link exists; 0 keeps its default.
    double linkTimeoutSeconds = 0;
    // The headless player (--autoplay): its chooser's generator, seeded once for the whole run.
    std::optional<RandomFactory> autoplay;

    void OnFrame(float) override {
        if (!linkSet_ && GameCenter::networker != nullptr) {
            linkSet_ = true;
            if (linkTimeoutSeconds > 0) {
                LinkSettings settings = GameCenter::networker->Settings();
                settings.loginAnswerTimeoutSeconds = linkTimeoutSeconds;
                GameCenter::networker->SetLinkSettings(settings);
            }
        }
        if (LoginState::titleReady && engine::Scenes::Active() == "Title") Reach(RunStage::Title);
        if (UIManager::HasInstance()) {
            const std::int32_t forms = UIManager::Instance().Count();
            if (forms != forms_) {
                TraceLine("forms open: " + std::to_string(forms));
                forms_ = forms;
            }
        }
        if (g_outcome != Outcome::Running) return;
        if (Launcher::loadResult == Launcher::LoadResult::Failed) {
            g_outcome = Outcome::DataFailed;
            engine::App::Quit();
            return;
        }
        if (g_stage == RunStage::StartUp && !g_startUpFailure.empty()) {
            g_outcome = Outcome::StartUpFailed;
            engine::App::Quit();
            return;
        }
        if (untilTitle && LoginState::titleReady && engine::Scenes::Active() == "Title" &&
            Launcher::loadResult == Launcher::LoadResult::Loaded) {
            TraceLine("milestone: state " + StateName() + ", scene Title active, UI input on");
            g_outcome = Outcome::Milestone;
            engine::App::Quit();
        }
        // Headless there is no player: unless the run stops at the title, it taps the start graphic once,
        // as soon as the title makes it a tap target, so the sign-in goes on to the --server.
        if (!untilTitle && !tapped_) {
            Title* title = Title::Instance.TryGet();
            engine::SkeletonUi* start = title ? title->Loading_EN.TryGet() : nullptr;
            if (start && title->isPlaySkeletonEN && start->raycastTarget && start->IsActiveAndEnabled()) {
                tapped_ = true;
                g_waitingForServer = true;
                Reach(RunStage::SignIn);
                TraceLine("tap: the start graphic");
                title->DoLogin();
            }
        }
        const bool inWorld = GameCaseManager::HasInstance() &&
                             GameCaseManager::Instance().CurrentId() == GameStateId::World &&
                             engine::Scenes::Active() == WorldState::WORLD_SCENE_NAME;
        if (inWorld) Reach(RunStage::World);
        // Headless nobody answers the cannot-connect box: a sign-in on the way to a milestone whose link gave
        // up ends the run. The link has said why in its own line; the exit line repeats it. Without a
        // milestone the run stays with the box, as the game does.
        // So does a server the title cannot use (its name does not resolve): the title would ask again and
        // again.
        const LinkWait::State link = LinkWait::Current().state;
        const bool gaveUp = (g_stage == RunStage::SignIn && link == LinkWait::State::TimedOut) ||
                            ((g_stage == RunStage::Title || g_stage == RunStage::SignIn) && link == LinkWait::State::Failed);
        if ((untilWorld || untilLobby || untilBattle || untilBattleEnd) && gaveUp) {
            engine::App::Quit();
            return;
        }
        if (untilWorld && inWorld) {
            TraceLine("milestone: state World, scene GameMain loaded");
            g_outcome = Outcome::Milestone;
            engine::App::Quit();
        }
        GameMain* lobby = GameMain::Instance.TryGet();
        if (lobby && lobby->IsStarted()) Reach(RunStage::Lobby);
        if (untilLobby && lobby && lobby->IsStarted() && g_loadMainFinishSent && SendQueueFlushed()) {
            if (g_walk) {
                WalkOn();
            } else {
                TraceLine("milestone: lobby started, ReqLoadMainFinishMessage sent");
                g_outcome = Outcome::Milestone;
                engine::App::Quit();
            }
        } else if (untilLobby && g_walk && g_walkStarted && SendQueueFlushed()) {
            // A walk that took the player out of the lobby (a replay on the battle screen) goes on there.
            WalkOn();
        }
        if (autoplay && !matchAsked_ && lobby && lobby->IsStarted() && g_loadMainFinishSent) AskForMatch();
        if (untilBattle) WatchBattle();
        if (untilBattleEnd || (handedOff_ && !untilBattle)) WatchBattleEnd();
    }

    // A control script hands the battle on screen to the headless player: seeded as --autoplay's, it plays
    // from the next deploy phase to the battle's end (and uploads the log there); the script asks for its
    // own matches, so the lobby's automatic one stays off.
    bool HandOff(std::int64_t seed, std::string& why) {
        if (handedOff_) {
            why = "the headless player already plays this battle";
            return false;
        }
        if (!autoplay) autoplay.emplace(seed);
        matchAsked_ = true;
        handedOff_ = true;
        // A battle before this one, handed on too, left its end behind.
        ended_ = false;
        uploaded_ = false;
        autoplayRound_ = -1;
        TraceLine("autoplay: the battle handed on with seed " + std::to_string(seed));
        return true;
    }
    bool HandedOff() const { return handedOff_; }

private:
    // The walk from the started lobby, a step a frame; the run stops once it ends and its last request
    // has gone out, or at once when it fails (the exit line says what it waited for).
    void WalkOn() {
        if (!g_walkStarted) {
            g_walkStarted = true;
            TraceLine("lobby started, ReqLoadMainFinishMessage sent; walk " + g_walkName + " begins");
        }
        if (!walkDone_) {
            const Walk::Step step = g_walk->OnFrame();
            if (step == Walk::Step::Failed) {
                engine::App::Quit();
                return;
            }
            walkDone_ = step == Walk::Step::Done;
        }
        if (walkDone_ && SendQueueFlushed()) {
            TraceLine("milestone: lobby started, walk " + g_walkName + " done");
            g_outcome = Outcome::Milestone;
            engine::App::Quit();
        }
    }

    // Headless there is no player: in the first round's deployment the run's finger drags the cheapest unit
    // card of the hand onto the first free cell of its own half, presses the strike button (and the confirm
    // control when the screen asks), and the run stops once that deployment has gone out. The finger is
    // input injected at the views' screen points (BattleFinger), so the event system hit-tests the hand
    // card, the cell's collider and the buttons as it does for a player.
    void WatchBattle() {
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        BattleSystem* session = BattleSessionSystem::Current();
        if (screen == nullptr || session == nullptr || !session->State) return;
        Reach(RunStage::Battle);
        opening_.OnFrame(*screen);
        const BattleState& state = *session->State;
        if (autoplay) {
            BattleSystem::WriteRoundDigests = true;
            if (!struck_ && AutoplayRound(*screen, *session)) struck_ = true;
        } else if (!struck_ && state.CurrentPhase == GamePhase::DeployPhase && state.RoundNumber >= 1) {
            struck_ = true;
            ChooseCheapestUnit(*screen, *session);
            if (hasCard_) finger_.DragToCell(guid_, cardId_, cellX_, cellY_, "tap: ");
            finger_.TapStrike("tap: round " + std::to_string(state.RoundNumber) + ": ");
            finger_.TapConfirmIfAsked("tap: ");
        }
        FingerOn(*screen, state);
        if (struck_ && finger_.Idle() && screen->isDeploye && SendQueueFlushed()) {
            TraceLine("milestone: battle entered, the first round's deployment sent");
            g_outcome = Outcome::Milestone;
            engine::App::Quit();
        }
    }

    // The finger's step this frame; what is left of its gestures goes once the deploy phase is over.
    void FingerOn(BattleUI_Sys& screen, const BattleState& state) {
        if (finger_.Idle()) return;
        if (state.CurrentPhase != GamePhase::DeployPhase) {
            finger_.Clear();
            return;
        }
        finger_.OnFrame(screen);
    }

    // The cheapest payable unit card of the hand (the lower GUID among equals) and the first free cell of
    // the own half; none when there is no such card or cell.
    void ChooseCheapestUnit(BattleUI_Sys& screen, BattleSystem& session) {
        hasCard_ = false;
        const playBattleData& own = session.LocalPlayerData();
        const std::shared_ptr<HandCard> cheapest = CheapestPayableUnit(screen, own);
        if (!cheapest) return;
        const std::int32_t firstColumn = session.LocalPlayerIndex * 3;
        for (std::int32_t x = firstColumn; x < firstColumn + 3; ++x) {
            for (std::int32_t y = 0; y < 3; ++y) {
                if (session.State->UnitAt(x, y) != nullptr || session.State->CellStates[x][y] != CellState::Normal) continue;
                hasCard_ = true;
                guid_ = cheapest->GUID;
                cardId_ = cheapest->Template->ID;
                cellX_ = x;
                cellY_ = y;
                return;
            }
        }
    }

    // Headless nobody touches the battle screen: each turn ends when the strike button's fuse explodes (its
    // explosion leaves the fuse at scale zero until its fade-out ends). One line per round that sent its
    // deployment and one once its clash is over; at the end the reason, the winner and the end screen,
    // which stops the run. The winner is the server's result: the run waits for it once the end screen
    // shows (a screen may come from the client's own decision first).
    void WatchBattleEnd() {
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        BattleSystem* session = BattleSessionSystem::Current();
        if (screen == nullptr || session == nullptr || !session->State) return;
        Reach(RunStage::Battle);
        opening_.OnFrame(*screen);
        const BattleStateClient& state = *session->State;
        if (!ended_) rounds_.OnFrame(state);
        if (autoplay) {
            BattleSystem::WriteRoundDigests = true;
            AutoplayRound(*screen, *session);
            FingerOn(*screen, state);
        }
        const engine::SkeletonUi* fuse = screen->Boom.TryGet();
        if (fuse != nullptr && fuse->GetTransform()->LocalScale().x == 0.0f) explodedRound_ = state.RoundNumber;
        if (screen->isDeploye && sentRound_ != state.RoundNumber) {
            sentRound_ = state.RoundNumber;
            const bool byFuse = explodedRound_ == state.RoundNumber;
            TraceLine("round " + std::to_string(state.RoundNumber) + ": the deployment sent" +
                      (byFuse ? " by the fuse's explosion" : ""));
        }
        const engine::SceneObject* victory = screen->VictoryScreen.TryGet();
        const engine::SceneObject* defeat = screen->DefeatScreen.TryGet();
        const bool won = victory != nullptr && victory->ActiveInHierarchy();
        const bool lost = defeat != nullptr && defeat->ActiveInHierarchy();
        if ((won || lost) && autoplay && !uploaded_) {
            // The upload box's OK: the whole log, with the last round's digest, goes to the server.
            uploaded_ = true;
            screen->SendLog();
            TraceLine("autoplay: the battle log uploaded (" + std::to_string(session->State->battleLog.strLog.size()) + " lines)");
        }
        const bool byServer = session->IsResultApplied();
        if ((won || lost) && !ended_ && (byServer || state.IsReplay)) {
            ended_ = true;
            const bool localWon = byServer ? screen->IsVictorious : won;
            rounds_.OnEnd(state, screen->EndReason, localWon ? session->LocalPlayerIndex : 1 - session->LocalPlayerIndex,
                          byServer);
        }
        if (ended_ && handedOff_ && !untilBattleEnd && SendQueueFlushed()) {
            // The handed-on battle is over: the next one is the script's again.
            handedOff_ = false;
            autoplay.reset();
        }
        if (ended_ && untilBattleEnd && SendQueueFlushed()) {
            TraceLine(std::string("milestone: battle ended, the ") + (won ? "victory" : "defeat") + " screen shown");
            g_outcome = Outcome::Milestone;
            engine::App::Quit();
        }
    }

    // The lobby's ladder match, as its match button asks for it with the current deck: a server that pairs
    // two clients starts their fight from it.
    void AskForMatch() {
        PVPSystem* pvp = CurrentPvpSystem();
        if (pvp == nullptr || !Player::PlayerData) return;
        matchAsked_ = true;
        const auto& decks = Player::PlayerData->DeckList;
        const std::int32_t current = Player::CurrentDeckIndex;
        const std::int64_t deck = current >= 0 && current < static_cast<std::int32_t>(decks.size()) &&
                                          decks[static_cast<std::size_t>(current)]
                                      ? decks[static_cast<std::size_t>(current)]->GroupId
                                      : 0;
        pvp->MatchPvp(FightType::PvpPointsMatch, deck);
        TraceLine("autoplay: a ladder match asked for with deck " + std::to_string(deck));
    }

    // The headless player's deploy phase, once a round, a second into it and after the battle's loading
    // splash (the hand's views are dealt by then): the seeded legal pick played by the finger (a hand card
    // let go over the burn zone and over its cells, the strike button and its confirmation), each press in
    // the trace. True once the round's gestures are queued.
    bool AutoplayRound(BattleUI_Sys& screen, BattleSystem& session) {
        const BattleState& state = *session.State;
        if (state.IsReplay || state.CurrentPhase != GamePhase::DeployPhase || state.RoundNumber < 1) return false;
        if (autoplayRound_ == state.RoundNumber || screen.isDeploye || state.PhaseElapsed < 1.0f || !finger_.Idle()) return false;
        // A battle whose screen has no splash goes on after a few seconds.
        if (!opening_.SplashEnded() && (opening_.SplashShown() || state.PhaseElapsed < 3.0f)) return false;
        autoplayRound_ = state.RoundNumber;
        const std::string round = "autoplay: round " + std::to_string(state.RoundNumber) + ": ";
        const LegalChoice choice =
            ChooseLegalUses(state, session.LocalPlayerData(), session.LocalPlayerIndex, *autoplay);
        if (choice.BurnedGuid) {
            std::shared_ptr<HandCard> burned;
            const std::int32_t id = session.LocalPlayerData().CardInHand.TryGetValue(*choice.BurnedGuid, burned) && burned
                                        ? burned->ID
                                        : 0;
            finger_.DragToBurnZone(*choice.BurnedGuid, id, round);
        }
        for (const CardUsePlan& use : choice.Uses) finger_.DragToCell(use.CardGuid, use.CardId, use.PosX, use.PosY, round);
        finger_.TapStrike(round);
        finger_.TapConfirmIfAsked(round);
        return true;
    }

    static void Reach(RunStage next) {
        if (next > g_stage) g_stage = next;
    }

    std::int32_t forms_ = 0;
    bool tapped_ = false;
    bool struck_ = false;
    bool hasCard_ = false;
    std::int32_t guid_ = 0;
    std::int32_t cardId_ = 0;
    std::int32_t cellX_ = 0;
    std::int32_t cellY_ = 0;
    BattleFinger finger_{[](const std::string& line) { TraceLine(line); }};
    std::int32_t sentRound_ = -1;
    std::int32_t explodedRound_ = -1;
    cardclient::BattleOpeningTrace opening_{[](const std::string& line) { TraceLine(line); }};
    BattleRoundTrace rounds_{[](const std::string& line) { TraceLine(line); }};
    bool ended_ = false;
    bool walkDone_ = false;
    bool linkSet_ = false;
    bool matchAsked_ = false;
    bool uploaded_ = false;
    bool handedOff_ = false;
    std::int32_t autoplayRound_ = -1;
};

// The run's watch, for the control channel's hand-off; set while the run is on.
RunWatch* g_runWatch = nullptr;

bool Autoplaying() { return g_runWatch != nullptr && g_runWatch->HandedOff(); }

bool HandBattleToAutoplay(std::int64_t seed, std::string& why) {
    if (g_runWatch == nullptr) {
        why = "the run has not started";
        return false;
    }
    return g_runWatch->HandOff(seed, why);
}

// "STAGE: WHAT" for a run that stopped short: the link's last wait once the sign-in began, else the
// stage's own, with the last error line of the game's log when there was one (a server name that does not
// resolve, say).
std::string StoppedAt(RunStage stage) {
    if (g_walk && g_walkStarted) return "walk " + g_walkName + ": " + g_walk->Waiting();
    std::string what;
    const LinkWait::State link = LinkWait::Current().state;
    if ((stage >= RunStage::SignIn || link == LinkWait::State::Failed) && link != LinkWait::State::None &&
        link != LinkWait::State::Answered) {
        what = LinkWait::Describe();
    }
    if (what.empty()) {
        what = StageText(stage).wait;
        if (const std::string error = LastError(); !error.empty()) what += " (last error: " + error + ")";
    }
    return std::string(StageText(stage).name) + ": " + what;
}

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

// The platform side of a phone, played by the SDK fake: the content folder's default script, its server
// list naming the --server address. Without the script every SDK request fails and is logged.
std::shared_ptr<engine::ScriptedPlatformHost> MakePlatformHost(const std::string& dataPath, const Options& options) {
    auto host = std::make_shared<engine::ScriptedPlatformHost>();
    host->SetVariable("serverHost", options.serverHost);
    host->SetVariable("serverPort", std::to_string(options.serverPort));
    const std::string script = dataPath + "/" + kSdkScript;
    std::error_code ec;
    if (std::filesystem::is_regular_file(script, ec)) {
        host->LoadScript(script);
    } else {
        std::cerr << "cardclient: no SDK script at " << script << "; the sign-in will not answer\n";
    }
    // The statistics marks the platform receives (the update's start, success and failure among them), in
    // the trace; the platform answers them with nothing, as the script does.
    host->On("com.cardclient.player.MainActivity", "LogMark", [](const engine::PlatformCall& call) {
        std::string line = "mark";
        if (call.args) {
            for (const engine::PlatformValue& arg : *call.args) {
                if (const std::string* text = std::get_if<std::string>(&arg); text && !text->empty()) line += " " + *text;
            }
        }
        TraceLine(line);
        return engine::PlatformValue{};
    });
    return host;
}

// Why the persistent folder cannot hold the player's settings and logs; empty when it can. Checked once
// before the start-up, which would otherwise fail on every preference read.
std::string PersistentFolderProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
        return "a file is in its place";
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) return "it cannot be created (" + ec.message() + ")";
    const std::filesystem::path store = folder / "prefs.sqlite";
    if (std::filesystem::is_directory(store, ec)) return "its preference store " + store.string() + " is a folder";
    const std::filesystem::path probe = folder / ".cardclient-write-check";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        out.flush();
        if (!out) return "it is not writable";
    }
    std::filesystem::remove(probe, ec);
    return {};
}

void PersistentDialogs() {
    // The dialogs load their templates through the asset layer, so it comes up first; the resources root
    // keeps a manager that is already there.
    if (!AssetManager::HasInstance()) AssetManager::Create();
    SetUpUiFramework();
    SetUpPersistentDialogs();
    // The link's and the app's questions go through the box.
    MessageBox::RegisterMessageBoxHook();
}

}  // namespace

int RunClient(const Options& options) {
    engine::RuntimeConfig config;
    config.dataPath = options.dataPath.empty() ? std::string(CARDCLIENT_DEFAULT_DATA) : options.dataPath;
    // The content folder holds the streaming assets (DIR/StreamingAssets) and the resources (DIR/Resources).
    config.streamingAssetsPath = config.dataPath + "/StreamingAssets";
    config.resourcesPath = config.dataPath + "/Resources";
    config.persistentDataPath = options.persistentPath.empty() ? DefaultPersistentPath() : options.persistentPath;
    config.temporaryCachePath = config.persistentDataPath + "/cache";
    config.platform = engine::RuntimePlatform::LinuxPlayer;
    config.version = CARDCLIENT_VERSION;
    config.clock = std::make_shared<engine::SystemClock>();
    config.device = engine::DeviceProfile::FromHost();
    config.device.reachability = options.reachability;
    // The application package the resource update copies its assets from.
    config.packagePath = options.packagePath.empty() ? config.dataPath + "/package.zip" : options.packagePath;
    config.initialScene = "Boot";
    config.platformHost = MakePlatformHost(config.dataPath, options);

    std::error_code ec;
    if (!std::filesystem::is_directory(config.dataPath, ec)) {
        std::cerr << "cardclient: start-up failed: the content folder " << config.dataPath << " does not exist\n";
        return kExitFailure;
    }
    if (const std::string problem = PersistentFolderProblem(config.persistentDataPath); !problem.empty()) {
        std::cerr << "cardclient: start-up failed: the persistent folder " << config.persistentDataPath
                  << " cannot be used: " << problem << "\n";
        return kExitFailure;
    }

    g_outcome = Outcome::Running;
    g_waitingForServer = false;
    g_loadMainFinishSent = false;
    g_walkName = options.walk;
    g_walk.reset();
    g_walkStarted = false;
    if (const WalkEntry* walk = FindWalk(options.walk); walk != nullptr && walk->make != nullptr) {
        g_walk = walk->make(&TraceLine);
    } else if (!options.walk.empty()) {
        ControlHost host;
        host.milestoneReached = &MilestoneReached;
        host.autoplay = &HandBattleToAutoplay;
        host.autoplaying = &Autoplaying;
        std::unique_ptr<Walk> before = walk != nullptr && walk->before != nullptr ? walk->before(&TraceLine) : nullptr;
        g_walk = MakeScriptWalk(WalkScriptPath(config.dataPath, options.walk), options.walk, &TraceLine, std::move(host), std::move(before));
    }
    g_stage = RunStage::StartUp;
    g_startUpFailure.clear();
    {
        std::lock_guard lock(g_lastErrorMutex);
        g_lastError.clear();
    }
    // Ctrl-C and TERM end the run at the end of a frame, in every mode, so the shutdown runs in order and
    // the trace reaches its file.
    const engine::StopSignalScope stopSignals;
    Trace trace(std::cout);
    trace.SetMinimumLevel(options.logLevel);
    trace.SetRunLinesOnly(options.runLinesOnly);
    g_trace.store(&trace);
    struct TraceGone {
        Trace& trace;
        ~TraceGone() {
            g_trace.store(nullptr);
            trace.Flush();
        }
    } traceGone{trace};

    // Made before the runtime, whose frame stages use it.
    UpdateWatch updateWatch(trace, ::isatty(STDOUT_FILENO) == 1, options.updaterAnswer);
    engine::Runtime runtime(config);
    engine::ConsoleHub& hub = runtime.ConsoleService();
    hub.SetMinimumLevel(options.logLevel);
    // The trace prints every console line itself, with the main thread's frame and game time, as the line
    // is logged: a line from another thread is written on that thread, marked with its name.
    hub.SetStderrEcho(false);
    const std::thread::id mainThread = std::this_thread::get_id();
    hub.OnMessageThreaded([mainThread](const std::string& text, const std::string&, engine::LogKind kind) {
        if (Trace* to = g_trace.load()) to->Console(text, kind);
        ControlChannel::Log(text);
        if (LogLevelRank(kind) < LogLevelRank(engine::LogKind::Error)) return;
        {
            std::lock_guard lock(g_lastErrorMutex);
            g_lastError = text;
        }
        // An exception out of a start-up step is caught by the frame loop, which goes on: the run ends
        // as failed instead (see RunWatch).
        if (kind == engine::LogKind::Exception && std::this_thread::get_id() == mainThread &&
            g_stage == RunStage::StartUp && g_startUpFailure.empty()) {
            g_startUpFailure = text;
        }
    });
    runtime.AddStageHook(engine::FrameStage::FrameStart, [] {
        if (Trace* to = g_trace.load()) to->SetFrame(engine::Time::FrameCount(), engine::Time::NowPrecise());
        Quorvan::Update::UpdaterPause::PublishGameTime(engine::Time::NowPrecise());
    });
    // No --until run goes on forever: past its frame cap it stops short, unless the link still waits within
    // its time-out (which is what tells why the server did not come) or reconnects. Counted here, so it holds
    // for both frame loops.
    // A control channel's waits carry their own time-outs, so its runs have a cap only when one is asked for.
    const std::int64_t frameCap = options.frames == 0 && options.seconds == 0 && (options.control.empty() || options.frameCap > 0)
                                      ? FrameCapOf(options)
                                      : 0;
    g_frameCapped = false;
    runtime.AddStageHook(engine::FrameStage::FrameStart, [frameCap, counted = std::int64_t{0}]() mutable {
        ++counted;
        if (frameCap > 0 && !g_frameCapped && counted > frameCap && g_outcome == Outcome::Running && !LinkWaiting()) {
            g_frameCapped = true;
            engine::App::Quit();
        }
    });
    // A fast run's frames outrun real time: the update's fixed pauses follow their game time instead.
    Quorvan::Update::UpdaterPause::UseGameTime(options.fast);
    // The update's screen: its questions answered before the UI reads the frame's input, its progress
    // line after the frame.
    runtime.AddStageHook(engine::FrameStage::FrameStart, [&updateWatch] {
        updateWatch.OnFrameStart();
        if (!updateWatch.UnansweredPrompt().empty() && g_outcome == Outcome::Running) g_outcome = Outcome::UpdatePrompt;
    });
    runtime.AddStageHook(engine::FrameStage::EndOfFrame, [&updateWatch] { updateWatch.OnFrameEnd(); });
    Quorvan::Update::UIUpdateForm::SetStepListener([&updateWatch] { updateWatch.OnStepBegin(); });
    FLogger::isWriteLog = true;

    engine::Console::Log("cardclient " + engine::App::Version() + " starting headless on " +
                         engine::ToString(engine::App::Platform()));
    engine::Console::Log("content folder: " + engine::App::DataPath());
    engine::Console::Log("persistent folder: " + engine::App::PersistentDataPath());
    // The store opens here once, so an unusable one stops the start-up with its reason instead of
    // failing every read after it.
    try {
        runtime.Preferences();
    } catch (const std::exception& e) {
        std::cerr << "cardclient: start-up failed: the persistent folder " << config.persistentDataPath
                  << " cannot be used: " << e.what() << "\n";
        return kExitFailure;
    }

    // The developers' scenes are compiled in but stay closed unless the player's store enables them.
    if (!options.scene.empty() && StoredPrefs::developerScenes().Get() != 1) {
        trace.Flush();
        std::cerr << "cardclient: the scene " << options.scene
                  << " is disabled: developer scenes open only while the preference developer.scenes is 1\n";
        return kExitFailure;
    }

    InstallClientLayers();
    // Every slot the earlier libraries call has its owner, or the client does not start.
    if (const std::string empty = FirstUnfilledSlot(); !empty.empty()) {
        ResetAppStatics();
        trace.Flush();
        std::cerr << "cardclient: start-up failed: no implementer of " << empty << " is installed\n";
        return kExitFailure;
    }
    RegisterAppScenes(&PersistentDialogs);
    GameCaseManager::OnStateChanged = [](GameStateId from, GameStateId to) {
        TraceLine(std::string("state change ") + ToString(from) + " -> " + ToString(to));
    };
    engine::Scenes::SceneLoaded()
        .AddListener([](const std::string& name, engine::LoadSceneMode) {
            TraceLine("state " + StateName() + ": scene " + name + " loaded");
        })
        .Release();

    // The forms the app core opens, by name; the count line covers every other form.
    CallLog::SetListener([](std::string_view entry) {
        constexpr std::string_view open = "UIManager.OpenAsync ";
        if (entry.substr(0, open.size()) == open) {
            TraceLine("form open " + std::string(entry.substr(open.size())));
        } else if (entry.rfind("MoviePlayerCenter.Play ", 0) == 0) {
            TraceLine("movie play request " + std::string(entry.substr(std::string_view("MoviePlayerCenter.Play ").size())));
        } else if (entry == "UpdateCenter.Add") {
            // The asset layer must be up (its "[UpdateRoot]" made) before the updater starts.
            const bool ready = engine::SceneObject::Find("[UpdateRoot]") != nullptr;
            TraceLine(std::string("updater starts, [UpdateRoot] ") + (ready ? "present" : "missing"));
        } else if (entry == "loadingSystem.Open") {
            TraceLine("form open UILoadingForm (shown)");
        } else if (entry == "Networker.SendMessage 102203") {
            g_loadMainFinishSent = true;
            TraceLine("sent ReqLoadMainFinishMessage");
        }
    });

    engine::SceneObject* watch = engine::SceneObject::Create("[RunWatch]");
    watch->KeepAcrossLoads();
    RunWatch* runWatch = watch->AddComponent<RunWatch>();
    runWatch->untilTitle = options.until == "title";
    runWatch->untilWorld = options.until == "world";
    runWatch->untilLobby = options.until == "lobby";
    runWatch->untilBattle = options.until == "battle";
    runWatch->untilBattleEnd = options.until == "battle-end";
    runWatch->linkTimeoutSeconds = options.linkTimeoutSeconds;
    if (options.autoplaySeed) runWatch->autoplay.emplace(*options.autoplaySeed);
    g_runWatch = runWatch;
    if (options.scene.empty()) {
        engine::Scenes::Load(kFirstScene);
    } else {
        // A developer scene ships as a scene file under the content folder; it finds the asset layer and
        // the dialogs up, as the first scene leaves them for the game.
        engine::SceneFiles::RegisterFolder(config.dataPath + "/Scenes");
        if (!engine::Scenes::IsRegistered(options.scene)) {
            ResetAppStatics();
            trace.Flush();
            std::cerr << "cardclient: start-up failed: no scene file " << config.dataPath << "/Scenes/" << options.scene
                      << ".scene.json\n";
            return kExitFailure;
        }
        PersistentDialogs();
        TraceLine("developer scene " + options.scene + " opens");
        engine::Scenes::Load(options.scene);
    }
    engine::App::SetTargetFrameRate(30);

    // The control channel, between frames once the frame's layout is done; its input ending ends the run.
    std::unique_ptr<ControlChannel> control;
    if (!options.control.empty()) {
        std::string error;
        std::unique_ptr<ControlSource> source = ControlSource::Open(options.control, error);
        if (!source) {
            ResetAppStatics();
            trace.Flush();
            std::cerr << "cardclient: " << error << "\n";
            return kExitUsage;
        }
        ControlHost host{&MilestoneReached, [&trace](const std::string& line) { trace.Plain(line); }, &TraceLine, &HandBattleToAutoplay, &Autoplaying};
        const ControlChannel::Mode mode = options.control == "stdin" ? ControlChannel::Mode::Interactive : ControlChannel::Mode::Script;
        control = std::make_unique<ControlChannel>(std::move(source), std::move(host), mode, options.record);
        runtime.AddStageHook(engine::FrameStage::EndOfFrame, [&control, &runtime] {
            if (!control) return;
            control->OnFrame();
            // The last command's requests go out before the run ends.
            if (control->Finished() && !runtime.QuitRequested() && (SendQueueFlushed() || !control->Failure().empty())) {
                engine::App::Quit();
            }
        });
    }

    std::int64_t frames = 0;
    if (options.fast) {
        const double dt = 1.0 / 30.0;
        while (runtime.IsRunning()) {
            if (engine::StopSignalScope::Received() != 0 && !runtime.QuitRequested()) {
                engine::Console::Log("stop signal received; quitting");
                runtime.Quit();
            }
            if (options.frames > 0 && frames >= options.frames) break;
            if (options.seconds > 0 && frames * dt >= options.seconds) break;
            runtime.Step(dt);
            ++frames;
            // Fast frames would outrun the loopback replies by thousands; while they are awaited each
            // frame gives the link a millisecond of real time.
            if (g_waitingForServer && g_outcome == Outcome::Running) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // The update's transfers run in real time on its own threads: while it runs the frames keep to
            // real time too, so its screen reads what a player would see, except while it sits in one of
            // its fixed pauses, which follow game time. So does the strike clash effect's wait: it comes (and
            // the tutorial holds the battle at it) before the units act.
            const bool transferring = updateWatch.Updating() && !Quorvan::Update::UpdaterPause::WaitingOnGameTime();
            if ((transferring || ClashEffectDue()) && g_outcome == Outcome::Running) {
                std::this_thread::sleep_for(std::chrono::duration<double>(dt));
            }
        }
        // A bounded run quits like an unbounded one: the quit hooks run in one last frame.
        if (runtime.IsRunning()) {
            runtime.Quit();
            runtime.Step(dt);
        }
    } else {
        frames = runtime.RunRealTime(options.frames, options.seconds);
    }

    // The listener refers to this run's watch.
    Quorvan::Update::UIUpdateForm::SetStepListener(nullptr);
    Quorvan::Update::UpdaterPause::UseGameTime(false);
    // Read before the statics go, the link's wait with them.
    const std::string stoppedAt = StoppedAt(g_stage);
    const bool walkStarted = g_walkStarted;
    // The loader named each missing asset as it failed; the run's output ends with the tally.
    if (const std::string missing = AssetLoadFailures::Summary(); !missing.empty()) {
        TraceLine("assets: " + missing + " missing from the content");
    }
    const std::string controlFailure = control ? control->Failure() : std::string();
    control.reset();
    g_walk.reset();
    g_runWatch = nullptr;
    // The hub's systems go before the foundation's statics they registered with.
    ResetAppStatics();
    // The trace is complete before the exit lines on standard error.
    trace.Flush();

    if (g_outcome == Outcome::DataFailed) {
        std::cerr << "cardclient: start-up failed: the game data did not load (see the error line above)\n";
        return kExitFailure;
    }
    if (g_outcome == Outcome::UpdatePrompt) {
        std::cerr << "cardclient: stopped at an update prompt the run does not answer: "
                  << updateWatch.UnansweredPrompt() << "\n";
        return kExitUsage;
    }
    if (g_outcome == Outcome::StartUpFailed) {
        std::cerr << "cardclient: start-up failed: " << g_startUpFailure << "\n";
        return kExitFailure;
    }
    if (const int signal = engine::StopSignalScope::Received(); signal != 0 && g_outcome != Outcome::Milestone) {
        std::cerr << "cardclient: stopped by " << SignalName(signal) << " after " << frames << " frames\n";
        return 128 + signal;
    }
    if (!controlFailure.empty()) {
        std::cerr << "cardclient: stopped after " << frames << " frames: " << controlFailure << "\n";
        return kExitUnreached;
    }
    if (!options.until.empty() && g_outcome != Outcome::Milestone) {
        // A walk that failed had the lobby: what it did not reach is its own end.
        const std::string goal = walkStarted ? "the end of walk " + options.walk + " (the lobby was reached)" : options.until;
        std::cerr << "cardclient: stopped after " << frames << " frames"
                  << (g_frameCapped ? " (its frame cap; --frame-cap sets another)" : "") << " before reaching " << goal << "\n";
        std::cerr << "cardclient: stopped at " << stoppedAt << "\n";
        return kExitUnreached;
    }
    std::cerr << "cardclient: stopped cleanly after " << frames << " frames\n";
    return kExitOk;
}

}  // namespace cardclient
