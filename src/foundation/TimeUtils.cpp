/*
 * Converts between clock readings, stamps and display texts. Stamp text goes through ParseInt64
 * into GetTime, on which StampToDateTime builds. Countdowns use two different clocks:
 * SplitTimeHour measures against ServerTime, while Remaining and GetRemainTime compare with the
 * local DateTime::Now, so their arguments must not be mixed up.
 */
#include "foundation/TimeUtils.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/runtime/Errors.h"
#include "engine/runtime/WallClock.h"
#include "foundation/CompositeFormat.h"
#include "foundation/LanguageText.h"
#include "foundation/ServerClock.h"

namespace {

std::string Word(std::string_view key) { return LanguageText(std::string(key)); }

// The game's reading of a 64-bit decimal integer: leading white space, an optional sign, digits, trailing
// white space.
std::int64_t ParseInt64(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // One sign at most is consumed; "+-5" then has no digit at the "-" and ends in FormatError.
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t first = i;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    // The negative side reaches one further, since a signed 64-bit integer goes down to
    // -9223372036854775808.
    const std::uint64_t limit = negative ? 9223372036854775808ull : 9223372036854775807ull;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tests before multiplying, so the magnitude cannot wrap. Overflow is only noted and the
        // scan goes on, because a bad character later in the text must still give FormatError.
        if (magnitude > (limit - digit) / 10) overflow = true;
        if (!overflow) magnitude = magnitude * 10 + digit;
        ++i;
    }
    if (i == first) throw engine::FormatError();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i != n) throw engine::FormatError();
    if (overflow) throw engine::OverflowError("Value was either too large or too small for an Int64.");
    // Negating while unsigned also works for the lowest value, whose magnitude has no positive
    // signed form.
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::int32_t TimeUtils::GetNow() {
    const TimeSpan since = DateTime::UtcNow() - DateTime::UnixEpoch();
    return static_cast<std::int32_t>(since.Ticks() / TimeSpan::TicksPerSecond);
}

std::int64_t TimeUtils::GetNowMilliseconds() {
    const TimeSpan since = DateTime::UtcNow() - DateTime::UnixEpoch();
    return since.Ticks() / TimeSpan::TicksPerMillisecond;
}

std::int32_t TimeUtils::ConvertDateTimeInt(const DateTime& time) {
    const TimeSpan since = time.ToUniversalTime() - DateTime::UnixEpoch();
    return static_cast<std::int32_t>(since.Ticks() / TimeSpan::TicksPerSecond);
}

DateTime TimeUtils::GetTime(const std::string& timeStamp) {
    // Seven zeros turn seconds into ticks of 100 nanoseconds: "5" becomes 50000000, and "" becomes
    // zero. White space after the digits would land before the zeros and is rejected.
    const std::int64_t ticks = ParseInt64(timeStamp + "0000000");
    return DateTime::UnixEpoch().AddTicks(ticks).ToLocalTime();
}

std::string TimeUtils::StampToDateTime(std::uint64_t timeStamp, std::string_view format) {
    return GetTime(std::to_string(timeStamp)).ToString(format);
}

void TimeUtils::SplitTime(std::uint64_t timeData, std::uint64_t& day, std::uint64_t& hh, std::uint64_t& mm,
                          std::uint64_t& ss) {
    // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second.
    day = timeData / 86400;
    hh = timeData % 86400 / 3600;
    mm = timeData % 3600 / 60;
    ss = timeData % 60;
}

std::string TimeUtils::SplitTimeHour(std::int32_t dTime) {
    const std::int64_t now = ServerTime();
    if (now >= dTime) return {};
    const std::int64_t d = dTime - now;
    const std::int64_t days = d / 86400;
    // With 93784 seconds left, days is 1 and hours is 26 - 24 = 2; minutes and seconds are 3 and
    // 4, but the day form leaves them out.
    const std::int64_t hours = d / 3600 - days * 24;
    const std::int64_t minutes = d / 60 - (d / 3600) * 60;
    const std::int64_t seconds = d % 60;
    if (d >= 86400) return Format("{0}{1}{2:D2}{3}", days, Word(DayKey), hours, Word(HourKey));
    return Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
}

std::string TimeUtils::Remaining(const DateTime& dTime, bool withSeconds) {
    const DateTime now = DateTime::Now();
    // A time equal to now already counts as due.
    if (!(dTime > now)) return {};
    const TimeSpan span = dTime - now;
    std::string text = Format("{0}{1}{2:D2}{3}{4:D2}{5}", span.Days(), Word(DayKey), span.Hours(), Word(HourKey),
                              span.Minutes(), Word(MinuteKey));
    if (withSeconds) text += Format("{0:D2}{1}", span.Seconds(), Word(SecondKey));
    return text;
}

std::string TimeUtils::SplitTimeMinutes(const DateTime& dTime) { return Remaining(dTime, false); }

std::string TimeUtils::SplitTimeSeconds(const DateTime& dTime) { return Remaining(dTime, true); }

std::int32_t TimeUtils::GetSystemTicksMS() {
    // The value falls back to 0 after 2147483647, a little under 25 days, so a difference taken
    // across that point is negative.
    return static_cast<std::int32_t>(engine::WallClock::TickMs() & 0x7FFFFFFFu);
}

std::string TimeUtils::FormatTimeHHMMSS(std::int32_t seconds) {
    // Sign extension comes first, so -1 becomes 2^64 - 1 and shows as "07:00:15"; 90061 loses its
    // full day and shows as "01:01:01".
    const std::uint64_t count = static_cast<std::uint64_t>(static_cast<std::int64_t>(seconds)) % 86400;
    return Format("{0:D2}:{1:D2}:{2:D2}", count / 3600, count % 3600 / 60, count % 60);
}

std::string TimeUtils::FormatTimeSS(std::int32_t seconds) {
    const std::uint64_t count = static_cast<std::uint64_t>(static_cast<std::int64_t>(seconds)) % 86400 % 3600 % 60;
    return Format("{0:D2}", count);
}

std::string TimeUtils::FormatTimeMMSS(std::int32_t seconds) {
    // 3725 seconds give "62:05".
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

std::int32_t TimeUtils::GetRemainTime(std::int32_t serverRemainTime, const DateTime& refreshDateTime) {
    const float elapsed = static_cast<float>((DateTime::Now() - refreshDateTime).TotalSeconds());
    const float left = static_cast<float>(serverRemainTime) - elapsed;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(left);
    if (!(rounded > 0)) return 0;
    // As a float this bound is 2147483648, the first value the cast below could not hold. A clock
    // set back before `refreshDateTime` makes elapsed negative and can push a large countdown
    // there.
    if (rounded >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}
