/*
 * Switches the client between its login and lobby states and ticks the current one. A change runs
 * in a fixed order: the old state's Exit, the new current state, the listeners, then Enter. The
 * login state loads the title scene and turns UI input on in the load's callback. The world state
 * shows the loading screen, starts the lobby load from its step counter, and opens the lobby form
 * and world map once that load reports back. Load callbacks may come later, so they reach their
 * state through statics or the singleton instead of a captured pointer.
 */
#include "app/core/GameCaseManager.h"

#include <charconv>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/LoadingSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/SocialHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/hooks/UpdaterHooks.h"
#include "app/lobby/GameMain.h"
#include "app/login/LoginSystem.h"
#include "app/player/Player.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "foundation/FLogger.h"
#include "net/HeartSystem.h"
#include "ui/framework/UIManager.h"

const char* ToString(GameStateId id) {
    switch (id) {
        case GameStateId::None:
            return "None";
        case GameStateId::Login:
            return "Login";
        case GameStateId::Create:
            return "Create";
        case GameStateId::World:
            return "World";
        case GameStateId::SceneReload:
            return "SceneReload";
        case GameStateId::Count:
            return "Count";
    }
    // Reached by a value cast from an integer outside the enumerators.
    return "?";
}

// ---- LoginState ----

void LoginState::Enter(const std::any&) { EnterScene(); }

// Runs before the next state's Enter, so the title is released before that state asks for its own
// scene.
void LoginState::Exit(GameStateId) { ReleaseScene(); }

void LoginState::ReleaseScene() { engine::Scenes::Unload(LOGIN_SCENE_NAME); }

void LoginState::EnterScene() {
    // With the title already active nothing is reloaded, and titleReady keeps its value.
    if (engine::Scenes::Active() == LOGIN_SCENE_NAME) return;
    titleReady = false;
    AppHook<AssetsHooks>::Current().LoadSceneAsync(LOGIN_SCENE_NAME, engine::LoadSceneMode::Single, [](bool ok) {
        // A failed load leaves titleReady false and UI input as it was.
        if (!ok) return;
        if (GameCenter::heartSystem) GameCenter::heartSystem->EnabelHeartMsg(false);
        if (engine::UiInput* events = UIManager::Instance().EventSystem()) {
            events->Owner()->SetActive(true);
            CallLog::Add("UIManager.EventSystem on");
        }
        titleReady = true;
    });
    AppHook<UpdaterHooks>::Current().CloseUpdateForms();
}

void LoginState::OnLoadedFinish() { AppHook<UpdaterHooks>::Current().CloseUpdateForms(); }

// ---- WorldState ----

void WorldState::Enter(const std::any&) {
    // Restarts the steps for this visit. Step 0 does nothing, so the scene load starts on the
    // second tick.
    index = 0;
    if (GameCenter::loginSystem) GameCenter::loginSystem->LoginCont = 0;
    if (GameCenter::loadingSystem) {
        GameCenter::loadingSystem->Open();
        GameCenter::loadingSystem->SetProgress(0.05f);
    }
    std::int64_t showTime = 0;
    const StoredPrefs::TextKey key = StoredPrefs::ShowTime(ClientSetting::Account);
    if (key.Has()) {
        const std::string text = key.Get();
        std::int64_t parsed = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // Both tests are needed: from_chars reads "12ab" as 12 and reports success, and only the
        // end pointer shows the rest was not a number. A value beyond 64 bits, or an empty text,
        // sets ec.
        if (ec == std::errc() && end == text.data() + text.size()) {
            showTime = parsed;
        } else {
            // A damaged store must not stop the way into the lobby.
            FLogger::LogWarning("WorldState: the stored show time is not a 64-bit integer; 0 is used");
        }
    }
    // Also called with 0 when the account has no stored time, which replaces the value of an
    // earlier account.
    AppHook<GuildHooks>::Current().ShowTime(showTime);
}

void WorldState::Updated(float) {
    if (index < 0) return;
    const std::int32_t k = index;
    // Advanced before the switch, so that the -1 set by step 11 is not overwritten.
    index = k + 1;
    switch (k) {
        case 1:
            if (GameCenter::loadingSystem) GameCenter::loadingSystem->SetProgress(0.3f);
            AppHook<AssetsHooks>::Current().LoadSceneAsync(
                WORLD_SCENE_NAME, engine::LoadSceneMode::Single, [](bool ok) {
                    // The load may finish after the manager is gone; the state is therefore looked
                    // up again here.
                    if (!GameCaseManager::HasInstance()) return;
                    if (WorldState* world = GameCaseManager::Instance().World()) {
                        world->OnGmaeMainSceneLoadFinsh(ok);
                    }
                });
            break;
        // The progress follows the tick count, not the load: 0.9 shows on the fifth tick even if
        // the scene is still loading.
        case 4:
            if (GameCenter::loadingSystem) GameCenter::loadingSystem->SetProgress(0.9f);
            break;
        case 11:
            // Ends the visit after twelve ticks; later ticks return at the top until Enter sets 0
            // again.
            index = -1;
            break;
        default:
            break;
    }
}

