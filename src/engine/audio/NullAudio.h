#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The default backend: plays nothing and keeps every event, in order, for tests (test::AudioLog).
class NullAudio : public AudioBackend {
public:
    void Submit(const AudioEvent& event) override { events_.push_back(event); }

    const std::vector<AudioEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AudioEvent> events_;
};

}  // namespace engine
