/*
 * Checks the treasury's opening line, state and length against a fake clock, once for each zone
 * case. Each step sets the clock to a local time, calls Refresh and compares the finished text,
 * tags included. The expected lines hold language keys in place of translated words, so the test
 * does not depend on a translation.
 */
#include "pvp/screens/Tournament.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/runtime/Clock.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/runtime/WallClock.h"
#include "support/pvp/screens/TournamentTestFixture.h"

namespace TournamentTimes_test {

using tournamenttest::TextOf;

// The two days must really be a Thursday and a Monday of that month, four days apart; the test
// counts on both when it expects a day name or its absence.
struct ZoneCase {
    const char* zone;
    // A Thursday and the following Monday of the month the case runs in.
    int year, month, thursday, monday;
};

// The treasury line shows local hours of the configured zone, snapped to the half hour.
class TournamentTimesTest : public tournamenttest::TournamentTest, public testing::WithParamInterface<ZoneCase> {
protected:
    // The test keeps the clock it puts into the configuration, because LocalNow moves that same
    // object later.
    void Configure(engine::RuntimeConfig& config) override {
        clock = std::make_shared<engine::FakeClock>();
        config.clock = clock;
        config.timeZone = GetParam().zone;
    }

    // The clock set to the local time given, in the case's zone.
    void LocalNow(int day, int hour, int minute, int second) {
        engine::LocalTime local;
        local.year = GetParam().year;
        local.month = GetParam().month;
        local.day = day;
        local.hour = hour;
        local.minute = minute;
        local.second = second;
        clock->SetUtc(engine::WallClock::Zone().FromLocal(local));
        // Reads the hour back to prove that the zone took effect. A failed ASSERT leaves only this
        // helper, so the test would go on to its own checks.
        ASSERT_EQ(engine::WallClock::LocalNow().hour, hour);
    }
};

TEST_P(TournamentTimesTest, TheTreasuryLineSnapsToTheHalfHourAndNamesANextMonday) {
    const ZoneCase& z = GetParam();
    // The two spaces at the end belong to the format in Refresh, which puts them between the label
    // and the hours.
    const std::string red = "<color=#fd979dff>brul_开放时间  ";
    // In the first row 10:29:40 plus 3600 seconds is 11:29:40, snapped to 11:30:40; with 60
    // minutes the end is 12:30:40, and the seconds are not printed. The Monday row starts two
    // hours later on the same day, so no day is named.
    const struct {
        const char* name;
        int day, hour, minute, second;
        std::int32_t next;
        const char* line;
    } cases[] = {
        {"10:29:40 plus an hour", z.thursday, 10, 29, 40, 3600, "11:30-12:30</color>"},
        {"minute 31 moves back", z.thursday, 10, 31, 10, 3600, "11:30-12:30</color>"},
        {"minute 59 moves on", z.thursday, 10, 59, 20, 3600, "12:00-13:00</color>"},
        {"minute 30 stays", z.thursday, 10, 30, 0, 3600, "11:30-12:30</color>"},
        {"a Monday seen on a Monday", z.monday, 8, 0, 0, 7200, "10:00-11:00</color>"},
    };
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    Tournament* treasury = scene->TreasuryEvent.TryGet();
    ASSERT_NE(treasury, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalNow(c.day, c.hour, c.minute, c.second);
        treasury->Refresh(c.next, 60, false);
        EXPECT_EQ(TextOf(treasury->TextOpenTime), red + c.line);
        // Even where the start was moved back by a minute it is still ahead of the clock, 59
        // minutes in the second row.
        EXPECT_EQ(treasury->GetState(), Tournament::TournamentState::BeforeOpenTime);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(treasury->EndTime - treasury->StartTime).count(), 60);
    }
    // A Monday opening seen on the Thursday before names the day.
    LocalNow(z.thursday, 10, 0, 0);
    // Four times 24 hours lead from Thursday 10:00 to Monday 10:00, since neither zone changes its
    // clocks between the chosen days.
    treasury->Refresh(4 * 24 * 3600, 60, false);
    EXPECT_EQ(TextOf(treasury->TextOpenTime), red + "next brul_Monday 10:00-11:00</color>");
    // Open: the running text, and the state reads open inside the window.
    treasury->Refresh(-600, 60, true);
    EXPECT_EQ(TextOf(treasury->TextOpenTime), "<color=#9af9a7ff>brul_活动进行中</color>");
    // The clock still stands at Thursday 10:00, so the start is 9:50, a minute that is not
    // snapped, and the end 10:50; the present lies between them.
    EXPECT_EQ(treasury->GetState(), Tournament::TournamentState::Open);
}

// New York appears in summer and in winter to cover both of its offsets from UTC. The cases are
// named by index because a zone name holds a slash, which a test name may not contain.
INSTANTIATE_TEST_SUITE_P(Zones, TournamentTimesTest,
                         testing::Values(ZoneCase{"Asia/Shanghai", 2026, 1, 8, 12},
                                         ZoneCase{"America/New_York", 2026, 7, 2, 6},
                                         ZoneCase{"America/New_York", 2026, 1, 8, 12}),
                         [](const testing::TestParamInfo<ZoneCase>& info) { return std::to_string(info.index); });

}  // namespace TournamentTimes_test
