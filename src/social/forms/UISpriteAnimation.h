#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/Script.h"

// A sprite-frame animation: shows its frames on the object's image in turn, `fps` frames a second. With
// one frame it shows that frame; with none it leaves the image alone.
class UISpriteAnimation : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISpriteAnimation";

    float fps = 8.0f;

    void AddFrame(std::shared_ptr<engine::Sprite> sprite);
    const std::vector<std::shared_ptr<engine::Sprite>>& Frames() const { return frames_; }
    void OnFrame(float deltaTime) override;

private:
    void ShowFrame(std::size_t index);

    std::vector<std::shared_ptr<engine::Sprite>> frames_;
    std::size_t current_ = 0;
    float elapsed_ = 0;
};
