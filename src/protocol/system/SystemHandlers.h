#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "net/Handler.h"
#include "protocol/records/HandlerSupport.h"
#include "protocol/system/SystemMessages.h"

// A message box titled "错误" with the text of the reason, the warning look and one OK button, whose press
// broadcasts UIReturnLand. A reason not in the table shows nothing.
class ResErrorHandler : public HandlerOf<ResErrorMessage> {
public:
    void Action() override;

    // The reason codes and the texts shown for them, as they stand (not language keys).
    static const std::map<std::int32_t, std::string>& ReasonTexts();
};

// With the lobby open, it asks for the gift list again; otherwise nothing.
class ResCrossDayHandler : public HandlerOf<ResCrossDayMessage> {
public:
    void Action() override;
};

// A server id other than 0 moves the login to that server; 0 shows the server-full dialog of the
// reconnect system.
class ResChangeServerHandler : public HandlerOf<ResChangeServerMessage> {
public:
    static constexpr const char* kServerFullKey = "brul_服务器已满员";
    void Action() override;
};

IGNORED_HANDLER(ResCancelMatchHandler, ResCancelMatchMessage);
