#pragma once

#include <thread>

// Joins `thread` unless the calling thread is that very thread, whose join would never return: false
// then, and the thread is left joinable for the caller to detach or hand on. A thread not joinable counts
// as joined.
inline bool JoinUnlessCurrent(std::thread& thread) {
    if (!thread.joinable()) return true;
    if (thread.get_id() == std::this_thread::get_id()) return false;
    thread.join();
    return true;
}
