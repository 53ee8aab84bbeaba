/*
 * Keeps named boxed values in the order added and finds them by linear scan; adding a duplicate
 * name or asking for an absent one throws.
 */
#include "engine/runtime/SerializationInfo.h"

namespace engine {

void SerializationInfo::AddValue(const std::string& name, std::int32_t value) { AddValue(name, Boxed(value)); }

void SerializationInfo::AddValue(const std::string& name, const Boxed& value) {
    for (const auto& e : entries_) {
        if (e.Name == name)
            throw ArgumentError("Cannot add the same member twice to a SerializationInfo object.", "name");
    }
    entries_.push_back({name, value});
}

// The result refers to the stored entry, not to a copy.
const Boxed& SerializationInfo::GetValue(const std::string& name) const {
    for (const auto& e : entries_) {
        if (e.Name == name) return e.Value;
    }
    throw KeyMissingError("Member '" + name + "' was not found.");
}

}  // namespace engine
