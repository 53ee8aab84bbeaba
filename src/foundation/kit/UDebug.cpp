#include "foundation/kit/UDebug.h"

#include <cstdio>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/console/Console.h"
#include "engine/console/StackTrace.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeOf.h"

namespace Common {

namespace {

std::atomic<UDebug::LogDelegate> g_log{&UDebug::NoAction};
std::atomic<UDebug::LogDelegate> g_logError{&UDebug::NoAction};
std::atomic<UDebug::LogDelegate> g_logWarning{&UDebug::NoAction};
std::atomic<UDebug::LogExceptionDelegate> g_logException{&UDebug::NoActionException};

std::atomic<std::int32_t> g_logCount{0};
std::atomic<std::int32_t> g_errorCount{0};
std::atomic<std::int32_t> g_warningCount{0};
std::atomic<std::int32_t> g_exceptionCount{0};
std::atomic<std::int32_t> g_assertFailCount{0};
std::atomic<std::int32_t> g_routeChanges{0};

std::atomic<bool> g_enabled{false};
std::atomic<bool> g_started{false};
// Serialises the first use and the switch, so two threads switching at once cannot leave the routes of
// one state beside the flag of the other. The routes themselves are read without it.
std::mutex g_switchMutex;

void ConsoleLog(const std::string& text) { engine::Console::Log(text); }
void ConsoleError(const std::string& text) { engine::Console::Error(text); }
void ConsoleWarning(const std::string& text) { engine::Console::Warning(text); }
void ConsoleException(const std::exception& exception) {
    engine::Console::Exception(UDebug::ExceptionText(exception));
}

// Development builds, the editor and edit mode get the console; a release player gets standard output.
bool StartSwitchFromAppFacts() {
    if (!engine::Runtime::Current()) return false;
    try {
        return engine::App::IsDebugBuild() || engine::App::IsEditor() || !engine::App::IsPlaying();
    } catch (...) {
        return false;
    }
}

void WriteLine(const std::string& text) {
    std::string line = text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

void UDebug::EnsureStarted() {
    if (g_started.load(std::memory_order_acquire)) return;
    std::lock_guard lock(g_switchMutex);
    if (g_started.load(std::memory_order_relaxed)) return;
    g_log.store(&NoAction);
    g_logError.store(&NoAction);
    g_logWarning.store(&NoAction);
    g_logException.store(&NoActionException);
    g_logCount.store(0);
    g_errorCount.store(0);
    g_warningCount.store(0);
    g_exceptionCount.store(0);
    g_assertFailCount.store(0);
    g_routeChanges.store(0);
    g_enabled.store(false);
    if (StartSwitchFromAppFacts()) {
        g_enabled.store(true);
        SetRoutes(true);
    }
    g_started.store(true, std::memory_order_release);
}

void UDebug::SetRoutes(bool on) {
    g_log.exchange(on ? &ConsoleLog : &NoAction);
    g_logError.exchange(on ? &ConsoleError : &NoAction);
    g_logWarning.exchange(on ? &ConsoleWarning : &NoAction);
    g_logException.exchange(on ? &ConsoleException : &NoActionException);
    g_routeChanges.fetch_add(1);
}

bool UDebug::enabled() {
    EnsureStarted();
    return g_enabled.load();
}

void UDebug::enabled(bool value) {
    EnsureStarted();
    std::lock_guard lock(g_switchMutex);
    if (g_enabled.load() == value) return;
    g_enabled.store(value);
    SetRoutes(value);
}

std::int32_t UDebug::Counted(const std::atomic<std::int32_t>& counter) {
    EnsureStarted();
    return counter.load();
}

std::int32_t UDebug::errorCount() { return Counted(g_errorCount); }
std::int32_t UDebug::warningCount() { return Counted(g_warningCount); }
std::int32_t UDebug::assertFailCount() { return Counted(g_assertFailCount); }
std::int32_t UDebug::exceptionCount() { return Counted(g_exceptionCount); }
std::int32_t UDebug::routeChangeCount() { return Counted(g_routeChanges); }

bool UDebug::hasWarning() {
    EnsureStarted();
    // Summed in 64 bits: four counters near their limit must not wrap to a negative total.
    const std::int64_t total = std::int64_t{g_errorCount.load()} + g_exceptionCount.load() +
                               g_assertFailCount.load() + g_warningCount.load();
    return total > 0;
}

bool UDebug::hasError() {
    EnsureStarted();
    const std::int64_t total =
        std::int64_t{g_errorCount.load()} + g_exceptionCount.load() + g_assertFailCount.load();
    return total > 0;
}

void UDebug::ClearLogCounter() {
    EnsureStarted();
    g_logCount.exchange(0);
    g_errorCount.exchange(0);
    g_warningCount.exchange(0);
    g_exceptionCount.exchange(0);
    g_assertFailCount.exchange(0);
}

void UDebug::Log(const std::string& text) {
    EnsureStarted();
    g_logCount.fetch_add(1);
    g_log.load()(text);
}

void UDebug::LogError(const std::string& text) {
    EnsureStarted();
    g_errorCount.fetch_add(1);
    g_logError.load()(text);
}

void UDebug::LogWarning(const std::string& text) {
    EnsureStarted();
    g_warningCount.fetch_add(1);
    g_logWarning.load()(text);
}

void UDebug::LogException(const std::exception& exception) {
    EnsureStarted();
    g_exceptionCount.fetch_add(1);
    g_logException.load()(exception);
}

void UDebug::Print(const std::string& text) { engine::Console::Log(text); }

std::string UDebug::SafeFormat(std::string_view format, std::optional<std::span<const engine::Boxed>> args) {
    if (!args) return std::string();
    return TryFormat(format, *args).value_or(std::string());
}

[[gnu::noinline]] std::string UDebug::GetCallStack(int skipFrame) {
    // Capture(n) starts n frames above its caller, and this function is frame 0.
    const std::vector<engine::StackFrame> frames = engine::StackTrace::Capture(skipFrame > 0 ? skipFrame : 0);
    std::string text;
    text.reserve(200);
    for (const engine::StackFrame& frame : frames) {
        text += frame.method;
        text += "(at ";
        text += frame.file;
        text += ": ";
        text += std::to_string(frame.line);
        text += ")\n";
    }
    return text;
}

[[gnu::noinline]] std::int32_t UDebug::GetCallStackSize() {
    return static_cast<std::int32_t>(engine::StackTrace::Capture(1).size());
}

[[gnu::noinline]] void UDebug::ShowCallStack() {
    const std::string discarded = GetCallStack(2);
    (void)discarded;
}

void UDebug::Assert(bool condition, std::string_view /*assertString*/) {
    EnsureStarted();
    if (!condition) g_assertFailCount.fetch_add(1);
}

void UDebug::NoAction(const std::string& text) { WriteLine(text); }

void UDebug::NoActionException(const std::exception& exception) { WriteLine(ExceptionText(exception)); }

std::string UDebug::ExceptionText(const std::exception& exception) {
    return engine::detail::DemangledName(typeid(exception).name()) + ": " + exception.what();
}

void UDebug::ResetStatics() {
    std::lock_guard lock(g_switchMutex);
    g_started.store(false);
}

}  // namespace Common
