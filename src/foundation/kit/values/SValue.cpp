/*
 * Picks the text form of SValue and StackValue by their stored kind, and fills SValue's reader and
 * writer registries.
 */
#include "foundation/kit/values/SValue.h"

#include <array>

namespace Common {

// ---- SValue

std::string SValue::ToString() const {
    switch (_val.type) {
        case Type::Nil:
        // A table's contents are not printed; it gives the same text as Nil.
        case Type::Table:
            return "null";
        case Type::UserData:
            return ObjectText();
        default:
            return ScalarText();
    }
}

template <>
bool ValueRegistryInit<SValue, false>::Fill() {
    ValueRegistryFill::Readers<SValue, SValue::Reader>();
    return true;
}

template <>
bool ValueRegistryInit<SValue, true>::Fill() {
    ValueRegistryFill::Writers<SValue, SValue::Writer>();
    return true;
}

// ---- StackValue

std::string StackValue::ToString() const {
    // Unlike SValue, tables have no case of their own.
    switch (_val.type) {
        case Type::Nil:
            return "null";
        case Type::UserData:
            return ObjectText();
        default:
            return ScalarText();
    }
}

}  // namespace Common
