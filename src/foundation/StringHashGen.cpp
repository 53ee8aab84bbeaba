/*
 * Gives each new string a number and remembers it. A known string is answered from the map; a new
 * one is hashed, masked and probed for a number outside the used set, then entered in both.
 */
#include "foundation/StringHashGen.h"

StringHashGen::StringHashGen(std::uint32_t mask, const HashString& hasher) : _mask(mask) {
    _hasher.Add(hasher.IsNull() ? HashString(&StringHashGen::DefaultHashString) : hasher);
}

bool StringHashGen::GetValue(const std::string& s, std::uint32_t& value) {
    value = 0;
    if (_hashStrBank.TryGetValue(s, value)) return true;
    value = 0;
    // Reserved numbers count here too, even those above the mask, so each distinct one leaves one
    // fewer to give.
    if (_hashBank.size() >= _mask) return false;
    std::uint32_t hash = 0;
    if (!_hasher.Invoke(s, hash)) hash = DefaultHashString(s);
    if (!Common::ProbeFreeHashValue(_hashBank, hash & _mask, _mask, value)) return false;
    _hashBank.insert(value);
    _hashStrBank.Add(s, value);
    return true;
}

void StringHashGen::ReserveValue(const std::string& key, std::uint32_t value) {
    _hashStrBank.SetItem(key, value);
    _hashBank.insert(value);
}

std::uint32_t StringHashGen::DefaultHashString(const std::string& s) { return Common::HashUtf16Units(s); }
