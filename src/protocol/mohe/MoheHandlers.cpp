/*
 * Hands each magic-box response to its own operation of MagicBoxHook. Every Action first fetches
 * the hook through Require and returns at once when there is none, which drops the message.
 * Otherwise the hook gets the shared message itself, so the handler reads no field of it.
 */
#include "protocol/mohe/MoheHandlers.h"
#include "net/hooks/MagicBoxHook.h"

void ResMoheWinTimesHandler::Action() {
    auto box = Require<MagicBoxHook>();
    if (!box) return;
    box->onResMoheWinTimesHandler(SharedMsg());
}

void ResMoheRewardHandler::Action() {
    auto box = Require<MagicBoxHook>();
    if (!box) return;
    box->onResMoheRewardHandler(SharedMsg());
}

void ResMoheCompleteVictoryRewardHandler::Action() {
    auto box = Require<MagicBoxHook>();
    if (!box) return;
    box->onResMoheCompleteVictoryRewardHandler(SharedMsg());
}

void ResOpenMoheFailHandler::Action() {
    auto box = Require<MagicBoxHook>();
    if (!box) return;
    box->onResOpenMoheFailMessage(SharedMsg());
}

void ResDrawMoheFailHandler::Action() {
    auto box = Require<MagicBoxHook>();
    if (!box) return;
    box->onResDrawMoheFailHandler(SharedMsg());
}

void ResSaveMoheFailHandler::Action() {
    auto box = Require<MagicBoxHook>();
    if (!box) return;
    box->onResSaveMoheFailHandler(SharedMsg());
}
