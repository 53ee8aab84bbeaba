/*
 * Keeps one shared entry per bundle name, so a bundle that died and was reopened is replaced
 * inside the entry its holders already have.
 */
#include "assets/loading/AssetBundleCache.h"

#include <utility>

std::shared_ptr<AssetBundleItem> AssetBundleCache::GetBundle(const std::string& bundleName) const {
    auto it = m_cache.find(bundleName);
    return it == m_cache.end() ? nullptr : it->second;
}

std::shared_ptr<AssetBundleItem> AssetBundleCache::Add(const std::string& name, std::shared_ptr<engine::Bundle> bundle,
                                                       ResourceLoadFlag flag) {
    auto it = m_cache.find(name);
    if (it != m_cache.end()) {
        AssetBundleItem& entry = *it->second;
        if (entry.IsAlive()) {
            // The same bundle handed in twice must not be unloaded, hence the comparison.
            if (bundle && bundle != entry.Bundle) bundle->Unload(true);
        } else {
            entry.Bundle = std::move(bundle);
        }
        // The flag is only ever raised: Permanent followed by Reference stays Permanent.
        if (flag == ResourceLoadFlag::Permanent) entry.Flag = ResourceLoadFlag::Permanent;
        return it->second;
    }
    auto entry = std::make_shared<AssetBundleItem>();
    entry->Name = name;
    entry->Bundle = std::move(bundle);
    entry->Flag = flag;
    m_cache.emplace(name, entry);
    return entry;
}
