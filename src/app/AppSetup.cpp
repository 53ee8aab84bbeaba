#include "app/AppSetup.h"

#include <string>

#include "app/AppStatics.h"
#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/GameCenterScript.h"
#include "app/core/Launcher.h"
#include "app/core/LoadingState.h"
#include "app/core/Main.h"
#include "app/core/UpdateCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyBattleServices.h"
#include "app/login/LoginHooks.h"
#include "app/login/Title.h"
#include "app/lobby/NewWorldMap.h"
#include "app/player/Player.h"
#include "app/player/PlayerHooks.h"
#include "battle/BattleServices.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/runtime/TypeRegistry.h"
#include "net/older/Network.h"
#include "net/older/NetworkSystem.h"
#include "net/Hooks.h"
#include "ui/hooks/UiHooks.h"

namespace {

template <class T>
void RegisterAppTypes(engine::TypeRegistry& types) {
    types.Register<T>(std::string(T::kTypeName));
}

// GameCaseManager and the hub, for the link's reconnect and the protocol's handlers.
class AppGameStateHook : public GameStateHook {
public:
    void ResetSystem() override { GameCenter::ResetSystem(); }
    void ChangeGameStateToLogin() override { GameCaseManager::Instance().ChangeGameState(GameStateId::Login); }
    void ChangeGameState(std::int32_t stateId) override {
        GameCaseManager::Instance().ChangeGameState(static_cast<GameStateId>(stateId));
    }
    std::int32_t CurrentState() override {
        if (!GameCaseManager::HasInstance()) return -1;
        return static_cast<std::int32_t>(GameCaseManager::Instance().CurrentId());
    }
    void UnloadUnusedAssets() override { engine::AssetCatalog::Current().UnloadUnused(); }
};

// The player's data, as far as the player record exists yet.
class AppPlayerHook : public PlayerHook {
public:
    void ClearInof() override {
        if (Player::PlayerData) Player::PlayerData->ClearInof();
    }
    void Name(const std::string& name) override { Player::Name = name; }
    void PlayerAccount(const std::string& account) override { Player::PlayerData->PlayerAccount = account; }
    void PlayerId(std::int64_t id) override { Player::PlayerData->PlayerId = id; }
    std::string Account() override { return ClientSetting::Account; }
};

class AppBattleServices : public BattleServices {
public:
    std::int64_t PlayerId() const override { return Player::PlayerData ? Player::PlayerData->PlayerId : 0; }
    std::string PlayerName() const override { return Player::Name; }
    bool IsSkeletonAnimation() const override { return GameCenter::IsSkeletonAnimation; }
};

// Recording defaults until the PvP, guild, SDK and replay layers register their own.
class RecordingPvpHook : public PvpHook {
public:
    void ResMatchPVP(std::shared_ptr<ResMatchPvpMessage>) override { CallLog::Add("PVPSystem.ResMatchPVP"); }
    void onResMatchFailedHandler(std::shared_ptr<ResMatchFailedMessage>) override {
        CallLog::Add("PVPSystem.onResMatchFailedHandler");
    }
    void onResMatchHandler(std::shared_ptr<ResMatchMessage>) override { CallLog::Add("PVPSystem.onResMatchHandler"); }
    void RequestYuLeWinTimes() override { CallLog::Add("PVPSystem.RequestYuLeWinTimes"); }
    void RequestWinTimes() override { CallLog::Add("TreasuryPVPSystem.RequestWinTimes"); }
};

class AppPopupTipsHook : public PopupTipsHook {
public:
    void IsShowTip(bool show) override { AppHook<GuildHooks>::Current().IsShowTip(show); }
};

class RecordingSdkHook : public SdkHook {
public:
    void LogMark(std::int32_t mark, const std::string&) override {
        if (CallLog::Enabled()) CallLog::Add("StatisticsQuorVan.LogMark " + std::to_string(mark));
    }
    void Area(const std::string&) override { CallLog::Add("SdkSystem.Area"); }
    void DealThird(const std::string&) override { CallLog::Add("SdkSystem.DealThird"); }
    void LoginEventOnClick() override { CallLog::Add("StatisticsQuorVan.LoginEventOnClick"); }
};

class RecordingReplayHook : public ReplayHook {
public:
    void OnFightRecord(std::shared_ptr<ResFightRecordMessage>) override {
        CallLog::Add("BattleVideoSystem.OnFightRecord");
    }
    void OnFightRecordList(std::shared_ptr<ResFightRecordListMessage>) override {
        CallLog::Add("BattleVideoSystem.OnFightRecordList");
    }
};

template <class H, class Impl>
void SetUnlessRegistered() {
    if (!Hook<H>::Get()) Hook<H>::Set(std::make_shared<Impl>());
}

}  // namespace

