/*
 * Compares every ease with a table of reference values at five times, then tries parameters other
 * than the defaults. The table is keyed by name, so the first test also takes each name through
 * ParseEase and back through ToString. It finishes by checking the table against kEaseCount, which
 * makes an ease added without a row fail.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace engine {
namespace Ease_test {

// One ease with its expected results under default parameters. The values line up by index with
// kTimes in the test below.
struct EaseRow {
    const char* name;
    std::array<float, 5> values;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values of the textbook formulas (overshoot 1.70158, elastic period 0.3 / 0.45, amplitude 1).
constexpr EaseRow kReference[] = {
    {"Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
    {"InSine", {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {"OutSine", {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {"InOutSine", {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {"InQuad", {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {"OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {"InOutQuad", {0, 0.125f, 0.5f, 0.875f, 1}},
    {"InCubic", {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {"OutCubic", {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {"InOutCubic", {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {"InQuart", {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
    {"OutQuart", {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
    {"InOutQuart", {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {"InQuint", {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
    {"OutQuint", {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
    {"InOutQuint", {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {"InExpo", {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
    {"OutExpo", {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {"InOutExpo", {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {"InCirc", {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
    {"OutCirc", {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {"InOutCirc", {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {"InBack", {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
    {"OutBack", {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
    {"InOutBack", {0, -0.09968184f, 0.5f, 1.099682f, 1}},
    {"InElastic", {0, -0.005524272f, -0.015625f, 0.08838835f, 1}},
    {"OutElastic", {0, 0.9116117f, 1.015625f, 1.005524f, 1}},
    {"InOutElastic", {0, 0.01196944f, 0.5f, 0.9880306f, 1}},
    {"InBounce", {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {"OutBounce", {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {"InOutBounce", {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
    {"Flash", {0, 0.25f, 0.5f, 0.75f, 1}},
    {"InFlash", {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {"OutFlash", {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {"InOutFlash", {0, 0.125f, 0.5f, 0.875f, 1}},
};

TEST(Ease, EveryNameMatchesItsReferenceValues) {
    constexpr float kTimes[] = {0, 0.25f, 0.5f, 0.75f, 1};
    std::set<std::string> seen;
    for (const auto& row : kReference) {
        auto ease = ParseEase(row.name);
        // Stops the test at once, because the lines below dereference the result.
        ASSERT_TRUE(ease.has_value()) << row.name;
        EXPECT_STREQ(ToString(*ease), row.name);
        seen.insert(row.name);
        for (int i = 0; i < 5; ++i) {
            // Leaves both parameters unset, so Back, Elastic and Flash are checked with their
            // defaults. The small tolerance allows for float rounding in the formulas and in the
            // table.
            EXPECT_NEAR(EvaluateEase(*ease, kTimes[i]), row.values[static_cast<std::size_t>(i)], 2e-6f)
                << row.name << " at t = " << kTimes[i];
        }
    }
    // The table covers every ease there is.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kEaseCount));
    // The size check alone could be met by a wrong set of names. This asks for the name of each
    // enum value in turn, so one that ToString cannot name gives "Unknown" and fails.
    for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(seen.count(ToString(static_cast<Ease>(i))), 1u) << i;
}

TEST(Ease, UnknownNamesAreRefused) {
    // Covers an empty name, wrong case, a trailing space and a longer name that begins with a real
    // one. "Unknown" is what ToString returns for a value out of range, and it must not parse back
    // to an ease.
    for (const char* name : {"", "linear", "OutQuad ", "InOutFlashy", "Unknown"}) {
        EXPECT_FALSE(ParseEase(name).has_value()) << '"' << name << '"';
    }
}

TEST(Ease, ParametersChangeTheCurve) {
    struct Case {
        Ease ease;
        // Passed as overshootOrAmplitude, so its meaning depends on the ease: overshoot for Back,
        // amplitude for Elastic, number of legs for Flash.
        float parameter;
        // Read by the Elastic eases only; the other rows leave it unset.
        float period;
        float t;
        float expected;
    };
    const Case cases[] = {
        // Back with no overshoot is a plain cubic.
        {Ease::InBack, 0.0f, kEaseDefaultParameter, 0.5f, 0.125f},
        {Ease::OutBack, 0.0f, kEaseDefaultParameter, 0.5f, 0.875f},
        // An elastic amplitude below 1 counts as 1; a longer period swings slower.
        {Ease::OutElastic, 0.5f, kEaseDefaultParameter, 0.25f, 0.9116117f},
        {Ease::OutElastic, 1.0f, 0.6f, 0.25f, 1.153093f},
        // Two flashes go to the end and back; three end at the end.
        {Ease::Flash, 2.0f, kEaseDefaultParameter, 0.25f, 0.5f},
        {Ease::Flash, 2.0f, kEaseDefaultParameter, 0.5f, 1.0f},
        {Ease::Flash, 2.0f, kEaseDefaultParameter, 0.75f, 0.5f},
        {Ease::Flash, 2.0f, kEaseDefaultParameter, 1.0f, 0.0f},
        {Ease::Flash, 3.0f, kEaseDefaultParameter, 1.0f, 1.0f},
        {Ease::InFlash, 2.0f, kEaseDefaultParameter, 0.25f, 0.25f},
        {Ease::OutFlash, 2.0f, kEaseDefaultParameter, 0.75f, 0.25f},
        // Fewer than one flash counts as one.
        {Ease::Flash, 0.0f, kEaseDefaultParameter, 0.25f, 0.25f},
    };
    for (const auto& c : cases) {
        // For OutElastic with period 0.6 at t = 0.25, the shift is 0.15, which leaves a sixth of a
        // period: 2^-2.5 * sin(60 degrees) + 1 is about 1.153093. For OutFlash with 2 legs at
        // 0.75, the second leg is half done: the out-quad shape gives 0.75, reversed to 0.25.
        EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.parameter, c.period), c.expected, 2e-6f)
            << ToString(c.ease) << " p=" << c.parameter << " t=" << c.t;
    }
}

}  // namespace Ease_test
}  // namespace engine
