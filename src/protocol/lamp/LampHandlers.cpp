/*
 * Passes each answer's shared message to the marquee or the guild system; without that hook the
 * answer is dropped.
 */
#include "protocol/lamp/LampHandlers.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/LampHook.h"

void ResLampHandler::Action() {
    if (auto lamp = Require<LampHook>()) lamp->SetLampMessageInfo(SharedMsg());
}

void ResGuildUpdatingsHandler::Action() {
    if (auto guild = Require<GuildHook>()) guild->GetGuildUpdatingsMessage(SharedMsg());
}