void RegisterAppTypes() {
    auto& types = engine::TypeRegistry::Current();
    RegisterAppTypes<GameCenterScript>(types);
    RegisterAppTypes<Launcher>(types);
    RegisterAppTypes<Main>(types);
    RegisterAppTypes<UpdateCenter>(types);
    RegisterAppTypes<GameMain>(types);
    GameMain::RegisterTypes();
    RegisterAppTypes<NewWorldMap>(types);
    Title::RegisterTypes();
    types.Register<LoadingState>(std::string(LoadingState::kTypeName))
        .Method("SimulationSlider", &LoadingState::SimulationSlider);
}

void InstallAppHooks() {
    RegisterAppStatics();
    // The game's own states and player data: always the app's.
    Hook<GameStateHook>::Set(std::make_shared<AppGameStateHook>());
    Hook<PlayerHook>::Set(std::make_shared<AppPlayerHook>());
    BattleServices::Register(std::make_shared<AppBattleServices>());
    // The full player record's writers and the saved card statistics replace the two above.
    InstallPlayerHooks();
    // The battle's entry and return go through the lobby.
    InstallLobbyBattleServices();
    InstallLoginHooks();
    SetUnlessRegistered<PvpHook, RecordingPvpHook>();
    SetUnlessRegistered<PopupTipsHook, AppPopupTipsHook>();
    SetUnlessRegistered<SdkHook, RecordingSdkHook>();
    SetUnlessRegistered<ReplayHook, RecordingReplayHook>();
    UiHooks::Get().Language = [] { return ClientSetting::Language; };
    UiHooks::Get().QuitGame = [] { Launcher::QuitGame(); };
    // The older link's facade and its scene object.
    UiHooks::Get().UpdateDownloadAddress = [] {
        return NetworkSystem::me ? NetworkSystem::me->UpdateDownloadAddress : NetworkSystem::downloadAddressSetting;
    };
    UiHooks::Get().ReLogin = [] { Network::ReLogin(); };
}

void RegisterAppScenes(std::function<void()> persistentDialogs) {
    engine::Scenes::Register(kFirstScene, [dialogs = std::move(persistentDialogs)] {
        if (dialogs) dialogs();
        engine::SceneObject* canvas = engine::SceneObject::Create("SysCanvas");
        (void)canvas;
        engine::SceneObject* holder = engine::SceneObject::Create("StartUp");
        engine::SceneObject* mainObject = engine::SceneObject::Create("Main");
        mainObject->GetTransform()->SetParent(holder->GetTransform(), false);
        mainObject->AddComponent<Main>();
        // The older link's persistent scene object.
        engine::SceneObject::Create("NetworkSystem")->AddComponent<NetworkSystem>();
    });
    engine::Scenes::Register("Launch", [] {
        engine::SceneObject* launcher = engine::SceneObject::Create("Launcher");
        launcher->AddComponent<Launcher>();
    });
    engine::Scenes::Register("Title", [] { Title::BuildScene(); });
    // Filled by the lobby and naming screens.
    engine::Scenes::Register("GameMain", [] {});
    engine::Scenes::Register("CreatePlayer", [] {});
}
