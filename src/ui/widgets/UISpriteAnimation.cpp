#include "ui/widgets/UISpriteAnimation.h"

#include <utility>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"

void UISpriteAnimation::Restart() {
    frame_ = 0;
    elapsed_ = 0;
    shownCount_ = SpriteFrames.size();
    Show();
}

void UISpriteAnimation::AddFrame(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) return;
    SpriteFrames.push_back(std::move(sprite));
    if (SpriteFrames.size() == 1) Restart();
    shownCount_ = SpriteFrames.size();
}

void UISpriteAnimation::OnEnabled() { Restart(); }

void UISpriteAnimation::OnFrame(float deltaTime) {
    if (SpriteFrames.empty()) return;
    if (shownCount_ != SpriteFrames.size()) {
        Restart();
        return;
    }
    constexpr float kFrameTime = 1.0f / kFramesPerSecond;
    elapsed_ += deltaTime;
    bool moved = false;
    // A long frame skips frames rather than replaying each one.
    // The small margin keeps three 1/30 s frames from falling just short of one animation frame.
    while (elapsed_ + 1e-5f >= kFrameTime) {
        elapsed_ -= kFrameTime;
        frame_ = (frame_ + 1) % SpriteFrames.size();
        moved = true;
    }
    if (moved) Show();
}

void UISpriteAnimation::Show() {
    if (frame_ >= SpriteFrames.size()) return;
    if (engine::Image* image = Owner()->GetComponent<engine::Image>()) image->SetSprite(SpriteFrames[frame_]);
}
