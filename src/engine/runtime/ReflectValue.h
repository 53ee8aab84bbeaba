#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/objects/Ref.h"

namespace engine {

// An argument or field value that crosses the reflection boundary (templates, platform messages,
// animation events, named routines and invokes).
using ReflectValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, RefBase>;

}  // namespace engine
