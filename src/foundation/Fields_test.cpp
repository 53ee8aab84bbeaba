/*
 * Exercises the field-list kit through records with handwritten Fields methods, so the visitors
 * are tested apart from the declaring macros. One record, Everything, holds a field of each scalar
 * kind plus records and lists, and Sample fills it with values that differ from the defaults. That
 * filled record then goes through the log form, the equality check and the JSON round trip, while
 * smaller records pin down single cases. Expected texts depend on the order of the calls inside
 * Fields, so moving a call changes them.
 */
#include "foundation/Fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/FieldEquality.h"
#include "foundation/FieldJson.h"
#include "foundation/FieldLogForm.h"
#include "foundation/Hex.h"

namespace Fields_test {

// The int32_t base is required: kHolds refuses an enumeration with another underlying type. The
// gap between 1 and 7 makes the stored number visible in the outputs, where Blue appears as 7.
enum class Colour : std::int32_t { Red = 1, Blue = 7 };

struct ShowInfo {
    std::string name;
    std::int32_t level = 0;
    template <class V>
    void Fields(V& v) {
        v.String("name", name);
        v.Int("level", level);
    }
};

struct Book {
    std::int32_t bookType = 0;
    std::int64_t playerId = 0;
    // Sits between other fields so that a none record left out of the log form must leave no stray
    // comma before param.
    std::shared_ptr<ShowInfo> showInfo;
    std::int32_t param = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("bookType", bookType);
        v.Id("playerId", playerId);
        v.Bean("showInfo", showInfo);
        v.Int("param", param);
    }
};

// With no field calls the log form's buffer ends in '[' rather than ',', so no character is
// removed and the result is "[]".
struct Empty {
    template <class V>
    void Fields(V&) {}
};

struct Login {
    std::string name;
    std::string token;
    std::vector<std::int32_t> cards;
    template <class V>
    void Fields(V& v) {
        v.String("name", name);
        v.String("token", token, Secret);
        v.List("cards", cards);
    }
};

// One field of every kind, with options.
struct Everything {
    std::int8_t i8 = 0;
    std::int16_t i16 = 0;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    Colour colour = Colour::Red;
    std::string text;
    std::vector<std::uint8_t> bytes;
    std::int64_t id = 0;
    std::int64_t lng = 0;
    std::shared_ptr<ShowInfo> info;
    std::vector<std::shared_ptr<ShowInfo>> infos;
    std::vector<std::int64_t> ids;
    std::vector<std::int64_t> longs;
    std::vector<std::string> texts;
    std::string password;
    template <class V>
    void Fields(V& v) {
        // Pb{1} here and Pb{22} on password are the two field numbers OptionRecorder looks for; a
        // field without the option reports 0.
        v.Int8("i8", i8, Pb{1});
        v.Int16("i16", i16);
        v.Int("i32", i32);
        v.Int64("i64", i64);
        v.UInt8("u8", u8);
        v.UInt16("u16", u16);
        v.UInt32("u32", u32);
        v.UInt64("u64", u64);
        v.Float("f", f);
        v.Double("d", d);
        v.Bool("b", b);
        v.Enum("colour", colour);
        v.String("text", text);
        v.Bytes("bytes", bytes);
        v.Id("id", id);
        v.Long("lng", lng);
        v.Bean("info", info);
        v.List("infos", infos);
        v.List("ids", ids);
        // ids and longs share one C++ type, and int64_t elements default to Id. ElementAs is
        // therefore the one thing that makes this list travel as Long.
        v.List("longs", longs, ElementAs<FieldKind::Long>{});
        v.List("texts", texts);
        v.String("password", password, Pb{22}, Secret);
    }
};

