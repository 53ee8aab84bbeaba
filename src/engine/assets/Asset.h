#pragma once

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// The kinds of loadable asset. A path asked for as another kind than the one it holds gives none.
enum class AssetKind {
    Template,
    Sprite,
    Texture,
    Material,
    Shader,
    SoundClip,
    TextBlob,
    SpriteAtlasData,
    StateMachineAsset,
    SkeletonData,
    MovieClip,
    Font,
};

const char* ToString(AssetKind kind);

// Base of every asset. Assets are shared: whoever loads one holds it by shared_ptr; the catalogue keeps a
// cached copy until UnloadUnused finds nobody else holding it.
class Asset {
public:
    explicit Asset(std::string path = "");
    virtual ~Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

    virtual AssetKind Kind() const = 0;

    // The logical path it was loaded from ("Sprites/UI/Common/icon_gold"); empty for one made in code.
    const std::string& Path() const { return path_; }
    void SetPath(std::string path);
    // The last segment of the path, as the asset calls itself; settable for copies ("x (Instance)").
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Set when its bundle was unloaded together with its objects.
    bool IsUnloaded() const { return unloaded_; }
    void MarkUnloaded() { unloaded_ = true; }

private:
    std::string path_;
    std::string name_;
    bool unloaded_ = false;
};

// Base of the asset types of one kind: kKind and Kind() from the kind.
template <AssetKind K>
class AssetOfKind : public Asset {
public:
    static constexpr AssetKind kKind = K;
    using Asset::Asset;
    AssetKind Kind() const override { return K; }
};

// Each asset type names its kind as `static constexpr AssetKind kKind`.
template <class T>
concept AssetType = std::is_base_of_v<Asset, T> && requires { T::kKind; };

}  // namespace engine
