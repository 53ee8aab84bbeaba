/*
 * Forwards asset requests to one AssetCache the manager owns, and scene requests to
 * engine::Scenes. An asynchronous scene load waits in AsyncOperationMgr until a later Update finds
 * it finished and runs the caller's callback. The UI loader at the end passes its calls to the
 * same shared manager, so UI and client loads share one cache. Uninitialize drops that cache and
 * Initialize builds it again.
 */
#include "assets/loading/AssetManager.h"

#include <utility>

#include "assets/loading/AsyncOperationMgr.h"
#include "foundation/kit/LogFile.h"

namespace {

void LogAssetManagerWithoutCache(const std::string& path) {
    if (auto log = Common::ULogFile::sharedInstance()) {
        log->LogError("AssetManager has no cache (it was uninitialised), path = {0}", path);
    }
}

}  // namespace

// The cache exists from construction, so the null checks in the loads catch calls made after
// Uninitialize, not before Initialize.
AssetManager::AssetManager() : m_cache(std::make_unique<AssetCache>()) {}

std::shared_ptr<engine::Asset> AssetManager::LoadAsset(const std::string& assetPath, engine::AssetKind kind,
                                                       ResourceLoadFlag flag) {
    if (!m_cache) {
        LogAssetManagerWithoutCache(assetPath);
        return nullptr;
    }
    return m_cache->GetAsset(assetPath, kind, flag);
}

void AssetManager::LoadAssetAsync(const std::string& assetPath, engine::AssetKind kind, AssetCache::Callback callback,
                                  ResourceLoadFlag flag) {
    if (!m_cache) {
        LogAssetManagerWithoutCache(assetPath);
        // The callback still runs, inside this call, so a caller waiting for an answer gets its
        // failure.
        if (callback) callback(false, nullptr);
        return;
    }
    m_cache->GetAssetAsync(assetPath, kind, flag, std::move(callback), ThreadPriority::Normal);
}

bool AssetManager::LoadScene(const std::string& sceneName, engine::LoadSceneMode mode) {
    engine::Scenes::Load(sceneName, mode);
    return true;
}

void AssetManager::LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode mode,
                                  std::function<void(bool)> callback) {
    std::shared_ptr<engine::AsyncOp> op = engine::Scenes::LoadAsync(sceneName, mode);
    // With no operation Add runs the handler at once, and the caller hears false before this
    // function returns.
    AsyncOperationMgr::sharedInstance()->Add(
        op, [cb = std::move(callback)](const std::shared_ptr<engine::AsyncOp>& done, const std::any&) {
            if (cb) cb(IsSceneLoadSuccess(done));
        });
}

void AssetManager::Update() { AsyncOperationMgr::sharedInstance()->Update(); }

void AssetManager::Initialize() {
    // Needed for a restart: Uninitialize leaves the pointer null.
    if (!m_cache) m_cache = std::make_unique<AssetCache>();
    m_cache->Initialize();
}

void AssetManager::Uninitialize() {
    if (m_cache) m_cache->Uninitialize();
    m_cache.reset();
}

std::shared_ptr<engine::Asset> AssetManagerLoader::LoadAsset(const std::string& path, engine::AssetKind kind,
                                                             ResourceLoadFlag flag) {
    return AssetManager::sharedInstance()->LoadAsset(path, kind, flag);
}

void AssetManagerLoader::LoadAssetAsync(const std::string& path, engine::AssetKind kind, Completion callback,
                                        ResourceLoadFlag flag) {
    AssetManager::sharedInstance()->LoadAssetAsync(path, kind, std::move(callback), flag);
}
