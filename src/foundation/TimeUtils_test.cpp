/*
 * Checks conversions between stamps and local times, countdown texts and tick readings against
 * clocks that the tests control. The fixture installs two sources before each of its tests, one
 * for language words and one for the server's seconds, both reading its own fields, so a test
 * steers a result by changing `words` or `serverNow`. Texts that count to a local time, and the
 * remaining-time rounding, follow the runtime's fake clock, moved with Advance. The last two tests
 * stand outside the fixture because they need a runtime built with their own clock or time zone.
 */
#include "foundation/TimeUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "foundation/LanguageText.h"
#include "foundation/ServerClock.h"
#include "support/ScopedRuntime.h"

namespace TimeUtils_test {

using namespace std::chrono;

// The reference cast throws std::bad_cast when the runtime's clock is not a FakeClock, so a wrong
// setup fails at this call.
engine::FakeClock& Clock(engine::Runtime& rt) { return dynamic_cast<engine::FakeClock&>(rt.GetClock()); }

class TimeUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        // The lambda holds `this` and looks the key up at each call, so a test can change `words`
        // after SetUp. A key without an entry comes back unchanged.
        SetLanguageTextSource([this](const std::string& key, std::span<const engine::Boxed>) {
            const auto found = words.find(key);
            return found == words.end() ? key : found->second;
        });
        SetServerTimeSource([this] { return serverNow.load(); });
    }

    std::map<std::string, std::string> words = {
        {"brul_天", "d"}, {"brul_小时", "h"}, {"brul_分", "m"}, {"brul_秒", "s"}};
    std::atomic<std::int32_t> serverNow{1'700'000'000};
};

// The failing inputs fall in two groups: text that is no whole decimal number gives FormatError,
// while thirteen nines are well-formed digits whose value is out of range and give OverflowError.
// An empty text reads as stamp 0, and a leading space and a minus sign are accepted.
TEST_F(TimeUtilsTest, StampsAreReadAsDecimalSeconds) {
    const DateTime epoch = DateTime::UnixEpoch().ToLocalTime();
    EXPECT_EQ(TimeUtils::GetTime("0"), epoch);
    EXPECT_EQ(TimeUtils::GetTime(""), epoch);
    EXPECT_EQ(TimeUtils::GetTime("0").Kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeUtils::GetTime("86400"), epoch.AddDays(1));
    EXPECT_EQ(TimeUtils::GetTime(" -1"), epoch.AddSeconds(-1));
    EXPECT_THROW(TimeUtils::GetTime("abc"), engine::FormatError);
    EXPECT_THROW(TimeUtils::GetTime("1 "), engine::FormatError);  // the appended zeros follow the space
    EXPECT_THROW(TimeUtils::GetTime("1.5"), engine::FormatError);
    EXPECT_THROW(TimeUtils::GetTime("9999999999999"), engine::OverflowError);
    // 3661 is 3600 + 60 + 1, so the text lies one day and 01:01:01 after the epoch.
    EXPECT_EQ(TimeUtils::StampToDateTime(86400 + 3661, "yyyy-MM-dd HH:mm:ss"), "1970-01-02 01:01:01");
}

TEST_F(TimeUtilsTest, SplitTimeHourCountsToTheServerTime) {
    const std::int32_t now = serverNow;
    // 90061 is 86400 + 3600 + 60 + 1. From a full day up the text has days and hours and drops the
    // rest; below a day, 3725 gives the clock form 01:02:05. Exactly 86400 already takes the day
    // form.
    EXPECT_EQ(TimeUtils::SplitTimeHour(now + 90061), "1d01h");
    EXPECT_EQ(TimeUtils::SplitTimeHour(now + 3725), "01:02:05");
    EXPECT_EQ(TimeUtils::SplitTimeHour(now + 86400), "1d00h");
    EXPECT_EQ(TimeUtils::SplitTimeHour(now), "");
    EXPECT_EQ(TimeUtils::SplitTimeHour(now - 5), "");
    // Moves the server time onto the target, so the same stamp that gave 01:02:05 now has nothing
    // left and gives an empty text.
    serverNow = now + 3725;
    EXPECT_EQ(TimeUtils::SplitTimeHour(now + 3725), "");
}

TEST_F(TimeUtilsTest, RemainingTextsCountToALocalTime) {
    // The exact texts need the clock to stand still between this reading and the calls: one second
    // lost would turn 02h03m into 02h02m.
    const DateTime now = DateTime::Now();
    EXPECT_EQ(TimeUtils::SplitTimeMinutes(now.Add(TimeSpan(2, 3, 0))), "0d02h03m");
    EXPECT_EQ(TimeUtils::SplitTimeSeconds(now.Add(TimeSpan(3, 2, 3, 4))), "3d02h03m04s");
    EXPECT_EQ(TimeUtils::SplitTimeMinutes(now), "");
    // After 61 seconds a target two minutes past `now` is 59 seconds away. That is still in the
    // future, so the text is all zeros and not empty.
    Clock(engine::test::CurrentTestRuntime()).Advance(61);
    EXPECT_EQ(TimeUtils::SplitTimeMinutes(now.Add(TimeSpan(0, 2, 0))), "0d00h00m");
}

TEST_F(TimeUtilsTest, AMissingLanguageKeyShowsTheKey) {
    words.clear();
    EXPECT_EQ(TimeUtils::SplitTimeHour(serverNow + 90061), "1brul_天01brul_小时");
    // Without a source LanguageText falls back to the key by itself; the line above got the same
    // result from the fixture's lambda.
    SetLanguageTextSource(nullptr);
    EXPECT_EQ(LanguageText("brul_分"), "brul_分");
}

