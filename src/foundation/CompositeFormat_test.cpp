/*
 * Checks the formatter mainly through two tables, one of formats that must give an exact text and
 * one of formats that must fail. Each row goes through both entry points, because they report
 * failure differently: TryFormat returns an empty optional, Format returns the format unchanged
 * and writes one error line. Further tests cover the boxing of plain arguments, a value whose
 * ToString throws, and the FLogger calls that take a format. Console output is caught by a capture
 * object, so log lines can be counted and read.
 */
#include "foundation/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/console/ConsoleHub.h"
#include "foundation/DateTime.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"

namespace CompositeFormat_test {

using engine::Boxed;

// The value 2 differs from the enumerator's position, so the expected "2" for {0:D} must come from
// the stored number.
enum class Suit { Hearts = 2 };

struct Case {
    const char* format;
    std::vector<Boxed> args;
    // Left empty in the malformed table, where the format itself is the text expected back.
    const char* expected;
};

// Several rows separate methods that agree on easier input. 2.25 with F1 is an exact binary tie
// that rounding to even would print as 2.2. The two Chinese characters take one UTF-16 unit each
// but three UTF-8 bytes, so a width of 3 adds one space where a byte count would add none. {{{0}}}
// reads as an escaped brace, an item and another escaped brace.
std::vector<Case> WellFormed() {
    return {
        {"{0}", {Boxed(7)}, "7"},
        {"a{0}b{1}c", {Boxed(1), Boxed(std::string("x"))}, "a1bxc"},
        {"{1:D2}", {Boxed(0), Boxed(5)}, "05"},
        {"{0:D3}", {Boxed(-5)}, "-005"},
        {"{0:d}", {Boxed(42)}, "42"},
        {"{0:D2}", {Boxed(std::numeric_limits<std::int64_t>::min())}, "-9223372036854775808"},
        {"{0:F1}", {Boxed(2.25)}, "2.3"},
        {"{0:f2}", {Boxed(0.125f)}, "0.13"},
        {"{0:F}", {Boxed(3)}, "3.00"},
        {"{0:F2}", {Boxed(-0.001)}, "0.00"},
        {"{0:F0}", {Boxed(0.5)}, "1"},
        {"{0:F0}", {Boxed(-2.5)}, "-3"},
        {"{0:F3}", {Boxed(9.9996)}, "10.000"},
        {"{0:f2}", {Boxed(1.005f)}, "1.01"},
        {"{0:N0}", {Boxed(1234567)}, "1,234,567"},
        {"{0:N}", {Boxed(-1234.5)}, "-1,234.50"},
        {"{0:N1}", {Boxed(999.96)}, "1,000.0"},
        {"{0:X}", {Boxed(std::int32_t{-1})}, "FFFFFFFF"},
        {"{0:x4}", {Boxed(std::int16_t{-2})}, "fffe"},
        {"{0:X}", {Boxed(std::int8_t{-1})}, "FF"},
        {"{0:X8}", {Boxed(std::uint32_t{255})}, "000000FF"},
        {"{0:G}", {Boxed(std::uint64_t{18446744073709551615ull})}, "18446744073709551615"},
        {"{0,-6}|", {Boxed(std::string("ab"))}, "ab    |"},
        {"{0,6}|", {Boxed(std::string("ab"))}, "    ab|"},
        {"{0,3}|", {Boxed(std::string("中文"))}, " 中文|"},
        {"{0,2}|", {Boxed(std::string("long"))}, "long|"},
        {"{0 , -4:D2}|", {Boxed(3)}, "03  |"},
        {"{{0}}", {}, "{0}"},
        {"{{{0}}}", {Boxed(1)}, "{1}"},
        {"{0}", {Boxed(1.0f / 3.0f)}, "0.3333333"},
        {"{0}", {Boxed(1.0 / 3.0)}, "0.333333333333333"},
        {"{0}", {Boxed(1e10f)}, "1E+10"},
        {"{0}", {Boxed(1e-5)}, "1E-05"},
        {"{0}", {Boxed(0.1f)}, "0.1"},
        {"{0:G3}", {Boxed(3.14159)}, "3.14"},
        // Zero has no sign in any form.
        {"{0}", {Boxed(-0.0)}, "0"},
        {"{0}", {Boxed(-0.0f)}, "0"},
        {"{0:G3}", {Boxed(-0.0)}, "0"},
        {"{0:g}", {Boxed(-0.0f)}, "0"},
        {"{0:G20}", {Boxed(-0.0)}, "0"},
        {"{0:N1}", {Boxed(-0.0)}, "0.0"},
        // A precision rounds the 7- or 15-digit decimal form half away from zero, not the binary value
        // (0.125 is a binary tie; 1.005 and 0.00012345 lie just below their decimal halves).
        {"{0:G1}", {Boxed(2.5)}, "3"},
        {"{0:G1}", {Boxed(-2.5f)}, "-3"},
        {"{0:G2}", {Boxed(0.125)}, "0.13"},
        {"{0:G3}", {Boxed(1.005)}, "1.01"},
        {"{0:G3}", {Boxed(1.005f)}, "1.01"},
        {"{0:G4}", {Boxed(0.00012345)}, "0.0001235"},
        {"{0:G2}", {Boxed(99.96)}, "1E+02"},
        {"{0:G3}", {Boxed(99.96)}, "100"},
        // An integer takes the precision too, in exponent form once it has more digits than that.
        {"{0:G3}", {Boxed(123456)}, "1.23E+05"},
        {"{0:G4}", {Boxed(std::int64_t{-12355})}, "-1.236E+04"},
        {"{0:G2}", {Boxed(1250)}, "1.3E+03"},
        {"{0:G2}", {Boxed(999)}, "1E+03"},
        {"{0:G2}", {Boxed(std::int16_t{100})}, "1E+02"},
        {"{0:G5}", {Boxed(12345)}, "12345"},
        {"{0:G10}", {Boxed(-42)}, "-42"},
        {"{0:G3}", {Boxed(std::uint64_t{18446744073709551615ull})}, "1.84E+19"},
        {"{0:G4}", {Boxed(0)}, "0"},
        {"{0:G0}", {Boxed(123456)}, "123456"},
        // Lower-case g writes a lower-case exponent.
        {"{0:g}", {Boxed(1e10f)}, "1e+10"},
        {"{0:g}", {Boxed(-1e-5)}, "-1e-05"},
        {"{0:g2}", {Boxed(1e100)}, "1e+100"},
        {"{0:g3}", {Boxed(123456)}, "1.23e+05"},
        {"{0:g}", {Boxed(0.5)}, "0.5"},
        // A precision past 15 (double) or 7 (float) writes at most 17 or 9 digits; the switch to exponent
        // form still follows the precision asked for.
        {"{0:G20}", {Boxed(0.1)}, "0.10000000000000001"},
        {"{0:G17}", {Boxed(0.1)}, "0.10000000000000001"},
        {"{0:G16}", {Boxed(0.1)}, "0.1"},
        {"{0:G30}", {Boxed(3.141592653589793)}, "3.1415926535897931"},
        {"{0:G20}", {Boxed(1e19)}, "10000000000000000000"},
        {"{0:G20}", {Boxed(1e20)}, "1E+20"},
        {"{0:G10}", {Boxed(0.1f)}, "0.100000001"},
        {"{0:G12}", {Boxed(3.14159265f)}, "3.14159274"},
        {"{0:G8}", {Boxed(0.1f)}, "0.1"},
        {"{0}", {Boxed(true)}, "True"},
        {"{0:D5}", {Boxed(false)}, "False"},
        {"{0:X}", {Boxed(std::string("text"))}, "text"},
        {"[{0}]", {Boxed()}, "[]"},
        {"[{0,3}]", {Boxed()}, "[   ]"},
        {"{0}", {Boxed('c')}, "c"},
        {"{0}", {Boxed(std::numeric_limits<double>::quiet_NaN())}, "NaN"},
        {"{0:F2}", {Boxed(-std::numeric_limits<double>::infinity())}, "-Infinity"},
        {"{0:D}", {Boxed(Suit::Hearts)}, "2"},
        {"{0} {0}", {Boxed(9)}, "9 9"},
        {"{0:yyyy-MM-dd HH-mm-ss (ffff)}", {Boxed(DateTime(2017, 3, 4, 5, 6, 7, 891))}, "2017-03-04 05-06-07 (8910)"},
        {"{0:yy/M/d h:m:s tt}", {Boxed(DateTime(2009, 1, 2, 15, 4, 5))}, "09/1/2 3:4:5 PM"},
        {"{0:'y'yyyy\\M}", {Boxed(DateTime(2020, 6, 1))}, "y2020M"},
        {"{0:ddd, dd MMM}", {Boxed(DateTime(2024, 2, 29))}, "Thu, 29 Feb"},
        {"{0}", {Boxed(DateTime(2024, 2, 29, 13, 0, 0))}, "02/29/2024 13:00:00"},
        {"{0}", {Boxed(TimeSpan(1, 2, 3, 4))}, "1.02:03:04"},
    };
}

TEST(CompositeFormatTest, WellFormedFormats) {
    for (const Case& c : WellFormed()) {
        SCOPED_TRACE(c.format);
        // The expected text is wrapped in an optional, so an unexpected failure shows as a
        // mismatch and is not dereferenced.
        EXPECT_EQ(TryFormat(c.format, c.args), std::optional<std::string>(c.expected));
        EXPECT_EQ(Format(c.format, c.args), c.expected);
    }
}

TEST(CompositeFormatTest, VariadicFormsBoxTheirArguments) {
    // A literal and a std::string both box as text, and 7 with D2 becomes 07.
    EXPECT_EQ(Format("{0}:{1:D2} {2} {3}", 3, 7, "text", std::string("s")), "3:07 text s");
    // In Box, nullptr is kept out of the string branch and becomes an empty value, which writes
    // nothing.
    EXPECT_EQ(Format("{0}{1}", nullptr, 1.5f), "1.5");
    EXPECT_EQ(TryFormat("{1}", 1), std::nullopt);
    // A vector converts to a span of Boxed, so kIsArgList rules out the variadic template and the
    // span overload is called.
    const std::vector<Boxed> list = {Boxed(1)};
    EXPECT_EQ(Format("{0}", list), "1");  // a list is the argument list, not one argument
}

TEST(CompositeFormatTest, MalformedFormatsComeBackUnchangedAndLogOnce) {
    // The rows fail at different stages. {0, {} and {0,} break the item syntax; {1} is well formed
    // but has no argument; D100 and a width of 1000000 are over the limits; D on 1.5f is a known
    // letter that reals refuse; and {0:a{b} has a lone brace inside the item format.
    const std::vector<Case> malformed = {
        {"{1}", {Boxed(1)}, ""},
        {"{0", {Boxed(1)}, ""},
        {"0}", {Boxed(1)}, ""},
        {"{}", {Boxed(1)}, ""},
        {"{-1}", {Boxed(1)}, ""},
        {"{0:D2}", {Boxed(1.5f)}, ""},
        {"{0:X}", {Boxed(2.0)}, ""},
        {"{0:Q}", {Boxed(2)}, ""},
        {"{0:D100}", {Boxed(2)}, ""},
        {"{0,}", {Boxed(2)}, ""},
        {"{0,1000000}", {Boxed(2)}, ""},
        {"{0:ffffffff}", {Boxed(DateTime(2020, 1, 1))}, ""},
        {"{0:'open}", {Boxed(DateTime(2020, 1, 1))}, ""},
        {"{0:a{b}", {Boxed(1)}, ""},
    };
    for (const Case& c : malformed) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(TryFormat(c.format, c.args), std::nullopt);
        // Created after the TryFormat call and anew for each row, so the count below covers Format
        // alone.
        engine::test::ConsoleCapture capture;
        EXPECT_EQ(Format(c.format, c.args), c.format);
        // Stops the test here if the count is wrong, since the next checks index entry 0.
        ASSERT_EQ(capture.Size(), 1u);
        EXPECT_EQ(capture.Entries()[0].kind, engine::LogKind::Error);
        // Searches for the format inside the line, which also carries the message in front of it.
        EXPECT_NE(capture.Entries()[0].text.find(c.format), std::string::npos);
    }
}

