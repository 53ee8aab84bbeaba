#pragma once

// Small pieces of the magic-box panel shared by its two sources: the run's settings, texts and shown
// objects, back-key registrations, the animation states and the opening-hour arithmetic.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/WallClock.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/TemplateParts.h"

namespace boxtour_parts {

inline const MiscGameData::MeteorBoutConfig* Settings() {
    const auto& data = GameDatas::clientGameData;
    return data && data->MeteorBoutSettings ? data->MeteorBoutSettings.get() : nullptr;
}

using uiparts::SetText;
using uiparts::Show;

inline bool Shown(const engine::Ref<engine::SceneObject>& ref) {
    const engine::SceneObject* o = ref.TryGet();
    return o != nullptr && o->ActiveInHierarchy();
}

// The back key on `panel` runs `action` while the panel is shown.
inline engine::Ref<UIManagement> BackKey(engine::SceneObject* panel, Callback<> action) {
    if (panel == nullptr) return {};
    UIManagement* management = UIManagementOf(panel);
    management->callback = std::move(action);
    return engine::Ref<UIManagement>(management);
}

inline Callback<> Hider(const engine::Ref<engine::SceneObject>& ref) {
    return Callback<>([ref] { Show(ref, false); });
}

// The box's state for `lives` left: counted down from three.
inline std::string LostState(std::int32_t lives) { return "lost_0" + std::to_string(3 - lives); }

// The dial's state for `wins`, two digits.
inline std::string WinState(std::int32_t wins) {
    std::string digits = std::to_string(wins);
    if (digits.size() < 2) digits = "0" + digits;
    return "win_" + digits;
}

// The next opening of the run's UTC hours seen at `utcNow`: in progress when the current hour is listed,
// else the instant `entry - h` hours on (the first entry the next day when none lies ahead); none when
// there are no hours.
struct NextOpen {
    bool inProgress = false;
    std::optional<std::chrono::system_clock::time_point> start;
};

inline NextOpen NextOpening(const std::vector<std::int32_t>& hours, std::chrono::system_clock::time_point utcNow) {
    using namespace std::chrono;
    NextOpen next;
    if (hours.empty()) return next;
    const auto h = static_cast<std::int32_t>(duration_cast<std::chrono::hours>(utcNow - floor<days>(utcNow)).count());
    for (std::int32_t entry : hours) {
        if (entry == h) {
            next.inProgress = true;
            return next;
        }
        if (entry > h) {
            next.start = utcNow + std::chrono::hours{entry - h};
            return next;
        }
    }
    next.start = utcNow + std::chrono::hours{hours.front() + 24 - h};
    return next;
}

// Today, local, at `hour` o'clock; one day later when that moment has passed.
inline std::chrono::system_clock::time_point LocalHourAfter(std::chrono::system_clock::time_point utcNow, std::int32_t hour) {
    const engine::TimeZone& zone = engine::WallClock::Zone();
    engine::LocalTime local = zone.ToLocal(utcNow);
    local.hour = hour;
    local.minute = 0;
    local.second = 0;
    local.millisecond = 0;
    auto at = zone.FromLocal(local);
    if (at <= utcNow) {
        ++local.day;
        at = zone.FromLocal(local);
    }
    return at;
}

}  // namespace boxtour_parts
