#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "foundation/kit/StringHashShared.h"
#include "hashmap/Map.h"

// The game's own string hash generator: the kit's design with the strings kept in the game's Map. Each
// distinct string gets a number confined to the mask; collisions probe to the next free number. Only the
// hash-function event may be changed from other threads.
class StringHashGen {
public:
    using HashString = Common::HashStringEvent::HashString;

    // A null hasher means DefaultHashString.
    explicit StringHashGen(std::uint32_t mask, const HashString& hasher = nullptr);

    std::uint32_t Mask() const { return _mask; }
    // Applies to numbers given from now on; those already given keep theirs.
    void SetMask(std::uint32_t value) { _mask = value; }

    // The number of `s`, made when `s` is new; false with value 0 when no number is left.
    bool GetValue(const std::string& s, std::uint32_t& value);
    // `value` becomes the number of `key` and is marked in use, unmasked and unchecked; a number `key` had
    // before stays in use.
    void ReserveValue(const std::string& key, std::uint32_t value);

    static std::uint32_t DefaultHashString(const std::string& s);

private:
    std::unordered_set<std::uint32_t> _hashBank;
    Map<std::string, std::uint32_t> _hashStrBank;
    std::uint32_t _mask = 0xFFFFFFFFu;

public:
    // The hash function. With several, all run and the last one's result counts; with none left the
    // default hash is used.
    Common::HashStringEvent _hasher;
};
