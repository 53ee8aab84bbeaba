#include "config/JsonCellScan.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/BeanExcel.h"
#include "config/CellEntries.h"
#include "config/JsonCell.h"
#include "config/TableLoadContext.h"
#include "config/tables/PvpTables.h"
#include "engine/runtime/Errors.h"
#include "support/ConsoleCapture.h"

namespace JsonCellScan_test {

// What one parser made of a cell: the result written out (floats by their bits, so -0 differs from 0),
// the error text, and every line it logged.
struct ScanDiffOutcome {
    std::string result;
    std::string error;
    std::string lines;

    friend bool operator==(const ScanDiffOutcome&, const ScanDiffOutcome&) = default;
};

std::string ScanDiffShow(std::int32_t v) { return std::to_string(v); }
std::string ScanDiffShow(const std::string& v) {
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : v) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHexDigits[b >> 4];
            out += kHexDigits[b & 15];
        }
    }
    return out + "\"";
}
std::string ScanDiffShow(const CfgVector2& v) {
    return std::to_string(std::bit_cast<std::uint32_t>(v.Point_X)) + "/" + std::to_string(std::bit_cast<std::uint32_t>(v.Point_Y));
}
template <class T>
std::string ScanDiffShow(const std::vector<T>& list) {
    std::string out = "[";
    for (const T& item : list) out += ScanDiffShow(item) + ",";
    return out + "]";
}

std::string ScanDiffShowTree(const JsonCell& cell) {
    std::string out = std::to_string(static_cast<int>(cell.GetKind())) + ":" + ScanDiffShow(cell.AsText());
    if (cell.IsArray()) out += "(";
    for (const JsonCell& item : cell.Items()) out += ScanDiffShowTree(item) + ",";
    return cell.IsArray() ? out + ")" : out;
}

template <class Parse>
ScanDiffOutcome ScanDiffRun(Parse&& parse) {
    ScanDiffOutcome outcome;
    engine::test::ConsoleCapture capture;
    try {
        outcome.result = parse();
    } catch (const engine::FormatError& e) {
        outcome.error = e.Message();
    }
    for (const auto& entry : capture.Entries()) {
        outcome.lines += std::to_string(static_cast<int>(entry.kind)) + " " + entry.text + "\n";
    }
    return outcome;
}

