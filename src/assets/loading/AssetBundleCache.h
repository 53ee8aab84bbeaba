#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "assets/loading/AssetBundleItem.h"

// Every bundle opened through the bundle manager, by name; nothing here closes a cached bundle.
class AssetBundleCache {
public:
    std::shared_ptr<AssetBundleItem> GetBundle(const std::string& bundleName) const;
    // An existing live entry wins and the fresh open is closed again with its objects; a dead entry takes
    // the fresh bundle, so a successful open is never reported as the dead one.
    std::shared_ptr<AssetBundleItem> Add(const std::string& name, std::shared_ptr<engine::Bundle> bundle,
                                         ResourceLoadFlag flag);
    void Initialize() {}
    // Forgets the entries; the bundles stay open.
    void Uninitialize() { m_cache.clear(); }

    std::size_t Count() const { return m_cache.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<AssetBundleItem>> m_cache;
};
