#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread from any thread. Posts run at the start of the next frame, in the order
// they were posted; an exception is caught and logged. After quit, or with no runtime, posts are dropped.
class MainThread {
public:
    // Returns false when the post was dropped.
    static bool Post(std::function<void()> work);
    // True on the thread that runs the current runtime's frames.
    static bool IsCurrent();
};

}  // namespace engine
