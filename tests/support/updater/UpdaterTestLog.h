#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "updater/flow/UpdateLog.h"
#include "support/WaitBounds.h"

namespace Quorvan::Update::test {

// Records the update log's lines through its callbacks, as the update screens receive them.
class RecordedUpdateLog {
public:
    struct Line {
        char level;  // 'D' default (info and debug), 'W' warning, 'E' error
        std::string text;
    };

    RecordedUpdateLog() {
        UpdateLog::RegisterLogCallback([this](const std::string& t) { Add('D', t); },
                                       [this](const std::string& t) { Add('W', t); },
                                       [this](const std::string& t) { Add('E', t); });
    }
    ~RecordedUpdateLog() { UpdateLog::RegisterLogCallback(nullptr, nullptr, nullptr); }
    RecordedUpdateLog(const RecordedUpdateLog&) = delete;
    RecordedUpdateLog& operator=(const RecordedUpdateLog&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard guard(lock_);
        return lines_;
    }
    // True when a line of `level` contains `part`.
    bool Has(char level, const std::string& part) const {
        std::lock_guard guard(lock_);
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const Line& l) { return l.level == level && l.text.find(part) != std::string::npos; });
    }
    // Until a line of `level` containing `part` has come; false after a generous bound.
    bool WaitFor(char level, const std::string& part) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, testsupport::WaitBound(), [&] {
            return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
                return l.level == level && l.text.find(part) != std::string::npos;
            });
        });
    }
    std::size_t Count(char level) const {
        std::lock_guard guard(lock_);
        return static_cast<std::size_t>(
            std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
    }

private:
    void Add(char level, const std::string& text) {
        {
            std::lock_guard guard(lock_);
            lines_.push_back({level, text});
        }
        changed_.notify_all();
    }
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Line> lines_;
};

}  // namespace Quorvan::Update::test
