#pragma once

#include <cstdint>
#include <memory>

#include "net/hooks/Hook.h"

// The sign-in flow.
class LoginHook {
public:
    virtual ~LoginHook() = default;
    // Moves to another server and logs in there.
    virtual void ResetLogin(std::int32_t serverId) = 0;
};
