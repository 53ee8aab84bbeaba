#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Asset.h"

// How an asset is held once loaded; every load of the UI framework uses Reference.
enum class ResourceLoadFlag : int { SceneFlag = 1, Permanent = 2, NewObject = 4, Reference = 8 };

// The loads of the UI framework and the app, in one place: the asset layer installs its manager here at
// start-up (AssetManagerLoader); reading the slot empty throws the slot's one line naming it. An
// asynchronous load of an asset the loader already holds calls back at once, before returning. Main thread
// only.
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

    // The installed loader; throws naming the interface while none is installed.
    static AssetLoader& Current();
    // Installs `loader` (none empties the slot) and returns the loader it replaced.
    static std::shared_ptr<AssetLoader> Set(std::shared_ptr<AssetLoader> loader);
    // What the start-up installed; none while the slot is empty.
    static AssetLoader* Installed();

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
