#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/console/ConsoleHub.h"

namespace engine::test {

// Test helper: records every message a hub hears, on whatever thread it was logged, until destroyed.
class ConsoleCapture {
public:
    struct Entry {
        std::string text;
        std::string stack;
        LogKind kind;
    };

    // Records from the current hub, and keeps it alive while recording. Throws InvalidOperationError when
    // no hub is current, so a test cannot silently record nothing.
    ConsoleCapture();
    // The hub must outlive the capture.
    explicit ConsoleCapture(ConsoleHub& hub);
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<Entry> Entries() const;
    std::size_t Size() const;
    int Count(LogKind kind) const;
    // True when some message's text contains `part` (of that kind, in the second form).
    bool Contains(const std::string& part) const;
    bool Contains(const std::string& part, LogKind kind) const;
    void Clear();

private:
    // Shared with the receiver, so a message arriving on another thread while the capture is destroyed
    // still lands in live memory.
    struct Store {
        mutable std::mutex mutex;
        std::vector<Entry> entries;
    };

    void Attach();

    std::shared_ptr<ConsoleHub> owned_;
    ConsoleHub& hub_;
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
    int receiverId_ = 0;
};

}  // namespace engine::test
