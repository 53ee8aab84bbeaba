#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "foundation/DateTime.h"
#include "foundation/Fields.h"

// A date-time or time span as the older link's records carry it (the shared wire.DateTime message): `value`
// units of `scale`, a date-time counted from 1970-01-01 00:00. Scales: 0 days, 1 hours, 2 minutes,
// 3 seconds, 4 milliseconds, 5 ticks of 100 ns, and 15 the extreme marker (value 1 the largest, -1 the
// smallest representable time). The writer picks the coarsest scale that divides the length exactly.
struct OlderTime {
    enum Scale : std::int32_t { Days = 0, Hours = 1, Minutes = 2, Seconds = 3, Milliseconds = 4, Ticks = 5, MinMax = 15 };

    std::int64_t value = 0;
    std::int32_t scale = 0;

    static std::shared_ptr<OlderTime> FromDateTime(const DateTime& time);
    static std::shared_ptr<OlderTime> FromTimeSpan(TimeSpan span);
    // OlderTimeError for an unknown scale or a value out of range.
    DateTime ToDateTime() const;
    TimeSpan ToTimeSpan() const;

    template <class V>
    void Fields(V& v) {
        v.Int64("value", value, Pb{1});
        v.Int("scale", scale, Pb{2});
    }
};

class OlderTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
