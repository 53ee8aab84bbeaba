#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// A friend of the player.

// One friend (or a temporary friend made from a private line).
class FriendInfo : public BeanOf<FriendInfo> {
public:
    std::int64_t FriendId() const { return friendId; }
    void FriendId(std::int64_t in) { friendId = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("friendId", friendId);
        v.Bean("showInfo", showInfo);
    }

    std::int64_t friendId = 0;
    std::shared_ptr<::ShowInfo> showInfo;
};
