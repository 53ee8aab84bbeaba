/*
 * Finds assets by path in a map of loaded objects, goes to the loader when there is no live entry,
 * and records what could not be loaded. ResourcesLoader takes assets from the engine's catalogue
 * and reports each failure to the log and to AssetLoadFailures, which turns them into a short text
 * of counts per kind. Initialize has to run before anything can be loaded, since it creates the
 * loader. The failure set is static and guarded by a mutex; the asset map has no lock.
 */
#include "assets/loading/AssetCache.h"

#include <utility>

#include "assets/loading/AssetLoadFailures.h"
#include "assets/loading/AsyncOperationMgr.h"
#include "engine/assets/AssetCatalog.h"
#include "foundation/kit/LogFile.h"

namespace {

// The failure is noted before the log is looked up, so it is counted even when there is no log. A
// path that fails twice is logged twice but counted once per kind.
void LogAssetCacheLoadFailure(const std::string& fileName, engine::AssetKind kind) {
    AssetLoadFailures::Note(fileName, kind);
    if (auto log = Common::ULogFile::sharedInstance()) log->LogError("加载资源失败 path = {0}", fileName);
}

}  // namespace

std::shared_ptr<engine::Asset> ResourcesLoader::Load(const std::string& fileName, engine::AssetKind kind,
                                                     ResourceLoadFlag) {
    std::shared_ptr<engine::Asset> asset = engine::AssetCatalog::Current().Load(fileName, kind);
    if (!asset) LogAssetCacheLoadFailure(fileName, kind);
    return asset;
}

void ResourcesLoader::LoadAsync(const std::string& fileName, engine::AssetKind kind, ResourceLoadFlag,
                                Completion callback, ThreadPriority) {
    std::shared_ptr<engine::AssetLoadOpBase> op = engine::AssetCatalog::Current().LoadAsync(fileName, kind);
    // The lambda owns copies of the path and the callback, because the references passed to
    // LoadAsync may be gone when the operation finishes.
    AsyncOperationMgr::sharedInstance()->Add(
        op, [fileName, kind, cb = std::move(callback)](const std::shared_ptr<engine::AsyncOp>& done, const std::any&) {
            // An operation of another type casts to null and is handled like a load that found
            // nothing.
            auto load = std::dynamic_pointer_cast<engine::AssetLoadOpBase>(done);
            std::shared_ptr<engine::Asset> asset = load ? load->UntypedAsset() : nullptr;
            // Taken before asset is moved into the callback below.
            const bool ok = asset != nullptr;
            if (!ok) LogAssetCacheLoadFailure(fileName, kind);
            if (cb) cb(ok, std::move(asset));
        });
}

void AssetCache::Initialize() {
    m_loader = std::make_unique<ResourcesLoader>();
    m_loader->Initialize();
}

// The null check allows this before Initialize or twice in a row. Afterwards the map is empty and
// loads report that there is no loader until Initialize runs again.
void AssetCache::Uninitialize() {
    if (m_loader) m_loader->Uninitialize();
    m_loader.reset();
    m_cache.clear();
}

std::shared_ptr<engine::Asset> AssetCache::As(const std::shared_ptr<engine::Asset>& asset, engine::AssetKind kind) {
    return asset && asset->Kind() == kind ? asset : nullptr;
}

std::shared_ptr<engine::Asset> AssetCache::Store(const std::string& fileName, std::shared_ptr<engine::Asset> asset) {
    // try_emplace leaves an existing entry as it is, and added tells a new one from one found.
    auto [it, added] = m_cache.try_emplace(fileName);
    // A dead entry takes the fresh object, so a successful load is never reported as a failure.
    if (added || !it->second.IsAlive()) {
        it->second.Path = fileName;
        it->second.Obj = std::move(asset);
    }
    // If two asynchronous loads of one path overlap, the first to finish fills the entry; the
    // second drops its own object and gets the first one's, so both callers share it.
    return it->second.Obj;
}

void AssetCache::LogNoLoader(const std::string& fileName) const {
    if (auto log = Common::ULogFile::sharedInstance()) {
        log->LogError("AssetCache has no loader (the asset manager was not created), path = {0}", fileName);
    }
}

std::shared_ptr<engine::Asset> AssetCache::GetAsset(const std::string& fileName, engine::AssetKind kind,
                                                    ResourceLoadFlag flag) {
    auto it = m_cache.find(fileName);
    // A live entry settles the request here: a path held as a Texture and asked for as a Sprite
    // gives null without reaching the loader or its failure log.
    if (it != m_cache.end() && it->second.IsAlive()) return As(it->second.Obj, kind);
    if (!m_loader) {
        LogNoLoader(fileName);
        return nullptr;
    }
    std::shared_ptr<engine::Asset> loaded = m_loader->Load(fileName, kind, flag);
    if (!loaded) return nullptr;
    return As(Store(fileName, std::move(loaded)), kind);
}

