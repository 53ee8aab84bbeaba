#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/runtime/Boxed.h"
#include "foundation/CompositeFormat.h"

namespace Common {

// The common kit's debug facade: four replaceable routes (plain, warning, error, exception), message
// counters, a failed-assertion counter and call-stack texts. While `enabled` is on the routes lead to the
// engine console, while it is off to the process's standard output. Any thread may call it: the routes are
// swapped atomically, so a message sent during a switch goes through either the old or the new route.
class UDebug {
public:
    using LogDelegate = void (*)(const std::string& text);
    using LogExceptionDelegate = void (*)(const std::exception& exception);
    using AssertTest = void (*)();

    static bool enabled();
    // Setting the value the switch already has does nothing; otherwise all four routes are replaced.
    static void enabled(bool value);

    static std::int32_t errorCount();
    static std::int32_t warningCount();
    static std::int32_t assertFailCount();
    static std::int32_t exceptionCount();
    static bool hasWarning();
    static bool hasError();
    static void ClearLogCounter();

    static void Log(const std::string& text);
    static void LogError(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogException(const std::exception& exception);

    // One value: its text.
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    static void Log(const T& value) {
        Log(engine::Boxed(value).ToString());
    }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    static void LogError(const T& value) {
        LogError(engine::Boxed(value).ToString());
    }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    static void LogWarning(const T& value) {
        LogWarning(engine::Boxed(value).ToString());
    }

    // The format forms do nothing at all: nothing is formatted, counted or written.
    template <class... A>
        requires(sizeof...(A) >= 1)
    static void Log(std::string_view /*format*/, A&&... /*args*/) {}
    template <class... A>
        requires(sizeof...(A) >= 1)
    static void LogError(std::string_view /*format*/, A&&... /*args*/) {}
    template <class... A>
        requires(sizeof...(A) >= 1)
    static void LogWarning(std::string_view /*format*/, A&&... /*args*/) {}

    // Straight to the engine console as an information line, whatever the switch; nothing is counted.
    static void Print(const std::string& text);
    static void Print(std::string_view format, std::optional<std::span<const engine::Boxed>> args) {
        Print(SafeFormat(format, args));
    }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string>)
    static void Print(const T& value) {
        Print(engine::Boxed(value).ToString());
    }
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 5 && !formatdetail::kIsArgList<A...>)
    static void Print(std::string_view format, A&&... args) {
        Print(SafeFormat(format, std::forward<A>(args)...));
    }

    // The composite formatting, or "" for a missing argument list or any formatting failure.
    static std::string SafeFormat(std::string_view format, std::optional<std::span<const engine::Boxed>> args);
    static std::string SafeFormat(std::string_view format, std::initializer_list<engine::Boxed> args) {
        return SafeFormat(format, std::span<const engine::Boxed>(args.begin(), args.size()));
    }
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 5 && !formatdetail::kIsArgList<A...> &&
                 !(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, std::nullopt_t> && ...)))
    static std::string SafeFormat(std::string_view format, A&&... args) {
        return TryFormat(format, std::forward<A>(args)...).value_or(std::string());
    }

    // One line per frame, innermost first: "method (at file: line)\n". GetCallStack itself is frame 0, so
    // 2 starts at the caller of the function that called it.
    static std::string GetCallStack(int skipFrame);
    // Frames of the current stack, leaving out the innermost one.
    static std::int32_t GetCallStackSize();
    static void ShowCallStack();

    // A false condition adds one to the failed-assertion count; nothing is written.
    static void Assert(bool condition, std::string_view assertString = {});
    static void MessageBox(const std::string& /*text*/) {}
    static void BreakPoint() {}

    // The standard-output routes.
    static void NoAction(const std::string& text);
    static void NoActionException(const std::exception& exception);

    // The type name and what() of an exception, as the routes and the kit logger write it.
    static std::string ExceptionText(const std::exception& exception);

    // How many times the routes were replaced since the first use; lets callers see a switch took effect.
    static std::int32_t routeChangeCount();

    // Back to the state before the first use: the next call reads the app facts again.
    static void ResetStatics();

private:
    static void EnsureStarted();
    static void SetRoutes(bool on);
    // The counter's value, once the facade has started.
    static std::int32_t Counted(const std::atomic<std::int32_t>& counter);
};

}  // namespace Common
