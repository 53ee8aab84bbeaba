#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SoundClip;
}

// A named set of clips of which one plays at random.
struct SoundGroup {
    std::string Name;
    std::vector<std::shared_ptr<engine::SoundClip>> Clips;

    // A clip chosen uniformly from the table; none when the table is empty.
    std::shared_ptr<engine::SoundClip> RandomClip() const;
};
