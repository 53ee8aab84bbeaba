#pragma once

// What the collections' tests share: the kind, message and parameter of a failure, to compare in tables.

#include <ostream>
#include <string>

#include "engine/runtime/Errors.h"

namespace collectionstest {

struct Failure {
    std::string kind;
    std::string message;
    std::string param;

    friend bool operator==(const Failure&, const Failure&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Failure& f) {
        return os << f.kind << " '" << f.message << "' param '" << f.param << "'";
    }
};

inline const char* KindOf(const engine::Error& e) {
    if (dynamic_cast<const engine::ArgumentNullError*>(&e)) return "ArgumentNull";
    if (dynamic_cast<const engine::ArgumentRangeError*>(&e)) return "ArgumentRange";
    if (dynamic_cast<const engine::ArgumentError*>(&e)) return "Argument";
    if (dynamic_cast<const engine::InvalidOperationError*>(&e)) return "InvalidOperation";
    if (dynamic_cast<const engine::KeyMissingError*>(&e)) return "KeyMissing";
    if (dynamic_cast<const engine::NotImplementedError*>(&e)) return "NotImplemented";
    if (dynamic_cast<const engine::SerializationError*>(&e)) return "Serialization";
    if (dynamic_cast<const engine::IndexRangeError*>(&e)) return "IndexRange";
    if (dynamic_cast<const engine::InvalidCastError*>(&e)) return "InvalidCast";
    if (dynamic_cast<const engine::GeneralError*>(&e)) return "General";
    return "Error";
}

// The failure f raises; kind "none" when it returns.
template <class F>
Failure FailureOf(F&& f) {
    try {
        f();
    } catch (const engine::Error& e) {
        return {KindOf(e), e.Message(), e.ParamName()};
    }
    return {"none", "", ""};
}

// The texts of failures that have none of their own.
inline const std::string kRangeText = "Specified argument was out of the range of valid values.";
inline const std::string kNullText = "Value cannot be null.";
inline const std::string kStateText = "Operation is not valid due to the current state of the object.";

}  // namespace collectionstest
