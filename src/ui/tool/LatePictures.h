#pragma once

// Pictures a screen loads after it started: each shows on the image of a child below the screen when it
// arrives while the screen still exists; a failed load leaves the image as the template has it.

#include <memory>
#include <span>
#include <string>
#include <utility>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/tool/ChildComponent.h"

namespace uiparts {

// A sprite path and the child path of the image that shows it.
using Picture = std::pair<const char*, const char*>;

inline void LoadPictures(const engine::Ref<engine::Script>& screen, std::span<const Picture> pictures) {
    for (const auto& [path, child] : pictures) {
        const std::string where = child;
        AssetLoader::LoadAsync<engine::Sprite>(
            path,
            [screen, where](bool ok, std::shared_ptr<engine::Sprite> sprite) {
                engine::Script* live = screen.TryGet();
                if (!ok || live == nullptr) return;
                engine::Image* image = uiparts::ChildComponent<engine::Image>(live->Owner(), where);
                if (image == nullptr) return;
                image->SetEnabled(true);
                image->SetSprite(std::move(sprite));
            },
            ResourceLoadFlag::Reference);
    }
}

}  // namespace uiparts
