/*
 * Connects the network layer's hooks to the live LoginSystem and to ClientSetting, so that
 * reconnect, server-switch and re-login code reaches sign-in state through interfaces.
 * InstallLoginHooks fills the hook slots; later calls look the login system up afresh through
 * Live, so no pointer to it is kept between calls. A missing login system is logged and answered
 * with 0, an empty string or no action. The new-player step is the one value held here.
 */
#include "app/login/LoginHooks.h"

#include <array>
#include <atomic>

#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/login/LoginSystem.h"
#include "engine/objects/Scenes.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/FLogger.h"
#include "foundation/GameEventType.h"
#include "foundation/KyrEventDispatch.h"
#include "net/Network.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/LoginHook.h"
#include "net/hooks/ReconnectHost.h"
#include "protocol/login/LoginMessages.h"
#include "ui/lang/LanguageEnum.h"

namespace {

// Relaxed order is enough: the value stands alone and no other data is published through it.
std::atomic<std::int32_t> gNewPlayerStep{0};

// Initialising this constant runs the lambda, which registers the reset without an explicit call
// from elsewhere. Nothing reads the flag itself.
[[maybe_unused]] const bool kLoginHooksRegistered = [] {
    engine::StaticResets::Register("app.login.LoginHooks", &LoginLobbyHook::ResetStatics);
    return true;
}();

// The hub keeps ownership of the returned object, so callers use the pointer within one call and
// don't store it. `user` names the caller in the error line.
LoginSystem* Live(const char* user) {
    LoginSystem* login = GameCenter::loginSystem.get();
    if (!login) FLogger::LogError(std::string(user) + ": the login system does not exist");
    return login;
}

}  // namespace

std::int32_t LoginReconnectHost::ServerId() {
    LoginSystem* login = Live("ReconnectHost.ServerId");
    return login ? login->ServerId() : 0;
}

std::string LoginReconnectHost::Account() {
    LoginSystem* login = Live("ReconnectHost.Account");
    return login ? login->Account() : std::string();
}

std::string LoginReconnectHost::Token() {
    LoginSystem* login = Live("ReconnectHost.Token");
    return login ? login->Password() : std::string();
}

std::string LoginReconnectHost::AndroidId() { return ClientSetting::AndroidId; }
std::string LoginReconnectHost::PhoneModel() { return ClientSetting::PhoneModel; }
std::string LoginReconnectHost::OsVersion() { return ClientSetting::SystemVersion; }
std::string LoginReconnectHost::AdvertisingId() { return ClientSetting::AdvertisingId; }

std::string LoginReconnectHost::LanguageName() {
    std::array<char, 12> scratch{};
    // The name is copied while scratch is still alive, so the result stays valid even if
    // MemberName answers with a view into that array.
    return std::string(languageenum::MemberName(ClientSetting::Language, scratch));
}

std::shared_ptr<Message> LoginReconnectHost::MakeSdkLoginRequest(const SdkLoginFields& fields) {
    auto request = std::make_shared<ReqLoginUserForSDKMessage>();
    request->PlatformName(fields.platformName);
    request->ServerId(fields.serverId);
    request->Name(fields.name);
    request->Token(fields.token);
    request->Reconnect(fields.reconnect);
    request->DeviceOs(fields.deviceOs);
    request->Device(fields.device);
    request->Language(fields.language);
    request->AndroidId(fields.androidId);
    request->GaId(fields.gaId);
    request->Phone(fields.phone);
    return request;
}

void LoginResetHook::ResetLogin(std::int32_t serverId) {
    if (LoginSystem* login = Live("LoginHook.ResetLogin")) login->ResetLogin(serverId);
}

void LoginLobbyHook::iNewPlayerStep(std::int32_t step) { gNewPlayerStep.store(step, std::memory_order_relaxed); }

std::int32_t LoginLobbyHook::NewPlayerStep() { return gNewPlayerStep.load(std::memory_order_relaxed); }

void LoginLobbyHook::ResetStatics() { gNewPlayerStep.store(0, std::memory_order_relaxed); }

void InstallLoginHooks() {
    Hook<ReconnectHost>::Set(std::make_shared<LoginReconnectHost>());
    Hook<LoginHook>::Set(std::make_shared<LoginResetHook>());
    // An already registered lobby hook stays in place, whereas the two hooks above are replaced on
    // each call.
    if (!Hook<LobbyHook>::Get()) Hook<LobbyHook>::Set(std::make_shared<LoginLobbyHook>());
    // LoginOut is broadcast before the Title scene is requested, and the loading tips end last. If
    // Require yields no tip hook, the first two steps have still run.
    Network::SetReLoginSteps([] {
        KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
        engine::Scenes::Load("Title");
        if (auto tips = Hook<LoadingTipHook>::Require("Network.ReLogin")) tips->EndLoading();
    });
}
