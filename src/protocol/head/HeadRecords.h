#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// The heads (avatars) a player owns.

// One owned head (a t_head row); `limit` 0 for a permanent head, else the time it runs out.
RECORD_BEAN(HeadInfo,
    (Int, std::int32_t, headId, HeadId)
    (Int, std::int32_t, limit, Limit));
