/*
 * Hands the shared message of each replay answer to the ReplayHook, or drops it when Require
 * yields none.
 */
#include "protocol/fightrecord/FightRecordHandlers.h"
#include "net/hooks/ReplayHook.h"

void ResFightRecordHandler::Action() {
    auto replay = Require<ReplayHook>();
    if (!replay) return;
    replay->OnFightRecord(SharedMsg());
}

void ResFightRecordListHandler::Action() {
    auto replay = Require<ReplayHook>();
    if (!replay) return;
    replay->OnFightRecordList(SharedMsg());
}
