/*
 * Turns a schedule kept as UTC weekdays and hours into a row's local opening text, and passes the
 * row's switch on to storage and an event. Refresh loads the row: it parses the two list cells,
 * then has OpenTime write the text from them, with NextOpening choosing the instant. OnCreated has
 * to make the switch before Refresh can set it and listen to it. A flip then runs OnValueChange,
 * which relies on the Row and ID that Refresh stored.
 */
#include "pvp/tournaments/UITourPushItem.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/StoredPrefs.h"
#include "config/tables/TaskTables.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/runtime/WallClock.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UISwitchToggleForm.h"

namespace uitourpushitem_detail {

// Indexed by weekday number with Sunday as 0, the numbering that the week cell's 0 to 6 and
// c_encoding() also use, so the order must not change. The names are the tails of language keys
// such as "brul_Sunday", not text to display.
constexpr std::array<const char*, 7> kWeekdays = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// A cell of the table holding a JSON list of integers in [low, high]: none when it holds no list (it is
// outside input, so the reason is logged); elements out of range are skipped.
std::optional<std::vector<std::int32_t>> CellInts(const std::string& cell, std::string_view column, std::int32_t rowId,
                                                  std::int32_t low, std::int32_t high) {
    const nlohmann::json parsed = engine::safejson::Read(cell, "t_localPush " + std::to_string(rowId) + " " + std::string(column));
    if (!parsed.is_array()) {
        FLogger::LogWarning("UITourPushItem: t_localPush " + std::to_string(rowId) + " " + std::string(column) +
                            " holds no list; no opening is shown");
        return std::nullopt;
    }
    // An empty result differs from none: an empty week list means every day, while none makes
    // OpenTime return no text at all.
    std::vector<std::int32_t> out;
    for (const nlohmann::json& e : parsed) {
        // The bounds are tested on the 64-bit value, so a number too large for 32 bits is skipped
        // rather than wrapped into range by the cast below. A fraction such as 12.0 is not an
        // integer here and is skipped too.
        if (e.is_number_integer() && e.get<std::int64_t>() >= low && e.get<std::int64_t>() <= high) {
            out.push_back(static_cast<std::int32_t>(e.get<std::int64_t>()));
        } else {
            FLogger::LogWarning("UITourPushItem: t_localPush " + std::to_string(rowId) + " " + std::string(column) +
                                " holds " + engine::safejson::Excerpt(e) + ", skipped");
        }
    }
    return out;
}

using uiparts::SetText;

}  // namespace uitourpushitem_detail

std::optional<UITourPushItem::Opening> UITourPushItem::NextOpening(const std::vector<std::int32_t>& weekTimes,
                                                                   const std::vector<std::int32_t>& openTimes,
                                                                   std::chrono::system_clock::time_point utcNow) {
    using namespace std::chrono;
    // An hour list that parsed to nothing has no first entry to take.
    if (openTimes.empty()) return std::nullopt;
    // Day, hour and weekday are all taken in UTC, as the table's lists are; local time enters only
    // for the weekday that is named.
    const sys_days today = floor<days>(utcNow);
    const auto nowHour = static_cast<std::int32_t>(duration_cast<hours>(utcNow - today).count());
    const auto todayWeekday = static_cast<std::int32_t>(weekday{today}.c_encoding());
    std::optional<std::int32_t> hourToday;
    // Takes the first match, not the smallest, so the hours must be listed in ascending order. At
    // 15 UTC, {12, 20} gives 20; at 21 UTC nothing matches and the front entry, 12, is used for a
    // later day.
    for (std::int32_t h : openTimes) {
        if (h >= nowHour) {
            hourToday = h;
            break;
        }
    }
    std::int32_t daysAhead = 0;
    std::int32_t openHour = hourToday.value_or(openTimes.front());
    if (weekTimes.empty()) {
        daysAhead = hourToday ? 0 : 1;
    } else {
        bool todayListed = false;
        for (std::int32_t w : weekTimes) todayListed = todayListed || w == todayWeekday;
        if (hourToday && todayListed) {
            daysAhead = 0;
        } else {
            // Not today: the first hour on the next listed day after today, wrapping to the same day a week on.
            openHour = openTimes.front();
            std::optional<std::int32_t> next;
            // Also relies on ascending order: the first larger weekday is the nearest one left
            // this week, and the front entry is the earliest of the next.
            for (std::int32_t w : weekTimes) {
                if (w > todayWeekday) {
                    next = w;
                    break;
                }
            }
            const std::int32_t w = next.value_or(weekTimes.front());
            // Adding 7 keeps the difference from going negative: from Friday (5) to Monday (1) it
            // is (1 - 5 + 7) % 7 = 3 days. Zero means that today is the only listed day left to
            // choose, and since its hours have passed it becomes a full week.
            daysAhead = (w - todayWeekday + 7) % 7;
            if (daysAhead == 0) daysAhead = 7;
        }
    }
    Opening opening;
    opening.start = today + days{daysAhead} + hours{openHour};
    // Read from the finished instant, because the zone can move it to another day: Saturday 20 UTC
    // is Sunday 4:00 in UTC+8, so 0 is stored although the list says 6.
    if (!weekTimes.empty()) opening.localWeekday = engine::WallClock::Zone().ToLocal(opening.start).dayOfWeek;
    return opening;
}

