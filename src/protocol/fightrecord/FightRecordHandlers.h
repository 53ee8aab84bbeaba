#pragma once

#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/records/HandlerSupport.h"

// Both answers go to the replay system (ReplayHook), which keeps the recording or the list.
class ResFightRecordHandler : public SharedHandlerOf<ResFightRecordMessage> {
public:
    void Action() override;
};

class ResFightRecordListHandler : public SharedHandlerOf<ResFightRecordListMessage> {
public:
    void Action() override;
};
