#include "foundation/kit/StringHashGen.h"

namespace Common {

StringHashGen::StringHashGen(std::uint32_t mask, const HashString& hasher) : m_mask(mask) {
    m_hasher.Add(hasher.IsNull() ? HashString(&StringHashGen::DefaultHashString) : hasher);
}

bool StringHashGen::GetValue(const std::string& s, std::uint32_t& value) {
    value = 0;
    if (const auto found = m_hashStrBank.find(s); found != m_hashStrBank.end()) {
        value = found->second;
        return true;
    }
    if (m_hashBank.size() >= m_mask) return false;
    std::uint32_t hash = 0;
    if (!m_hasher.Invoke(s, hash)) hash = DefaultHashString(s);
    if (!ProbeFreeHashValue(m_hashBank, hash & m_mask, m_mask, value)) return false;
    m_hashBank.insert(value);
    m_hashStrBank[s] = value;
    return true;
}

void StringHashGen::ReserveValue(const std::string& key, std::uint32_t value) {
    m_hashStrBank[key] = value;
    m_hashBank.insert(value);
}

std::uint32_t StringHashGen::DefaultHashString(const std::string& s) { return HashUtf16Units(s); }

}  // namespace Common
