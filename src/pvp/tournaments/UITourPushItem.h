#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class T_localPushBean;
class UISwitchToggleForm;

// One row of the settings screen's notification list: a tournament's name, its next opening in local
// time and the switch of its local notification. The switch's choice is stored ("PushTour" + ID) and
// announced with UITourPush; the settings system reschedules. Main thread.
class UITourPushItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UITourPushItem";
    static constexpr const char* kTemplate = "UI/GameSetting/UITourPushItem";

    // The next opening of a row's schedule seen at `utcNow`: the UTC instant it starts and the weekday
    // named (the local one of that instant), none when the row has no hours. `weekTimes` empty means
    // every day.
    struct Opening {
        std::chrono::system_clock::time_point start;
        std::optional<std::int32_t> localWeekday;
    };
    static std::optional<Opening> NextOpening(const std::vector<std::int32_t>& weekTimes,
                                              const std::vector<std::int32_t>& openTimes,
                                              std::chrono::system_clock::time_point utcNow);

    void OnCreated() override;
    void OnEnabled() override;

    void Refresh(std::shared_ptr<T_localPushBean> row, bool flag);
    void OnValueChange(bool on);
    std::string OpenTime();

    // ---- set in the template ----
    SCREEN_FIELDS(UITourPushItem,
        (engine::Ref<engine::Text>, TourNameText)
        (engine::Ref<engine::SceneObject>, switchTran)
        (engine::Ref<engine::Text>, TourOpenTime))

    // ---- made by the row ----
    engine::Ref<UISwitchToggleForm> switchToggle;
    std::shared_ptr<T_localPushBean> Row;
    std::int32_t ID = -1;
    // Missing (the cell does not hold a JSON list) gives no opening text.
    std::optional<std::vector<std::int32_t>> weekTimes;
    std::optional<std::vector<std::int32_t>> openTimes;
    std::string str;
    std::int32_t week = 0;
    std::int32_t hour = 0;
    std::int32_t addMin = 0;

private:
    bool bound_ = false;
};

// Registers the row with its template fields. Idempotent.
void RegisterUITourPushItemType();
