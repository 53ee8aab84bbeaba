/*
 * Hands the five treasury answers to the treasury system. Each action looks up the hook, returns
 * when there is none and otherwise passes on the shared message itself. No field is read here, so
 * a refused result or an empty list travels the same way as a good one.
 */
#include "protocol/jinku/JinkuHandlers.h"
#include "net/hooks/TreasuryHook.h"

void ResJinkuWinTimesHandler::Action() {
    auto treasury = Require<TreasuryHook>();
    if (!treasury) return;
    treasury->onResJinkuWinTimesHandler(SharedMsg());
}

void ResJinkuRewardHandler::Action() {
    auto treasury = Require<TreasuryHook>();
    if (!treasury) return;
    treasury->onResJinkuRewardHandler(SharedMsg());
}

void ResJinkuCompleteVictoryRewardHandler::Action() {
    auto treasury = Require<TreasuryHook>();
    if (!treasury) return;
    treasury->onResJinkuCompleteVictoryRewardHandler(SharedMsg());
}

void ResJinkuTurnTimesResultHandler::Action() {
    auto treasury = Require<TreasuryHook>();
    if (!treasury) return;
    treasury->onResJinkuTurnTimesResultHandler(SharedMsg());
}

void ResJinkuGetGoldResultHandler::Action() {
    auto treasury = Require<TreasuryHook>();
    if (!treasury) return;
    treasury->onResJinkuGetGoldResultHandler(SharedMsg());
}
