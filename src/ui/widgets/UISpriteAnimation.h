#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/Script.h"

// A frame animation on the Image of its object: cycles SpriteFrames in order, looping, at a fixed
// FramesPerSecond on scaled time. An empty list leaves the image as it is; a new list starts at frame 0.
class UISpriteAnimation : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISpriteAnimation";
    static constexpr float kFramesPerSecond = 10;

    std::vector<std::shared_ptr<engine::Sprite>> SpriteFrames;

    // Appends a frame (none is ignored); the first frame shows at once.
    void AddFrame(std::shared_ptr<engine::Sprite> sprite);
    const std::vector<std::shared_ptr<engine::Sprite>>& Frames() const { return SpriteFrames; }

    // The frame shown now (an index into SpriteFrames).
    std::size_t CurrentFrame() const { return frame_; }
    // Back to frame 0 and shows it; call after changing SpriteFrames.
    void Restart();

    void OnEnabled() override;
    void OnFrame(float deltaTime) override;

private:
    void Show();

    std::size_t frame_ = 0;
    float elapsed_ = 0;
    // The list size the index was last checked against, so a list swapped under it starts again.
    std::size_t shownCount_ = 0;
};
