#pragma once

#include <cstdint>
#include <string>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The messages of the link itself (module 100), the change of server (101), the match-cancel answer (150)
// and the GM console (302). The heartbeat response belongs with the heartbeat.

// Sent by the heartbeat 10 seconds after each heartbeat response.
class ReqHeartMessage : public MessageOf<ReqHeartMessage, 100201> {
public:
    template <class V>
    void Fields(V&) {}
};

// The server's error report; the handler maps the reason to a fixed text.
class ResErrorMessage : public MessageOf<ResErrorMessage, 100102> {
public:
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t value) { reason = value; }

    template <class V>
    void Fields(V& v) {
        v.Int("reason", reason);
    }

    std::int32_t reason = 0;
};

// The day changed on the server.
class ResCrossDayMessage : public MessageOf<ResCrossDayMessage, 100103> {
public:
    template <class V>
    void Fields(V&) {}
};

// The order to move to another server; 0 means every server is full.
class ResChangeServerMessage : public MessageOf<ResChangeServerMessage, 101103> {
public:
    std::int32_t ServerId() const { return serverId; }
    void ServerId(std::int32_t value) { serverId = value; }

    template <class V>
    void Fields(V& v) {
        v.Int("serverId", serverId);
    }

    std::int32_t serverId = 0;
};

// The answer to a match cancel. Defined but not registered: frames of 150102 are logged as not existing.
class ResCancelMatchMessage : public MessageOf<ResCancelMatchMessage, 150102> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t value) { result = value; }

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
    }

    std::int32_t result = 0;
};

// One command line of the GM console ("&addgold 9999"). The console is off unless a setting enables it.
class ReqGmCommandMessage : public MessageOf<ReqGmCommandMessage, 302201> {
public:
    const std::string& GmCommand() const { return gmCommand; }
    void GmCommand(std::string value) { gmCommand = std::move(value); }

    template <class V>
    void Fields(V& v) {
        v.String("gmCommand", gmCommand);
    }

    std::string gmCommand;
};

// Registers the responses 100102, 100103 and 101103 with their handlers and the requests 100201 and
// 302201.
void RegisterSystemMessages(MessageCatalogue& catalogue);
