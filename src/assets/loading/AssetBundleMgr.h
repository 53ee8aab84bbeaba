#pragma once

#include <any>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_set>

#include "assets/loading/AssetBundleCache.h"
#include "assets/loading/AssetBundleManifest.h"
#include "assets/loading/BundleLoaderNode.h"
#include "engine/assets/Asset.h"
#include "foundation/aaa/Singleton.h"

// Opens bundles from the persistent bundle folder through the manifest, with their dependencies first, and
// keeps each open bundle cached for the manager's life. Asynchronous opens run as a tree of loader nodes
// that Update advances one state per node per tick. Main thread only.
class AssetBundleMgr : public AAA::Singleton<AssetBundleMgr> {
public:
    using BundleCallBack = BundleLoaderNode::CallBack;
    using AssetCallBack = std::function<void(bool ok, std::shared_ptr<engine::Asset> asset)>;

    void Initialize() override;
    void Uninitialize() override;
    void Update();

    std::shared_ptr<AssetBundleItem> Load(const std::string& fileName, ResourceLoadFlag flag);
    std::shared_ptr<AssetBundleItem> LoadBundle(const std::string& bundleName, ResourceLoadFlag flag);
    void LoadAsync(const std::string& fileName, BundleCallBack callBack, ResourceLoadFlag flag);
    void LoadBundleAsync(const std::string& bundleName, BundleCallBack callBack, ResourceLoadFlag flag,
                         const std::shared_ptr<BundleLoaderNode>& parent);
    std::string GetFullBundlePath(const std::string& name) const;
    std::shared_ptr<BundleLoaderNode> GetBundleLoaderNode(const std::string& bundleName) const;

    // The asset named by the key, of that kind, out of its bundle (the typed loads).
    std::shared_ptr<engine::Asset> Load(const std::string& fileName, engine::AssetKind kind, ResourceLoadFlag flag);
    void LoadAsync(const std::string& fileName, engine::AssetKind kind, AssetCallBack callBack, ResourceLoadFlag flag);

    const AssetBundleManifest& Manifest() const { return m_manifest; }
    const AssetBundleCache& Cache() const { return m_catch; }
    const std::list<std::shared_ptr<BundleLoaderNode>>& Nodes() const { return m_asyncLoaderList; }

    static constexpr const char* kBundlePathFormat = "{0}/StreamingAssets/AssetBundles/";

private:
    friend class AAA::Singleton<AssetBundleMgr>;
    AssetBundleMgr() = default;

    // None, logged, when the name would pass through a link under the bundle folder.
    std::shared_ptr<engine::Bundle> OpenBundleFile(const std::string& name) const;
    void StartOpen(const std::shared_ptr<BundleLoaderNode>& node);
    void PropressLoaded(BundleLoaderNode& node);
    void PropressLoadFail(BundleLoaderNode& node);
    void SetStatus(BundleLoaderNode& node, LoaderType status);

    std::string m_bundlePath;
    std::list<std::shared_ptr<BundleLoaderNode>> m_asyncLoaderList;
    AssetBundleManifest m_manifest;
    AssetBundleCache m_catch;
    std::unordered_set<std::string> m_loadSet;
    // Counts the walks; a node moves at most one state per walk.
    std::uint64_t walk_ = 0;
    // Moves whenever the list is emptied from outside the walk, so a walk whose callback did that stops.
    std::uint64_t clearCount_ = 0;
};
