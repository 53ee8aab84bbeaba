/*
 * Hands the two weekly-match responses to the weekly-match hook as shared messages; without a hook
 * the response goes no further.
 */
#include "protocol/zhousai/ZhousaiHandlers.h"
#include "net/hooks/WeekMatchHook.h"

void ResZhousaiWinTimesHandler::Action() {
    auto week = Require<WeekMatchHook>();
    if (!week) return;
    week->onResZhousaiWinTimesHandler(SharedMsg());
}

void ResZhousaiRewardHandler::Action() {
    auto week = Require<WeekMatchHook>();
    if (!week) return;
    week->onResZhousaiRewardHandler(SharedMsg());
}
