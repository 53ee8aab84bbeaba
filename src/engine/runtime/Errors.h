#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Base of every failure the engine raises on purpose.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

// A call made in a state that does not allow it (restarting a finished routine, using a dead object).
class InvalidOperationError : public Error {
public:
    explicit InvalidOperationError(const std::string& what) : Error(what) {}
};

// Thrown when a handle to a destroyed object or component is dereferenced. Dispatch sites catch it like
// any other handler failure.
class DeadObjectError : public InvalidOperationError {
public:
    explicit DeadObjectError(const std::string& what) : InvalidOperationError(what) {}
};

}  // namespace engine