void WorldState::Exit(GameStateId) { AppHook<SocialHooks>::Current().InitData(); }

// The load result is ignored: the lobby form and the world map are opened after a failed load too.
void WorldState::OnGmaeMainSceneLoadFinsh(bool) {
    CallLog::Add("UIManager.OpenAsync GameMain");
    UIManager::Instance().OpenAsync<GameMain>(UILevelDefine::KNone, GameMain::kTemplate,
                                              UIManager::OpenCallback([](bool, engine::SceneObject*) {}));
    AppHook<PveHooks>::Current().OpenWorldMap([](bool) {
        TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
        if (tutorial.HasTutorialForm()) {
            tutorial.GoGuideFace();
        } else {
            tutorial.SetIsLoadFinsh(true);
        }
    });
}

// ---- CreatePlayerState ----

void CreatePlayerState::Enter(const std::any&) {
    AppHook<AssetsHooks>::Current().LoadScene(LOGIN_SCENE_NAME, engine::LoadSceneMode::Single);
}

// ---- GameCaseManager ----

void GameCaseManager::OnInitialize() {
    CurrentProcess = nullptr;
    mGameProcesses = {};
    mGameProcesses[0] = std::make_unique<LoginState>();
    mGameProcesses[0]->Init();
    mGameProcesses[2] = std::make_unique<WorldState>();
    mGameProcesses[2]->Init();
    // Must come last, since the change to Login needs slot 0 filled.
    EnterDefaultState();
}

void GameCaseManager::EnterDefaultState() { ChangeGameState(GameStateId::Login, std::any(0)); }

void GameCaseManager::ChangeGameState(GameStateId stateType, const std::any& userData) {
    // None is -1 and fails the lower bound; SceneReload (3) and Count (4) fail the upper one, as
    // there are three slots. Create (1) is in range but its slot is null.
    const auto slot = static_cast<std::int32_t>(stateType);
    IGameProcess* next = slot >= 0 && slot < static_cast<std::int32_t>(mGameProcesses.size())
                             ? mGameProcesses[static_cast<std::size_t>(slot)].get()
                             : nullptr;
    if (next == nullptr) {
        // The current state stays: a later request (the player record's World) must still find it.
        FLogger::LogWarning(std::string("GameCaseManager: no state for ") + ToString(stateType) +
                            "; the state is unchanged");
        return;
    }
    // Read before CurrentProcess is replaced, or the listeners would get the new id as the old
    // one.
    const GameStateId from = CurrentId();
    if (CurrentProcess != nullptr) {
        // A request for the current state is dropped without Exit, Enter, log entry or notice.
        if (next == CurrentProcess) return;
        CurrentProcess->Exit(stateType);
    }
    // Set before the listeners run, so CurrentId already gives them the new state, though its
    // Enter has not run yet.
    CurrentProcess = next;
    CallLog::Add(std::string("GameCaseManager.ChangeGameState ") + ToString(stateType));
    Player::OnGameStateChanged(from, stateType);
    if (OnStateChanged) OnStateChanged(from, stateType);
    next->Enter(userData);
}

// The id is the slot's position, so each state must sit in the slot of its enumerator's value.
GameStateId GameCaseManager::CurrentId() const {
    for (std::size_t i = 0; i < mGameProcesses.size(); ++i) {
        if (CurrentProcess != nullptr && mGameProcesses[i].get() == CurrentProcess) {
            return static_cast<GameStateId>(i);
        }
    }
    return GameStateId::None;
}

// The cast relies on OnInitialize putting a LoginState in slot 0. The result does not depend on
// which state is current, and is null before initialization.
LoginState* GameCaseManager::Login() const { return static_cast<LoginState*>(mGameProcesses[0].get()); }

WorldState* GameCaseManager::World() const { return static_cast<WorldState*>(mGameProcesses[2].get()); }

void GameCaseManager::OnUpdate(float deltaTime) {
    if (CurrentProcess != nullptr) CurrentProcess->Updated(deltaTime);
}
