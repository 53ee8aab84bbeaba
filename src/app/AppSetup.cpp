#include "app/AppSetup.h"

#include <cstdint>
#include <string>

#include "app/AppStatics.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/GameCenterScript.h"
#include "app/core/Launcher.h"
#include "app/core/LoadingState.h"
#include "app/core/Main.h"
#include "app/gm/UIGM.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyBattleServices.h"
#include "app/lobby/NewWorldMap.h"
#include "app/login/LoginHooks.h"
#include "app/login/LoginNoticeUI.h"
#include "app/login/Title.h"
#include "app/player/Player.h"
#include "app/player/PlayerHooks.h"
#include "app/profile/Balloon.h"
#include "app/profile/HeadSystem.h"
#include "app/profile/UIPlayerHeadIconForm.h"
#include "app/profile/UIPrieceForm.h"
#include "app/profile/guoqitem.h"
#include "app/profile/playerProperty.h"
#include "app/profile/rongyu.h"
#include "app/settings/GameSetting.h"
#include "battle/BattleServices.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/HeadHook.h"
#include "net/older/Network.h"
#include "net/older/NetworkSystem.h"
#include "ui/hooks/AppUiHooks.h"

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

// What the UI framework reads of the app. The maintenance box goes back to the live title's login; reward
// popups show the income bonus of the player's buffs; the settings and the loading screen start the guild's
// action tips through the guild layer.
class AppLayerUiHooks : public AppUiHooks {
public:
    LanguageEnum Language() override { return ClientSetting::Language; }
    void QuitGame() override { Launcher::QuitGame(); }
    bool IsTitleLive() override { return static_cast<bool>(Title::Instance); }
    void TitleShowLogin() override {
        if (Title* title = Title::Instance.TryGet()) title->ShowLogin();
    }
    std::string GoldBonusText(std::int32_t amount) override { return Player::GoldBonusText(amount); }
    std::string DustBonusText(std::int32_t amount) override { return Player::DustBonusText(amount, 1); }
    void StartTips() override { AppHook<GuildHooks>::Current().StartTips(); }
    // The older link's facade and its scene object.
    std::string UpdateDownloadAddress() override {
        return NetworkSystem::me ? NetworkSystem::me->UpdateDownloadAddress : NetworkSystem::downloadAddressSetting;
    }
    void ReLogin() override { Network::ReLogin(); }
};

}  // namespace

void RegisterAppTypes() {
    auto& types = engine::TypeRegistry::Current();
    RegisterAppTypes<GameCenterScript>(types);
    RegisterAppTypes<Launcher>(types);
    RegisterAppTypes<Main>(types);
    RegisterAppTypes<GameMain>(types);
    GameMain::RegisterTypes();
    Title::RegisterTypes();
    UIPrieceForm::RegisterTypes();
    Balloon::RegisterTypes();
    rongyu::RegisterTypes();
    guoqitem::RegisterTypes();
    playerProperty::RegisterTypes();
    UIPlayerHeadIconForm::RegisterTypes();
    GameSetting::Register();
    UIGM::Register();
    SCREEN_TYPE(LoginNoticeUI);
    types.Register<LoadingState>(std::string(LoadingState::kTypeName))
        SCREEN_METHODS(LoadingState, SimulationSlider);
}

void InstallAppHooks() {
    RegisterAppStatics();
    // The game's own states and player data: always the app's.
    Hook<GameStateHook>::Set(std::make_shared<AppGameStateHook>());
    // The player record's writers.
    InstallPlayerHooks();
    // What the battle reads of the player, with its entry and return through the lobby.
    InstallLobbyBattleServices();
    InstallLoginHooks();
    // The account's heads: the hub keeps them.
    if (!Hook<HeadHook>::Get()) HeadSystem::RegisterHook();
    // The UI framework's reads of the app: language, quit, title login, bonus texts, guild tips, older link.
    HookSlot<AppUiHooks>::Set(std::make_shared<AppLayerUiHooks>());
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
        // The updater's launcher component joins the scene when the updater has registered it.
        if (engine::TypeRegistry::Current().Find("LauncherCenter")) launcher->AddComponent("LauncherCenter");
    });
    engine::Scenes::Register("Title", [] { Title::BuildScene(); });
    // Filled by the lobby and naming screens.
    engine::Scenes::Register("GameMain", [] {});
    engine::Scenes::Register("CreatePlayer", [] {});
}
