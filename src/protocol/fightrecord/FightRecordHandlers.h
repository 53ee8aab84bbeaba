#pragma once

#include "net/hooks/ReplayHook.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/records/HandlerSupport.h"

// Both answers go to the replay system (ReplayHook), which keeps the recording or the list.
FORWARD_HANDLER(ResFightRecordHandler, ResFightRecordMessage, ReplayHook, OnFightRecord);

FORWARD_HANDLER(ResFightRecordListHandler, ResFightRecordListMessage, ReplayHook, OnFightRecordList);
