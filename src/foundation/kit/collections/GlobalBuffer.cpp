/*
 * Keeps one process-wide pair of callback lists, through which the registered GlobalBuffer element
 * types can be measured, listed or cleared. Register appends under a lock; the other calls copy a
 * list under that lock and run the callbacks after releasing it. A callback may therefore register
 * a further type without deadlocking on the non-recursive mutex.
 */
#include "foundation/kit/collections/GlobalBuffer.h"

namespace Common {

namespace globalbufferdetail {

// The element types register from whichever thread first uses them, so the lists are locked.
struct HelperState {
    std::mutex mutex;
    std::vector<GlobalBufferHelper::InfoFunc> _getInfoItems;
    std::vector<GlobalBufferHelper::ClearAction> _clearItems;
};

HelperState& Helper() {
    // Built on first use, which lets types register during static initialization.
    static HelperState state;
    return state;
}

}  // namespace globalbufferdetail

void GlobalBufferHelper::Register(InfoFunc info, ClearAction clear) {
    auto& h = globalbufferdetail::Helper();
    std::lock_guard lock(h.mutex);
    h._getInfoItems.push_back(std::move(info));
    h._clearItems.push_back(std::move(clear));
}

void GlobalBufferHelper::Clear() {
    std::vector<ClearAction> actions;
    {
        auto& h = globalbufferdetail::Helper();
        std::lock_guard lock(h.mutex);
        actions = h._clearItems;
    }
    for (const auto& a : actions) a();
}

std::int32_t GlobalBufferHelper::GetTotalMemoryUsed() {
    std::vector<InfoFunc> infos;
    {
        auto& h = globalbufferdetail::Helper();
        std::lock_guard lock(h.mutex);
        infos = h._getInfoItems;
    }
    // Summed unsigned, so a total past the int32 range wraps instead of being undefined signed
    // overflow.
    std::uint32_t total = 0;
    for (const auto& f : infos) total += static_cast<std::uint32_t>(f().second);
    return static_cast<std::int32_t>(total);
}

void GlobalBufferHelper::GetAllTypes(std::vector<engine::TypeOfFn>* types) {
    if (!types) return;
    types->clear();
    std::vector<InfoFunc> infos;
    {
        auto& h = globalbufferdetail::Helper();
        std::lock_guard lock(h.mutex);
        infos = h._getInfoItems;
    }
    for (const auto& f : infos) types->push_back(f().first);
}

}  // namespace Common
