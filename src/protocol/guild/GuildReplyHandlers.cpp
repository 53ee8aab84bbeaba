/*
 * Carries guild replies to the guild system or the popup tips, where a handler passes on one field
 * instead of the whole message. Each action first asks for its hook through Require and makes no
 * call when none is there. The lists are given away with std::move, so nothing after such a call
 * may count on the message still holding them; ids go as plain values.
 */
#include "protocol/guild/GuildReplyHandlers.h"

#include <string>
#include <utility>

#include "foundation/FLogger.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PopupTipsHook.h"

void ResApplicationsHandler::Action() {
    if (auto guild = Require<GuildHook>()) guild->RefreshJoinGuild(std::move(SharedMsg()->Applications()));
}

void ResMembersInfoHandler::Action() {
    if (auto guild = Require<GuildHook>()) guild->RefreshMembers(std::move(SharedMsg()->Members()));
}

void ResJoinGuildHandler::Action() {
    if (auto guild = Require<GuildHook>()) guild->JoinGuild(Msg().GuildId());
}

void ResAppliedIdsHandler::Action() {
    if (auto guild = Require<GuildHook>()) guild->SetAppliedIds(std::move(SharedMsg()->AppliedIds()));
}

void ResRejectedHandler::Action() {
    if (auto guild = Require<GuildHook>()) guild->RejectApply(Msg().GuildId());
}

void ResPlayerHonorChangeHandler::Action() {
    auto guild = Require<GuildHook>();
    auto player = Require<PlayerHook>();
    if (!guild || !player) return;
    auto honor = Msg().Honor();
    const std::int32_t size = player->HonorListSize();
    // The null test stands first, so Type() is read only from a present record. With a list of
    // size 4, types 1 and 4 pass, while 0 and 5 are logged and dropped.
    if (!honor || honor->Type() < 1 || honor->Type() > size) {
        FLogger::LogError(Who() + ": honour type " + (honor ? std::to_string(honor->Type()) : std::string("none")) +
                          " lies outside the honour list of size " + std::to_string(size) + "; dropped");
        return;
    }
    guild->RefreshHonor(std::move(honor));
}

void ResGuildActionNoticeHandler::Action() {
    if (auto tips = Require<PopupTipsHook>()) tips->SetTipsList(Msg().Action());
}
