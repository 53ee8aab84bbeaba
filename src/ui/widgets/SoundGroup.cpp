/*
 * Indexes Clips by a random draw, after ruling out an empty table.
 */
#include "ui/widgets/SoundGroup.h"

#include "engine/runtime/Random.h"

std::shared_ptr<engine::SoundClip> SoundGroup::RandomClip() const {
    if (Clips.empty()) return nullptr;
    return Clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Clips.size())))];
}
