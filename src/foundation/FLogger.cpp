#include "foundation/FLogger.h"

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

[[maybe_unused]] const bool kFLoggerRegistered = RegisterFoundationStatics();

using engine::Boxed;

void AppendElement(std::string& sb, const Boxed& element) {
    if (element.IsNull()) {
        sb += FLogger::_splitSymbol2;
    } else {
        sb += element.ToString();
    }
    sb += FLogger::_splitSymbol8;
}

void AppendArray(std::string& sb, const engine::BoxedArray& array) {
    if (array.Rank() == 1 && array.ElementType().IsReferenceType()) {
        for (std::int32_t i = 0; i < array.Length(); ++i) AppendElement(sb, array.GetValue(i));
    } else {
        sb += FLogger::_splitSymbol2;
    }
}

template <class T>
bool IsVectorOf(const Boxed& value) {
    return value.Is<std::vector<T>>();
}

// Arrays of value types: their elements are not written.
bool IsValueArray(const Boxed& value) {
    return IsVectorOf<bool>(value) || IsVectorOf<char>(value) || IsVectorOf<std::int8_t>(value) ||
           IsVectorOf<std::uint8_t>(value) || IsVectorOf<std::int16_t>(value) || IsVectorOf<std::uint16_t>(value) ||
           IsVectorOf<std::int32_t>(value) || IsVectorOf<std::uint32_t>(value) || IsVectorOf<std::int64_t>(value) ||
           IsVectorOf<std::uint64_t>(value) || IsVectorOf<float>(value) || IsVectorOf<double>(value);
}

// Writes `value` when it is an array; false when it is not one.
bool AppendIfArray(std::string& sb, const Boxed& value) {
    if (value.Is<std::shared_ptr<engine::BoxedArray>>()) {
        sb += FLogger::_splitSymbol7;
        AppendArray(sb, *value.As<std::shared_ptr<engine::BoxedArray>>());
    } else if (value.Is<engine::BoxedArray>()) {
        sb += FLogger::_splitSymbol7;
        AppendArray(sb, value.As<engine::BoxedArray>());
    } else if (value.Is<std::vector<Boxed>>()) {
        sb += FLogger::_splitSymbol7;
        for (const Boxed& e : value.As<std::vector<Boxed>>()) AppendElement(sb, e);
    } else if (value.Is<std::vector<std::string>>()) {
        sb += FLogger::_splitSymbol7;
        for (const std::string& e : value.As<std::vector<std::string>>()) {
            sb += e;
            sb += FLogger::_splitSymbol8;
        }
    } else if (IsValueArray(value)) {
        sb += FLogger::_splitSymbol7;
        sb += FLogger::_splitSymbol2;
    } else {
        return false;
    }
    sb += FLogger::_splitSymbol6;
    return true;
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

void FLogger::WriteToSB(std::string& theSB, Args args) {
    for (const Boxed& value : args) {
        if (value.IsNull()) {
            theSB += _splitSymbol2;
        } else if (!AppendIfArray(theSB, value)) {
            theSB += value.ToString();
        }
        theSB += _splitSymbol1;
    }
}

std::string FLogger::Combine(std::string_view head, Args args) {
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
    return engine::detail::DemangledName(typeid(e).name()) + ": " + e.what();
}

std::string FLogger::ExceptionText(std::exception_ptr e) {
    if (!e) return "unknown exception";
    try {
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
void FLogger::DebugLogException(const std::exception& e) { engine::Console::Exception(ExceptionText(e)); }
void FLogger::DebugLogException(std::exception_ptr e) { engine::Console::Exception(ExceptionText(e)); }
void FLogger::DebugLogTime(std::string_view arg) {
    if (On()) engine::Console::Log(TimeText(_splitSymbol3, arg));
}
