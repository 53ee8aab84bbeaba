#include "net/NetStatics.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/runtime/StaticResets.h"
#include "net/LinkSystems.h"
#include "net/MessageData.h"

namespace {

std::mutex& TrackedMutex() {
    static std::mutex m;
    return m;
}

std::vector<void (*)()>& Tracked() {
    static std::vector<void (*)()> resets;
    return resets;
}

[[maybe_unused]] const bool kRegistered = RegisterNetStatics();

}  // namespace

namespace netdetail {

void TrackStaticReset(void (*reset)()) {
    RegisterNetStatics();
    std::lock_guard lock(TrackedMutex());
    auto& list = Tracked();
    if (std::find(list.begin(), list.end(), reset) == list.end()) list.push_back(reset);
}

}  // namespace netdetail

void ResetNetStatics() {
    MessageData::ResetStatics();
    LinkSystems::ResetStatics();
    std::vector<void (*)()> resets;
    {
        std::lock_guard lock(TrackedMutex());
        resets = Tracked();
    }
    for (auto reset : resets) reset();
}

bool RegisterNetStatics() {
    static const bool once = [] {
        engine::StaticResets::Register("net", &ResetNetStatics);
        return true;
    }();
    return once;
}
