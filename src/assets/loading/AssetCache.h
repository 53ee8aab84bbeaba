#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "ui/hooks/AssetLoader.h"

// The engine's background-loading priority; no loader reads it.
enum class ThreadPriority : int { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// One cached asset. Only Path and Obj are set by the cache; the asset layer counts no references.
struct AssetItem {
    std::string Path;
    std::shared_ptr<engine::Asset> Obj;
    ResourceLoadFlag LoadType = ResourceLoadFlag::Reference;
    std::uint16_t RefCount = 0;

    // An asset whose bundle was unloaded counts as gone.
    bool IsAlive() const { return Obj != nullptr && !Obj->IsUnloaded(); }
    void Destroy() {
        Path.clear();
        Obj.reset();
        LoadType = ResourceLoadFlag::Reference;
        RefCount = 0;
    }
};

// Base of the loaders; the kind stands for the asset type asked for.
class LoaderBase {
public:
    using Completion = std::function<void(bool ok, std::shared_ptr<engine::Asset> asset)>;

    virtual ~LoaderBase() = default;
    virtual void Initialize() {}
    virtual void Uninitialize() {}
    virtual std::shared_ptr<engine::Asset> Load(const std::string&, engine::AssetKind, ResourceLoadFlag) {
        return nullptr;
    }
    virtual void LoadAsync(const std::string&, engine::AssetKind, ResourceLoadFlag, Completion, ThreadPriority) {}
};

// Loads from the app's built-in resources (the engine's catalogue); the flag is ignored.
class ResourcesLoader : public LoaderBase {
public:
    std::shared_ptr<engine::Asset> Load(const std::string& fileName, engine::AssetKind kind,
                                        ResourceLoadFlag flag) override;
    void LoadAsync(const std::string& fileName, engine::AssetKind kind, ResourceLoadFlag flag, Completion callback,
                   ThreadPriority priority) override;
};

// One loaded asset per path (the text as given) for the life of the process.
class AssetCache {
public:
    using Callback = std::function<void(bool ok, std::shared_ptr<engine::Asset> asset)>;

    void Initialize();
    void Uninitialize();

    // None when the loader has none, or when the path holds another kind (no second load is made).
    std::shared_ptr<engine::Asset> GetAsset(const std::string& fileName, engine::AssetKind kind,
                                            ResourceLoadFlag flag);
    void GetAssetAsync(const std::string& fileName, engine::AssetKind kind, ResourceLoadFlag flag, Callback callback,
                       ThreadPriority priority);

    bool HasLoader() const { return m_loader != nullptr; }
    std::size_t Count() const { return m_cache.size(); }
    bool Contains(const std::string& path) const { return m_cache.count(path) != 0; }

private:
    // The entry's object when it is of that kind.
    static std::shared_ptr<engine::Asset> As(const std::shared_ptr<engine::Asset>& asset, engine::AssetKind kind);
    // Stores a fresh object unless a live one is held already; gives what the entry holds afterwards.
    std::shared_ptr<engine::Asset> Store(const std::string& fileName, std::shared_ptr<engine::Asset> asset);
    void LogNoLoader(const std::string& fileName) const;

    std::unique_ptr<LoaderBase> m_loader;
    std::unordered_map<std::string, AssetItem> m_cache;
    // Completions that arrive after the cache is gone find this expired and only report.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
