#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

// A named property set with defaults; headless there is no shader code.
class Shader : public AssetOfKind<AssetKind::Shader> {
public:
    using AssetOfKind::AssetOfKind;

    // From the catalogue (the materials manifest or a registration); null when unknown.
    static std::shared_ptr<Shader> Find(const std::string& name);

    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, std::string> textures;  // property → texture path, loaded on first read
};

}  // namespace engine
