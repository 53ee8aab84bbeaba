#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// Base of every failure the engine and the game raise on purpose: one exception set for the whole project.
// Message() is the failure's own text; ParamName() names the refused argument, empty when there is none.
// what() adds the parameter name, so a logged failure shows both.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what), message_(what) {}
    Error(const std::string& message, const std::string& paramName)
        : std::runtime_error(paramName.empty() ? message : message + " (parameter '" + paramName + "')"),
          message_(message),
          paramName_(paramName) {}

    const std::string& Message() const noexcept { return message_; }
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string message_;
    std::string paramName_;
};

// An argument that the callee refuses; may carry the failure that led to the refusal.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, const std::string& paramName = "",
                           std::exception_ptr inner = nullptr)
        : Error(message, paramName), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerError() const noexcept { return inner_; }

private:
    std::exception_ptr inner_;
};

// A missing (null) argument. The parameter name comes first, as callers name it far more often.
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& paramName, const std::string& message = "Value cannot be null.")
        : ArgumentError(message, paramName) {}
};

// An argument outside the range the callee takes.
class ArgumentRangeError : public ArgumentError {
public:
    explicit ArgumentRangeError(const std::string& paramName,
                                const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentError(message, paramName) {}
};

// A call made in a state that does not allow it (restarting a finished routine, using a dead object).
class InvalidOperationError : public Error {
public:
    explicit InvalidOperationError(const std::string& what) : Error(what) {}
};

// Use of an object after its Dispose. The object name may be empty.
class ObjectDisposedError : public InvalidOperationError {
public:
    explicit ObjectDisposedError(const std::string& objectName = "",
                                 const std::string& message = "Cannot access a disposed object.")
        : InvalidOperationError(objectName.empty() ? message : message + " Object name: '" + objectName + "'."),
          objectName_(objectName) {}

    const std::string& ObjectName() const noexcept { return objectName_; }

private:
    std::string objectName_;
};

// Thrown when a handle to a destroyed object or component is dereferenced. Dispatch sites catch it like
// any other handler failure.
class DeadObjectError : public InvalidOperationError {
public:
    explicit DeadObjectError(const std::string& what) : InvalidOperationError(what) {}
};

// A keyed read of a key that is not stored.
class KeyMissingError : public Error {
public:
    explicit KeyMissingError(const std::string& message = "The given key was not present in the map.")
        : Error(message) {}
};

// An operation that the object never supports (a change through a read-only view).
class NotSupportedError : public Error {
public:
    explicit NotSupportedError(const std::string& message = "Specified method is not supported.") : Error(message) {}
};

// An index or position outside the valid range.
class IndexRangeError : public Error {
public:
    explicit IndexRangeError(const std::string& message = "Index was outside the bounds of the array.")
        : Error(message) {}
};

// A failure with no more specific kind; the message may be empty.
class GeneralError : public Error {
public:
    explicit GeneralError(const std::string& message = "") : Error(message) {}
};

// A value that cannot be taken as the asked type.
class InvalidCastError : public Error {
public:
    explicit InvalidCastError(const std::string& message = "Specified cast is not valid.") : Error(message) {}
};

// Text that does not follow the expected format.
class FormatError : public Error {
public:
    explicit FormatError(const std::string& message = "Input string was not in a correct format.")
        : Error(message) {}
};

// A number too large or too small for its target type.
class OverflowError : public Error {
public:
    explicit OverflowError(const std::string& message = "Arithmetic operation resulted in an overflow.")
        : Error(message) {}
};

// ---- kit collections ----

// An operation the object declares but does not carry out.
class NotImplementedError : public Error {
public:
    explicit NotImplementedError(const std::string& message = "The method or operation is not implemented.")
        : Error(message) {}
};

// A record of named values that cannot be turned back into the object it was written from.
class SerializationError : public Error {
public:
    explicit SerializationError(const std::string& message = "Serialization error.") : Error(message) {}
};

// --- Streams and byte encodings.

// A failed read, write or seek of a stream, file, folder or archive. The message is the system's or the
// reader's own text followed by the path; Path() names the file concerned, empty for in-memory targets.
class IoError : public Error {
public:
    explicit IoError(const std::string& message, const std::string& path = "")
        : Error(path.empty() ? message : message + ": '" + path + "'"), path_(path) {}

    const std::string& Path() const noexcept { return path_; }

private:
    std::string path_;
};

// A fixed-width read that found fewer bytes than the value needs.
class EndOfStreamError : public Error {
public:
    explicit EndOfStreamError(const std::string& message = "Unable to read beyond the end of the stream.")
        : Error(message) {}
};

// The text a log line gives a caught failure: its what(), or `unknown` for none or for one that is no
// std::exception.
inline std::string WhatOf(std::exception_ptr error, const char* unknown = "unknown exception") {
    if (!error) return unknown;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return unknown;
    }
}

}  // namespace engine