// Builds new nested records on each call, so two samples are equal in content but share no
// pointers, and a test may change one without touching the other.
Everything Sample() {
    Everything e;
    e.i8 = -5;
    e.i16 = -300;
    e.i32 = 123456;
    // The extremes, here and in u16 and u64, would show a value being narrowed or passed through a
    // type of the wrong sign.
    e.i64 = std::numeric_limits<std::int64_t>::min();
    e.u8 = 250;
    e.u16 = 65535;
    e.u32 = 4000000000u;
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    e.f = 1.5f;
    e.d = -0.25;
    e.b = true;
    e.colour = Colour::Blue;
    e.text = "牌 a";
    e.bytes = {0, 255, 7};
    e.id = 1;
    e.lng = -2;
    e.info = std::make_shared<ShowInfo>(ShowInfo{"x", 3});
    e.infos = {std::make_shared<ShowInfo>(ShowInfo{"y", 4}), std::make_shared<ShowInfo>(ShowInfo{"", 0})};
    e.ids = {9, -9};
    e.longs = {1};
    // The empty last element shows that list entries are kept even when they print as nothing.
    e.texts = {"p", ""};
    e.password = "hunter2";
    return e;
}

// Records the options each field call carried.
struct OptionRecorder : FieldVisitor<OptionRecorder> {
    static constexpr bool Accepts(FieldKind) { return true; }
    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T&) {
        seen.push_back(std::string(info.name) + ":" + std::to_string(info.pb) + (info.secret ? "s" : ""));
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>&) {
        // The element kind is a template argument, not part of FieldInfo, so it is written out as
        // its number.
        seen.push_back(std::string(info.name) + "<" + std::to_string(static_cast<int>(E)) + ">");
    }
    std::vector<std::string> seen;
};

TEST(FieldsTest, OptionsAndElementKindsReachTheVisitor) {
    Everything e;
    OptionRecorder r;
    VisitFields(e, r);
    // Must match the number of calls in Everything::Fields. The indices below are positions in
    // that list, so a field inserted in the middle shifts them. The size is asserted first because
    // a shorter vector would make those accesses out of bounds.
    ASSERT_EQ(r.seen.size(), 22u);
    EXPECT_EQ(r.seen[0], "i8:1");
    EXPECT_EQ(r.seen[2], "i32:0");
    EXPECT_EQ(r.seen[17], "infos<" + std::to_string(static_cast<int>(FieldKind::Bean)) + ">");
    EXPECT_EQ(r.seen[18], "ids<" + std::to_string(static_cast<int>(FieldKind::Id)) + ">");
    EXPECT_EQ(r.seen[19], "longs<" + std::to_string(static_cast<int>(FieldKind::Long)) + ">");
    EXPECT_EQ(r.seen[21], "password:22s");
}

