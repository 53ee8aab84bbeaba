#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Boxed.h"

namespace engine {

struct SerializationEntry {
    std::string Name;
    Boxed Value;
};

// The keyed property bag an object fills to be stored: ordered entries of a name and an untyped value.
// Reading an entry as a type it does not hold fails with InvalidCastError.
class SerializationInfo {
public:
    // A name may be stored once (ArgumentError "name" otherwise).
    void AddValue(const std::string& name, std::int32_t value);
    void AddValue(const std::string& name, const Boxed& value);

    std::int32_t MemberCount() const { return static_cast<std::int32_t>(entries_.size()); }
    const std::vector<SerializationEntry>& Entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // By exact, case-sensitive name; KeyMissingError when absent.
    const Boxed& GetValue(const std::string& name) const;
    std::int32_t GetInt32(const std::string& name) const { return GetValue(name).As<std::int32_t>(); }

private:
    std::vector<SerializationEntry> entries_;
};

}  // namespace engine
