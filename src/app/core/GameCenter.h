#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/GameMainSystem.h"
#include "app/core/GameSettingSystem.h"
#include "app/core/LoadingSystem.h"
#include "app/core/LogicSystem.h"
#include "app/login/LoginSystem.h"
#include "app/profile/HeadSystem.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/tips/MessageLoadingSystem.h"

class Networker;
class ReconnectSystem;
class HeartSystem;

// The systems hub: the main-link client and one instance of every logic system, created once at start-up,
// initialised in a fixed order, ticked every frame and fixed step, reset on logout and uninitialised at
// quit. Everything is static and main-thread only, except the heartbeat, which the network thread runs.
//
// The systems of later layers (cards ... popup tips, and the battle system) are made by factories their
// owners register before Initialize; until an owner lands the hub makes a counting stub.
class GameCenter {
public:
    static inline bool IsSkeletonAnimation = false;
    static inline Networker* networker = nullptr;
    static inline std::shared_ptr<ReconnectSystem> reconnectSystem;
    static inline std::shared_ptr<HeartSystem> heartSystem;
    static inline std::unique_ptr<LoginSystem> loginSystem;
    static inline std::unique_ptr<LoadingSystem> loadingSystem;
    static inline std::unique_ptr<GameMainSystem> gameMainSystem;
    static inline std::unique_ptr<LogicSystem> cardSystem;
    static inline std::unique_ptr<LogicSystem> emailSystem;
    static inline std::unique_ptr<HeadSystem> headSystem;
    static inline std::unique_ptr<LogicSystem> shopSystem;
    static inline std::unique_ptr<LogicSystem> cardPackageSystem;
    static inline std::unique_ptr<LogicSystem> integralSystem;
    static inline std::unique_ptr<LogicSystem> taskSystem;
    static inline std::unique_ptr<BattleLogicSystem> battleSystem;
    static inline std::unique_ptr<LogicSystem> pveSystem;
    static inline std::unique_ptr<LogicSystem> campaignSystem;
    static inline std::unique_ptr<LogicSystem> battleVideoSystem;
    static inline std::unique_ptr<LogicSystem> pvpSystem;
    static inline std::unique_ptr<LogicSystem> lampMessagelSystem;
    static inline std::unique_ptr<LogicSystem> socialSystem;
    static inline std::unique_ptr<LogicSystem> treasurePVPSystem;
    static inline std::unique_ptr<LogicSystem> oceanStarSystem;
    static inline std::unique_ptr<LogicSystem> magicBoxSystem;
    static inline std::unique_ptr<LogicSystem> weekPVPSystem;
    static inline std::unique_ptr<LogicSystem> rankListSystem;
    static inline std::unique_ptr<LogicSystem> buffSystem;
    static inline std::unique_ptr<LogicSystem> giftSystem;
    static inline std::unique_ptr<LogicSystem> signSystem;
    static inline std::unique_ptr<LogicSystem> bookSystem;
    static inline std::unique_ptr<LogicSystem> sdkSytem;
    static inline std::unique_ptr<GameSettingSystem> setSystem;
    static inline std::unique_ptr<LogicSystem> blessSystem;
    static inline std::unique_ptr<UIManagerSystem> uiManagerSystem;
    static inline std::unique_ptr<MessageLoadingSystem> messageLoadingSystem;
    static inline std::unique_ptr<LogicSystem> labourUnionSystem;
    static inline std::unique_ptr<LogicSystem> popupTipsSystem;

    using SystemFactory = std::function<std::unique_ptr<LogicSystem>()>;
    using BattleFactory = std::function<std::unique_ptr<BattleLogicSystem>()>;
    // The factory of a later layer's system, by its field name ("cardSystem"); false for a name that is
    // not one of those fields. Registered before Initialize.
    static bool RegisterSystemFactory(std::string_view field, SystemFactory factory);
    // The same for a system its default constructor makes.
    template <class T>
    static bool RegisterSystem(std::string_view field) {
        return RegisterSystemFactory(field, [] { return std::make_unique<T>(); });
    }
    static void RegisterBattleFactory(BattleFactory factory);
    // The owner's own type behind a field; none when the field holds another type (a stub).
    template <class T>
    static T* System(const std::unique_ptr<LogicSystem>& field) {
        return dynamic_cast<T*>(field.get());
    }
    // The names of the 25 fields of later layers' systems, in construction order.
    static const std::vector<std::string_view>& LaterSystemFields();
    // Every system field and `networker` with whether it is set, in declaration order.
    static std::vector<std::pair<std::string_view, bool>> FieldsSet();

    static void Initialize();
    static void NewCoreSystem();
    static void NewLogicSystem();
    static void ManagersInitialize();
    static void LogicInitialize();
    static void Update(float deltaTime);
    static void FixedUpdate(float deltaTime);
    static void LateUpdate(float) {}
    static void Uninitialize();
    static void LogicUninitialize();
    static void ManagersUninitialize();
    static void ResetSystem();

    static bool IsRunning() { return running_; }
    static void ResetStatics();

private:
    static LogicSystem* Later(std::string_view field);
    static inline bool running_ = false;
};