TEST(FieldsTest, LogForms) {
    Book book;
    book.bookType = 1;
    book.playerId = 5;
    Book withInfo = book;
    withInfo.showInfo = std::make_shared<ShowInfo>(ShowInfo{"kai", 9});
    Login login{"n", "tok-123", {}};
    Login withCards{"", "", {1, 2}};

    struct Case {
        std::string got;
        const char* want;
    };
    // In the last case texts prints as {p,}: the elements "p" and "" each append a comma, giving
    // "p,,", and one trailing comma is removed. The book without showInfo skips that field
    // entirely, while an empty list still prints its name and braces.
    const Case cases[] = {
        {LogForm(book), "[bookType:1,playerId:5,param:0]"},
        {LogForm(withInfo), "[bookType:1,playerId:5,showInfo:[name:kai,level:9],param:0]"},
        {LogForm(Empty{}), "[]"},
        {LogForm(login), "[name:n,token:***,cards:{}]"},
        {LogForm(withCards), "[name:,token:***,cards:{1,2}]"},
        {LogForm(Sample()),
         "[i8:-5,i16:-300,i32:123456,i64:-9223372036854775808,u8:250,u16:65535,u32:4000000000,"
         "u64:18446744073709551615,f:1.5,d:-0.25,b:True,colour:7,text:牌 a,bytes:{0,255,7},id:1,lng:-2,"
         "info:[name:x,level:3],infos:{[name:y,level:4],[name:,level:0]},ids:{9,-9},longs:{1},texts:{p,},"
         "password:***]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FieldsTest, EqualityNamesTheFirstDifferingField) {
    const Everything a = Sample();
    // The second sample has its own nested records, so this passes only if they are compared by
    // content and not by address.
    EXPECT_TRUE(FieldsEqual(a, Sample()));

    struct Case {
        const char* field;
        void (*change)(Everything&);
    };
    // The expected names are paths: a dot enters a nested record and brackets give a list index. A
    // record missing on one side, or a list of another length, is reported under the field itself,
    // without going deeper.
    const Case cases[] = {
        {"i16", [](Everything& e) { e.i16 = 1; }},
        {"f", [](Everything& e) { e.f = 1.25f; }},
        {"info.level", [](Everything& e) { e.info->level = 4; }},
        {"info", [](Everything& e) { e.info = nullptr; }},
        {"infos", [](Everything& e) { e.infos.pop_back(); }},
        {"infos[1].name", [](Everything& e) { e.infos[1]->name = "z"; }},
        {"longs[0]", [](Everything& e) { e.longs[0] = 2; }},
        {"password", [](Everything& e) { e.password = "other"; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from hiding the next, since the first
        // difference is the one reported.
        Everything b = Sample();
        c.change(b);
        EXPECT_EQ(FieldDiff(a, b), c.field);
    }

    // NaN never equals itself under ==, so this holds only if the comparison treats two NaN values
    // as equal.
    Everything nan1 = Sample(), nan2 = Sample();
    nan1.d = nan2.d = std::nan("");
    EXPECT_TRUE(FieldsEqual(nan1, nan2));
}

TEST(FieldsTest, JsonRoundTripsEveryKind) {
    const Everything a = Sample();
    // Secrets are written only when asked for; the round trip needs them, or password would be
    // lost and the records would differ.
    const nlohmann::json fixture = ToJson(a, JsonSecrets::Include);
    EXPECT_EQ(fixture["info"]["name"], "x");
    EXPECT_EQ(fixture["colour"], 7);
    EXPECT_EQ(fixture["password"], "hunter2");

    Everything b;
    // Going through dump and parse tests the JSON text too, including the 64-bit extremes and the
    // non-ASCII string, not just the tree in memory.
    FromJson(nlohmann::json::parse(fixture.dump()), b);
    EXPECT_EQ(FieldDiff(a, b), "");

    // Without the ask, secrets stay out; a none record is null and reads back as none.
    Everything c = Sample();
    c.info = nullptr;
    const nlohmann::json plain = ToJson(c);
    EXPECT_FALSE(plain.contains("password"));
    EXPECT_TRUE(plain["info"].is_null());
    // Starts filled rather than empty, so the checks can tell a null that clears info from an
    // absent key that leaves password alone.
    Everything d = Sample();
    FromJson(plain, d);
    EXPECT_EQ(d.info, nullptr);
    EXPECT_EQ(d.password, "hunter2");  // absent keys leave the field as it was
}

TEST(FieldsTest, JsonRefusesWrongTypesAndRanges) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Values are neither clamped nor converted: 200 is above the int8_t limit of 127, 256 is above
    // a byte's 255, "7" is text, 1 is not a bool and 1.5 is not whole. The quoted path must lead
    // to the exact nested member or element.
    const Case cases[] = {
        {R"({"i8": 200})", "'i8'"},
        {R"({"u8": -1})", "'u8'"},
        {R"({"i32": "7"})", "'i32'"},
        {R"({"b": 1})", "'b'"},
        {R"({"info": {"level": 1.5}})", "'info.level'"},
        {R"({"ids": [1, "x"]})", "'ids[1]'"},
        {R"({"bytes": [256]})", "'bytes[0]'"},
    };
    for (const Case& c : cases) {
        Everything e;
        try {
            FromJson(nlohmann::json::parse(c.json), e);
            // Reached only when FromJson does not throw; without it, wrongly accepted input would
            // pass unnoticed.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const engine::FormatError& error) {
            // Searches for the quoted path alone, leaving the rest of the message free to change.
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

TEST(FieldsTest, HexHelper) {
    // Spaces, the bar and the newline between bytes are skipped, and lower-case digits come back
    // as upper case with single spaces.
    EXPECT_EQ(hex::ToHex(hex::FromHex("ac 02 | 00\n7f")), "AC 02 00 7F");
    EXPECT_TRUE(hex::FromHex("").empty());
    EXPECT_THROW(hex::FromHex("A"), engine::FormatError);
    // Separators may stand between bytes but not between the two digits of one byte.
    EXPECT_THROW(hex::FromHex("A 0"), engine::FormatError);
    EXPECT_THROW(hex::FromHex("GG"), engine::FormatError);
}

}  // namespace Fields_test
