#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/PlatformError.h"
#include "engine/platform/PlatformValue.h"

namespace engine {

// The phone platform's side of the app (its SDK and device classes), reached the way the app reaches
// Java: static calls by class name, calls on object handles, static fields and the running activity.
// Answers that come later arrive through PlatformMessages. Every failure throws PlatformError.
//
// T is one of: void, std::int32_t, float, std::string (a null reads as empty), std::optional<std::string>
// (a null stays nullopt) and PlatformObject (a null reads as the null handle).
class PlatformHost {
public:
    virtual ~PlatformHost() = default;

    // The current runtime's host (RuntimeConfig::platformHost), or a NoPlatformHost when none was given.
    static PlatformHost& Current();

    template <class T = void>
    T CallStatic(const std::string& className, const std::string& method, PlatformArgs args = NoArgs()) {
        return Convert<T>(InvokeStatic(className, method, args, ResultTypeOf<T>()), className + "." + method);
    }
    template <class T = void>
    T Call(const PlatformObject& target, const std::string& method, PlatformArgs args = NoArgs()) {
        return Convert<T>(Invoke(target, method, args, ResultTypeOf<T>()), target.className + "." + method);
    }
    template <class T>
    T GetStatic(const std::string& className, const std::string& field) {
        return Convert<T>(ReadStatic(className, field, ResultTypeOf<T>()), className + "." + field);
    }
    virtual PlatformObject CurrentActivity() = 0;

    // An empty argument array, the default of the calls above.
    static PlatformArgs NoArgs() { return std::vector<PlatformValue>{}; }

protected:
    virtual PlatformValue InvokeStatic(const std::string& className, const std::string& method,
                                       const PlatformArgs& args, PlatformResultType result) = 0;
    virtual PlatformValue Invoke(const PlatformObject& target, const std::string& method, const PlatformArgs& args,
                                 PlatformResultType result) = 0;
    virtual PlatformValue ReadStatic(const std::string& className, const std::string& field,
                                     PlatformResultType result) = 0;

private:
    template <class T>
    static constexpr PlatformResultType ResultTypeOf() {
        if constexpr (std::is_void_v<T>) return PlatformResultType::Void;
        else if constexpr (std::is_same_v<T, std::int32_t>) return PlatformResultType::Int;
        else if constexpr (std::is_same_v<T, float>) return PlatformResultType::Float;
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>)
            return PlatformResultType::String;
        else if constexpr (std::is_same_v<T, PlatformObject>) return PlatformResultType::Object;
        else static_assert(sizeof(T) == 0, "platform results are void, int32, float, string or an object handle");
    }

    template <class T>
    static T Convert(const PlatformValue& value, const std::string& what) {
        if constexpr (std::is_void_v<T>) {
            (void)value;
            (void)what;
            return;
        } else {
            if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
                if (auto* s = std::get_if<std::string>(&value)) return *s;
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (std::holds_alternative<std::monostate>(value)) return std::string();
                if (auto* s = std::get_if<std::string>(&value)) return *s;
            } else if constexpr (std::is_same_v<T, PlatformObject>) {
                if (std::holds_alternative<std::monostate>(value)) return PlatformObject{};
                if (auto* o = std::get_if<PlatformObject>(&value)) return *o;
            } else if constexpr (std::is_same_v<T, float>) {
                if (auto* f = std::get_if<float>(&value)) return *f;
                if (auto* i = std::get_if<std::int32_t>(&value)) return static_cast<float>(*i);
            } else {
                if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
            }
            throw PlatformError("the result of " + what + " is " + Describe(value) + ", not a" +
                                (ResultTypeOf<T>() == PlatformResultType::Int ? "n " : " ") +
                                ToString(ResultTypeOf<T>()));
        }
    }
};

// The host of a build without a platform side: every call fails, so the game takes its default variant.
class NoPlatformHost : public PlatformHost {
public:
    PlatformObject CurrentActivity() override;

protected:
    PlatformValue InvokeStatic(const std::string& className, const std::string& method, const PlatformArgs& args,
                               PlatformResultType result) override;
    PlatformValue Invoke(const PlatformObject& target, const std::string& method, const PlatformArgs& args,
                         PlatformResultType result) override;
    PlatformValue ReadStatic(const std::string& className, const std::string& field,
                             PlatformResultType result) override;
};

}  // namespace engine
