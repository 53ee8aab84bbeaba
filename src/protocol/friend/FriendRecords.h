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
#define FriendInfo_FIELDS(F)                                 \
    F(Id, std::int64_t, friendId, FriendId)                  \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
class FriendInfo : public BeanOf<FriendInfo> {
    RECORD_FIELDS(FriendInfo_FIELDS)
};
#undef FriendInfo_FIELDS
