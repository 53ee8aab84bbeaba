#pragma once

#include "protocol/login/LoginMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the login module's responses.

// A login was accepted: the area code, the account, the guild-tip setting of the account (stored 1: on,
// another value: off, none stored: on), the linked-login data; then a resumed session only resets the
// reconnection, and an account without a character goes to the character creation.
class ResLoginUserSuccessHandler : public SharedHandlerOf<ResLoginUserSuccessMessage> {
public:
    static constexpr std::int32_t kEnterValidation = 330;
    static constexpr std::int32_t kEnterCreateRoleFace = 360;
    static constexpr const char* kGuildTipKey = "guildTip";
    void Action() override;
};

// Reasons 1 and 2 (the network is lost) show the reconnection box; other reasons do nothing.
class ResQuitPlayerHandler : public SharedHandlerOf<ResQuitPlayerMessage> {
public:
    static constexpr const char* kNoNetworkKey = "brul_无法连接网络";
    void Action() override;
};

// The account was signed in on another device: no more automatic reconnection, and in the world or the
// login state a box whose OK signs the player out. The OK actions run after this handler and its message
// are gone, so they hold nothing of them and look the hooks up when pressed.
class ResSubstituteHandler : public SharedHandlerOf<ResSubstituteMessage> {
public:
    static constexpr const char* kTitleKey = "brul_提示";
    static constexpr const char* kTextKey = "brul_您的账号已在其他设备上登录";
    static constexpr std::int32_t kLoadingSeconds = 7;
    void Action() override;

    // OK in the world state: loading overlay, out of a battle or replay, the login state, LoginOut, the
    // player's data cleared, every system reset, unused assets unloaded.
    static void WorldConfirm();
    // OK in the login state: LoginOut.
    static void LoginConfirm();
};
