/*
 * Turns boxed values, formats and exceptions into text and hands it to the engine console. Joined
 * messages are built by AppendValue, value by value, in one static buffer that Combine and
 * CombineDebug share under a lock, and are returned as copies. Plain logs and warnings are built
 * and written only when On() holds; errors and exceptions are always written. The Debug forms of
 * messages and times put _splitSymbol3 in front.
 */
#include "foundation/FLogger.h"

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/console/Console.h"
#include "engine/runtime/BoxedArray.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeOf.h"
#include "engine/runtime/WallClock.h"
#include "foundation/CompositeFormat.h"
#include "foundation/StaticState.h"

namespace {

// Its initializer is there for the call it makes during static initialization; the value itself is
// not read here.
[[maybe_unused]] const bool kFLoggerRegistered = RegisterFoundationStatics();

using engine::Boxed;

// The separator follows every element, the last one included, and a null element still takes its
// place as _splitSymbol2.
void AppendElement(std::string& sb, const Boxed& element) {
    if (element.IsNull()) {
        sb += FLogger::_splitSymbol2;
    } else {
        element.AppendTo(sb);
    }
    sb += FLogger::_splitSymbol8;
}

// Only one-dimensional arrays of reference types are written element by element. Others, such as a
// two-dimensional array, shrink to a single _splitSymbol2.
void AppendArray(std::string& sb, const engine::BoxedArray& array) {
    if (array.Rank() == 1 && array.ElementType().IsReferenceType()) {
        for (std::int32_t i = 0; i < array.Length(); ++i) AppendElement(sb, array.GetValue(i));
    } else {
        sb += FLogger::_splitSymbol2;
    }
}

// One value of a join. The array kind was fixed when the value was boxed, so this is one switch and no
// type comparison; arrays of numbers and bools are written without their elements.
void AppendValue(std::string& sb, const Boxed& value) {
    if (value.IsNull()) {
        sb += FLogger::_splitSymbol2;
        return;
    }
    const engine::BoxedArrayKind kind = value.ArrayKind();
    if (kind == engine::BoxedArrayKind::None) {
        value.AppendTo(sb);
        return;
    }
    // From here on the value is an array, and its text stands between _splitSymbol7 and
    // _splitSymbol6, even when it has no elements.
    sb += FLogger::_splitSymbol7;
    switch (kind) {
        case engine::BoxedArrayKind::BoxedArray:
            if (value.IsReference()) {
                // A reference may be to a derived type: the typed read makes the base conversion.
                AppendArray(sb, *value.As<std::shared_ptr<engine::BoxedArray>>());
            } else {
                AppendArray(sb, *static_cast<const engine::BoxedArray*>(value.Object()));
            }
            break;
        case engine::BoxedArrayKind::BoxedVector:
            for (const Boxed& e : *static_cast<const std::vector<Boxed>*>(value.Object())) AppendElement(sb, e);
            break;
        case engine::BoxedArrayKind::TextVector:
            for (const std::string& e : *static_cast<const std::vector<std::string>*>(value.Object())) {
                sb += e;
                sb += FLogger::_splitSymbol8;
            }
            break;
        case engine::BoxedArrayKind::NumberVector:
        // None has already returned above; the label only keeps the switch complete.
        case engine::BoxedArrayKind::None:
            sb += FLogger::_splitSymbol2;
            break;
    }
    sb += FLogger::_splitSymbol6;
}

std::string Debug(std::string_view text) {
    std::string out(FLogger::_splitSymbol3);
    out += text;
    return out;
}

}  // namespace

std::atomic<bool> FLogger::isWriteLog{false};
std::mutex FLogger::_sbLock;
std::string FLogger::_sb;

// Takes no lock itself: a caller that passes _sb must hold _sbLock. Each value is followed by
// _splitSymbol1, the last one too, and empty args add nothing.
void FLogger::WriteToSB(std::string& theSB, Args args) {
    for (const Boxed& value : args) {
        AppendValue(theSB, value);
        theSB += _splitSymbol1;
    }
}

std::string FLogger::Combine(std::string_view head, Args args) {
    // The lock covers clearing, filling and the copy made by the return, so threads cannot mix
    // their texts. The mutex is not recursive: nothing that runs while a value is appended may
    // call Combine or CombineDebug.
    std::lock_guard lock(_sbLock);
    _sb.clear();
    _sb += head;
    WriteToSB(_sb, args);
    return _sb;
}

std::string FLogger::Combine(Args args) { return Combine(std::string_view(), args); }

std::string FLogger::CombineDebug(std::string_view head, Args args) {
    std::lock_guard lock(_sbLock);
    _sb.clear();
    _sb += _splitSymbol3;
    _sb += head;
    WriteToSB(_sb, args);
    return _sb;
}

