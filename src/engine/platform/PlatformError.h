#pragma once

#include <string>

#include "engine/runtime/Errors.h"

namespace engine {

// A platform call that failed: no host, no such class or method, the platform side threw, or the result
// was not of the asked type. The game's bridge catches it, logs it and takes the type's default.
class PlatformError : public Error {
public:
    explicit PlatformError(const std::string& what) : Error(what) {}
};

}  // namespace engine
