/*
 * Drives GameSettingSystem against a fake clock, an in-memory push table and a recording SDK hook,
 * so no real device or table file takes part. The fixture installs all three before a test body
 * runs. One group of tests schedules a single row by calling PushToLocalByBean and reads the
 * result from pushList; the other fills the table, calls Init and reads the schedules that reached
 * the hook. Stored preferences override the table's defaults, so tests that depend on them set or
 * delete them first.
 */
#include "app/core/GameSettingSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/app/AppTestFixture.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/settings/LocalPush.h"
#include "config/SrcFactory.h"
#include "config/tables/TaskTables.h"
#include "engine/runtime/Clock.h"
#include "foundation/EventManager.h"
#include "foundation/FieldJson.h"
#include "foundation/UIEventDefine.h"
#include "ui/lang/LanguageTool.h"
#include "support/ui/UiTestFixtures.h"
#include "support/hooks/RecordingSdkHooks.h"

namespace GameSettingSystem_test {

using namespace std::chrono;

// The SDK side as the platform would see it: every schedule handed over, in order.
class RecordingLocalPush : public RecordingSdkHooks {
public:
    // Parsing at the moment of the call makes malformed schedule text throw inside the test, and
    // lets the tests check entries by member name.
    void LocalPush(const std::string& json) override { handed.push_back(nlohmann::json::parse(json)); }
    std::vector<nlohmann::json> handed;
};

std::shared_ptr<T_localPushBean> Row(const nlohmann::json& cells) {
    auto row = std::make_shared<T_localPushBean>();
    FromJson(cells, *row);
    return row;
}

// Title and content are language keys, not texts; SetUp loads "pt" and "pc", and the tests expect
// them to come out as "Title" and "Text". Week and time stay strings because the table keeps its
// lists as text, such as "[1,3]".
nlohmann::json PushRow(int id, const char* week, const char* time, int open = 1, int deleted = 0) {
    return {{"id", id},           {"name", "row"},       {"en_week", week}, {"en_time", time},
            {"push_title", "pt"}, {"push_content", "pc"}, {"open", open},    {"delete", deleted}};
}

// sys_days counts from the epoch in UTC, so the expected times do not shift with the time zone of
// the machine running the tests.
system_clock::time_point At(year_month_day day, int hour) { return sys_days{day} + hours{hour}; }

std::int64_t Unix(system_clock::time_point t) { return duration_cast<seconds>(t.time_since_epoch()).count(); }

class GameSettingSystemTest : public apptest::AppTest {
protected:
    // The clock has to be in the config before the runtime is built from it. The fixture keeps the
    // same object, so a later SetUtc moves the time the code under test sees.
    void Configure(engine::RuntimeConfig& config) override {
        clock = std::make_shared<engine::FakeClock>();
        config.clock = clock;
    }
    void SetUp() override {
        AppTest::SetUp();
        uitest::LoadLanguageTable({{"pt", "标题", "Title"}, {"pc", "内容", "Text"}});
        LanguageTool::LoadingLanguage();
        // The container is static, so a new one for each test keeps rows from leaking from one
        // test into the next.
        SrcFactory::t_localPushContainer = std::make_shared<T_localPushContainer>();
        sdk = std::make_shared<RecordingLocalPush>();
        AppHook<SdkHooks>::Set(sdk);
    }
    void TearDown() override {
        SrcFactory::t_localPushContainer.reset();
        AppTest::TearDown();
    }
    // Replaces the whole table. A row's position here is its index for switches and preferences,
    // while its id starts at 1: id 3 belongs to index 2.
    void Rows(const std::vector<nlohmann::json>& rows) {
        auto& list = SrcFactory::t_localPushContainer->GetList();
        list.clear();
        for (const auto& r : rows) list.push_back(Row(r));
    }

