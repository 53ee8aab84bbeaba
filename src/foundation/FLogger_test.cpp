/*
 * Checks the exact text FLogger builds and the console channel each line reaches. Joins are
 * compared first with fixed texts, then with ReferenceJoin, a second writing of the rules, so a
 * change to the join has to be made in both places. The remaining tests let ConsoleCapture collect
 * what was logged and compare it, through Lines, as pairs of channel and text. The write switch is
 * a static shared by these tests, so what a console test sees depends on the switch's value at
 * that moment.
 */
#include "foundation/FLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/BoxedArray.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace FLogger_test {

using engine::Boxed;
using engine::LogKind;

// Nothing in these tests sets this back to zero. ChannelsAndTheSwitch compares it with absolute
// numbers, so another test that asks a Counted for its text would shift those numbers.
int g_toStringCalls = 0;

// Counts how often its text is asked for, to show that a switched-off form builds nothing.
struct Counted {
    // The method is const and runs on the boxed value, so the count is kept outside the object.
    std::string ToString() const {
        ++g_toStringCalls;
        return "counted";
    }
};

// The defaulted equality lets whole lists of lines be compared at once, which checks order,
// channel and text together.
struct Entry {
    LogKind kind;
    std::string text;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Keeps only the channel and the text of each captured entry, in capture order, so that expected
// lists can be written as plain literals.
std::vector<Entry> Lines(const engine::test::ConsoleCapture& capture) {
    std::vector<Entry> out;
    for (const auto& e : capture.Entries()) out.push_back({e.kind, e.text});
    return out;
}

// Gives a one-dimensional engine array of a reference element type, the kind whose elements a join
// writes out. It is returned in a shared_ptr, so boxing it passes the array by reference.
std::shared_ptr<engine::BoxedArray> StringArray(std::vector<std::string> items) {
    auto array = std::make_shared<engine::BoxedArray>(engine::BoxedArray::Of<std::string>(static_cast<int>(items.size())));
    for (std::size_t i = 0; i < items.size(); ++i) array->SetValue(static_cast<int>(i), Boxed(items[i]));
    return array;
}

// Fixed texts for the join. They are literals and not computed, so they still catch a mistake that
// the logger and ReferenceJoin might share.
TEST(FLoggerTest, JoinGoldens) {
    // The element type is a number, so the contents never show: the join gives "[NULL]" whatever
    // the slots hold.
    auto ints = std::make_shared<engine::BoxedArray>(engine::BoxedArray::Of<std::int32_t>(2));
    ints->SetValue(0, Boxed(std::int32_t{1}));
    // Only slot 0 is filled. Slot 1 stays null and has to appear as "NULL;", which gives
    // "[5;NULL;]".
    auto objects = std::make_shared<engine::BoxedArray>(engine::BoxedArray::Of<Boxed>(2));
    objects->SetValue(0, Boxed(std::int32_t{5}));

    struct Case {
        const char* name;
        std::vector<Boxed> args;
        std::string joined;
    };
    const std::vector<Case> cases = {
        {"text, null and a text array", {Boxed("a"), Boxed(), Boxed(StringArray({"x", "y"}))}, "a  NULL  [x;y;]  "},
        {"an integer array", {Boxed(ints)}, "[NULL]  "},
        {"an integer vector", {Boxed(std::vector<std::int32_t>{1, 2})}, "[NULL]  "},
        {"an object array with a null element", {Boxed(objects)}, "[5;NULL;]  "},
        {"a vector of boxed values", {Boxed(std::vector<Boxed>{Boxed("p"), Boxed()})}, "[p;NULL;]  "},
        {"a vector of texts", {Boxed(std::vector<std::string>{"u", "v"})}, "[u;v;]  "},
        {"numbers and bool", {Boxed(std::int32_t{-3}), Boxed(1.5f), Boxed(true)}, "-3  1.5  True  "},
        {"an empty list", {}, ""},
        {"one null", {Boxed()}, "NULL  "},
    };
    // The join is checked both as a new string and appended. The "head:" already in the buffer
    // must survive, because WriteToSB adds to the text and does not replace it.
    for (const Case& c : cases) {
        EXPECT_EQ(FLogger::Combine(c.args), c.joined) << c.name;
        std::string sb = "head:";
        FLogger::WriteToSB(sb, c.args);
        EXPECT_EQ(sb, "head:" + c.joined) << c.name;
    }
    // No separator is put after "Debug:" or after the head; the two spaces belong to the joined
    // value alone, hence "Debug:ha  ".
    EXPECT_EQ(FLogger::CombineDebug("h", std::vector<Boxed>{Boxed("a")}), "Debug:ha  ");
    EXPECT_EQ(FLogger::CombineDebug(std::vector<Boxed>{Boxed("a")}), "Debug:a  ");
}

// The join rules written out type by type, as a reader that knows nothing of array kinds would test them.
std::string ReferenceJoin(const std::vector<Boxed>& args) {
    // An element inside an array is written with its own ToString and not joined again, so an
    // array nested in a boxed vector is not expanded into its elements.
    const auto element = [](std::string& sb, const Boxed& e) {
        sb += e.IsNull() ? std::string("NULL") : e.ToString();
        sb += ";";
    };
    const auto array = [&](std::string& sb, const engine::BoxedArray& a) {
        // Both conditions are needed: a text array of two dimensions and a one-dimensional number
        // array each fall through to "NULL" between the brackets.
        if (a.Rank() == 1 && a.ElementType().IsReferenceType()) {
            for (std::int32_t i = 0; i < a.Length(); ++i) element(sb, a.GetValue(i));
        } else {
            sb += "NULL";
        }
    };
    std::string sb;
    for (const Boxed& v : args) {
        // Null is tested first, before any question about the type of the value.
        if (v.IsNull()) {
            sb += "NULL";
        } else if (v.Is<std::shared_ptr<engine::BoxedArray>>()) {
            sb += "[";
            array(sb, *v.As<std::shared_ptr<engine::BoxedArray>>());
            sb += "]";
        } else if (v.Is<engine::BoxedArray>()) {
            sb += "[";
            array(sb, v.As<engine::BoxedArray>());
            sb += "]";
        } else if (v.Is<std::vector<Boxed>>()) {
            sb += "[";
            for (const Boxed& e : v.As<std::vector<Boxed>>()) element(sb, e);
            sb += "]";
        } else if (v.Is<std::vector<std::string>>()) {
            // A std::string has no null state, so an empty one gives just ";" and never "NULL;".
            // For example {"x", "", "z"} becomes "[x;;z;]".
            sb += "[";
            for (const std::string& e : v.As<std::vector<std::string>>()) sb += e + ";";
            // Only the vector types listed here give "[NULL]". A vector of any other element type
            // goes to the last branch and is written by its ToString.
            sb += "]";
        } else if (v.Is<std::vector<bool>>() || v.Is<std::vector<char>>() || v.Is<std::vector<std::int8_t>>() ||
                   v.Is<std::vector<std::uint8_t>>() || v.Is<std::vector<std::int16_t>>() ||
                   v.Is<std::vector<std::uint16_t>>() || v.Is<std::vector<std::int32_t>>() ||
                   v.Is<std::vector<std::uint32_t>>() || v.Is<std::vector<std::int64_t>>() ||
                   v.Is<std::vector<std::uint64_t>>() || v.Is<std::vector<float>>() || v.Is<std::vector<double>>()) {
            sb += "[NULL]";
        } else {
            sb += v.ToString();
        }
        // The two spaces follow every value, including the last and the null ones, so a join that
        // is not empty ends in them.
        sb += "  ";
    }
    return sb;
}

// An array type of the game's own that extends the engine array: still joined as an array.
struct NamedArray : engine::BoxedArray {
    // One text slot, filled by the test below, so the expected join is "[n;]  ".
    NamedArray() : engine::BoxedArray(engine::BoxedArray::Of<std::string>(1)) {}
};

enum class Colour { Red = 2 };

struct Labelled {
    std::string ToString() const { return "labelled"; }
};

// Every kind a joined value can have gives the text the type-by-type rules give: plain kinds, text,
// each vector the rules name (and some they do not), engine arrays by value, by reference, by pointer and
// through a derived type.
TEST(FLoggerTest, JoinMatchesTheTypeByTypeRules) {
    auto named = std::make_shared<NamedArray>();
    named->SetValue(0, Boxed(std::string("n")));
    auto strings = StringArray({"x", "", "z"});
    // The element type is a reference type, so only the rank of two keeps this array from being
    // written element by element.
    auto matrix = std::make_shared<engine::BoxedArray>(engine::BoxedArray(engine::TypeOf<std::string>(), std::vector<std::int32_t>{1, 2}));
    // The smallest signed numbers are written as a sum because their magnitude does not fit the
    // signed type as a literal. The unsigned maxima would come out as -1 if they passed through a
    // signed type of the same width. Where std::int64_t is itself long long, the vector<long long>
    // row has the same type as the vector<int64> row and takes the "[NULL]" rule.
    const std::vector<std::pair<const char*, Boxed>> values = {
        {"int32", Boxed(std::int32_t{-2147483647 - 1})},
        {"int64", Boxed(std::int64_t{-9223372036854775807LL - 1})},
        {"uint32", Boxed(std::uint32_t{4294967295u})},
        {"uint64", Boxed(std::uint64_t{18446744073709551615ull})},
        {"int8", Boxed(std::int8_t{-8})},
        {"uint16", Boxed(std::uint16_t{65535})},
        {"char", Boxed('c')},
        {"bool false", Boxed(false)},
        {"float", Boxed(0.1f)},
        {"double", Boxed(1e300)},
        {"enum", Boxed(Colour::Red)},
        {"empty text", Boxed(std::string())},
        {"utf-8 text", Boxed(std::string("卡牌ID  ==  "))},
        {"object with text", Boxed(Labelled{})},
        {"vector<bool>", Boxed(std::vector<bool>{true})},
        {"vector<char>", Boxed(std::vector<char>{'a'})},
        {"vector<int8>", Boxed(std::vector<std::int8_t>{1})},
        {"vector<uint8>", Boxed(std::vector<std::uint8_t>{1})},
        {"vector<int16>", Boxed(std::vector<std::int16_t>{1})},
        {"vector<uint16>", Boxed(std::vector<std::uint16_t>{1})},
        {"vector<uint32>", Boxed(std::vector<std::uint32_t>{1})},
        {"vector<int64>", Boxed(std::vector<std::int64_t>{1})},
        {"vector<uint64>", Boxed(std::vector<std::uint64_t>{1})},
        {"vector<float>", Boxed(std::vector<float>{1})},
        {"vector<double>", Boxed(std::vector<double>{1})},
        {"vector<long long> (not named by the rules)", Boxed(std::vector<long long>{1})},
        {"vector<char16_t> (not named by the rules)", Boxed(std::vector<char16_t>{u'a'})},
        {"vector of vectors (not named by the rules)", Boxed(std::vector<std::vector<std::string>>{{"a"}})},
        {"empty text vector", Boxed(std::vector<std::string>{})},
        {"boxed vector with an array inside", Boxed(std::vector<Boxed>{Boxed(strings), Boxed(std::int32_t{4})})},
        {"array by value", Boxed(*strings)},
        {"array by reference", Boxed(strings)},
        {"array by pointer", Boxed(strings.get())},
        {"derived array by reference", Boxed(named)},
        {"two-dimensional array", Boxed(matrix)},
    };
    std::vector<Boxed> all;
    for (const auto& [name, value] : values) {
        const std::vector<Boxed> one = {value};
        EXPECT_EQ(FLogger::Combine(one), ReferenceJoin(one)) << name;
        all.push_back(value);
        // A null after each value shows that one value's text does not run into or alter the next.
        all.emplace_back();
    }
    EXPECT_EQ(FLogger::Combine(all), ReferenceJoin(all));
    // Literal results for two cases, so they do not rest on ReferenceJoin alone.
    EXPECT_EQ(FLogger::Combine({Boxed(named)}), "[n;]  ");
    EXPECT_EQ(FLogger::Combine({Boxed(std::uint64_t{18446744073709551615ull})}), "18446744073709551615  ");
}

TEST(FLoggerTest, ChannelsAndTheSwitch) {
    engine::test::ConsoleCapture capture;
    // Boxing the object does not ask for its text; the count moves only when a form builds its
    // line.
    const std::vector<Boxed> counted = {Boxed(Counted{})};
    std::runtime_error failure("bad");

    // The same calls run once with the switch off and once with it on. The forms that write
    // regardless of the switch come last, so their lines form the tail of the second result.
    auto writeAll = [&] {
        FLogger::Log("plain");
        FLogger::Log(counted);
        FLogger::LogFormat("format {0}", counted);
        FLogger::LogWarning("warn");
        FLogger::LogWarning(counted);
        FLogger::LogWarningFormat("wformat", counted);
        FLogger::LogTime("t");
        FLogger::DebugLog("d");
        FLogger::DebugLogWarning(counted);
        FLogger::LogError("error");
        FLogger::LogError(std::vector<Boxed>{});
        FLogger::LogErrorFormat("eformat", {});
        FLogger::DebugLogError("de");
        FLogger::LogException(failure);
        FLogger::Assert(false, counted);
        FLogger::DebugAssert(false, counted);
    };

    // This pass needs the switch off. The counter staying at zero shows that the forms that are
    // off skip the join itself and not just the console write.
    writeAll();
    EXPECT_EQ(g_toStringCalls, 0);
    // The empty text comes from LogError with no values: an empty join still writes a line. The
    // two assert calls add nothing here.
    const std::vector<Entry> alwaysOn = {
        {LogKind::Error, "error"},
        {LogKind::Error, ""},
        {LogKind::Error, "eformat"},
        {LogKind::Error, "Debug:de"},
        {LogKind::Exception, "std.runtime_error: bad"},
    };
    EXPECT_EQ(Lines(capture), alwaysOn);

    // Drops the lines of the first pass so that the indexes below start at zero.
    capture.Clear();
    FLogger::isWriteLog = true;
    writeAll();
    const std::string time = FLogger::Combine("TickCount:[", std::vector<Boxed>{});  // only the head here
    const auto lines = Lines(capture);
    // Nine plain and warning lines plus the five of alwaysOn make 14. ASSERT stops the test here
    // on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], (Entry{LogKind::Log, "plain"}));
    EXPECT_EQ(lines[1], (Entry{LogKind::Log, "counted  "}));
    EXPECT_EQ(lines[2], (Entry{LogKind::Log, "format counted"}));
    EXPECT_EQ(lines[3], (Entry{LogKind::Warning, "warn"}));
    EXPECT_EQ(lines[4], (Entry{LogKind::Warning, "counted  "}));
    EXPECT_EQ(lines[5], (Entry{LogKind::Warning, "wformat"}));
    EXPECT_EQ(lines[6].kind, LogKind::Log);
    // Finding the head at position 0 is a prefix test; the tick and frame counts that follow are
    // not fixed in this test.
    EXPECT_EQ(lines[6].text.rfind(time, 0), 0u);
    EXPECT_EQ(lines[7], (Entry{LogKind::Log, "Debug:d"}));
    EXPECT_EQ(lines[8], (Entry{LogKind::Warning, "Debug:counted  "}));
    EXPECT_EQ(std::vector<Entry>(lines.begin() + 9, lines.end()), alwaysOn);
    // "wformat" is given the same value but has no placeholder, so it does not ask for the text.
    EXPECT_EQ(g_toStringCalls, 4);  // three joins and the one placeholder of "format {0}"
}

TEST(FLoggerTest, LogExceptionNamesTheFailureType) {
    engine::test::ConsoleCapture capture;
    // Goes through the exception_ptr overload, which has to recover the thrown type from the
    // pointer to name it.
    FLogger::LogException(std::make_exception_ptr(engine::InvalidCastError("no")));
    ASSERT_EQ(capture.Size(), 1u);
    EXPECT_EQ(Lines(capture)[0], (Entry{LogKind::Exception, "engine.InvalidCastError: no"}));
}

// A clock whose tick counter stands where the test puts it.
class TickClock : public engine::FakeClock {
public:
    std::uint32_t TickMs() const override { return ticks; }
    std::uint32_t ticks = 0;
};

TEST(FLoggerTest, LogTimeWritesTickAndFrameCounts) {
    // The test keeps its own pointer to the clock, so it can still move the ticks after the
    // runtime has been given it.
    auto clock = std::make_shared<TickClock>();
    engine::RuntimeConfig config;
    config.clock = clock;
    engine::test::ScopedRuntime runtime(config);
    runtime.Frames(7);
    clock->ticks = 5000;
    engine::test::ConsoleCapture capture;
    FLogger::isWriteLog = true;
    FLogger::LogTime("x");
    FLogger::DebugLogTime("x");
    // The text is an ordinary join after the head "TickCount:[": 5000, "]FrameCount:[", 7, "]" and
    // "x" each get two spaces, which explains the gaps inside the brackets.
    EXPECT_EQ(Lines(capture), (std::vector<Entry>{{LogKind::Log, "TickCount:[5000  ]FrameCount:[  7  ]  x  "},
                                                  {LogKind::Log, "Debug:TickCount:[5000  ]FrameCount:[  7  ]  x  "}}));
}

}  // namespace FLogger_test
