#pragma once

#include <memory>

#include "engine/objects/Script.h"
#include "foundation/kit/LogFile.h"

// A component that owns the shared kit logger's life when a scene object carries it: created, it makes and
// starts a new shared logger (disposing the one before, so two writers never share the files); enabled, it
// switches logging on (making a logger when there is none); disabled, off; destroyed, it disposes the
// shared logger. Without it the shared logger is made on first use and stays on.
class EngineLogFile : public engine::Script {
public:
    // The shared logger, made and started when there is none or it is disposed.
    static std::shared_ptr<LogFile> static_logger();
    std::shared_ptr<LogFile> logger() const { return static_logger(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class LogFile;
    friend class Common::ULogFile;

    // Clears the shared reference when it is `logger` (its Dispose calls this).
    static void ForgetShared(const LogFile* logger);
    // Disposes the shared logger and clears the reference.
    static void ResetShared();
    // The shared logger without making one; null when none.
    static std::shared_ptr<LogFile> Current();
    static std::shared_ptr<LogFile> MakeShared();
};
