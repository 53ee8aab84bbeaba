#pragma once

#include <memory>
#include <string>

#include "assets/loading/AssetCache.h"

// The loader that takes assets out of the downloaded bundles instead of the built-in resources. It stands
// ready for the asset cache, but the client keeps the resources loader; whoever selects this one also ticks
// AssetBundleMgr::Update.
class AssetBundleLoader : public LoaderBase {
public:
    void Initialize() override;
    void Uninitialize() override;
    std::shared_ptr<engine::Asset> Load(const std::string& fileName, engine::AssetKind kind,
                                        ResourceLoadFlag flag) override;
    // The priority is not used.
    void LoadAsync(const std::string& fileName, engine::AssetKind kind, ResourceLoadFlag flag, Completion callback,
                   ThreadPriority priority) override;

    // The manifest key of a built-in-resources path; empty, logged, for a kind without a rule.
    static std::string GetRetFullPath(const std::string& filePath, engine::AssetKind kind, ResourceLoadFlag flag);
};
