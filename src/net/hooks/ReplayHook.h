#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResFightRecordListMessage;
class ResFightRecordMessage;

// The replay system (BattleVideoSystem).
class ReplayHook {
public:
    virtual ~ReplayHook() = default;
    virtual void OnFightRecord(std::shared_ptr<ResFightRecordMessage> message) = 0;
    virtual void OnFightRecordList(std::shared_ptr<ResFightRecordListMessage> message) = 0;
};
