/*
 * Hands both leaderboard answers whole to the leaderboard hook; without that hook, they are
 * dropped.
 */
#include "protocol/rank/RankHandlers.h"
#include "net/hooks/RankListHook.h"

void ResRanksHandler::Action() {
    auto ranks = Require<RankListHook>();
    if (!ranks) return;
    ranks->RefreshRank(SharedMsg());
}

void ResRecordsHandler::Action() {
    auto ranks = Require<RankListHook>();
    if (!ranks) return;
    ranks->RefreshRecordList(SharedMsg());
}
