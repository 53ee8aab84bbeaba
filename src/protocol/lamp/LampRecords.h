#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// A marquee or guild-news line; the marquee module's messages carry it.

// One marquee or guild-news line: `lampModel` 0 parsed text, 1 a language key with the JSON arguments of
// `lampParameter`, else the text as it is.
RECORD_BEAN(LampMessageInfo,
    (Id, std::int64_t, lampId, LampId)
    (Int, std::int32_t, lampModel, LampModel)
    (String, std::string, lampContent, LampContent)
    (String, std::string, lampParameter, LampParameter)
    (Int, std::int32_t, sendTime, SendTime));
