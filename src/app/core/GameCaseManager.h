#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Singleton.h"

enum class GameStateId : std::int32_t { None = -1, Login = 0, Create = 1, World = 2, SceneReload = 3, Count = 4 };

const char* ToString(GameStateId id);

// The base of a game state. Enter takes the caller's value as std::any (an int or an object).
class IGameProcess {
public:
    virtual ~IGameProcess() = default;
    virtual void Init() {}
    virtual void Release() {}
    virtual void Enter(const std::any& userData) = 0;
    virtual void Updated(float deltaTime) = 0;
    virtual void Exit(GameStateId nextProcess) = 0;
    void Exit() { Exit(GameStateId::None); }
};

// The login state: the title scene.
class LoginState : public IGameProcess {
public:
    static constexpr const char* LOGIN_SCENE_NAME = "Title";
    void Enter(const std::any& userData) override;
    void Updated(float) override {}
    void Exit(GameStateId next) override;
    void EnterScene();
    void ReleaseScene();
    void OnLoadedFinish();
    // Set once the title scene has loaded and UI input is on; for the client's milestones.
    static inline bool titleReady = false;
};

// The world state: drives the loading screen while the lobby scene loads.
class WorldState : public IGameProcess {
public:
    static constexpr const char* WORLD_SCENE_NAME = "GameMain";
    // The loading step counter: -1 between visits, 0..11 during one.
    std::int32_t index = -1;
    void Enter(const std::any& userData) override;
    void Updated(float deltaTime) override;
    void Exit(GameStateId next) override;
    void OnGmaeMainSceneLoadFinsh(bool ok);
};

// The state of the player naming scene; in no slot.
class CreatePlayerState : public IGameProcess {
public:
    static constexpr const char* LOGIN_SCENE_NAME = "CreatePlayer";
    void Enter(const std::any& userData) override;
    void Updated(float) override {}
    void Exit(GameStateId) override {}
};

// The game-state machine: slot 0 holds the login state, slot 2 the world state; slot 1 (Create) stays
// empty. A request for an empty slot or an id outside the slots logs a warning and changes nothing.
class GameCaseManager : public Singleton<GameCaseManager> {
public:
    IGameProcess* CurrentProcess = nullptr;
    std::array<std::unique_ptr<IGameProcess>, 3> mGameProcesses;

    void EnterDefaultState();
    void ChangeGameState(GameStateId stateType) { ChangeGameState(stateType, std::any(0)); }
    void ChangeGameState(GameStateId stateType, const std::any& userData);
    // The current state's id; None before the first change.
    GameStateId CurrentId() const;

    LoginState* Login() const;
    WorldState* World() const;

    // Told of every state change (the client's trace).
    static inline std::function<void(GameStateId from, GameStateId to)> OnStateChanged;

protected:
    void OnInitialize() override;
    void OnUninitialize() override {}
    void OnUpdate(float deltaTime) override;

private:
    friend class Singleton<GameCaseManager>;
    GameCaseManager() = default;
};
