#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/hooks/LobbyHook.h"
#include "net/hooks/LoginHook.h"
#include "net/hooks/ReconnectHost.h"

// The sign-in's side of the hooks that the link and the protocol's handlers call: the reconnect's login
// identity, the server switch of 101103, the lobby's new-player step and the older link's re-login. Each
// reads the hub's live LoginSystem (GameCenter::loginSystem) when it is called.

// The reconnect's login: identity from the login system, device facts from ClientSetting.
class LoginReconnectHost : public ReconnectHost {
public:
    std::int32_t ServerId() override;
    std::string Account() override;
    // The token; handed to the request only, never logged.
    std::string Token() override;
    std::string AndroidId() override;
    std::string PhoneModel() override;
    std::string OsVersion() override;
    std::string LanguageName() override;
    std::string AdvertisingId() override;
    std::shared_ptr<Message> MakeSdkLoginRequest(const SdkLoginFields& fields) override;
};

// 101103's move to another server.
class LoginResetHook : public LoginHook {
public:
    void ResetLogin(std::int32_t serverId) override;
};

// The lobby as far as the login replies reach it, until the lobby registers its own: there is no lobby
// screen yet, and the new-player step is kept here.
class LoginLobbyHook : public LobbyHook {
public:
    bool Exists() override { return false; }
    void CrossDayMess() override {}
    void iNewPlayerStep(std::int32_t step) override;
    // With no lobby there is no treasury-match form to be shown.
    bool isTreasuryPVPShow() override { return false; }
    // No lobby, so no bind-account button to hide: the lobby reads the binding when it is built.
    void RefreshAccountStatus() override {}
    // GameMain.iNewPlayerStep as last written; reset with the app's statics.
    static std::int32_t NewPlayerStep();
    static void ResetStatics();
};

// Registers the hooks above (the lobby's only when none is registered) and the older link's re-login
// steps. Called from InstallAppHooks.
void InstallLoginHooks();
