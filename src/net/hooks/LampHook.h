#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResLampMessage;

// The marquee (LampMessagelSystem).
class LampHook {
public:
    virtual ~LampHook() = default;
    virtual void SetLampMessageInfo(std::shared_ptr<ResLampMessage> message) = 0;
};