void AssetCache::GetAssetAsync(const std::string& fileName, engine::AssetKind kind, ResourceLoadFlag flag,
                               Callback callback, ThreadPriority priority) {
    auto it = m_cache.find(fileName);
    if (it != m_cache.end() && it->second.IsAlive()) {
        // On a hit, as without a loader, the callback runs before GetAssetAsync returns, so
        // callers must have their state ready before the call.
        if (callback) callback(true, As(it->second.Obj, kind));
        return;
    }
    if (!m_loader) {
        LogNoLoader(fileName);
        if (callback) callback(false, nullptr);
        return;
    }
    // The weak copy expires when the cache object is destroyed, which lets the completion test
    // whether this may still be used.
    std::weak_ptr<bool> life = life_;
    m_loader->LoadAsync(
        fileName, kind, flag,
        [this, life, fileName, kind, cb = std::move(callback)](bool ok, std::shared_ptr<engine::Asset> asset) {
            // A loader may report success without an object, so ok is passed on unchanged and
            // nothing is stored.
            if (!ok || !asset) {
                if (cb) cb(ok, nullptr);
                return;
            }
            // Store touches the map and is skipped once the cache is gone; the caller still gets
            // the asset. As is static, so the kind check works either way.
            std::shared_ptr<engine::Asset> held = life.expired() ? asset : Store(fileName, std::move(asset));
            if (cb) cb(ok, As(held, kind));
        },
        priority);
}

// ---- AssetLoadFailures ----

std::mutex AssetLoadFailures::mutex_;
// A set of kind and path pairs: repeated failures collapse into one, and the same path asked for
// as two kinds counts under both.
std::set<std::pair<engine::AssetKind, std::string>> AssetLoadFailures::missing_;

void AssetLoadFailures::Note(const std::string& path, engine::AssetKind kind) {
    std::lock_guard lock(mutex_);
    missing_.emplace(kind, path);
}

std::map<engine::AssetKind, std::size_t> AssetLoadFailures::Counts() {
    std::lock_guard lock(mutex_);
    std::map<engine::AssetKind, std::size_t> counts;
    for (const auto& entry : missing_) ++counts[entry.first];
    return counts;
}

std::string AssetLoadFailures::Summary() {
    // Counts takes the mutex itself, so it must not be held here: std::mutex cannot be locked
    // twice by one thread.
    const std::map<engine::AssetKind, std::size_t> counts = Counts();
    std::string text;
    std::size_t index = 0;
    for (const auto& [kind, count] : counts) {
        // With three kinds, index 1 adds ", " and index 2, the last, adds " and ", as in "2
        // textures, 1 sound and 3 fonts". With no failures the text stays empty.
        if (index > 0) text += index + 1 == counts.size() ? " and " : ", ";
        text += std::to_string(count) + " " + (count == 1 ? KindName(kind) : KindPlural(kind));
        ++index;
    }
    return text;
}

std::string AssetLoadFailures::KindName(engine::AssetKind kind) {
    std::string name = KindPlural(kind);
    // Every plural here ends in one "s" of its last word ("text files", "sprite atlases" -> "atlas").
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "ses") == 0) return name.substr(0, name.size() - 2);
    return name.substr(0, name.size() - 1);
}

// KindName cuts the singular out of these words, so a new plural has to fit its two endings.
const char* AssetLoadFailures::KindPlural(engine::AssetKind kind) {
    switch (kind) {
        case engine::AssetKind::Template: return "templates";
        case engine::AssetKind::Sprite: return "sprites";
        case engine::AssetKind::Texture: return "textures";
        case engine::AssetKind::Material: return "materials";
        case engine::AssetKind::Shader: return "shaders";
        case engine::AssetKind::SoundClip: return "sounds";
        case engine::AssetKind::TextBlob: return "text files";
        case engine::AssetKind::SpriteAtlasData: return "sprite atlases";
        case engine::AssetKind::StateMachineAsset: return "state machines";
        case engine::AssetKind::SkeletonData: return "skeletons";
        case engine::AssetKind::MovieClip: return "movies";
        case engine::AssetKind::Font: return "fonts";
    }
    return "assets";
}

// The set is static and outlives any cache, so counts carry over until this is called.
void AssetLoadFailures::ResetStatics() {
    std::lock_guard lock(mutex_);
    missing_.clear();
}
