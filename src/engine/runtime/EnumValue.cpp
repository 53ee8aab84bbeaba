/*
 * Gives an enumeration value's text and its hash; equal values hash alike because both type and
 * number feed it.
 */
#include "engine/runtime/EnumValue.h"

namespace engine {

std::string EnumValue::ToString() const {
    if (IsNull()) return "";
    if (const std::string* name = Type()->EnumMemberName(value_)) return *name;
    return std::to_string(value_);
}

std::size_t EnumValue::Hash() const {
    if (!type_) return 0;
    return type_->hash_code() * 31u + std::hash<std::int32_t>{}(value_);
}

}  // namespace engine
