#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/kit/values/DataTable.h"
#include "foundation/kit/values/DataTableEx.h"
#include "foundation/kit/values/SValue.h"
#include "foundation/kit/values/ValueRules.h"

namespace ValueConversions_test {

using Common::DataTable;
using Common::DataTableEx;
using Common::StackValue;
using Common::SValue;

// What a row stores: the same content written through each type's own writer.
enum class Seed {
    Nil,
    BoolTrue,
    IntMinus42,
    Int64Big,
    DblMinus29,
    Dbl3e9,
    DblNaN,
    Dbl1e300,
    DblHalf,
    Dbl1e16,
    DblNegZero,
    Txt125,
    TxtTRUE,
    Txt1,
    TxtSpaced,
    TxtPlus,
    TxtAbc,
    TxtHuge,
    Object,
    Table
};
enum class Read { Integer, Int64, Number, Boolean, String };

struct ConversionPayload {
    int id = 7;
};

template <class V>
bool Store(V& v, Seed seed) {
    switch (seed) {
        case Seed::Nil:
            return true;
        case Seed::BoolTrue:
            v.Set(true);
            return true;
        case Seed::IntMinus42:
            v.Set(std::int32_t{-42});
            return true;
        case Seed::Int64Big:
            if constexpr (requires { v.Set(std::int64_t{}); }) {
                v.Set((std::int64_t{1} << 32) + 5);
                return true;
            }
            return false;
        case Seed::DblMinus29:
            v.Set(-2.9);
            return true;
        case Seed::Dbl3e9:
            v.Set(3e9);
            return true;
        case Seed::DblNaN:
            v.Set(std::numeric_limits<double>::quiet_NaN());
            return true;
        case Seed::Dbl1e300:
            v.Set(1e300);
            return true;
        case Seed::DblHalf:
            v.Set(0.5);
            return true;
        case Seed::Dbl1e16:
            v.Set(1e16);
            return true;
        case Seed::DblNegZero:
            v.Set(-0.0);
            return true;
        case Seed::Txt125:
            v.Set("12.5");
            return true;
        case Seed::TxtTRUE:
            v.Set("TRUE");
            return true;
        case Seed::Txt1:
            v.Set("1");
            return true;
        case Seed::TxtSpaced:
            v.Set(" 42 ");
            return true;
        case Seed::TxtPlus:
            v.Set("+7");
            return true;
        case Seed::TxtAbc:
            v.Set("abc");
            return true;
        case Seed::TxtHuge:
            v.Set("99999999999");
            return true;
        case Seed::Object:
            v.SetUserData(engine::Boxed(ConversionPayload{}));
            return true;
        case Seed::Table:
            if constexpr (std::is_same_v<V, DataTableEx::Value>) {
                v.Set(std::make_shared<DataTableEx>());
                return true;
            } else if constexpr (requires { v.Set(std::shared_ptr<DataTable>()); }) {
                auto table = std::make_shared<DataTable>();
                table->Set("k", 1);
                v.Set(table);
                return true;
            }
            return false;
    }
    return false;
}

template <class V>
std::string ReadAs(const V& v, Read read) {
    switch (read) {
        case Read::Integer:
            return std::to_string(v.ToInteger());
        case Read::Int64:
            if constexpr (requires { v.ToInt64(); }) return std::to_string(v.ToInt64());
            return "-";
        case Read::Number:
            return fmt::format("{}", v.ToNumber());
        case Read::Boolean:
            return v.ToBoolean() ? "true" : "false";
        case Read::String:
            return v.ToString();
    }
    return "?";
}

template <class V>
std::string Cell(Seed seed, Read read) {
    V v;
    if (!Store(v, seed)) return "-";
    return ReadAs(v, read);
}

// "-": the type has no such kind or reader.
struct ConversionRow {
    Seed seed;
    Read read;
    const char* dataTable;
    const char* dataTableEx;
    const char* sValue;
    const char* stackValue;
};

// One row per (kind, reader), one column per type, so their differences show side by side.
const std::vector<ConversionRow> kConversionRows = {
    // clang-format off
    {Seed::Nil,        Read::Integer, "0",          "0",          "0",          "0"},
    {Seed::Nil,        Read::Number,  "0",          "0",          "0",          "0"},
    {Seed::Nil,        Read::Boolean, "false",      "false",      "false",      "false"},
    {Seed::Nil,        Read::String,  "null",       "",           "null",       "null"},
    {Seed::BoolTrue,   Read::Integer, "1",          "1",          "1",          "1"},
    {Seed::BoolTrue,   Read::Int64,   "1",          "-",          "1",          "1"},
    {Seed::BoolTrue,   Read::Number,  "1",          "1",          "1",          "1"},
    {Seed::BoolTrue,   Read::String,  "True",       "True",       "True",       "True"},
    {Seed::IntMinus42, Read::Int64,   "-42",        "-",          "-42",        "-42"},
    {Seed::IntMinus42, Read::Number,  "-42",        "-42",        "-42",        "-42"},
    {Seed::IntMinus42, Read::Boolean, "true",       "true",       "true",       "true"},
    {Seed::IntMinus42, Read::String,  "-42",        "-42",        "-42",        "-42"},
    {Seed::Int64Big,   Read::Integer, "5",          "-",          "5",          "5"},
    {Seed::Int64Big,   Read::Int64,   "4294967301", "-",          "4294967301", "4294967301"},
    {Seed::Int64Big,   Read::Number,  "4294967301", "-",          "4294967301", "4294967301"},
    {Seed::Int64Big,   Read::Boolean, "true",       "-",          "true",       "true"},
    {Seed::Int64Big,   Read::String,  "4294967301", "-",          "4294967301", "4294967301"},
    {Seed::DblMinus29, Read::Integer, "-2",         "-2",         "-2",         "-2"},
    {Seed::DblMinus29, Read::Int64,   "-2",         "-",          "-2",         "-2"},
    {Seed::DblMinus29, Read::String,  "-2.9",       "-2.9",       "-2.9",       "-2.9"},
    {Seed::Dbl3e9,     Read::Integer, "2147483647", "2147483647", "2147483647", "2147483647"},
    {Seed::Dbl3e9,     Read::Int64,   "3000000000", "-",          "3000000000", "3000000000"},
    {Seed::DblNaN,     Read::Integer, "0",          "0",          "0",          "0"},
    {Seed::DblNaN,     Read::Int64,   "0",          "-",          "0",          "0"},
    {Seed::DblNaN,     Read::Boolean, "true",       "true",       "true",       "true"},
    {Seed::DblNaN,     Read::String,  "NaN",        "NaN",        "NaN",        "NaN"},
    {Seed::Dbl1e300,   Read::Integer, "2147483647", "2147483647", "2147483647", "2147483647"},
    {Seed::Dbl1e300,   Read::Int64,   "9223372036854775807", "-", "9223372036854775807", "9223372036854775807"},
    {Seed::DblHalf,    Read::String,  "0.5",        "0.5",        "0.5",        "0.5"},
    {Seed::DblHalf,    Read::Integer, "0",          "0",          "0",          "0"},
    {Seed::Dbl1e16,    Read::String,  "1E+16",      "1E+16",      "1E+16",      "1E+16"},
    {Seed::DblNegZero, Read::String,  "0",          "0",          "0",          "0"},
    {Seed::DblNegZero, Read::Integer, "0",          "0",          "0",          "0"},
    {Seed::Txt125,     Read::Integer, "0",          "0",          "0",          "0"},
    {Seed::Txt125,     Read::Int64,   "0",          "-",          "0",          "0"},
    {Seed::Txt125,     Read::Number,  "12.5",       "12.5",       "12.5",       "12.5"},
    {Seed::TxtTRUE,    Read::Boolean, "true",       "true",       "true",       "true"},
    {Seed::Txt1,       Read::Boolean, "false",      "false",      "false",      "false"},
    {Seed::Txt1,       Read::Integer, "1",          "1",          "1",          "1"},
    {Seed::TxtSpaced,  Read::Integer, "42",         "42",         "42",         "42"},
    {Seed::TxtPlus,    Read::Integer, "7",          "7",          "7",          "7"},
    {Seed::TxtAbc,     Read::Integer, "0",          "0",          "0",          "0"},
    {Seed::TxtAbc,     Read::Number,  "0",          "0",          "0",          "0"},
    {Seed::TxtAbc,     Read::String,  "abc",        "abc",        "abc",        "abc"},
    {Seed::TxtHuge,    Read::Integer, "0",          "0",          "0",          "0"},
    {Seed::TxtHuge,    Read::Int64,   "99999999999", "-",         "99999999999", "99999999999"},
    {Seed::Object,     Read::Integer, "0",          "0",          "0",          "0"},
    {Seed::Object,     Read::Boolean, "false",      "false",      "false",      "false"},
    {Seed::Object,     Read::String,  "ValueConversions_test.ConversionPayload", "",
                                                                  "ValueConversions_test.ConversionPayload",
                                                                                "ValueConversions_test.ConversionPayload"},
    {Seed::Table,      Read::Integer, "0",          "0",          "0",          "-"},
    {Seed::Table,      Read::String,  "k = 1\n",    "",           "null",       "-"},
    // clang-format on
};

TEST(ValueConversionsTest, EveryKindReadsAlikeAcrossTheFourValueTypes) {
    for (const auto& row : kConversionRows) {
        SCOPED_TRACE(::testing::Message()
                     << "seed " << static_cast<int>(row.seed) << ", read " << static_cast<int>(row.read));
        EXPECT_EQ(Cell<DataTable::Value>(row.seed, row.read), row.dataTable);
        EXPECT_EQ(Cell<DataTableEx::Value>(row.seed, row.read), row.dataTableEx);
        EXPECT_EQ(Cell<SValue>(row.seed, row.read), row.sValue);
        EXPECT_EQ(Cell<StackValue>(row.seed, row.read), row.stackValue);
    }
}

TEST(ValueConversionsTest, DoublesClampAtBothRangeEnds) {
    using Common::ValueRules::DoubleToInt32;
    using Common::ValueRules::DoubleToInt64;
    EXPECT_EQ(DoubleToInt32(-3e9), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(DoubleToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(DoubleToInt32(-2147483648.9), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(DoubleToInt64(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(DoubleToInt64(9223372036854775808.0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(DoubleToInt64(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(DoubleToInt64(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(DoubleToInt64(-std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(ValueConversionsTest, TextParsesTakeOnlyWholeNumbersAndTheTwoBooleanWords) {
    using namespace Common::ValueRules;  // NOLINT: the parse functions read best unqualified here
    EXPECT_EQ(ParseInt32("-17"), -17);
    EXPECT_EQ(ParseInt32("2147483648"), 0);  // out of range fails
    EXPECT_EQ(ParseInt32("12abc"), 0);
    EXPECT_EQ(ParseInt32(""), 0);
    EXPECT_EQ(ParseInt32("+-3"), 0);
    EXPECT_DOUBLE_EQ(ParseDouble("\t1e3\n"), 1000.0);
    EXPECT_DOUBLE_EQ(ParseDouble("1,5"), 0.0);  // the C locale only
    EXPECT_TRUE(ParseBool(" fAlSe ") == false);
    EXPECT_TRUE(ParseBool("tRuE"));
    EXPECT_FALSE(ParseBool("yes"));
    EXPECT_FALSE(ParseBool("true1"));
}

}  // namespace ValueConversions_test
