#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/loading/BundleInfo.h"

// The bundle tool's info.bin: which bundle holds each asset, and which bundles each bundle needs.
//
// Layout, integers int32 little-endian, strings a 7-bit varint byte length (low bits first) and UTF-8:
//   n, n × (asset path, bundle name), m, m × (bundle name, k, k × dependency name)
// The file lives in the writable persistent folder, so every count and length is checked against the bytes
// left before anything is allocated, and bundle names that could leave the bundle folder are dropped.
class AssetBundleManifest {
public:
    // Sets the path under the persistent folder, reads it at once and reports the result.
    void LoadAsync(const std::function<void(bool)>& callBack);
    // False when the file cannot be opened or read to its end; what was read before stays.
    bool LoadConfig();
    // The reading rules over bytes already in memory; false when they stop early.
    bool Read(std::string_view bytes);

    // The key is lower-cased; a miss logs.
    std::optional<std::string> GetBundleName(const std::string& fileName) const;
    std::optional<std::string> TryGetBundleName(const std::string& fileName) const;
    const BundleInfo* GetDep(const std::string& bundleName) const;

    void Initialize() {}
    void Uninitialize();

    std::size_t AssetCount() const { return m_bundles.size(); }
    std::size_t BundleCount() const { return m_asset2bundleLut.size(); }
    const std::string& ConfigPath() const { return m_configPath; }

    static constexpr const char* kConfigPathFormat = "{0}/StreamingAssets/AssetBundles/info.bin";
    // Lower case in the root locale: ASCII and Latin letters fold, other scripts stay.
    static std::string LowerPath(std::string_view text);

private:
    std::unordered_map<std::string, std::string> m_bundles;
    std::unordered_map<std::string, BundleInfo> m_asset2bundleLut;
    std::string m_configPath;
};
