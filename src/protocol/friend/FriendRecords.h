#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// A friend of the player.

// One friend (or a temporary friend made from a private line).
RECORD_BEAN(FriendInfo,
    (Id, std::int64_t, friendId, FriendId)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo));