// The head is put in front outside Combine, whose own head is _splitSymbol4. The five parts are
// joined like any other values, so _splitSymbol1 follows each of them. As an example of the wrap,
// a tick count of 2147483648 is written as -2147483648.
std::string FLogger::TimeText(std::string_view head, std::string_view arg) {
    // The tick counter is read as the signed 32-bit count the game keeps, wrapping to negative.
    const auto ticks = static_cast<std::int32_t>(engine::WallClock::TickMs());
    const auto frames = static_cast<std::int32_t>(engine::Time::FrameCount());
    const Boxed parts[] = {Boxed(ticks), Boxed(std::string(_splitSymbol5)), Boxed(frames),
                           Boxed(std::string(_splitSymbol6)), Boxed(std::string(arg))};
    std::string text(head);
    text += Combine(_splitSymbol4, parts);
    return text;
}

std::string FLogger::ExceptionText(const std::exception& e) {
    // typeid on a reference to a polymorphic class gives the dynamic type, so a std::runtime_error
    // caught as std::exception is still named as itself.
    return engine::detail::DemangledName(typeid(e).name()) + ": " + e.what();
}

std::string FLogger::ExceptionText(std::exception_ptr e) {
    // Must come first, since rethrowing a null exception_ptr is undefined behaviour.
    if (!e) return "unknown exception";
    try {
        // Rethrowing is the way to get at the object behind the pointer; something thrown that is
        // not a std::exception, such as an int, ends in the fixed text.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ExceptionText(ex);
    } catch (...) {
        return "unknown exception";
    }
}

void FLogger::Log(std::string_view arg) {
    if (On()) engine::Console::Log(std::string(arg));
}
void FLogger::Log(Args args) {
    // The check comes before Combine, so a message that is switched off costs neither the join nor
    // the lock.
    if (On()) engine::Console::Log(Combine(args));
}
void FLogger::LogFormat(std::string_view formatStr, Args args) {
    if (On()) engine::Console::Log(Format(formatStr, args));
}

void FLogger::LogWarning(std::string_view arg) {
    if (On()) engine::Console::Warning(std::string(arg));
}
void FLogger::LogWarning(Args args) {
    if (On()) engine::Console::Warning(Combine(args));
}
void FLogger::LogWarningFormat(std::string_view formatStr, Args args) {
    if (On()) engine::Console::Warning(Format(formatStr, args));
}

// The error forms do not ask On(), so they reach the console even while ordinary logging is off.
void FLogger::LogError(std::string_view arg) { engine::Console::Error(std::string(arg)); }
void FLogger::LogError(Args args) { engine::Console::Error(Combine(args)); }
void FLogger::LogErrorFormat(std::string_view formatStr, Args args) {
    engine::Console::Error(Format(formatStr, args));
}

void FLogger::LogException(const std::exception& e) { engine::Console::Exception(ExceptionText(e)); }
void FLogger::LogException(std::exception_ptr e) { engine::Console::Exception(ExceptionText(e)); }

void FLogger::LogTime(std::string_view arg) {
    if (On()) engine::Console::Log(TimeText({}, arg));
}

void FLogger::DebugLog(std::string_view arg) {
    if (On()) engine::Console::Log(Debug(arg));
}
void FLogger::DebugLog(Args args) {
    if (On()) engine::Console::Log(CombineDebug(args));
}
void FLogger::DebugLogFormat(std::string_view formatStr, Args args) {
    // The format is expanded first and the prefix added afterwards, so _splitSymbol3 is never read
    // as part of the format string.
    if (On()) engine::Console::Log(Debug(Format(formatStr, args)));
}
void FLogger::DebugLogWarning(std::string_view arg) {
    if (On()) engine::Console::Warning(Debug(arg));
}
void FLogger::DebugLogWarning(Args args) {
    if (On()) engine::Console::Warning(CombineDebug(args));
}
void FLogger::DebugLogWarningFormat(std::string_view formatStr, Args args) {
    if (On()) engine::Console::Warning(Debug(Format(formatStr, args)));
}
void FLogger::DebugLogError(std::string_view arg) { engine::Console::Error(Debug(arg)); }
void FLogger::DebugLogError(Args args) { engine::Console::Error(CombineDebug(args)); }
void FLogger::DebugLogErrorFormat(std::string_view formatStr, Args args) {
    engine::Console::Error(Debug(Format(formatStr, args)));
}
// Gives the same text as LogException, without the _splitSymbol3 prefix, and does not depend on
// On().
void FLogger::DebugLogException(const std::exception& e) { engine::Console::Exception(ExceptionText(e)); }
void FLogger::DebugLogException(std::exception_ptr e) { engine::Console::Exception(ExceptionText(e)); }
void FLogger::DebugLogTime(std::string_view arg) {
    if (On()) engine::Console::Log(TimeText(_splitSymbol3, arg));
}
