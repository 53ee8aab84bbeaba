#pragma once

#include "engine/runtime/Boxed.h"

namespace engine {

// One key and one value, both untyped, the key first.
struct DictionaryEntry {
    Boxed Key;
    Boxed Value;

    friend bool operator==(const DictionaryEntry&, const DictionaryEntry&) = default;
};

}  // namespace engine
