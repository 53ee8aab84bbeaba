#pragma once

#include <atomic>
#include <exception>
#include <initializer_list>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/Boxed.h"

// The game's logger to the engine console. Error lines and exceptions are always written; plain and
// warning lines only while `isWriteLog` is on, and while it is off those forms build no text at all.
//
// The joined forms write each value's text followed by two spaces: a null value as "NULL", an array of
// references (a one-dimensional engine::BoxedArray of a reference element type, a std::vector of
// engine::Boxed or of std::string) as "[e;e;]" with "NULL" for a null element, any other array
// (numbers, other value types, more than one dimension) as "[NULL]".
//
// Any thread may log. Joins share one builder under a lock held only while the text is built; the
// console write happens after the lock is released.
class FLogger {
public:
    using Args = std::span<const engine::Boxed>;
    using ArgList = std::initializer_list<engine::Boxed>;

    static std::atomic<bool> isWriteLog;

    static constexpr std::string_view _splitSymbol0 = "Assert(false)!";
    static constexpr std::string_view _splitSymbol1 = "  ";
    static constexpr std::string_view _splitSymbol2 = "NULL";
    static constexpr std::string_view _splitSymbol3 = "Debug:";
    static constexpr std::string_view _splitSymbol4 = "TickCount:[";
    static constexpr std::string_view _splitSymbol5 = "]FrameCount:[";
    static constexpr std::string_view _splitSymbol6 = "]";
    static constexpr std::string_view _splitSymbol7 = "[";
    static constexpr std::string_view _splitSymbol8 = ";";

    static void Log(std::string_view arg);
    static void Log(Args args);
    static void Log(ArgList args) { Log(Args(args.begin(), args.size())); }
    static void LogFormat(std::string_view formatStr, Args args);
    static void LogFormat(std::string_view formatStr, ArgList args) { LogFormat(formatStr, Args(args.begin(), args.size())); }

    static void LogWarning(std::string_view arg);
    static void LogWarning(Args args);
    static void LogWarning(ArgList args) { LogWarning(Args(args.begin(), args.size())); }
    static void LogWarningFormat(std::string_view formatStr, Args args);
    static void LogWarningFormat(std::string_view formatStr, ArgList args) {
        LogWarningFormat(formatStr, Args(args.begin(), args.size()));
    }

    static void LogError(std::string_view arg);
    static void LogError(Args args);
    static void LogError(ArgList args) { LogError(Args(args.begin(), args.size())); }
    static void LogErrorFormat(std::string_view formatStr, Args args);
    static void LogErrorFormat(std::string_view formatStr, ArgList args) {
        LogErrorFormat(formatStr, Args(args.begin(), args.size()));
    }

    // The failure's type and what() to the exception channel.
    static void LogException(const std::exception& e);
    static void LogException(std::exception_ptr e);

    // The system millisecond tick count and the frame count, then `arg`.
    static void LogTime(std::string_view arg);

    static void DebugLog(std::string_view arg);
    static void DebugLog(Args args);
    static void DebugLog(ArgList args) { DebugLog(Args(args.begin(), args.size())); }
    static void DebugLogFormat(std::string_view formatStr, Args args);
    static void DebugLogWarning(std::string_view arg);
    static void DebugLogWarning(Args args);
    static void DebugLogWarning(ArgList args) { DebugLogWarning(Args(args.begin(), args.size())); }
    static void DebugLogWarningFormat(std::string_view formatStr, Args args);
    static void DebugLogError(std::string_view arg);
    static void DebugLogError(Args args);
    static void DebugLogError(ArgList args) { DebugLogError(Args(args.begin(), args.size())); }
    static void DebugLogErrorFormat(std::string_view formatStr, Args args);
    static void DebugLogException(const std::exception& e);
    static void DebugLogException(std::exception_ptr e);
    static void DebugLogTime(std::string_view arg);

    // Both do nothing.
    static void Assert(bool, Args = {}) {}
    static void DebugAssert(bool, Args = {}) {}

    // The join of `args`.
    static std::string Combine(Args args);
    static std::string Combine(ArgList args) { return Combine(Args(args.begin(), args.size())); }
    // `head`, then the join.
    static std::string Combine(std::string_view head, Args args);
    // "Debug:", `head`, then the join.
    static std::string CombineDebug(std::string_view head, Args args);
    static std::string CombineDebug(Args args) { return Combine(_splitSymbol3, args); }
    // Appends the join of `args` to `theSB`.
    static void WriteToSB(std::string& theSB, Args args);

private:
    static bool On() { return isWriteLog.load(std::memory_order_relaxed); }
    static std::string TimeText(std::string_view head, std::string_view arg);
    static std::string ExceptionText(const std::exception& e);
    static std::string ExceptionText(std::exception_ptr e);

    static std::mutex _sbLock;
    static std::string _sb;
};
