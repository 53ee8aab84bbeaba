#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/login/SDKLoginObject.h"
#include "app/login/ServerJsonObject.h"
#include "engine/events/Subscription.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/runtime/Boxed.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class Timer;

// The title screen: logo and character animations with the title music, the platform sign-in retried
// every 5 s, the server list asked for until it arrives, and the tappable start graphic once both are
// there; a tap hands account, token and server to the login flow. The SDK bridge reaches the live screen
// through `Instance`. Main thread only.
//
// The login token lives in `myToken` (and the login flow) only: it is never logged, marked or shown.
class Title : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "Title";
    static constexpr const char* kTemplate = "Templates/Title";
    // Seconds between two sign-in attempts and between two server-list requests.
    static constexpr float kRetrySeconds = 5.0f;
    static constexpr const char* kMusic = "Title";

    static inline engine::Ref<Title> Instance;
    static inline bool isFirst = true;
    // The allow-list setting: off, `t_name` is not consulted and every account is treated alike (no server
    // pick, no maintenance bypass). It only shapes this screen; the game server decides who may enter.
    static inline bool WhiteListEnabled = false;

    SCREEN_FIELDS(Title,
        (engine::Ref<engine::Text>, textVersion)
        (engine::Ref<engine::Text>, textPrompt)
        (engine::Ref<engine::SceneObject>, goLogin)
        (engine::Ref<engine::SceneObject>, goLoginButtons)
        (engine::Ref<engine::TextInput>, inputLoginAccount)
        (engine::Ref<engine::TextInput>, inputLoginPassword)
        (engine::Ref<engine::Toggle>, toggleSavePassword)
        (engine::Ref<engine::Dropdown>, dropdownServers)
        (engine::Ref<engine::SceneObject>, QuorVanObj)
        (engine::Ref<engine::SkeletonUi>, Loading_CN)
        (engine::Ref<engine::SkeletonUi>, Logo_CN)
        (engine::Ref<engine::SkeletonUi>, Loading_EN)
        (engine::Ref<engine::SkeletonUi>, Logo_EN)
        (engine::Ref<engine::SkeletonUi>, m_rightSG)
        (engine::Ref<engine::Text>, WhiteListIP)
        (engine::Ref<engine::SceneObject>, LoadingObj)
        (engine::Ref<engine::SceneObject>, StaticTips)
        (engine::Ref<engine::SceneObject>, WhiteListBut)
        (engine::Ref<engine::SceneObject>, AccountManagementObj)
        (engine::Ref<engine::SceneObject>, ContactUsObj)
        (engine::Ref<engine::ScaleTweener>, LoginSuccessTween)
        (engine::Ref<engine::Text>, LoginHint))

    bool isPlaySkeletonEN = false;
    bool isGetServer = false;
    bool isLoginSuccess = false;
    bool IsLoggedIn = false;
    std::int32_t count = 0;
    std::shared_ptr<Timer> CheckUserTimer;
    std::shared_ptr<Timer> CheckServerTimer;
    std::string myAccount;
    std::string myToken;
    std::string ip;
    static inline const std::array<const char*, 9> sceneNames = {
        "PVP", "DeckManager", "PVE", "Achievement", "Shop", "Task", "Tournament", "RankList", "Replay"};

    // Registers the component, its template fields and the methods the scene's controls bind to, on the
    // current runtime. Idempotent.
    static void RegisterTypes();
    // The "Title" scene: the screen made from kTemplate.
    static void BuildScene();
    // Instance, isFirst and the allow-list setting back to their start values.
    static void ResetStatics();

    // ---- the SDK bridge ----
    void LoginSuccess(const SDKLoginObject& loginInfo, bool isSwitch);
    void LoginCancel();
    void RefreshServersList(const std::vector<ServerJsonObject>& list);

    // ---- controls ----
    void DoLogin();
    void OnWhiteList();
    void OnDropdownServersValueChanged(std::int32_t index);
    void ContactUs();
    void AccountManagement();
    // The login panel, for allow-listed accounts only.
    void ShowLogin();

    // The start graphic, once per screen.
    void ShowLoading();
    // Whether the account is on the allow list (always false while the setting is off).
    static bool IsWhiteListed(const std::string& account);

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame(float) override;
    void OnDestroyed() override;

private:
    void PlatformLogin();
    void BeginConnectServer();
    void OverSeaLogin();
    void LoginTimerCheck();
    void ServerTimerCheck();
    engine::Routine ShowAnimation();
    void OnLogoComplete();
    void FillServers();
    void ShowWhiteListAddress(const std::string& address, std::int32_t port);
    void RestartStartGraphic();

    void OnLoginConnect(engine::Boxed);
    void OnLoginConnectError(engine::Boxed);
    void OnLoginOut(engine::Boxed);
    void OnReturnLand();

    engine::Subscription logoComplete_;
    bool logoHandled_ = false;
};
