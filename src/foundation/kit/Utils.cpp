#include "foundation/kit/Utils.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>

#include "engine/runtime/Clock.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Runtime.h"
#include "foundation/CompositeFormat.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/MathLib.h"
#include "foundation/kit/RflxRegistry.h"
#include "foundation/kit/UDebug.h"

namespace Common {

namespace {

struct UtilsState {
    bool started = false;
    std::mt19937 rand{5489u};
    std::function<std::int32_t(std::int32_t)> hook;
    // The stopwatch runs on the current runtime's clock; when the runtime (and so its clock) changes it is
    // made again on the new clock, so it never reads a clock that is gone.
    const engine::Clock* clock = nullptr;
    std::unique_ptr<engine::Stopwatch> watch;
    std::int64_t startupTicksMS = 0;
    std::string startupText;
};

std::mutex g_utilsMutex;
UtilsState g_state;

std::int64_t NowUnixMs() {
    const std::int64_t ticks = DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks;
    return ticks / TimeSpan::TicksPerMillisecond;
}

void StartWatchLocked() {
    engine::Runtime* runtime = engine::Runtime::Current();
    const engine::Clock* clock = runtime ? &runtime->GetClock() : nullptr;
    if (clock == g_state.clock && (g_state.watch || !clock)) return;
    g_state.clock = clock;
    g_state.watch.reset();
    if (clock) {
        g_state.watch = std::make_unique<engine::Stopwatch>(*clock);
        g_state.watch->Start();
    }
}

// The first-use steps; returns the start-up line to log (outside the lock), or "" when it ran before.
std::string EnsureStartedLocked() {
    if (g_state.started) return {};
    g_state.started = true;
    g_state.rand.seed(std::random_device{}());
    g_state.startupTicksMS = engine::Runtime::Current() ? NowUnixMs() : 0;
    StartWatchLocked();
    const engine::Boxed args[] = {engine::Boxed(g_state.startupTicksMS),
                                  engine::Boxed(Utils::UnixTimeMSToDateTime(g_state.startupTicksMS).ToString()),
                                  engine::Boxed(true), engine::Boxed(std::int64_t{1000000000})};
    g_state.startupText =
        Format("System Global Timer Started: {0}/ticks <=> {1}, IsHighResolution = {2}, Frequency = {3}", args);
    g_state.rand.seed(static_cast<std::uint32_t>(static_cast<std::int32_t>(g_state.startupTicksMS)));
    return g_state.startupText;
}

void EnsureStarted() {
    std::string line;
    {
        std::lock_guard lock(g_utilsMutex);
        line = EnsureStartedLocked();
    }
    if (!line.empty()) ULogFile::sharedInstance()->Log(line);
}

std::int64_t ElapsedMs() {
    EnsureStarted();
    std::lock_guard lock(g_utilsMutex);
    StartWatchLocked();
    return g_state.watch ? g_state.watch->ElapsedMilliseconds() : 0;
}

// Warnings while the debug switch is on, errors otherwise.
void LogLookupFailure(const std::string& text) {
    auto logger = ULogFile::sharedInstance();
    if (UDebug::enabled()) {
        logger->LogWarning(text);
    } else {
        logger->LogError(text);
    }
}

std::string ValueText(const engine::Boxed& value) { return value.IsNull() ? std::string("null") : value.ToString(); }

std::string ArrayText(std::optional<std::span<const engine::Boxed>> values) {
    std::string text = "[";
    if (values) {
        for (std::size_t i = 0; i < values->size(); ++i) {
            if (i > 0) text += ", ";
            text += ValueText((*values)[i]);
        }
    }
    text += "]";
    return text;
}

const RflxType* Entry(const engine::TypeInfo* type) {
    RflxRegistry* registry = RflxRegistry::Current();
    return registry ? registry->Find(type) : nullptr;
}

std::optional<engine::Boxed> GetValue(const engine::TypeInfo* type, const std::string& memberName) {
    const RflxType* entry = Entry(type);
    if (!entry) return std::nullopt;
    for (const RflxStaticMember& member : entry->members) {
        if (member.name != memberName || !member.get) continue;
        engine::Boxed value = member.get();
        if (!value.IsNull()) return value;
    }
    return std::nullopt;
}

bool SetValue(const engine::TypeInfo* type, const std::string& memberName, const engine::Boxed& value) {
    const RflxType* entry = Entry(type);
    if (!entry) return false;
    for (const RflxStaticMember& member : entry->members) {
        if (member.name != memberName) continue;
        if (member.isProperty) {
            if (!member.set) continue;
            member.set(value);
            return true;
        }
        if (member.isConstant || member.isReadOnly || !member.set) continue;
        member.set(value);
        return true;
    }
    return false;
}

const RflxStaticFunction* FindFunction(const engine::TypeInfo* type, const std::string& funcName) {
    const RflxType* entry = Entry(type);
    if (!entry) return nullptr;
    for (const RflxStaticFunction& function : entry->functions) {
        if (function.name == funcName) return &function;
    }
    return nullptr;
}

}  // namespace

void Utils::SRand(std::int32_t seed) {
    std::lock_guard lock(g_utilsMutex);
    g_state.rand.seed(static_cast<std::uint32_t>(seed));
}

std::int32_t Utils::Rand() {
    EnsureStarted();
    std::lock_guard lock(g_utilsMutex);
    return std::uniform_int_distribution<std::int32_t>(0, INT32_MAX - 1)(g_state.rand);
}

std::int32_t Utils::Rand(std::int32_t max) {
    if (max < 0) throw engine::ArgumentRangeError("maxValue", "'maxValue' must be greater than zero.");
    EnsureStarted();
    std::function<std::int32_t(std::int32_t)> hook;
    {
        std::lock_guard lock(g_utilsMutex);
        hook = g_state.hook;
        if (!hook) return max <= 1 ? 0 : std::uniform_int_distribution<std::int32_t>(0, max - 1)(g_state.rand);
    }
    return hook(max);
}

void Utils::SetRandHook(std::function<std::int32_t(std::int32_t)> hook) {
    std::lock_guard lock(g_utilsMutex);
    g_state.hook = std::move(hook);
}

std::int32_t Utils::GetSystemTicksMS() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ElapsedMs())));
}

