#pragma once

#include <string>
#include <string_view>
#include <vector>

// A record of the calls the hub makes and the default hooks receive, switched on by tests and by the
// client's trace. Off by default, so a frame records (and allocates) nothing. Main thread only.
class CallLog {
public:
    static void Enable(bool on);
    static bool Enabled() { return enabled_; }
    // Appends `entry` while recording is on, and tells the listener (the client's trace) either way.
    static void Add(std::string_view entry) {
        if (enabled_) Append(entry);
        if (listener_) listener_(entry);
    }
    // Hears every entry, recorded or not; it must not allocate per frame. None removes it.
    static void SetListener(void (*listener)(std::string_view)) { listener_ = listener; }
    static const std::vector<std::string>& Entries();
    static void Clear();
    // The entries from the first equal to `from` on (all when absent).
    static std::vector<std::string> Since(std::string_view from);
    static void ResetStatics();

private:
    static void Append(std::string_view entry);
    static inline bool enabled_ = false;
    static inline void (*listener_)(std::string_view) = nullptr;
};
