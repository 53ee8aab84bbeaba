#pragma once

#include <cstdint>
#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class BuffInfo;

// The account buff system (BuffSystem).
class BuffHook {
public:
    virtual ~BuffHook() = default;
    // Removes the buff from the active buffs, if present, and sums the bonuses again.
    virtual void RemoveBuff(std::int32_t buffId) = 0;

    // Stores the buff under its id (adding or replacing) and sums the bonuses again.
    virtual void GetBuffSystem(std::shared_ptr<BuffInfo>) = 0;
};
