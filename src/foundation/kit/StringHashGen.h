#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "foundation/kit/StringHashShared.h"

namespace Common {

// Hands each distinct string a small number confined to a bit mask, so the numbers can index a table of
// 2^k entries; two strings never share a number the generator chose itself, collisions probe onwards.
// Only the hash-function event may be changed from other threads; the numbers belong to the caller's thread.
class StringHashGen {
public:
    using HashString = HashStringEvent::HashString;

    // A null hasher means DefaultHashString.
    explicit StringHashGen(std::uint32_t mask, const HashString& hasher = nullptr);

    std::uint32_t mask() const { return m_mask; }
    // Applies to numbers given from now on; those already given keep theirs.
    void SetMask(std::uint32_t value) { m_mask = value; }

    // The number of `s`, made when `s` is new; false with value 0 when no number is left.
    bool GetValue(const std::string& s, std::uint32_t& value);
    // `value` becomes the number of `key` and is marked in use, unmasked and unchecked; a number `key` had
    // before stays in use.
    void ReserveValue(const std::string& key, std::uint32_t value);

    static std::uint32_t DefaultHashString(const std::string& s);

private:
    std::unordered_set<std::uint32_t> m_hashBank;
    std::unordered_map<std::string, std::uint32_t> m_hashStrBank;
    std::uint32_t m_mask = 0xFFFFFFFFu;

public:
    // The hash function. With several, all run and the last one's result counts; with none left the
    // default hash is used.
    HashStringEvent m_hasher;
};

}  // namespace Common
