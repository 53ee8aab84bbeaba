#pragma once

// Shared by the bundle loader's tests: a runtime whose persistent folder is a temporary folder, a writer of
// info.bin in the bundle tool's layout, stand-in bundles in the bundle folder, and the tick that drives
// the asynchronous loads.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/loading/AssetBundleMgr.h"
#include "assets/loading/AsyncOperationMgr.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"
#include "support/foundation/FilesTestSupport.h"

namespace bundletest {

// info.bin bytes, written field by field so a test can also cut or corrupt them.
class ManifestBytes {
public:
    ManifestBytes& Int(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    ManifestBytes& Length(std::uint32_t n) {
        do {
            const auto low = static_cast<unsigned char>(n & 0x7F);
            n >>= 7;
            bytes_.push_back(static_cast<char>(n != 0 ? (low | 0x80) : low));
        } while (n != 0);
        return *this;
    }
    ManifestBytes& Str(const std::string& s) {
        Length(static_cast<std::uint32_t>(s.size()));
        bytes_ += s;
        return *this;
    }
    ManifestBytes& Assets(const std::vector<std::pair<std::string, std::string>>& entries) {
        Int(static_cast<std::int32_t>(entries.size()));
        for (const auto& [path, bundle] : entries) Str(path).Str(bundle);
        return *this;
    }
    ManifestBytes& Bundles(const std::vector<std::pair<std::string, std::vector<std::string>>>& entries) {
        Int(static_cast<std::int32_t>(entries.size()));
        for (const auto& [name, deps] : entries) {
            Str(name).Int(static_cast<std::int32_t>(deps.size()));
            for (const auto& d : deps) Str(d);
        }
        return *this;
    }
    ManifestBytes& Raw(const std::string& bytes) {
        bytes_ += bytes;
        return *this;
    }
    ManifestBytes& Cut(std::size_t keep) {
        bytes_.resize(keep);
        return *this;
    }
    std::size_t Size() const { return bytes_.size(); }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// One asset of a stand-in bundle: a text blob read from a file of the archive.
struct BundleText {
    std::string name;
    std::string text;
};

class BundleWorld {
public:
    BundleWorld() : runtime_(Config(temp_)) { std::filesystem::create_directories(BundleFolder()); }
    ~BundleWorld() {
        AssetBundleMgr::Destroy();
        AsyncOperationMgr::Destroy();
    }

    std::filesystem::path Persistent() const { return temp_.Path() / "persistent"; }
    std::filesystem::path BundleFolder() const { return Persistent() / "StreamingAssets" / "AssetBundles"; }

    void WriteManifest(const ManifestBytes& bytes) const {
        filestest::WriteText((BundleFolder() / "info.bin").string(), bytes.Bytes());
    }
    void WriteBundle(const std::string& name, const std::vector<BundleText>& assets = {}) const {
        std::string json = R"({"format":"engine-bundle","version":1,"assets":{)";
        std::vector<filestest::ZipItem> items;
        for (std::size_t i = 0; i < assets.size(); ++i) {
            const std::string file = "f" + std::to_string(i) + ".txt";
            json += (i ? "," : "") + ("\"" + assets[i].name + "\":{\"file\":\"" + file + "\"}");
            items.push_back({file, assets[i].text});
        }
        json += "}}";
        items.insert(items.begin(), {"bundle.json", json});
        const std::filesystem::path path = BundleFolder() / name;
        std::filesystem::create_directories(path.parent_path());
        filestest::WriteZip(path.string(), items);
    }

    std::shared_ptr<AssetBundleMgr> Start() { return AssetBundleMgr::Create(); }

    // One tick: the engine finishes due opens, the operations report them, the loader nodes advance.
    void Tick() {
        runtime_.Frames(1);
        AsyncOperationMgr::sharedInstance()->Update();
        AssetBundleMgr::sharedInstance()->Update();
    }

    engine::test::ScopedRuntime& Runtime() { return runtime_; }

private:
    static engine::RuntimeConfig Config(const engine::test::TempFolder& temp) {
        engine::RuntimeConfig config;
        config.persistentDataPath = (temp.Path() / "persistent").string();
        return config;
    }

    engine::test::TempFolder temp_;
    engine::test::ScopedRuntime runtime_;
};

}  // namespace bundletest
