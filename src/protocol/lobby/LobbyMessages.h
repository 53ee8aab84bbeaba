#pragma once

#include <cstdint>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The lobby's own requests to the other modules: the hall-of-fame books (134), the account-binding reward
// (133) and a guild's details (136). The answers belong to their modules.

// Asks for the hall-of-fame books; the lobby's book button sends it when the books have not arrived yet.
class ReqBooksYearMessage : public MessageOf<ReqBooksYearMessage, 134201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Asks for the account-binding reward after the platform reported the account bound.
class ReqBindFaceBookMessage : public MessageOf<ReqBindFaceBookMessage, 133204> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Asks for a guild's detail (answered with the guild info refresh).
class ReqGuildDetailInfoMessage : public MessageOf<ReqGuildDetailInfoMessage, 136207> {
public:
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("guildId", guildId);
    }

    std::int64_t guildId = 0;
};

// Registers the requests of this file.
void RegisterLobbyMessages(MessageCatalogue& catalogue);
