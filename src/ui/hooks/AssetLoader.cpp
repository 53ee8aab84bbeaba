#include "ui/hooks/AssetLoader.h"

#include <exception>

#include "engine/assets/AssetCatalog.h"
#include "engine/console/Console.h"
#include "ui/UiStatics.h"

namespace {

[[maybe_unused]] const bool kAssetLoaderRegistered = RegisterUiStatics();

std::shared_ptr<AssetLoader>& Registered() {
    static std::shared_ptr<AssetLoader> loader;
    return loader;
}

std::shared_ptr<CatalogAssetLoader>& Default() {
    static std::shared_ptr<CatalogAssetLoader> loader;
    return loader;
}

}  // namespace

AssetLoader& AssetLoader::Current() {
    if (Registered()) return *Registered();
    if (!Default()) Default() = std::make_shared<CatalogAssetLoader>();
    return *Default();
}

std::shared_ptr<AssetLoader> AssetLoader::Set(std::shared_ptr<AssetLoader> loader) {
    std::shared_ptr<AssetLoader> previous = std::move(Registered());
    Registered() = std::move(loader);
    return previous;
}

void AssetLoader::ResetStatics() {
    Registered().reset();
    Default().reset();
}

std::shared_ptr<engine::Asset> CatalogAssetLoader::LoadAsset(const std::string& path, engine::AssetKind kind,
                                                             ResourceLoadFlag) {
    const auto key = std::make_pair(path, kind);
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;
    std::shared_ptr<engine::Asset> asset = engine::AssetCatalog::Current().Load(path, kind);
    if (asset) cache_[key] = asset;
    return asset;
}

bool CatalogAssetLoader::IsCached(const std::string& path, engine::AssetKind kind) const {
    return cache_.count(std::make_pair(path, kind)) != 0;
}

void CatalogAssetLoader::LoadAssetAsync(const std::string& path, engine::AssetKind kind, Completion callback,
                                        ResourceLoadFlag) {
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
