#include "foundation/ServerClock.h"

#include <exception>
#include <memory>
#include <mutex>

#include "foundation/FLogger.h"

namespace {

std::mutex& ClockSourceMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const ServerTimeSource>& ClockSource() {
    static std::shared_ptr<const ServerTimeSource> source;
    return source;
}

}  // namespace

void SetServerTimeSource(ServerTimeSource source) {
    std::shared_ptr<const ServerTimeSource> made;
    if (source) made = std::make_shared<const ServerTimeSource>(std::move(source));
    std::lock_guard lock(ClockSourceMutex());
    ClockSource() = std::move(made);
}

std::int32_t ServerTime() {
    std::shared_ptr<const ServerTimeSource> source;
    {
        std::lock_guard lock(ClockSourceMutex());
        source = ClockSource();
    }
    if (!source) return 0;
    try {
        return (*source)();
    } catch (const std::exception& e) {
        FLogger::LogException(e);
        return 0;
    }
}

namespace foundationdetail {

void ResetServerClock() { SetServerTimeSource(nullptr); }

}  // namespace foundationdetail
