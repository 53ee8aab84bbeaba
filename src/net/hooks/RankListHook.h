#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResRanksMessage;
class ResRecordsMessage;

// The leaderboards (RankListSystem): a rank list and a record list of one kind, each replacing the
// stored list of that kind. `ranks` and `records` are the server's: the owner guards their length.
class RankListHook {
public:
    virtual ~RankListHook() = default;
    virtual void RefreshRank(std::shared_ptr<const ResRanksMessage> message) = 0;
    virtual void RefreshRecordList(std::shared_ptr<const ResRecordsMessage> message) = 0;
};
