/*
 * Gathers frame time in OnFrame and spends it in whole steps of 1/fps, each showing the next
 * sprite and wrapping to the first after the last.
 */
#include "social/forms/UISpriteAnimation.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"

void UISpriteAnimation::AddFrame(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) return;
    frames_.push_back(std::move(sprite));
    if (frames_.size() == 1) ShowFrame(0);
}

void UISpriteAnimation::ShowFrame(std::size_t index) {
    current_ = index;
    if (engine::Image* image = Owner()->GetComponent<engine::Image>()) image->SetSprite(frames_[index]);
}

void UISpriteAnimation::OnFrame(float deltaTime) {
    if (frames_.size() < 2 || fps <= 0) return;
    elapsed_ += deltaTime;
    const float step = 1.0f / fps;
    // At 8 fps a step is 0.125 s: a 0.3 s frame advances twice and carries 0.05 s over.
    while (elapsed_ >= step) {
        elapsed_ -= step;
        ShowFrame((current_ + 1) % frames_.size());
    }
}
