#pragma once

namespace engine {

// SIGINT and SIGTERM ask the run to stop at the end of its current frame instead of ending the process,
// so the systems shut down in order and what was logged reaches its file. While a scope lives the stop
// handlers are installed; the ones before come back when the outermost scope ends. Main thread only.
class StopSignalScope {
public:
    StopSignalScope();
    ~StopSignalScope();
    StopSignalScope(const StopSignalScope&) = delete;
    StopSignalScope& operator=(const StopSignalScope&) = delete;

    // The stop signal that came since the outermost scope began (SIGINT or SIGTERM); 0 when none did.
    static int Received();

private:
    using Handler = void (*)(int);
    Handler previousInt_ = nullptr;
    Handler previousTerm_ = nullptr;
};

}  // namespace engine
