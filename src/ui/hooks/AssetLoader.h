#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"

// How an asset is held once loaded; every load of the UI framework uses Reference.
enum class ResourceLoadFlag : int { SceneFlag = 1, Permanent = 2, NewObject = 4, Reference = 8 };

// The loads of the UI framework and the app, in one place: the asset layer registers its manager here at
// start-up. Until then the default answers from the engine's resource catalogue and keeps what it loaded,
// so an asynchronous load of an asset it already holds calls back at once, before returning, as the asset
// manager does. Main thread only.
class AssetLoader {
public:
    using Completion = std::function<void(bool success, std::shared_ptr<engine::Asset> asset)>;

    virtual ~AssetLoader() = default;

    // None when nothing has the path as that kind.
    virtual std::shared_ptr<engine::Asset> LoadAsset(const std::string& path, engine::AssetKind kind,
                                                     ResourceLoadFlag flag) = 0;
    // Calls `callback` once: at once when the asset is held, else when the load completes (with false and
    // none when it fails).
    virtual void LoadAssetAsync(const std::string& path, engine::AssetKind kind, Completion callback,
                                ResourceLoadFlag flag) = 0;

    // The registered loader, or the default one.
    static AssetLoader& Current();
    // A null loader puts the default back. Returns the loader it replaced (null for the default).
    static std::shared_ptr<AssetLoader> Set(std::shared_ptr<AssetLoader> loader);

    template <engine::AssetType T>
    static std::shared_ptr<T> Load(const std::string& path, ResourceLoadFlag flag = ResourceLoadFlag::Reference) {
        return std::dynamic_pointer_cast<T>(Current().LoadAsset(path, T::kKind, flag));
    }

    // `callback(success, asset)`; an asset that arrives but is not a T counts as a failure.
    template <engine::AssetType T>
    static void LoadAsync(const std::string& path, std::function<void(bool, std::shared_ptr<T>)> callback,
                          ResourceLoadFlag flag = ResourceLoadFlag::Reference) {
        Current().LoadAssetAsync(
            path, T::kKind,
            [cb = std::move(callback)](bool ok, std::shared_ptr<engine::Asset> asset) {
                auto typed = std::dynamic_pointer_cast<T>(asset);
                const bool success = ok && typed != nullptr;
                if (cb) cb(success, std::move(typed));
            },
            flag);
    }

    static void ResetStatics();
};

// The default loader over engine::AssetCatalog::Current(), with a cache of what it loaded.
class CatalogAssetLoader : public AssetLoader, public std::enable_shared_from_this<CatalogAssetLoader> {
public:
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& path, engine::AssetKind kind,
                                             ResourceLoadFlag flag) override;
    void LoadAssetAsync(const std::string& path, engine::AssetKind kind, Completion callback,
                        ResourceLoadFlag flag) override;

    bool IsCached(const std::string& path, engine::AssetKind kind) const;
    void ClearCache() { cache_.clear(); }

private:
    std::map<std::pair<std::string, engine::AssetKind>, std::shared_ptr<engine::Asset>> cache_;
};