    std::shared_ptr<engine::FakeClock> clock;
    std::shared_ptr<RecordingLocalPush> sdk;
};

// ---- one row scheduled at a given time ----

struct Expected {
    system_clock::time_point when;
    int type;
    // For a daily row, the gap between its two hours: [12,14] gives 2, a single hour gives 0.
    // Weekly rows expect 0.
    int delayHour;
};

struct ScheduleCase {
    const char* name;
    const char* week;
    const char* time;
    system_clock::time_point now;
    std::vector<Expected> entries;
};

// 2026-01-07 is a Wednesday.
const year_month_day kWednesday = 2026y / January / 7;

// Entries are expected in the order of the week list, not by time: [1,3] on Wednesday 19:00 gives
// Monday the 12th before today at 20:00. At 21:00 today's hour has passed and only Monday is left.
// A daily row gives at most one entry, its next hour strictly after now, so at 12:00 sharp [12,14]
// yields 14:00. In the last case 9, 25 and "x" are dropped, which leaves day 4 at hour 8, Thursday
// the 8th.
std::vector<ScheduleCase> ScheduleCases() {
    return {
        {"weekly days 1 and 3 on Wednesday 21:00", "[1,3]", "[20]", At(kWednesday, 21),
         {{At(2026y / January / 12, 20), 0, 0}}},
        {"weekly on Wednesday 19:00 takes today and Monday", "[1,3]", "[20]", At(kWednesday, 19),
         {{At(2026y / January / 12, 20), 0, 0}, {At(kWednesday, 20), 0, 0}}},
        {"daily at 11:00", "", "[12,14]", At(kWednesday, 11), {{At(kWednesday, 12), 1, 2}}},
        {"daily at 13:00", "[]", "[12,14]", At(kWednesday, 13), {{At(kWednesday, 14), 1, 2}}},
        {"daily at 15:00", "", "[12,14]", At(kWednesday, 15), {}},
        {"daily with one hour has no delay", "", "[12]", At(kWednesday, 11), {{At(kWednesday, 12), 1, 0}}},
        {"daily exactly at the hour waits for the next", "", "[12,14]", At(kWednesday, 12),
         {{At(kWednesday, 14), 1, 2}}},
        {"empty hours", "[1]", "", At(kWednesday, 1), {}},
        {"unparsable hours count as empty", "", "[12,", At(kWednesday, 1), {}},
        {"out-of-range items are skipped", "[9,4]", "[25,\"x\",8]", At(kWednesday, 1),
         {{At(2026y / January / 8, 8), 0, 0}}},
    };
}

TEST_F(GameSettingSystemTest, SchedulesOneRowOnTheUtcClock) {
    for (const ScheduleCase& c : ScheduleCases()) {
        SCOPED_TRACE(c.name);
        clock->SetUtc(c.now);
        // PushToLocalByBean appends to pushList and does not clear it, so each case needs a system
        // of its own.
        GameSettingSystem system;
        const auto row = Row(PushRow(1, c.week, c.time));
        system.PushToLocalByBean(*row, true);
        // The fatal form stops the test here on a wrong size, before the loop below could index
        // past the end of pushList.
        ASSERT_EQ(system.pushList.size(), c.entries.size());
        EXPECT_EQ(system.total, static_cast<std::int32_t>(c.entries.size()));
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const LocalPush& e = system.pushList[i];
            EXPECT_EQ(e.UnixTime, Unix(c.entries[i].when));
            EXPECT_EQ(e.type, c.entries[i].type);
            EXPECT_EQ(e.delayHour, c.entries[i].delayHour);
            EXPECT_EQ(e.isOpen, 1);
            EXPECT_EQ(e.title, "Title");
            EXPECT_EQ(e.content, "Text");
        }
    }
}

TEST_F(GameSettingSystemTest, TheScheduleTextKeepsTheMemberOrderAndTruncatesTheTime) {
    // 2040-01-01 is past the 32-bit range: 2208988800 - 2^32.
    EXPECT_EQ(GameSettingSystem::ConvertDateTimeInt(At(2040y / January / 1, 0)), -2085978496);
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(GameSettingSystem::ConvertDateTimeInt(At(2026y / January / 12, 20) + milliseconds(999)), 1768248000);
    const std::vector<LocalPush> list = {
        {0, "Cup", "Starts \"now\"", 1768248000, 0, 1},
        {1, "日常", "", GameSettingSystem::ConvertDateTimeInt(At(2040y / January / 1, 0)), 2, 0},
    };
    // Compared as raw text because a parsed nlohmann object sorts its members by name and would
    // hide a change in their order. The quotes around "now" also check the escaping.
    EXPECT_EQ(LocalPushListJson(list),
              R"([{"type":0,"title":"Cup","content":"Starts \"now\"","UnixTime":1768248000,"delayHour":0,"isOpen":1},)"
              R"({"type":1,"title":"日常","content":"","UnixTime":-2085978496,"delayHour":2,"isOpen":0}])");
    EXPECT_EQ(LocalPushListJson({}), "[]");
}