// Every parser of the single-pass path against its library twin over one cell text; the number of
// parsers that differ (each one reported).
int ScanDiffCompare(const std::string& text) {
    TableLoadContext context("t_scan");
    const std::int32_t key = 7;
    const CellSite site = CellSite::Of("cell", key);
    int differing = 0;
    auto expectSame = [&](const char* parser, const ScanDiffOutcome& fast, const ScanDiffOutcome& library) {
        if (fast == library) return;
        ++differing;
        ADD_FAILURE() << parser << " over " << ScanDiffShow(text) << "\n single pass: " << fast.result << " | "
                      << fast.error << " | " << fast.lines << "\n library:     " << library.result << " | "
                      << library.error << " | " << library.lines;
    };
#define SCAN_DIFF_PARSER(name)                                                                         \
    expectSame(#name, ScanDiffRun([&] { return ScanDiffShow(BeanExcel::name(text, site)); }),          \
               ScanDiffRun([&] { return ScanDiffShow(beanexcel::LibraryParsers::name(text, site)); }))
    SCAN_DIFF_PARSER(ParseJsonList);
    SCAN_DIFF_PARSER(ParseJsonLists);
    SCAN_DIFF_PARSER(ParseStringJson);
    SCAN_DIFF_PARSER(ParseJsonStringLists);
    SCAN_DIFF_PARSER(ParseCfgVector2Lists);
#undef SCAN_DIFF_PARSER
    // t_boxMatch's fee: the entries of element 0.
    expectSame("T_boxMatchResolve::ParseFee",
               ScanDiffRun([&] { return ScanDiffShow(T_boxMatchResolve::ParseFee(text, site)); }),
               ScanDiffRun([&] { return ScanDiffShow(T_boxMatchResolve::ParseFeeWithLibrary(text, site)); }));
    expectSame("JsonCell::Parse", ScanDiffRun([&] { return ScanDiffShowTree(JsonCell::Parse(text)); }),
               ScanDiffRun([&] { return ScanDiffShowTree(JsonCell::ParseWithLibrary(text)); }));
    expectSame("ParseArrayCell", ScanDiffRun([&] {
                   JsonCell cell;
                   const bool array = beanexcel::ParseArrayCell(text, site, cell);
                   return std::to_string(array) + ScanDiffShowTree(cell);
               }),
               ScanDiffRun([&] {
                   JsonCell cell;
                   const bool array = beanexcel::ParseArrayCellWithLibrary(text, site, cell);
                   return std::to_string(array) + ScanDiffShowTree(cell);
               }));
    // The entries the tables' rules walk, entry by entry and one past the end, through the single pass
    // where it takes the cell and the tree otherwise, against the library's tree alone.
    auto bits = [](float v) { return std::to_string(std::bit_cast<std::uint32_t>(v)); };
    auto dumpEntries = [&](const auto& cell) {
        std::string out = std::to_string(cell.Size()) + ":";
        for (std::size_t i = 0; i <= cell.Size(); ++i) {
            const auto& entry = cell.At(i);
            out += "(" + std::to_string(entry.IsArray()) + " " + std::to_string(entry.Size()) + " " +
                   std::to_string(entry.AsInt()) + " " + bits(entry.AsFloat()) + " " + ScanDiffShow(std::string(entry.AsText()));
            for (std::size_t k = 0; k <= entry.Size(); ++k) {
                const auto& value = entry.At(k);
                out += " " + std::to_string(value.AsInt()) + "/" + bits(value.AsFloat()) + "/" +
                       ScanDiffShow(std::string(value.AsText()));
            }
            for (const auto& item : entry.Items()) out += " i" + std::to_string(item.AsInt());
            out += ")";
        }
        return out;
    };
    expectSame("WithArrayCell", ScanDiffRun([&] {
                   std::string out = "none";
                   beanexcel::WithArrayCell(text, site, [&](const auto& cell) { out = dumpEntries(cell); });
                   return out;
               }),
               ScanDiffRun([&] {
                   std::string out = "none";
                   JsonCell cell;
                   if (beanexcel::ParseArrayCellWithLibrary(text, site, cell)) out = dumpEntries(cell);
                   return out;
               }));
    // The leading floats of an offset cell, three of them so a third element is read past as well.
    auto showFloats = [](const float (&xyz)[3]) {
        std::string out;
        for (const float v : xyz) out += std::to_string(std::bit_cast<std::uint32_t>(v)) + "/";
        return out;
    };
    expectSame("ParseLeadingFloats", ScanDiffRun([&] {
                   float xyz[3] = {1.0f, 1.0f, 1.0f};
                   beanexcel::ParseLeadingFloats(text, site, xyz);
                   return showFloats(xyz);
               }),
               ScanDiffRun([&] {
                   JsonCell cell;
                   float xyz[3] = {0.0f, 0.0f, 0.0f};
                   if (beanexcel::ParseArrayCellWithLibrary(text, site, cell)) {
                       for (std::size_t i = 0; i < 3; ++i) xyz[i] = cell.At(i).AsFloat();
                   }
                   return showFloats(xyz);
               }));
    return differing;
}

bool ScanDiffAccepts(const std::string& text) {
    JsonCellScan scan(text);
    return scan.StartsArray() && scan.Skip(1) && scan.Finish();
}