// Boxed as a type FormatValue has no branch for, so its ToString is called and the exception
// travels up to TryFormat.
struct Throwing {
    std::string ToString() const { throw std::runtime_error("no text"); }
};

TEST(CompositeFormatTest, AFailingValueIsAFailureNotAThrow) {
    const std::vector<Boxed> args = {Boxed(Throwing{})};
    EXPECT_EQ(TryFormat("{0}", args), std::nullopt);
    engine::test::ConsoleCapture capture;
    EXPECT_EQ(Format("{0}", args), "{0}");
}

TEST(CompositeFormatTest, LoggerFormatFormsWriteFormattedText) {
    engine::test::ConsoleCapture capture;
    FLogger::isWriteLog = true;
    FLogger::LogFormat("{0} has {1:D3}", {Boxed(std::string("deck")), Boxed(7)});
    FLogger::LogWarningFormat("{0:F1}", {Boxed(2.25)});
    FLogger::LogErrorFormat("{0,-3}|", {Boxed(1)});
    FLogger::DebugLogFormat("{0}", std::vector<Boxed>{Boxed(true)});
    const auto entries = capture.Entries();
    // The four calls must give one entry each before they are read by index.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "deck has 007");
    EXPECT_EQ(entries[1].text, "2.3");
    EXPECT_EQ(entries[1].kind, engine::LogKind::Warning);
    EXPECT_EQ(entries[2].text, "1  |");
    // The formatter yields True; the prefix comes from DebugLogFormat.
    EXPECT_EQ(entries[3].text, "Debug:True");

    // Empties the capture so that the next count covers one call.
    capture.Clear();
    FLogger::LogErrorFormat("{5}", {Boxed(1)});
    const auto bad = capture.Entries();
    ASSERT_EQ(bad.size(), 2u);  // the formatter's own line, then the text unformatted
    EXPECT_EQ(bad[1].text, "{5}");
}

}  // namespace CompositeFormat_test
