/*
 * Reads a material's properties in steps: the value set on the material, then the shader's default
 * of the same kind, then a fixed fallback. Each kind has its own map, so one name can hold a float
 * and a colour at once.
 */
#include "engine/render/Material.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/render/Shader.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

// Looks at the name in every kind, so true doesn't promise that a particular getter finds a value.
bool Material::HasProperty(const std::string& name) const {
    if (floats_.count(name) || colors_.count(name) || vectors_.count(name) || textures_.count(name)) return true;
    if (!shader_) return false;
    return shader_->floats.count(name) || shader_->colors.count(name) || shader_->vectors.count(name) ||
           shader_->textures.count(name);
}

float Material::GetFloat(const std::string& name) const {
    if (auto it = floats_.find(name); it != floats_.end()) return it->second;
    if (shader_) {
        if (auto it = shader_->floats.find(name); it != shader_->floats.end()) return it->second;
    }
    return 0;
}

// Ints live in the float map, so a fraction is cut off (2.7 reads as 2) and whole numbers above
// 16777216 may not survive exactly.
int Material::GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }

Color Material::GetColor(const std::string& name) const {
    if (auto it = colors_.find(name); it != colors_.end()) return it->second;
    if (shader_) {
        if (auto it = shader_->colors.find(name); it != shader_->colors.end()) return it->second;
    }
    return Color::white;
}

Vector4 Material::GetVector(const std::string& name) const {
    if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
    if (shader_) {
        if (auto it = shader_->vectors.find(name); it != shader_->vectors.end()) return it->second;
    }
    return Vector4::zero;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    // A null texture that was set is still an entry: it is returned as null and hides the shader's
    // default.
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    if (shader_) {
        // The shader holds a name, not a texture, so the default is requested from the current
        // catalog on each read; an empty name gives null.
        if (auto it = shader_->textures.find(name); it != shader_->textures.end() && !it->second.empty()) {
            return AssetCatalog::Current().Load<Texture>(it->second);
        }
    }
    return nullptr;
}

}  // namespace engine