std::vector<std::string> ScanDiffSampleCells() {
    std::vector<std::string> cells;
    for (const auto& file : std::filesystem::directory_iterator(CARDCLIENT_TABLE_SAMPLES)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const nlohmann::json sample = nlohmann::json::parse(in);
        for (const auto& row : sample.at("rows")) {
            // A text column holds a string as it stands and any other value as its compact JSON text, as
            // the tables are written; int columns are read as cells too, which costs nothing.
            for (const auto& [column, value] : row.items()) cells.push_back(value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return cells;
}

TEST(JsonCellScanDiffTest, EverySampleCellReadsAsTheLibraryReadsIt) {
    const auto cells = ScanDiffSampleCells();
    ASSERT_GT(cells.size(), 1000u);
    std::size_t arrays = 0;
    std::size_t fees = 0;
    for (const std::string& text : cells) {
        if (ScanDiffCompare(text) > 0) break;
        std::vector<std::vector<std::int32_t>> fee;
        fees += beanexcel::ScanFirstElementLists(text, fee);
        // The tables' own cells take the single pass: arrays of numbers, texts and arrays.
        const bool tableShape = !text.empty() && text.front() == '[' && text.find_first_of("{\\") == std::string::npos;
        if (tableShape) {
            ++arrays;
            EXPECT_TRUE(ScanDiffAccepts(text)) << text;
        }
    }
    EXPECT_GT(arrays, 300u);
    // t_boxMatch's fee cells among them take the fee reader's single pass.
    EXPECT_GT(fees, 10u);
}

TEST(JsonCellScanDiffTest, EdgeAndMalformedCells) {
    const std::string deep64 = std::string(64, '[') + std::string(64, ']');
    const std::string deep65 = std::string(65, '[') + std::string(65, ']');
    const std::vector<std::string> cells = {
        "", " ", "[]", " [ ] ", "[[]]", "[[],[[]]]", "\xEF\xBB\xBF[1]", "[1] x", "[1]]", "[[1]", "[01]", "[1,]", "[,1]",
        "[-]", "[1.]", "[.5]", "[1e]", "[1e+]", "[+1]", "[-0]", "[-0.0]", "[0e0]", "[-0E-0]", "[1E+3]", "[1e99]",
        "[1e100]", "[1e400]", "[-1e400]", "[1e-400]", "[1e39, 4]", "[[1e39, 4]]", "[[[1e39, 4]]]",
        "[123456789012345678]", "[1234567890123456789]", "[-9223372036854775808]", "[18446744073709551616]",
        "[2147483647, 2147483648, -2147483648, -2147483649]", "[\"5\", \"+5\", \"-5\", \"+-5\", \" 5\", \"5 \"]",
        "[\"2.5\", \"1e3\", \"inf\", \"nan\", \"0x10\"]", "[true, false, null]", "[tru]", "[nul]", "[True]",
        "[\"a\\nb\"]", "[\"\\u786e\"]", "[\"\\ud800\"]", "[\"\x01\"]", "[\"\x7F\"]", "[\"\xE7\xA1\xAE\"]", "[\"\xC0\x80\"]",
        "[\"\xC2\x80\"]", "[\"\xE0\x9F\xBF\"]", "[\"\xED\xA0\x80\"]", "[\"\xED\x9F\xBF\"]", "[\"\xF0\x8F\xBF\xBF\"]",
        "[\"\xF0\x90\x80\x80\"]", "[\"\xF4\x8F\xBF\xBF\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xF5\x80\x80\x80\"]",
        "[\"\xE7\xA1\"]", "[\"\xFF\"]", "[\"unterminated]", "[\"a\"\"b\"]", std::string("[1,\0 2]", 7),
        "{\"a\":1}", "[{\"a\":[1,2]}, [3]]", "[[{}], [1, {}]]", "5", "\"[1]\"", "null", "true", "[1]\t\r\n",
        "[ [ 1 , 2 ] , [ 3 ] ]", "[[[3], [\"-0.25\", \"x\"], 7, [1e39, 4], [[1], 2], []]]", "[[1,2],3,[]]",
        "[[\"4\",{}],[[5]]]", deep64, deep65, "[" + deep64 + "]",
        // Plain integers around nine digits, zeros and what follows a number's digits.
        "[123456789, -123456789, 999999999, 1000000000, -999999999, -1000000000]", "[0, -0, [0], [-0, 10]]",
        "[00]", "[-00]", "[0x1]", "[1-]", "[9.]", "[9e]", "[[7e1, 7E1, 7.0, -7]]", "[12345678901]", "[1 2]",
        // Fee shapes: element 0 a list of [type, count] entries, missing, not an array, or followed by more.
        "[[[1,100],[2,5]]]", "[[[1,100]],[[9,9]],7]", "[[[1,100]], {}]", "[[[1,100]], [1,]]", "[[], [[1]]]",
        "[5, [[1,2]]]", "[{}]", "[[1, [2], \"3\", [[4]], true]]", "[[[1, [2, 3]], 4, [\"5\", null]]]",
        // Arrays read past as a whole (inside a list of values): spaces, empties, closes and separators
        // out of place, and the deepest nesting allowed and one past it.
        "[ [ ] , [ 1 , [ ] ] , [ [ [ ] ] ] ]", "[[[], [[]], []], 3]", "[[1,],2]", "[[,1]]", "[[1 2]]", "[[1]2]",
        "[[],]", "[[[]]", "[[]]]", "[[\"a\", [true, \"]\"]], -0]", "[[-0, 1e5, 2.5]]", "[[1] ,[2]]",
        "[7, " + std::string(63, '[') + std::string(63, ']') + "]", "[7, " + deep64 + "]",
    };
    int differing = 0;
    for (const std::string& text : cells) differing += ScanDiffCompare(text);
    EXPECT_EQ(differing, 0);
    // The single pass takes the well-formed shapes above and none of the malformed ones.
    for (const char* good : {"[]", " [ ] ", "[-0]", "[1e99]", "[\"\xF4\x8F\xBF\xBF\"]", "[true, false, null]"}) {
        EXPECT_TRUE(ScanDiffAccepts(good)) << good;
    }
    // The entry reader takes the same, nested arrays included, and leaves the rest to the tree.
    CellEntries entries;
    for (const char* good : {"[]", "[-0]", "[[1,2],[3,[4]],5]", "[[\"a\", true, null], []]"}) {
        EXPECT_TRUE(entries.Read(good)) << good;
    }
    for (const char* bad : {"", "5", "[1,]", "[{}]", "[[1] x", "[\"a\\nb\"]"}) {
        EXPECT_FALSE(entries.Read(bad)) << bad;
        EXPECT_EQ(entries.Size(), 0u) << bad;
    }
    for (const char* bad : {"[1,]", "[01]", "[1e100]", "[\"\xED\xA0\x80\"]", "[\"a\\nb\"]", "[{}]", "[1] x"}) {
        EXPECT_FALSE(ScanDiffAccepts(bad)) << bad;
    }
    // The fee reader takes element 0's entries in one pass and leaves a missing or misshapen element 0,
    // and every malformed cell, to the tree (which warns or fails).
    std::vector<std::vector<std::int32_t>> fee;
    EXPECT_TRUE(beanexcel::ScanFirstElementLists("[[[1,100],[2,\"5\"],3],[[9]]]", fee));
    EXPECT_EQ(fee, (std::vector<std::vector<std::int32_t>>{{1, 100}, {2, 5}, {}}));
    for (const char* bad : {"", "[]", "[5]", "[{}]", "[[[1]], [1,]]", "[[[1]]] x"}) {
        fee = {{7}};
        EXPECT_FALSE(beanexcel::ScanFirstElementLists(bad, fee)) << bad;
        EXPECT_EQ(fee, (std::vector<std::vector<std::int32_t>>{{7}})) << bad;
    }
}

// Made-up cells of every shape and token the parsers meet, then the same cells cut, shortened and spoilt.
class ScanDiffGenerator {
public:
    explicit ScanDiffGenerator(std::uint32_t seed) : random_(seed) {}

    std::string Cell() { return Array(0); }

    std::string Spoil(std::string text) {
        if (text.empty()) return "[";
        const std::size_t at = Pick(text.size());
        switch (Pick(3)) {
            case 0: return text.substr(0, at);
            case 1: return text.erase(at, 1);
            default: return text.insert(at, 1, ",[]{}\"-0e. x\\\xE7"[Pick(15)]);
        }
    }

private:
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    std::string Space() {
        static const char* const kSpaces[] = {"", "", "", " ", "\n", " \t "};
        return kSpaces[Pick(std::size(kSpaces))];
    }

    std::string Array(int depth) {
        std::string out = "[" + Space();
        const std::size_t count = Pick(depth > 3 ? 2 : 5);
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) out += Space() + "," + Space();
            out += Value(depth + 1);
        }
        return out + Space() + "]";
    }

    std::string Value(int depth) {
        static const char* const kScalars[] = {
            "0", "-0", "7", "-12", "2147483647", "2147483648", "-2147483649", "3000000000", "123456789012345678",
            "1234567890123456789", "99999999999999999999", "1.5", "-0.0", "2.50", "1e2", "1E+3", "2.5e-3",
            "1e39", "1e99", "1e400", "1e-400", "true", "false", "null", "\"\"", "\"5\"", "\"+5\"", "\"-12\"",
            "\" 5\"", "\"x\"", "\"stage_1_1\"", "\"\xE7\xA1\xAE\"", "\"\\n\"", "\"\\u786e\"", "\"\xC3\x28\"",
            "{}", "{\"a\":[1]}",
        };
        if (depth < 6 && Pick(4) == 0) return Array(depth);
        return kScalars[Pick(std::size(kScalars))];
    }

    std::mt19937 random_;
};

TEST(JsonCellScanDiffTest, GeneratedAndSpoiltCells) {
    ScanDiffGenerator generate(20240601u);
    int differing = 0;
    std::size_t accepted = 0;
    for (int i = 0; i < 3000 && differing == 0; ++i) {
        const std::string cell = generate.Cell();
        accepted += ScanDiffAccepts(cell);
        differing += ScanDiffCompare(cell);
        differing += ScanDiffCompare(generate.Spoil(cell));
    }
    EXPECT_EQ(differing, 0);
    // Enough of the cells are the single pass's own for the comparison to say something about it.
    EXPECT_GT(accepted, 300u);
}

}  // namespace JsonCellScan_test
