#pragma once

// A loader straight over the engine's resource catalogue, for a program that loads UI templates from a
// content folder without the asset layer (the campaign editor, and tests of the layers below assets). It
// keeps what it loaded, so an asynchronous load of an asset it already holds calls back at once, before
// returning, as the asset manager does. The client itself loads through the asset manager.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetCatalog.h"
#include "ui/hooks/AssetLoader.h"

class CatalogAssetLoader : public AssetLoader, public std::enable_shared_from_this<CatalogAssetLoader> {
public:
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& path, engine::AssetKind kind,
                                             ResourceLoadFlag /*flag*/) override {
        const auto key = std::make_pair(path, kind);
        if (auto found = cache_.find(key); found != cache_.end()) return found->second;
        std::shared_ptr<engine::Asset> asset = engine::AssetCatalog::Current().Load(path, kind);
        if (asset) cache_[key] = asset;
        return asset;
    }

    void LoadAssetAsync(const std::string& path, engine::AssetKind kind, Completion callback,
                        ResourceLoadFlag /*flag*/) override {
        const auto key = std::make_pair(path, kind);
        if (auto found = cache_.find(key); found != cache_.end()) {
            if (callback) callback(true, found->second);
            return;
        }
        auto op = engine::AssetCatalog::Current().LoadAsync(path, kind);
        // The loader may be dropped (reset between tests) before the load completes; the callback still runs.
        std::weak_ptr<CatalogAssetLoader> self = weak_from_this();
        op->Completed
            .AddListener([self, key, cb = std::move(callback)](engine::AsyncOp& done) {
                auto* load = dynamic_cast<engine::AssetLoadOpBase*>(&done);
                std::shared_ptr<engine::Asset> asset = load && !done.Failed() ? load->UntypedAsset() : nullptr;
                if (asset) {
                    if (auto loader = self.lock()) loader->cache_[key] = asset;
                }
                if (cb) cb(asset != nullptr, asset);
            })
            .Release();
    }

    bool IsCached(const std::string& path, engine::AssetKind kind) const {
        return cache_.count(std::make_pair(path, kind)) != 0;
    }
    void ClearCache() { cache_.clear(); }

    // Installs a fresh catalogue loader unless a loader is installed; answers the installed one.
    static AssetLoader& InstallUnlessInstalled() {
        if (AssetLoader::Installed() == nullptr) AssetLoader::Set(std::make_shared<CatalogAssetLoader>());
        return AssetLoader::Current();
    }

private:
    std::map<std::pair<std::string, engine::AssetKind>, std::shared_ptr<engine::Asset>> cache_;
};
