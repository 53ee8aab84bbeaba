#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLoadOp.h"
#include "engine/assets/DataFile.h"
#include "engine/routines/AsyncOp.h"

namespace engine {

// One request made of the catalogue, kept for tests to assert on.
struct AssetRequest {
    std::string path;
    AssetKind kind = AssetKind::Template;
    bool async = false;
};

// The built-in resources of the current runtime. A request is answered by the first of:
// 1. assets registered in code (tests and fixtures);
// 2. the resources folder with its manifests (sprites.json, clips.json, movies.json, materials.json) and
//    its files (*.template.json, *.states.json, *.skeleton.json, text assets);
// then the per-path switches apply: "missing", "fail async" and "latency N frames".
// Paths are logical names; the folder refuses "..", absolute paths, backslashes, NUL and links.
class AssetCatalog {
public:
    AssetCatalog();
    ~AssetCatalog();
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    // The current runtime's catalogue, made on first use.
    static AssetCatalog& Current();

    void Register(const std::string& path, std::shared_ptr<Asset> asset);
    // Under the asset's own path.
    void Register(std::shared_ptr<Asset> asset);
    void Unregister(const std::string& path);

    // The resources folder; the runtime's resources path by default. Changing it drops the manifests.
    void SetFolder(const std::string& folder);
    const std::string& Folder() const { return folder_; }

    void SetMissing(const std::string& path, bool missing = true);
    void SetFailAsync(const std::string& path, bool fail = true);
    void SetLatency(const std::string& path, int frames);
    // For every path without its own latency; 1 frame unless changed.
    void SetDefaultLatency(int frames);
    // Answers every sprite that nothing else has with a 100 x 100 placeholder.
    void AnySprite(bool on) { anySprite_ = on; }

    // None when nothing has the path as that kind. Recorded.
    std::shared_ptr<Asset> Load(const std::string& path, AssetKind kind);
    template <AssetType T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(path, T::kKind));
    }
    // The same, but a broken file throws its DataFormatError instead of being logged (the template
    // reader uses it so an error in a nested template names that template).
    std::shared_ptr<Asset> LoadOrThrow(const std::string& path, AssetKind kind);
    // Done after the path's latency, never inside the call. Recorded.
    std::shared_ptr<AssetLoadOpBase> LoadAsync(const std::string& path, AssetKind kind,
                                               std::shared_ptr<AssetLoadOpBase> op = nullptr);
    template <AssetType T>
    std::shared_ptr<AssetLoadOp<T>> LoadAsync(const std::string& path) {
        auto op = std::make_shared<AssetLoadOp<T>>();
        LoadAsync(path, T::kKind, op);
        return op;
    }

    // Whether a provider has the path as that kind, ignoring the switches. Not recorded, loads nothing.
    bool Exists(const std::string& path, AssetKind kind);

    // Drops the cached assets nobody else holds; done in the next frame.
    std::shared_ptr<AsyncOp> UnloadUnused();
    std::size_t CachedCount() const { return cache_.size(); }

    const std::vector<AssetRequest>& Requests() const { return requests_; }
    // The requested paths in order, of one kind or of all.
    std::vector<std::string> RequestedPaths(std::optional<AssetKind> kind = std::nullopt) const;
    bool WasRequested(const std::string& path) const;
    void ClearRequests() { requests_.clear(); }

    // Completes the due asynchronous requests; runs at the async-operations stage of every frame.
    void Pump();
    std::size_t PendingCount() const { return pending_.size(); }

    // Whether the folder provider would accept the logical path.
    static bool IsSafePath(const std::string& path);

private:
    struct Switches {
        bool missing = false;
        bool failAsync = false;
        int latency = -1;
    };
    struct Pending {
        std::shared_ptr<AsyncOp> op;
        std::shared_ptr<AssetLoadOpBase> load;  // null for an unload
        std::string path;
        AssetKind kind = AssetKind::Template;
        std::int64_t dueFrame = 0;
        bool fail = false;
    };
    struct SpriteEntry {
        std::string texture;
        Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        Vector4 border;
        float ppu = 100;
    };
    struct Manifests;

    std::shared_ptr<Asset> Resolve(const std::string& path, AssetKind kind);
    std::shared_ptr<Asset> FromFolder(const std::string& path, AssetKind kind);
    // The file for `path` + `suffix` under the folder, if it exists and the path is safe.
    std::optional<std::filesystem::path> FolderFile(const std::string& path, const std::string& suffix) const;
    std::optional<std::filesystem::path> TextFile(const std::string& path) const;
    Manifests& GetManifests();
    void Record(const std::string& path, AssetKind kind, bool async);
    const Switches* SwitchesOf(const std::string& path) const;

    std::string folder_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Asset>>> registered_;
    std::map<std::pair<std::string, AssetKind>, std::shared_ptr<Asset>> cache_;
    std::unordered_map<std::string, Switches> switches_;
    std::set<std::pair<std::string, AssetKind>> loading_;
    std::vector<AssetRequest> requests_;
    std::vector<Pending> pending_;
    std::unique_ptr<Manifests> manifests_;
    int defaultLatency_ = 1;
    bool anySprite_ = false;
};

// The static entry points over the current catalogue.
class Assets {
public:
    template <AssetType T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return AssetCatalog::Current().Load<T>(path);
    }
    template <AssetType T>
    static std::shared_ptr<AssetLoadOp<T>> LoadAsync(const std::string& path) {
        return AssetCatalog::Current().LoadAsync<T>(path);
    }
    static std::shared_ptr<AsyncOp> UnloadUnused() { return AssetCatalog::Current().UnloadUnused(); }
};

}  // namespace engine
