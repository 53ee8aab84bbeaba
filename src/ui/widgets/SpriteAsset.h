#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiForward.h"

// One picture of an inline-sprite atlas.
struct SpriteInfor {
    int ID = 0;
    std::string name;
    engine::Vector2 pivot{0.5f, 0.5f};
    // In texture pixels, origin at the texture's bottom-left.
    engine::Rect rect;
    std::shared_ptr<engine::Sprite> sprite;
};

// The atlas the inline-sprite text draws from: one texture and its pictures in authoring order. Names may
// repeat; the text takes the last picture of a name.
struct SpriteAsset {
    std::shared_ptr<engine::Texture> texSource;
    std::vector<SpriteInfor> listSpriteInfor;

    // The pictures of a sprite-atlas asset, numbered in name order (the asset keeps its rects by name).
    static std::shared_ptr<SpriteAsset> FromAtlas(const engine::SpriteAtlasData& atlas);
};
