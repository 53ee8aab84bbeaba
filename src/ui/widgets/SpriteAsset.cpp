/*
 * Turns an atlas's named rects into a numbered picture list that shares the atlas's texture.
 */
#include "ui/widgets/SpriteAsset.h"

#include "engine/assets/AssetTypes.h"

std::shared_ptr<SpriteAsset> SpriteAsset::FromAtlas(const engine::SpriteAtlasData& atlas) {
    auto asset = std::make_shared<SpriteAsset>();
    asset->texSource = atlas.texture;
    int id = 0;
    for (const auto& [name, rect] : atlas.rects) {
        SpriteInfor info;
        // Equals the picture's index in the list, counting from 0.
        info.ID = id++;
        info.name = name;
        info.rect = rect;
        asset->listSpriteInfor.push_back(std::move(info));
    }
    return asset;
}
