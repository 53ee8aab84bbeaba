#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/loading/AssetCache.h"
#include "engine/routines/AsyncOp.h"
#include "engine/objects/Scenes.h"
#include "foundation/aaa/Singleton.h"
#include "ui/hooks/AssetLoader.h"

// The one facade through which the client loads its templates, sprites, materials, clips, texts and
// scenes. Created by the resources root at start-up; main thread only.
class AssetManager : public AAA::Singleton<AssetManager> {
public:
    template <engine::AssetType T>
    std::shared_ptr<T> Load(const std::string& assetPath, ResourceLoadFlag flag = ResourceLoadFlag::Reference) {
        return std::static_pointer_cast<T>(LoadAsset(assetPath, T::kKind, flag));
    }
    // `callback(success, asset)` runs at a later fixed step, or inside this call when the asset is cached.
    template <engine::AssetType T>
    void LoadAsync(const std::string& assetPath, std::function<void(bool, std::shared_ptr<T>)> callback,
                   ResourceLoadFlag flag = ResourceLoadFlag::Reference) {
        LoadAssetAsync(
            assetPath, T::kKind,
            [cb = std::move(callback)](bool ok, std::shared_ptr<engine::Asset> asset) {
                if (cb) cb(ok, std::static_pointer_cast<T>(std::move(asset)));
            },
            flag);
    }

    // The untyped forms: the kind stands for the asset type asked for.
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& assetPath, engine::AssetKind kind,
                                             ResourceLoadFlag flag = ResourceLoadFlag::Reference);
    void LoadAssetAsync(const std::string& assetPath, engine::AssetKind kind, AssetCache::Callback callback,
                        ResourceLoadFlag flag = ResourceLoadFlag::Reference);

    // Always true: failures show only through the asynchronous form.
    bool LoadScene(const std::string& sceneName, engine::LoadSceneMode mode);
    // Success only when the operation is there, done and at progress 1.0 exactly.
    void LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode mode, std::function<void(bool)> callback);
    static bool IsSceneLoadSuccess(const std::shared_ptr<engine::AsyncOp>& op) {
        return op && op->IsDone() && op->Progress() == 1.0f;
    }

    void Update();
    void Initialize() override;
    void Uninitialize() override;

    // Null after Uninitialize.
    AssetCache* Cache() const { return m_cache.get(); }

private:
    friend class AAA::Singleton<AssetManager>;
    AssetManager();

    std::unique_ptr<AssetCache> m_cache;
};

// The UI framework's loads through the asset manager.
class AssetManagerLoader : public AssetLoader {
public:
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& path, engine::AssetKind kind,
                                             ResourceLoadFlag flag) override;
    void LoadAssetAsync(const std::string& path, engine::AssetKind kind, Completion callback,
                        ResourceLoadFlag flag) override;
};