// ---- the switch states and the full schedule ----

struct SwitchCase {
    const char* name;
    int stored;  // 0 = never stored
    int open;
    bool on;
};

TEST_F(GameSettingSystemTest, ARowIsOnByItsStoredChoiceElseByTheTable) {
    const SwitchCase cases[] = {
        {"table on", 0, 1, true},       {"table off", 0, 0, false},  {"stored on beats table off", 1, 0, true},
        {"stored off beats table on", -1, 1, false}, {"stored off, table off", -1, 0, false},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The preference outlives a loop turn, so it is removed first; otherwise a case with
        // nothing stored would see the choice of the case before it.
        StoredPrefs::PushTour(2).Delete();
        if (c.stored != 0) StoredPrefs::PushTour(2).Set(c.stored);
        EXPECT_EQ(GameSettingSystem::RowIsOn(*Row(PushRow(3, "", "[12]", c.open))), c.on);
    }
}

TEST_F(GameSettingSystemTest, InitHandsTheFullScheduleOfTheRowsNotDeleted) {
    clock->SetUtc(At(kWednesday, 9));
    // The preference goes by index, so this switches off the row with id 2 although its table
    // default is on.
    StoredPrefs::PushTour(1).Set(-1);
    Rows({PushRow(1, "", "[10,12]"), PushRow(2, "", "[11,13]"), PushRow(3, "", "[14,15]", 1, 1),
          PushRow(4, "[4]", "[8]", 0), PushRow(5, "", "[16,17]")});
    GameSettingSystem system;
    system.Init();
    // All rows travel in one call. A row that is switched off still gets its entry, marked with
    // isOpen 0, while a deleted row gets none.
    ASSERT_EQ(sdk->handed.size(), 1u);
    const nlohmann::json& list = sdk->handed[0];
    // Row 3 is deleted and row 5 has no switch of its own.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["UnixTime"], Unix(At(kWednesday, 10)));
    EXPECT_EQ(list[0]["isOpen"], 1);
    EXPECT_EQ(list[1]["UnixTime"], Unix(At(kWednesday, 11)));
    EXPECT_EQ(list[1]["isOpen"], 0) << "a stored -1 keeps the row off";
    EXPECT_EQ(list[2]["UnixTime"], Unix(At(2026y / January / 8, 8)));
    EXPECT_EQ(list[2]["isOpen"], 0);
    // The deleted third row keeps a flag of its own, true from its table default; deletion affects
    // scheduling, not the switch states.
    EXPECT_EQ(system.pushBools, (std::array<bool, 4>{true, false, true, false}));

    // A second lobby creation hands the schedule again and leaves one handler on the bus.
    system.Init();
    EXPECT_EQ(sdk->handed.size(), 2u);
    EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UITourPush)), 1u);
}

TEST_F(GameSettingSystemTest, ASwitchOutsideTheRowsChangesNothing) {
    Rows({PushRow(1, "", "[23]"), PushRow(2, "", "[23]")});
    GameSettingSystem system;
    system.Init();
    const auto flags = system.pushBools;
    // Index 2 lies within the four flags but past the two rows loaded, so the bound that counts is
    // the row count. 4 is the first index past the flags, and -1 covers the lower end.
    for (int id : {-1, 2, 4, 100}) {
        SCOPED_TRACE(id);
        system.PushValueChange(id);
        EXPECT_EQ(system.pushBools, flags);
        // The single schedule is the one from Init; a rejected index hands nothing more to the
        // SDK.
        EXPECT_EQ(sdk->handed.size(), 1u);
    }
}

TEST_F(GameSettingSystemTest, TheHandlerLeavesTheBusWithTheSystem) {
    Rows({PushRow(1, "", "[23]")});
    {
        GameSettingSystem system;
        system.Init();
        EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UITourPush)), 1u);
    }
    EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UITourPush)), 0u);
}

}  // namespace GameSettingSystem_test
