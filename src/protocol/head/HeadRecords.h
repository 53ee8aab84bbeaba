#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"

// The heads (avatars) a player owns.

// One owned head (a t_head row); `limit` 0 for a permanent head, else the time it runs out.
class HeadInfo : public BeanOf<HeadInfo> {
public:
    std::int32_t HeadId() const { return headId; }
    void HeadId(std::int32_t in) { headId = in; }
    std::int32_t Limit() const { return limit; }
    void Limit(std::int32_t in) { limit = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("headId", headId);
        v.Int("limit", limit);
    }

    std::int32_t headId = 0;
    std::int32_t limit = 0;
};
