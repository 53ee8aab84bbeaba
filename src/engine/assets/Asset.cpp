/*
 * Turns asset kinds into text for messages and derives an asset's name from its path.
 */
#include "engine/assets/Asset.h"

namespace engine {

const char* ToString(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return "Template";
        case AssetKind::Sprite: return "Sprite";
        case AssetKind::Texture: return "Texture";
        case AssetKind::Material: return "Material";
        case AssetKind::Shader: return "Shader";
        case AssetKind::SoundClip: return "SoundClip";
        case AssetKind::TextBlob: return "TextBlob";
        case AssetKind::SpriteAtlasData: return "SpriteAtlasData";
        case AssetKind::StateMachineAsset: return "StateMachineAsset";
        case AssetKind::SkeletonData: return "SkeletonData";
        case AssetKind::MovieClip: return "MovieClip";
        case AssetKind::Font: return "Font";
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return "?";
}

Asset::Asset(std::string path) { SetPath(std::move(path)); }

void Asset::SetPath(std::string path) {
    // Replaces a name given through SetName as well. "UI/icon" is named "icon", a path without a
    // slash is its own name, and one ending in a slash gets an empty name.
    path_ = std::move(path);
    auto slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace engine
