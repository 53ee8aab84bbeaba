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
RECORD_MESSAGE(ResErrorMessage, 100102, (Int, std::int32_t, reason, Reason));

// The day changed on the server.
class ResCrossDayMessage : public EmptyMessageOf<ResCrossDayMessage, 100103> {};

// The order to move to another server; 0 means every server is full.
RECORD_MESSAGE(ResChangeServerMessage, 101103, (Int, std::int32_t, serverId, ServerId));

// The answer to a match cancel. Defined but not registered: frames of 150102 are logged as not existing.
RECORD_MESSAGE(ResCancelMatchMessage, 150102, (Int, std::int32_t, result, Result));

// One command line of the GM console ("&addgold 9999"). The console is off unless a setting enables it.
RECORD_MESSAGE(ReqGmCommandMessage, 302201, (String, std::string, gmCommand, GmCommand));

// Registers the responses 100102, 100103 and 101103 with their handlers and the requests 100201 and
// 302201.
void RegisterSystemMessages(MessageCatalogue& catalogue);
