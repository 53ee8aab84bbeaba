#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLoadOp.h"
#include "engine/routines/AsyncOp.h"

struct zip;

namespace engine {

class Bundle;

// An asynchronous bundle open: done in a later frame, with the bundle or, on failure, with none.
class BundleOpenOp : public ResultOp<engine::Bundle> {
public:
    const std::shared_ptr<engine::Bundle>& Bundle() const { return Result(); }
};

// The stand-in for an asset bundle: a zip archive holding "bundle.json" and the asset files.
//
//   {"format": "engine-bundle", "version": 1,
//    "assets": {"<name>": {"file": "<path in the archive>", "kind": "<AssetKind>", ...}, ...}}
//
// The kind may be left out where the file's suffix tells it: ".template.json", ".states.json",
// ".skeleton.json", ".png"/".jpg" (a texture, or a sprite of the whole picture), ".bytes"/".txt"/".json"/
// ".xml" (a text blob). Sound and movie clips need no file: their entry holds "length" and the
// "channels"/"frequency" or "width"/"height" of the manifests. Names are matched ignoring ASCII case.
// Paths inside the archive are checked like resource paths: a name that climbs out of the archive's
// root, is absolute, has a backslash or NUL, or is a link is refused, and so is a file over kMaxFileSize.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    static constexpr std::uint64_t kMaxFileSize = 64u << 20;

    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // None, and a logged error, when the file is missing or is not a valid bundle.
    static std::shared_ptr<Bundle> Open(const std::string& file);
    // Done in the next frame, never inside the call.
    static std::shared_ptr<BundleOpenOp> OpenAsync(const std::string& file);

    // None (and a logged warning) when the bundle has no such asset of that kind or is unloaded. An asset
    // is read once; later loads give the same object.
    std::shared_ptr<Asset> LoadAsset(const std::string& name, AssetKind kind);
    template <AssetType T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        return std::static_pointer_cast<T>(LoadAsset(name, T::kKind));
    }
    // Done in the next frame.
    std::shared_ptr<AssetLoadOpBase> LoadAssetAsync(const std::string& name, AssetKind kind,
                                                    std::shared_ptr<AssetLoadOpBase> op = nullptr);
    template <AssetType T>
    std::shared_ptr<AssetLoadOp<T>> LoadAssetAsync(const std::string& name) {
        auto op = std::make_shared<AssetLoadOp<T>>();
        LoadAssetAsync(name, T::kKind, op);
        return op;
    }

    // The names listed in bundle.json, sorted.
    std::vector<std::string> AssetNames() const;
    bool Contains(const std::string& name) const;

    // Closes the archive. With unloadObjects every asset loaded from it is marked unloaded as well.
    void Unload(bool unloadObjects);
    bool IsAlive() const { return archive_ != nullptr; }
    const std::string& File() const { return file_; }

    // Whether a name inside an archive stays under the archive's root.
    static bool IsSafeEntryName(const std::string& name);

private:
    struct Entry {
        std::string name;
        std::string file;
        AssetKind kind = AssetKind::TextBlob;
        bool kindGiven = false;
        float length = 0;
        int channels = 1;
        int frequency = 44100;
        int width = 0;
        int height = 0;
    };

    Bundle() = default;
    // Throws DataFormatError for a broken bundle.
    void Read();
    std::string ReadFile(const std::string& name) const;
    std::shared_ptr<Asset> Make(const Entry& entry, AssetKind kind) const;
    static void Pump();

    std::string file_;
    ::zip* archive_ = nullptr;
    std::map<std::string, Entry> entries_;  // by lower-case name
    std::map<std::pair<std::string, AssetKind>, std::shared_ptr<Asset>> loaded_;
};

}  // namespace engine
