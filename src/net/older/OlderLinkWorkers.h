#pragma once

#include <functional>

namespace VornNet {

// The two worker threads that run the asynchronous remote-call work of the older links. Started on first
// use; a task's failure is caught and logged. Shutdown runs what is queued, then joins both threads (a
// later Post starts them again).
class OlderLinkWorkers {
public:
    static void Post(std::function<void()> task);
    static void Shutdown();
    // True on one of the two worker threads.
    static bool IsWorkerThread();
};

}  // namespace VornNet
