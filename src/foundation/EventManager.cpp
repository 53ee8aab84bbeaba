#include "foundation/EventManager.h"

#include <algorithm>

#include "foundation/StaticState.h"

namespace {

[[maybe_unused]] const bool kEventManagerRegistered = RegisterFoundationStatics();

}  // namespace

void EventManager::UnRegisterAll() {
    // The old maps (and any lists no pass holds) are freed after the lock is released.
    Map<std::int32_t, HandlerListPtr> oldEvents;
    Map<engine::EnumValue, HandlerListPtr> oldEventEx;
    std::lock_guard lock(mLock);
    std::swap(oldEvents, mEevents);
    std::swap(oldEventEx, mEeventEx);
}

void EventManager::EndPass() {
    std::vector<HandlerListPtr> compacted;
    std::lock_guard lock(mLock);
    if (--passes_ > 0) return;
    compacted.swap(dirty_);
    for (const HandlerListPtr& list : compacted) {
        list->erase(std::remove_if(list->begin(), list->end(), [](const Delegate& d) { return d.IsNull(); }),
                    list->end());
    }
}
