#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One scheduled local notification as the platform SDK receives it. The member order is the order of the
// JSON text the SDK reads.
struct LocalPush {
    // 0 = weekly entry, 1 = daily entry.
    std::int32_t type = 0;
    std::string title;
    std::string content;
    // When to fire: seconds since 1970-01-01 00:00 UTC, truncated to 32 bits.
    std::int64_t UnixTime = 0;
    // Daily entries: the second hour of the row minus the first; weekly entries: 0.
    std::int32_t delayHour = 0;
    // 1 = the player has the row switched on.
    std::int32_t isOpen = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("type", type);
        v.String("title", title);
        v.String("content", content);
        v.Int64("UnixTime", UnixTime);
        v.Int("delayHour", delayHour);
        v.Int("isOpen", isOpen);
    }
};

// The JSON text of a schedule: an array of objects whose members keep the record's field order.
std::string LocalPushListJson(const std::vector<LocalPush>& list);
