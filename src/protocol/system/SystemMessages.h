#pragma once

#include <cstdint>
#include <string>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The messages of the link itself (module 100), the change of server (101), the match-cancel answer (150)
// and the GM console (302). The heartbeat response belongs with the heartbeat.

// Sent by the heartbeat 10 seconds after each heartbeat response.
class ReqHeartMessage : public EmptyMessageOf<ReqHeartMessage, 100201> {};

// The server's error report; the handler maps the reason to a fixed text.
#define ResErrorMessage_FIELDS(F)        \
    F(Int, std::int32_t, reason, Reason)
class ResErrorMessage : public MessageOf<ResErrorMessage, 100102> {
    RECORD_FIELDS(ResErrorMessage_FIELDS)
};
#undef ResErrorMessage_FIELDS

// The day changed on the server.
class ResCrossDayMessage : public EmptyMessageOf<ResCrossDayMessage, 100103> {};

// The order to move to another server; 0 means every server is full.
#define ResChangeServerMessage_FIELDS(F)     \
    F(Int, std::int32_t, serverId, ServerId)
class ResChangeServerMessage : public MessageOf<ResChangeServerMessage, 101103> {
    RECORD_FIELDS(ResChangeServerMessage_FIELDS)
};
#undef ResChangeServerMessage_FIELDS

// The answer to a match cancel. Defined but not registered: frames of 150102 are logged as not existing.
#define ResCancelMatchMessage_FIELDS(F)  \
    F(Int, std::int32_t, result, Result)
class ResCancelMatchMessage : public MessageOf<ResCancelMatchMessage, 150102> {
    RECORD_FIELDS(ResCancelMatchMessage_FIELDS)
};
#undef ResCancelMatchMessage_FIELDS

// One command line of the GM console ("&addgold 9999"). The console is off unless a setting enables it.
#define ReqGmCommandMessage_FIELDS(F)            \
    F(String, std::string, gmCommand, GmCommand)
class ReqGmCommandMessage : public MessageOf<ReqGmCommandMessage, 302201> {
    RECORD_FIELDS(ReqGmCommandMessage_FIELDS)
};
#undef ReqGmCommandMessage_FIELDS

// Registers the responses 100102, 100103 and 101103 with their handlers and the requests 100201 and
// 302201.
void RegisterSystemMessages(MessageCatalogue& catalogue);
