#pragma once

#include <memory>
#include <utility>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/tool/ChildComponent.h"

// What several card screens do with their template parts alike.
namespace cardscreenparts {

// A click on `button` runs `method` of `screen` for as long as the screen lives; no button, no binding.
template <class T>
void BindClick(T* screen, const engine::Ref<engine::Button>& button, void (T::*method)()) {
    if (engine::Button* b = button.TryGet()) {
        screen->Own(b->onClick.AddListener(engine::Delegate<void()>(engine::Ref<T>(screen), method)));
    }
}

// The sprite at `path`, loaded in the background, becomes the picture of the screen's `bg` image, which
// shows once it has one; a screen gone by then or a failed load changes nothing.
template <class T>
void LoadBackground(T* screen, const char* path) {
    const engine::Ref<T> self(screen);
    AssetLoader::LoadAsync<engine::Sprite>(path, [self](bool ok, std::shared_ptr<engine::Sprite> sprite) {
        T* shown = self.TryGet();
        if (!ok || shown == nullptr || !sprite) return;
        if (engine::Image* image = shown->bg.TryGet()) {
            image->SetEnabled(true);
            image->sprite = std::move(sprite);
        }
    });
}

}  // namespace cardscreenparts
