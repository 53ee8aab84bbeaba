/*
 * Implements the cleaner registry with two separate locks: one guards the pointer to the shared
 * instance, the other, inside the object, guards the map of cleaners. Callers fetch the instance
 * first and then work under the object's own lock, so a registry someone still holds stays usable
 * after ResetStatics has let go of it.
 */
#include "assets/audio/AutoCleanerManager.h"

#include <vector>

#include "assets/AssetsServices.h"

namespace {

// Never destroyed: a clip manager dropped during the process's exit still reaches the registry.
std::mutex& AutoCleanerManagerInstanceMutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}

std::shared_ptr<AutoCleanerManager>& AutoCleanerManagerInstance() {
    static auto* instance = new std::shared_ptr<AutoCleanerManager>;
    return *instance;
}

}  // namespace

std::shared_ptr<AutoCleanerManager> AutoCleanerManager::SharedInstance() {
    std::lock_guard lock(AutoCleanerManagerInstanceMutex());
    auto& instance = AutoCleanerManagerInstance();
    if (!instance) {
        // Runs with the instance mutex held, so nothing it calls may come back to SharedInstance
        // or Current on this thread: the mutex is not recursive.
        RegisterAssetsStatics();
        instance = std::make_shared<AutoCleanerManager>();
    }
    return instance;
}

std::shared_ptr<AutoCleanerManager> AutoCleanerManager::Current() {
    std::lock_guard lock(AutoCleanerManagerInstanceMutex());
    return AutoCleanerManagerInstance();
}

void AutoCleanerManager::ResetStatics() {
    // Declared before the lock so that it is destroyed after it. If this was the last reference,
    // the registry and its cleaners are torn down with the instance mutex already released.
    std::shared_ptr<AutoCleanerManager> dropped;
    std::lock_guard lock(AutoCleanerManagerInstanceMutex());
    dropped.swap(AutoCleanerManagerInstance());
}

void AutoCleanerManager::RemoveCleanerOf(const void* dataList) {
    std::lock_guard lock(_lockObj);
    if (!dataList) {
        FLogger::LogError("移除清理者时,参数为空!!");
        return;
    }
    _autoCleanerList.Remove(dataList);
}

void AutoCleanerManager::Clear() {
    std::lock_guard lock(_lockObj);
    _autoCleanerList.Clear();
}

// The lock is held until the last cleaner has ticked. Once a removal on another thread returns, no
// tick from here is still using that list, and its owner may free it.
void AutoCleanerManager::Update(float delta) {
    std::lock_guard lock(_lockObj);
    // A cleaner's handler could reach the registry on this thread; the lock is not recursive, so the
    // cleaners ticked are the ones found when the tick began.
    std::vector<std::shared_ptr<ITicker>> tickers;
    tickers.reserve(static_cast<std::size_t>(_autoCleanerList.Count()));
    _autoCleanerList.Begin();
    while (_autoCleanerList.Next()) tickers.push_back(_autoCleanerList.Value());
    for (const auto& ticker : tickers) ticker->Update(delta);
}

bool AutoCleanerManager::HasCleaner(const void* dataList) const {
    std::lock_guard lock(_lockObj);
    return dataList && _autoCleanerList.ContainsKey(dataList);
}

std::int32_t AutoCleanerManager::Count() const {
    std::lock_guard lock(_lockObj);
    return _autoCleanerList.Count();
}

std::shared_ptr<ITicker> AutoCleanerManager::CleanerOf(const void* dataList) const {
    std::lock_guard lock(_lockObj);
    std::shared_ptr<ITicker> cleaner;
    if (dataList) _autoCleanerList.TryGetValue(dataList, cleaner);
    return cleaner;
}
