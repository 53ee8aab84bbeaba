#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Shader;
class Texture;

// A shader and property values over its defaults. Headless it is a property bag that tests read back
// ("_gray", "_Light", "_OutLineW", ...). Copying a material copies its values; the copy is independent.
class Material : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Material;

    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;
    AssetKind Kind() const override { return kKind; }

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // A property set here or declared by the shader.
    bool HasProperty(const std::string& name) const;

    // Reads fall back to the shader's default, then to zero (white for colours, null for textures).
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    int GetInt(const std::string& name) const;
    void SetInt(const std::string& name, int value) { floats_[name] = static_cast<float>(value); }
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { textures_[name] = std::move(value); }

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
    std::vector<std::string> ShaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    int renderQueue = -1;

private:
    std::shared_ptr<Shader> shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> keywords_;
};

}  // namespace engine
