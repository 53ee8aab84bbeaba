#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Platform answers waiting for their time, for one runtime. An answer is posted through PlatformMessages
// once its delay (game seconds) has passed, at the end of a frame, so its receiver runs at the start of
// the next one: answers always arrive between frames, never inside the call that asked. Main thread only.
class PlatformAnswers {
public:
    PlatformAnswers();
    PlatformAnswers(const PlatformAnswers&) = delete;
    PlatformAnswers& operator=(const PlatformAnswers&) = delete;

    static PlatformAnswers& Current();

    // A delay of 0 (or less) posts at once.
    void Schedule(double delaySeconds, std::string receiver, std::string method, std::string text);
    std::size_t PendingCount() const { return pending_.size(); }

    // Posts the answers that are due; the end-of-frame hook calls it.
    void Flush();

private:
    struct Pending {
        double due = 0;
        std::uint64_t order = 0;
        std::string receiver;
        std::string method;
        std::string text;
    };
    std::vector<Pending> pending_;
    std::uint64_t next_ = 0;
};

}  // namespace engine
