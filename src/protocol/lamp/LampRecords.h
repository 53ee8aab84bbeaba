#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"

// A marquee or guild-news line; the marquee module's messages carry it.

// One marquee or guild-news line: `lampModel` 0 parsed text, 1 a language key with the JSON arguments of
// `lampParameter`, else the text as it is.
class LampMessageInfo : public BeanOf<LampMessageInfo> {
public:
    std::int64_t LampId() const { return lampId; }
    void LampId(std::int64_t in) { lampId = in; }
    std::int32_t LampModel() const { return lampModel; }
    void LampModel(std::int32_t in) { lampModel = in; }
    const std::string& LampContent() const { return lampContent; }
    void LampContent(std::string in) { lampContent = std::move(in); }
    const std::string& LampParameter() const { return lampParameter; }
    void LampParameter(std::string in) { lampParameter = std::move(in); }
    std::int32_t SendTime() const { return sendTime; }
    void SendTime(std::int32_t in) { sendTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("lampId", lampId);
        v.Int("lampModel", lampModel);
        v.String("lampContent", lampContent);
        v.String("lampParameter", lampParameter);
        v.Int("sendTime", sendTime);
    }

    std::int64_t lampId = 0;
    std::int32_t lampModel = 0;
    std::string lampContent;
    std::string lampParameter;
    std::int32_t sendTime = 0;
};