TEST_F(TimeUtilsTest, ClockTexts) {
    struct Case {
        std::string (*op)(std::int32_t);
        std::int32_t seconds;
        const char* expected;
    };
    // 90061 seconds lose their whole day in the HHMMSS form and leave 01:01:01. The MMSS form does
    // not wrap minutes at 60: 3725 is 62 * 60 + 5, hence 62:05.
    const Case cases[] = {
        {&TimeUtils::FormatTimeHHMMSS, 90061, "01:01:01"},
        {&TimeUtils::FormatTimeHHMMSS, -1, "07:00:15"},
        {&TimeUtils::FormatTimeHHMMSS, 0, "00:00:00"},
        {&TimeUtils::FormatTimeSS, 3725, "05"},
        {&TimeUtils::FormatTimeSS, -1, "15"},
        {&TimeUtils::FormatTimeMMSS, 3725, "62:05"},
        {&TimeUtils::FormatTimeMMSS, 59, "00:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.op(c.seconds), c.expected) << c.seconds;

    std::uint64_t d = 0, h = 0, m = 0, s = 0;
    // The sum is 176461 seconds, or two days plus 3661, which splits into 2, 1, 1, 1. The results
    // come back through the four reference arguments.
    TimeUtils::SplitTime(90061 + 86400, d, h, m, s);
    EXPECT_EQ((std::vector<std::uint64_t>{d, h, m, s}), (std::vector<std::uint64_t>{2, 1, 1, 1}));
}

TEST_F(TimeUtilsTest, RemainTimeRoundsHalvesToEven) {
    auto& clock = Clock(engine::test::CurrentTestRuntime());
    const DateTime refreshed = DateTime::Now();
    // Leaves 100 - 30.5 = 69.5, which goes up to the even 70; the next half, 68.5, goes down to
    // 68. Both are needed to tell this from rounding halves up, which would give 69 for the
    // second.
    clock.Advance(30.5);
    EXPECT_EQ(TimeUtils::GetRemainTime(100, refreshed), 70);
    clock.Advance(1.0);  // 68.5 left
    EXPECT_EQ(TimeUtils::GetRemainTime(100, refreshed), 68);
    // 120 seconds have now passed of 100, and the negative rest is reported as 0.
    clock.Advance(88.5);
    EXPECT_EQ(TimeUtils::GetRemainTime(100, refreshed), 0);
}

class WrappedClock : public engine::FakeClock {
public:
    // Sixteen steps below the 32-bit wrap. Read as a signed number it would be -16; the test
    // expects 0x7FFFFFF0, the same bits without the top one.
    std::uint32_t TickMs() const override { return 0xFFFFFFF0u; }
};

TEST(TimeUtilsTicksTest, TicksStayNonNegativeWhenTheCounterWraps) {
    engine::RuntimeConfig config;
    // The clock has to be in the config before the ScopedRuntime is built from it.
    config.clock = std::make_shared<WrappedClock>();
    engine::test::ScopedRuntime rt(config);
    EXPECT_EQ(TimeUtils::GetSystemTicksMS(), 0x7FFFFFF0);
}

// Stamps are UTC seconds whatever the zone; local readings use the zone's offset at that instant.
TEST(TimeUtilsZoneTest, StampsInZonesWithAndWithoutDaylightSaving) {
    struct Case {
        const char* zone;
        int localHour;
        int epochLocalHour;
    };
    // Berlin is two hours ahead of UTC in July but one hour ahead at the epoch in January, so its
    // row tells the offset of the instant apart from a fixed one. Shanghai and UTC have the same
    // offset at both instants.
    const Case cases[] = {{"Europe/Berlin", 14, 1}, {"Asia/Shanghai", 20, 8}, {"UTC", 12, 0}};
    const auto summerNoon = sys_days(year(2024) / 7 / 1) + hours(12);
    // Noon UTC on 1 July 2024 is 1719835200, which still fits a signed 32-bit number.
    const auto unix = static_cast<std::int32_t>(duration_cast<seconds>(summerNoon.time_since_epoch()).count());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        engine::RuntimeConfig config;
        config.timeZone = c.zone;
        // Built anew in each round, so the zone of one row is gone before the next row's runtime
        // starts.
        engine::test::ScopedRuntime rt(config);
        Clock(*rt).SetUtc(summerNoon);
        EXPECT_EQ(TimeUtils::GetNow(), unix);
        // Widened before the multiplication, since the milliseconds do not fit 32 bits.
        EXPECT_EQ(TimeUtils::GetNowMilliseconds(), std::int64_t{unix} * 1000);
        const DateTime local = TimeUtils::GetTime(std::to_string(TimeUtils::GetNow()));
        EXPECT_EQ(local.Hour(), c.localHour);
        EXPECT_EQ(TimeUtils::ConvertDateTimeInt(local), unix);
        EXPECT_EQ(TimeUtils::ConvertDateTimeInt(DateTime::Now()), unix);
        // The clock still stands in July here, yet the epoch must show its January hour, 1 in
        // Berlin, and convert back to exactly 0.
        EXPECT_EQ(TimeUtils::GetTime("0").Hour(), c.epochLocalHour);
        EXPECT_EQ(TimeUtils::ConvertDateTimeInt(TimeUtils::GetTime("0")), 0);
    }
}

}  // namespace TimeUtils_test