std::int64_t Utils::GetSystemTicksMS64() { return ElapsedMs(); }

std::int32_t Utils::GetSystemTicksSec() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ElapsedMs() / 1000)));
}

std::int64_t Utils::GetSystemTicksSec64() { return ElapsedMs() / 1000; }

std::int64_t Utils::NowUnixTimeMS() {
    EnsureStarted();
    return NowUnixMs();
}

DateTime Utils::UnixTimeTicksToDateTime(std::int64_t ticks) { return DateTime::UnixEpoch().AddTicks(ticks); }

std::string Utils::GetFormatedLocalTime() { return DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"); }

bool Utils::CheckForMainThread() { return engine::MainThread::IsCurrent(); }

std::int32_t Utils::AlignToBlock(std::int32_t size) { return MathLib::CeilPowerOfTwo(size); }

bool Utils::IsBlockAligned(std::int32_t size) { return MathLib::IsPowerOfTwo(size); }

void Utils::MemSet(std::uint8_t* array, std::int32_t length, std::uint8_t value) {
    utilsdetail::MemSet(array, length, value, nullptr);
}

void Utils::MemSet(std::vector<std::uint8_t>* array, std::uint8_t value) {
    if (!array) throw engine::ArgumentNullError("array");
    if (array->size() > static_cast<std::size_t>(INT32_MAX)) throw engine::ArgumentRangeError("array");
    utilsdetail::MemSet(array->data(), static_cast<std::int32_t>(array->size()), value, nullptr);
}

const engine::TypeInfo* Utils::FindType(const std::string& typeName, const std::string& assemblyName) {
    if (RflxRegistry* registry = RflxRegistry::Current()) {
        for (const auto& module : registry->Modules()) {
            if (!assemblyName.empty() && module->Name() != assemblyName) continue;
            for (const auto& entry : module->Types()) {
                if (entry->fullName == typeName) return entry->type;
            }
        }
    }
    ULogFile::sharedInstance()->LogWarning("FindType( \"{0}\", \"{1}\" ) failed!", typeName, assemblyName);
    return nullptr;
}

engine::Boxed Utils::RflxGetValue(const std::string& typeName, const std::string& memberName,
                                  const std::string& assemblyName) {
    if (auto value = GetValue(FindType(typeName, assemblyName), memberName)) return *value;
    LogLookupFailure(Format("RflxGetValue( \"{0}\", \"{1}\", \"{2}\" ) failed!", typeName, memberName, assemblyName));
    return {};
}

engine::Boxed Utils::RflxGetValue(const engine::TypeInfo* type, const std::string& memberName) {
    if (auto value = GetValue(type, memberName)) return *value;
    LogLookupFailure(Format("RflxGetValue( \"{0}\", \"{1}\" ) failed!", type ? type->fullName : "null", memberName));
    return {};
}

bool Utils::RflxSetValue(const std::string& typeName, const std::string& memberName, const engine::Boxed& value,
                         const std::string& assemblyName) {
    if (SetValue(FindType(typeName, assemblyName), memberName, value)) return true;
    LogLookupFailure(Format("RflxSetValue( \"{0}\", \"{1}\", {2}, \"{3}\" ) failed!", typeName, memberName,
                            ValueText(value), assemblyName));
    return false;
}

bool Utils::RflxSetValue(const engine::TypeInfo* type, const std::string& memberName, const engine::Boxed& value) {
    if (SetValue(type, memberName, value)) return true;
    LogLookupFailure(Format("RflxSetValue( \"{0}\", \"{1}\", {2} ) failed!", type ? type->fullName : "null",
                            memberName, ValueText(value)));
    return false;
}

engine::Boxed Utils::RflxStaticCall(const std::string& typeName, const std::string& funcName,
                                    std::optional<std::span<const engine::Boxed>> parameters,
                                    const std::string& assemblyName) {
    if (const RflxStaticFunction* function = FindFunction(FindType(typeName, assemblyName), funcName)) {
        return function->call(parameters.value_or(std::span<const engine::Boxed>()));
    }
    LogLookupFailure(Format("RflxStaticCall( \"{0}\", \"{1}\", {2}, \"{3}\" ) failed!", typeName, funcName,
                            ArrayText(parameters), assemblyName));
    return {};
}

engine::Boxed Utils::RflxStaticCall(const engine::TypeInfo* type, const std::string& funcName,
                                    std::optional<std::span<const engine::Boxed>> parameters) {
    if (const RflxStaticFunction* function = FindFunction(type, funcName)) {
        return function->call(parameters.value_or(std::span<const engine::Boxed>()));
    }
    LogLookupFailure(Format("RflxStaticCall( \"{0}\", \"{1}\", {2} ) failed!", type ? type->fullName : "null",
                            funcName, ArrayText(parameters)));
    return {};
}

std::string Utils::StartupText() {
    EnsureStarted();
    std::lock_guard lock(g_utilsMutex);
    return g_state.startupText;
}

void Utils::ResetStatics() {
    std::lock_guard lock(g_utilsMutex);
    g_state.started = false;
    g_state.hook = nullptr;
    g_state.clock = nullptr;
    g_state.watch.reset();
    g_state.startupTicksMS = 0;
    g_state.startupText.clear();
}

}  // namespace Common

namespace utilsdetail {

void MemSet(std::uint8_t* array, std::int32_t length, std::uint8_t value, std::vector<std::int32_t>* copies) {
    if (!array) throw engine::ArgumentNullError("array");
    if (length <= 0) return;
    const std::int32_t head = std::min<std::int32_t>(32, length);
    for (std::int32_t i = 0; i < head; ++i) array[i] = value;
    // Each copy reads only bytes already set: the block doubles while the offset walks forward.
    std::int64_t block = 32;
    std::int64_t offset = head;
    while (offset < length) {
        const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(block, length - offset));
        std::memcpy(array + offset, array, static_cast<std::size_t>(count));
        if (copies) copies->push_back(count);
        offset += block;
        block *= 2;
    }
}

}  // namespace utilsdetail
