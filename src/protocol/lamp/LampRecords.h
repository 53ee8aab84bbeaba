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
#define LampMessageInfo_FIELDS(F)                        \
    F(Id, std::int64_t, lampId, LampId)                  \
    F(Int, std::int32_t, lampModel, LampModel)           \
    F(String, std::string, lampContent, LampContent)     \
    F(String, std::string, lampParameter, LampParameter) \
    F(Int, std::int32_t, sendTime, SendTime)
class LampMessageInfo : public BeanOf<LampMessageInfo> {
    RECORD_FIELDS(LampMessageInfo_FIELDS)
};
#undef LampMessageInfo_FIELDS