void UITourPushItem::OnCreated() {
    auto made = CustomResources::GetTemplateByName(std::string(UISwitchToggleForm::kTemplate));
    engine::SceneObject* parent = switchTran.TryGet();
    // The switch goes under switchTran when that is set, otherwise directly under the row. If it
    // can't be made, switchToggle stays empty and Refresh still fills the texts.
    engine::SceneObject* sw = made ? UITool::CreateObject(made, parent != nullptr ? parent->GetTransform() : GetTransform()) : nullptr;
    UISwitchToggleForm* toggle = sw != nullptr ? sw->GetComponent<UISwitchToggleForm>() : nullptr;
    if (toggle == nullptr) FLogger::LogWarning("UITourPushItem: no switch template; the row has no switch");
    switchToggle = engine::Ref<UISwitchToggleForm>(toggle);
}

void UITourPushItem::OnEnabled() {
    // The next opening moves on with the clock, so the text is worked out again each time the row
    // is enabled. Before the first Refresh there is no Row to work from.
    if (Row) uitourpushitem_detail::SetText(TourOpenTime, OpenTime());
}

void UITourPushItem::Refresh(std::shared_ptr<T_localPushBean> row, bool flag) {
    if (!row) return;
    Row = std::move(row);
    UISwitchToggleForm* toggle = switchToggle.TryGet();
    if (toggle != nullptr) {
        // Set without notifying, so that showing the stored state doesn't run OnValueChange and
        // store and announce it again.
        toggle->SetIsOnWithoutNotify(flag);
        toggle->ChangeStaus(flag);
    }
    uitourpushitem_detail::SetText(TourNameText, LanguageTool::GetTextByKey(Row->Name()));
    // Preference and event both use this index, one below the table id: row 3 is stored and
    // announced as 2.
    ID = Row->Id() - 1;
    weekTimes = uitourpushitem_detail::CellInts(Row->En_week(), "en_week", Row->Id(), 0, 6);
    openTimes = uitourpushitem_detail::CellInts(Row->En_time(), "en_time", Row->Id(), 0, 23);
    addMin = Row->Open_time();
    uitourpushitem_detail::SetText(TourOpenTime, OpenTime());
    // Refresh may run again for another row, so the listener is added only once; a second one
    // would store and announce each flip twice. It needs no renewal, as OnValueChange reads the
    // current ID.
    if (toggle != nullptr && !bound_) {
        bound_ = true;
        // The listener holds a Ref instead of a bare this, so a call arriving after the row is
        // gone finds nothing and does nothing.
        const engine::Ref<UITourPushItem> self(this);
        Own(toggle->onValueChanged.AddListener(Callback<bool>([self](bool on) {
            if (UITourPushItem* item = self.TryGet()) item->OnValueChange(on);
        })));
    }
}

void UITourPushItem::OnValueChange(bool on) {
    if (!Row) return;
    // Stored before the broadcast, so a handler that reads the preference sees the new choice.
    StoredPrefs::PushTour(ID).Set(on ? 1 : -1, true);
    EventManager::Instance().Broadcast(UIEventDefine::UITourPush, ID);
}

std::string UITourPushItem::OpenTime() {
    if (!weekTimes || !openTimes) return {};
    str.clear();
    const auto opening = NextOpening(*weekTimes, *openTimes, engine::WallClock::UtcNow());
    if (!opening) return {};
    const engine::TimeZone& zone = engine::WallClock::Zone();
    const engine::LocalTime start = zone.ToLocal(opening->start);
    // This is the UTC hour of the start, not the local one shown in the text: for 12 UTC in UTC+8
    // it holds 12 while the text says 20:00.
    hour = static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::hours>(opening->start - std::chrono::floor<std::chrono::days>(opening->start)).count());
    if (opening->localWeekday) {
        week = *opening->localWeekday;
        str = LanguageTool::GetTextByKey(std::string("brul_") + uitourpushitem_detail::kWeekdays[static_cast<std::size_t>(week)]);
    }
    // The minutes are added to the instant before converting, so an end past midnight comes out
    // right: 15 UTC plus 90 minutes in UTC+8 reads 23:00-0:30.
    const engine::LocalTime end = zone.ToLocal(opening->start + std::chrono::minutes{addMin});
    std::string minute = std::to_string(end.minute);
    if (end.minute < 10) minute = "0" + minute;
    str += std::to_string(start.hour) + ":00-" + std::to_string(end.hour) + ":" + minute;
    return str;
}

void RegisterUITourPushItemType() {
    SCREEN_TYPE(UITourPushItem) SCREEN_METHODS(UITourPushItem, OnValueChange);
}
