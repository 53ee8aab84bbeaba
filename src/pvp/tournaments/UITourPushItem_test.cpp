#include "pvp/tournaments/UITourPushItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/StoredPrefs.h"
#include "config/tables/TaskTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/WallClock.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FieldJson.h"
#include "foundation/UIEventDefine.h"
#include "support/pvp/PvpTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UISwitchToggleForm.h"

namespace UITourPushItem_test {

using namespace std::chrono;

// 2026-01-07 is a Wednesday.
constexpr sys_days kWednesday = sys_days{2026y / January / 7};

// The settings' push row in a UTC+8 zone with a clock the test sets.
class UITourPushItemTest : public pvptest::PVPSystemTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        PVPSystemTest::Configure(config);
        config.timeZone = "Asia/Shanghai";
    }

    void Now(system_clock::time_point utc) { clock->SetUtc(utc); }

    // The row made from its template and filled from a t_localPush row given as JSON cells.
    UITourPushItem* Row(const std::string& cells, bool on = true) {
        auto row = std::make_shared<T_localPushBean>();
        FromJson(nlohmann::json::parse(cells), *row);
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(UITourPushItem::kTemplate));
        UITourPushItem* item = made != nullptr ? made->GetComponent<UITourPushItem>() : nullptr;
        EXPECT_NE(item, nullptr);
        if (item != nullptr) item->Refresh(row, on);
        return item;
    }
};

// The next opening of a schedule: today while an hour of today is still ahead (the current hour counts),
// otherwise the first hour on the next listed day after today; the weekday named is the local one.
TEST_F(UITourPushItemTest, TheNextOpeningFollowsTheListedHoursAndDays) {
    const struct {
        const char* name;
        std::vector<std::int32_t> week, hours;
        system_clock::time_point now, start;
        std::optional<std::int32_t> weekday;
    } cases[] = {
        {"every day, 15 UTC: 20 today", {}, {12, 20}, kWednesday + 15h, kWednesday + 20h, std::nullopt},
        {"every day, 20 UTC: still 20 today", {}, {12, 20}, kWednesday + 20h + 59min, kWednesday + 20h, std::nullopt},
        {"every day, 21 UTC: 12 tomorrow", {}, {12, 20}, kWednesday + 21h, kWednesday + days{1} + 12h, std::nullopt},
        {"listed today, 21 UTC: 12 on the next listed day", {3, 5}, {12, 20}, kWednesday + 21h,
         kWednesday + days{2} + 12h, 5},
        {"Saturday after the day's hours: Monday", {1, 3, 5}, {12, 20}, kWednesday + days{3} + 22h,
         kWednesday + days{5} + 12h, 1},
        {"Wednesday not listed: Friday at the first hour", {1, 5}, {12, 20}, kWednesday + 10h,
         kWednesday + days{2} + 12h, 5},
        {"the only day, passed: the same day a week on", {3}, {12}, kWednesday + 13h, kWednesday + days{7} + 12h, 3},
        {"23 UTC Sunday is Monday in UTC+8", {0}, {23}, kWednesday + days{4} + 10h, kWednesday + days{4} + 23h, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opening = UITourPushItem::NextOpening(c.week, c.hours, c.now);
        ASSERT_TRUE(opening.has_value());
        EXPECT_EQ(opening->start, c.start);
        EXPECT_EQ(opening->localWeekday, c.weekday);
    }
    EXPECT_FALSE(UITourPushItem::NextOpening({1}, {}, kWednesday).has_value()) << "no hours, no opening";
}

// The text: the weekday's key, the local start hour without a leading zero, and the end after Open_time
// minutes with two-digit minutes; cells without a list give no text.
TEST_F(UITourPushItemTest, TheOpeningTextEndsAfterTheMinutesOpen) {
    Now(kWednesday + 5h);
    const struct {
        const char* cells;
        const char* text;
    } cases[] = {
        {R"({"id": 1, "en_week": "[]", "en_time": "[12]", "open_time": 90})", "20:00-21:30"},
        {R"({"id": 1, "en_week": "[]", "en_time": "[12]", "open_time": 70})", "20:00-21:10"},
        {R"({"id": 1, "en_week": "[]", "en_time": "[12]", "open_time": 65})", "20:00-21:05"},
        {R"({"id": 1, "en_week": "[]", "en_time": "[1]", "open_time": 0})", "9:00-9:00"},
        {R"({"id": 1, "en_week": "[3]", "en_time": "[12]", "open_time": 30})", "brul_Wednesday20:00-20:30"},
        {R"({"id": 1, "en_week": "[]", "en_time": "[]", "open_time": 30})", ""},
        {R"({"id": 1, "en_week": "", "en_time": "[12]", "open_time": 30})", ""},
        {R"({"id": 1, "en_week": "[]", "en_time": "12", "open_time": 30})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        UITourPushItem* item = Row(c.cells);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->OpenTime(), c.text);
        EXPECT_EQ(item->TourOpenTime->GetText(), c.text);
    }
}

// Switching a row off stores -1 under its index (Id - 1), on stores 1, and each tells the settings system.
TEST_F(UITourPushItemTest, TheSwitchStoresTheChoiceAndAnnouncesTheRow) {
    std::vector<std::int32_t> announced;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UITourPush,
                                                 Callback<std::int32_t>([&announced](std::int32_t id) { announced.push_back(id); }));
    UITourPushItem* item = Row(R"({"id": 3, "name": "push_weekly", "en_week": "[6]", "en_time": "[12]", "open": 1})");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->TourNameText->GetText(), "push_weekly");
    UISwitchToggleForm* toggle = item->switchToggle.TryGet();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(announced.empty()) << "showing the stored state announces nothing";
    toggle->SetIsOn(false);
    EXPECT_EQ(StoredPrefs::PushTour(2).Get(), -1);
    toggle->SetIsOn(true);
    EXPECT_EQ(StoredPrefs::PushTour(2).Get(), 1);
    EXPECT_EQ(announced, (std::vector<std::int32_t>{2, 2}));
}

}  // namespace UITourPushItem_test
