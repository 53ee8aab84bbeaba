#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A handle of an object on the platform side (a Java object or class). Id 0 is the null handle.
struct PlatformObject {
    std::int64_t id = 0;
    std::string className;

    bool IsNull() const { return id == 0; }
    friend bool operator==(const PlatformObject&, const PlatformObject&) = default;
};

// What crosses the bridge: null, a boolean, a 32-bit int, a float, a text, an object handle or an array
// of texts. A null and an empty array of texts are different values.
using PlatformValue =
    std::variant<std::monostate, bool, std::int32_t, float, std::string, PlatformObject, std::vector<std::string>>;

// The argument array of a call. Nullopt (no array at all) is distinct from an empty array.
using PlatformArgs = std::optional<std::vector<PlatformValue>>;

// The result type a caller asked for.
enum class PlatformResultType { Void, Int, Float, String, Object };

enum class PlatformCallKind { CallStatic, Call, GetStatic, CurrentActivity };

const char* ToString(PlatformResultType type);
const char* ToString(PlatformCallKind kind);

// One request made of a platform host, exactly as it was made.
struct PlatformCall {
    PlatformCallKind kind = PlatformCallKind::CallStatic;
    // The class named for static calls and fields; the target's class for an instance call.
    std::string className;
    PlatformObject target;  // instance calls only
    std::string member;     // the method or field
    PlatformArgs args;
    PlatformResultType result = PlatformResultType::Void;

    friend bool operator==(const PlatformCall&, const PlatformCall&) = default;
};

// Readable forms for logs and test failures: null, true, 7, 1.5f, "text", object#3(com.x.Y), ["a", "b"].
std::string Describe(const PlatformValue& value);
std::string Describe(const PlatformArgs& args);
std::string Describe(const PlatformCall& call);

}  // namespace engine
