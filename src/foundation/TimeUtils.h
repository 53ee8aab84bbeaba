#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/DateTime.h"

// Time constants of the game (nothing reads them).
struct TimeConstDefine {
    static constexpr std::uint32_t OneDaySecond = 86400;
    static constexpr std::uint32_t OneHourSecond = 3600;
    // Seconds from the year 0 to 1970-01-01 in the proleptic Gregorian calendar.
    static constexpr std::uint64_t DaysFrom = 62167219200ull;
    static constexpr std::string_view StrTimeZero = "00:00";
    static inline const DateTime BeginAt{1970, 1, 1};
};

// The game's major and middle version numbers.
struct Global {
    static constexpr int MajorVersion = 1;
    static constexpr int MinorVersion = 9;
};

// Time stamps (whole seconds since 1970-01-01 00:00 UTC unless named otherwise), server time and the
// remaining-time texts with the unit words of the player's language.
class TimeUtils {
public:
    static constexpr std::string_view DayKey = "brul_天";
    static constexpr std::string_view HourKey = "brul_小时";
    static constexpr std::string_view MinuteKey = "brul_分";
    static constexpr std::string_view SecondKey = "brul_秒";

    // UTC now minus the Unix epoch, the fraction cut off.
    static std::int32_t GetNow();
    static std::int64_t GetNowMilliseconds();
    // `time` (a local time unless its kind is UTC) as a stamp, read with the zone's rules at that instant.
    static std::int32_t ConvertDateTimeInt(const DateTime& time);
    // The local date and time of a stamp given as decimal text; "" is the epoch. FormatError when the text
    // is not a decimal integer, OverflowError when the stamp in ticks leaves 64 bits.
    static DateTime GetTime(const std::string& timeStamp);
    // The local date and time of `timeStamp` in the date pattern `format`.
    static std::string StampToDateTime(std::uint64_t timeStamp, std::string_view format);
    static void SplitTime(std::uint64_t timeData, std::uint64_t& day, std::uint64_t& hh, std::uint64_t& mm,
                          std::uint64_t& ss);
    // The time left until server time `dTime`: days and hours from one day on, else "hh:mm:ss"; "" once due.
    static std::string SplitTimeHour(std::int32_t dTime);
    // The time left until the local time `dTime` in days, hours and minutes; "" once due.
    static std::string SplitTimeMinutes(const DateTime& dTime);
    // The same with seconds.
    static std::string SplitTimeSeconds(const DateTime& dTime);
    // The low 31 bits of the engine's millisecond tick counter: never negative.
    static std::int32_t GetSystemTicksMS();
    // Hours, minutes and seconds of the count within one day; a negative count is taken in two's complement.
    static std::string FormatTimeHHMMSS(std::int32_t seconds);
    static std::string FormatTimeSS(std::int32_t seconds);
    // Whole minutes (not limited to 59) and the remaining seconds.
    static std::string FormatTimeMMSS(std::int32_t seconds);
    // Seconds still left of a server countdown of `serverRemainTime` seconds that started at the local time
    // `refreshDateTime`; never negative.
    static std::int32_t GetRemainTime(std::int32_t serverRemainTime, const DateTime& refreshDateTime);

private:
    static std::string Remaining(const DateTime& dTime, bool withSeconds);
};
