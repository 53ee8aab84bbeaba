/*
 * Holds the one shared logger behind a mutex and ties its life to the component's callbacks. The
 * mutex guards only the pointer: Dispose runs outside it, because disposing calls ForgetShared,
 * which takes the same mutex.
 */
#include "foundation/kit/EngineLogFile.h"

#include <mutex>

namespace {

std::mutex g_sharedMutex;
std::shared_ptr<LogFile> g_shared;

}  // namespace

std::shared_ptr<LogFile> EngineLogFile::static_logger() {
    // Declared before the lock: a replaced logger is destroyed after the lock is released, since its
    // destruction comes back through ForgetShared.
    std::shared_ptr<LogFile> old;
    std::lock_guard lock(g_sharedMutex);
    // A disposed logger counts as absent and is replaced below.
    if (g_shared && !g_shared->disposed()) return g_shared;
    old = std::move(g_shared);
    auto made = std::make_shared<LogFile>();
    made->_EngineLogFile();
    g_shared = made;
    return made;
}

std::shared_ptr<LogFile> EngineLogFile::MakeShared() {
    std::shared_ptr<LogFile> old;
    {
        std::lock_guard lock(g_sharedMutex);
        old = std::move(g_shared);
    }
    // The lock is released by now; std::mutex is not recursive, so holding it here would block
    // ForgetShared.
    if (old) old->Dispose();
    auto made = std::make_shared<LogFile>();
    made->_EngineLogFile();
    std::lock_guard lock(g_sharedMutex);
    old = std::move(g_shared);
    g_shared = made;
    return made;
}

std::shared_ptr<LogFile> EngineLogFile::Current() {
    std::lock_guard lock(g_sharedMutex);
    return g_shared;
}

void EngineLogFile::ForgetShared(const LogFile* logger) {
    std::shared_ptr<LogFile> old;
    std::lock_guard lock(g_sharedMutex);
    // Compares first, so a late Dispose of a replaced logger leaves its successor in place.
    if (g_shared.get() == logger) old = std::move(g_shared);
}

void EngineLogFile::ResetShared() {
    std::shared_ptr<LogFile> old;
    {
        std::lock_guard lock(g_sharedMutex);
        old = std::move(g_shared);
    }
    if (old) old->Dispose();
}

void EngineLogFile::OnCreated() { MakeShared(); }

void EngineLogFile::OnEnabled() {
    std::shared_ptr<LogFile> logger = Current();
    if (!logger || logger->disposed()) logger = static_logger();
    logger->enable(true);
}

void EngineLogFile::OnDisabled() {
    // Uses Current rather than static_logger, so that disabling does not create a logger just to
    // switch it off.
    if (auto logger = Current()) logger->enable(false);
}

void EngineLogFile::OnDestroyed() { ResetShared(); }
