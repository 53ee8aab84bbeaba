/*
 * These tests pin the contract of the bounded JSON reader and writer. Parse throws JsonRefused
 * with a reason and a message that starts with the source, while Read turns the same refusals into
 * a discarded value and logs only those past a limit. Text and Excerpt are checked against the
 * library's own dump and against trees far deeper than a parse admits. One helper builds the
 * nested input, and the limits are probed on both sides of their edge, so a comparison that is off
 * by one shows up.
 */
#include "engine/json/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ConsoleCapture.h"

namespace engine {
namespace BoundedJson_test {

using safejson::JsonRefused;

// Repeats `open`, then `core`, then `close`, so one level can hold several containers: 50,000
// levels of "[{\"k\":" nest 100,000 deep. An empty `close` leaves the text unfinished, and zero
// levels give the bare core.
std::string Nested(int levels, const std::string& open, const std::string& close, const std::string& core = "1") {
    std::string text;
    text.reserve(static_cast<std::size_t>(levels) * (open.size() + close.size()) + core.size());
    for (int i = 0; i < levels; ++i) text += open;
    text += core;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// The shapes a hostile reply nests 100,000 deep: each is refused by depth, whole, with one message naming
// its source, in time proportional to its length.
TEST(BoundedJson, DeepNestingOfEveryShapeIsRefusedByDepthNamingTheSource) {
    const struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"arrays", Nested(100000, "[", "]")},
        {"objects", Nested(100000, "{\"a\":", "}")},
        {"mixed", Nested(50000, "[{\"k\":", "}]")},
        {"inside a valid list", "[[1,2]," + Nested(100000, "[", "]") + "]"},
        {"unclosed", Nested(100000, "[", "")},
    };
    // The list case closes "[1,2]" before going deep, so a finished sibling must not disturb the
    // depth count. The unclosed case must still report Depth, which means the refusal comes before
    // the missing brackets are noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)safejson::Parse(c.text, "mail 7 attachments");
            ADD_FAILURE() << "accepted";
        } catch (const JsonRefused& e) {
            EXPECT_EQ(e.reason(), JsonRefused::Reason::Depth);
            EXPECT_EQ(std::string(e.what()), "mail 7 attachments: JSON nested deeper than 64 levels refused");
        }
        // The same text through the non-throwing entry point, with the ordered tree as the result
        // type, so that instantiation is covered too.
        EXPECT_TRUE(safejson::Read<nlohmann::ordered_json>(c.text, "x").is_discarded());
    }
}

// With a limit of 64, 64 containers around the scalar pass and 65 do not. A limit of 0 still
// admits the bare "1", because it opens no container.
TEST(BoundedJson, TheDepthLimitCountsContainersAndScalarsAtTheBottomAreFree) {
    const struct Case {
        int levels;
        int limit;
        bool accepted;
    } cases[] = {
        {64, 64, true}, {65, 64, false}, {1, 1, true}, {2, 1, false}, {0, 0, true}, {1, 0, false}, {23, 64, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " in " + std::to_string(c.limit));
        // Arrays and objects must count alike, so each row runs once with either kind.
        for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"k\":", "}"}}) {
            const std::string text = Nested(c.levels, open, close);
            const nlohmann::json got = safejson::Read(text, "cell", {c.limit, safejson::kMaxBytes});
            EXPECT_EQ(!got.is_discarded(), c.accepted) << text;
            if (c.accepted) {
                EXPECT_EQ(got, nlohmann::json::parse(text));
            }
        }
    }
}

TEST(BoundedJson, SizeAndSyntaxAreRefusedWithTheirReason) {
    // An empty array padded to 102 bytes: whitespace counts towards the size even though it adds
    // nothing to the value. The limit is inclusive, so 100 refuses the text and 102 accepts it.
    const std::string big = "[" + std::string(100, ' ') + "]";
    try {
        (void)safejson::Parse(big, "server list", {8, 100});
        ADD_FAILURE() << "accepted";
    } catch (const JsonRefused& e) {
        EXPECT_EQ(e.reason(), JsonRefused::Reason::Size);
        EXPECT_EQ(std::string(e.what()), "server list: JSON of 102 bytes refused, more than the 100 bytes read");
    }
    EXPECT_EQ(safejson::Parse(big, "server list", {8, 102}), nlohmann::json::array());
    // The last three are well-formed JSON numbers too large for a double. They are reported as
    // Syntax as well, so callers need no separate case for overflow.
    for (const char* bad : {"", "[1,", "{\"a\" 1}", "nul", "[1]x", "1e500", "[-1e400]", "{\"VALUE_0\":5.5E5500}"}) {
        SCOPED_TRACE(bad);
        try {
            (void)safejson::Parse(bad, "answer");
            ADD_FAILURE() << "accepted";
        } catch (const JsonRefused& e) {
            EXPECT_EQ(e.reason(), JsonRefused::Reason::Syntax);
            // rfind with position 0 can match only at the start, making this a prefix test; the
            // parser's own wording after it is left open.
            EXPECT_EQ(std::string(e.what()).rfind("answer: not valid JSON: ", 0), 0u) << e.what();
        }
    }
}

// Read writes one error line for a refusal past a limit and none for text that is merely not JSON, which
// its callers read as "nothing".
TEST(BoundedJson, ReadLogsOneErrorLinePerRefusalPastALimit) {
    test::ConsoleCapture log;
    EXPECT_TRUE(safejson::Read(Nested(100000, "[", "]"), "ResMailsMessage mail 9 items").is_discarded());
    // 200 digits form a valid JSON number that fits a double, so only the 100-byte limit can be
    // what refuses it.
    EXPECT_TRUE(safejson::Read(std::string(200, '1'), "cell", {8, 100}).is_discarded());
    EXPECT_TRUE(safejson::Read("", "cell").is_discarded());
    EXPECT_TRUE(safejson::Read("{", "cell").is_discarded());
    EXPECT_TRUE(safejson::Read("{\"VALUE_0\":5.5E5500}", "cell").is_discarded());
    EXPECT_EQ(safejson::Read("[1,[2]]", "cell"), nlohmann::json::parse("[1,[2]]"));
    // Five of the six reads are discarded, but only the depth and the size refusal may leave a
    // line.
    ASSERT_EQ(log.Size(), 2u);
    EXPECT_EQ(log.Count(LogKind::Error), 2);
    EXPECT_TRUE(log.Contains("ResMailsMessage mail 9 items: JSON nested deeper than 64 levels refused"));
    EXPECT_TRUE(log.Contains("cell: JSON of 200 bytes refused"));
}

TEST(BoundedJson, TextIsTheLibrarysCompactTextWithoutRecursion) {
    for (const char* text : {"null", "true", "-0.5", "1e300", "\"a\\u0001\\\"b\"", "[]", "{}", "[1,[2,[3,{}]],\"x\"]",
                             "{\"b\":1,\"a\":{\"c\":[null,false]},\"\\u00e9\":\"\\u4e2d\"}", "[[[[[[[[[[]]]]]]]]]]"}) {
        SCOPED_TRACE(text);
        const auto plain = nlohmann::json::parse(text);
        EXPECT_EQ(safejson::Text(plain), plain.dump());
        // The plain type sorts object keys while the ordered one keeps \"b\" before \"a\", so each
        // tree is compared with the dump of its own type.
        const auto ordered = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(safejson::Text(ordered), ordered.dump());
    }
    // A tree built in code can be deeper than any parse allows; its text still takes no stack per level.
    nlohmann::json deep = nlohmann::json::array();
    nlohmann::json* at = &deep;
    // `at` follows the innermost array. It stays valid because no array receives a second element,
    // so none reallocates while a pointer into it is in use.
    for (int i = 0; i < 100000; ++i) at = &at->emplace_back(nlohmann::json::array());
    const std::string text = safejson::Text(deep);
    // The root plus 100,000 added arrays make 100,001 levels, and the core is empty because the
    // innermost array holds nothing.
    EXPECT_EQ(text, Nested(100001, "[", "]", ""));
    EXPECT_EQ(safejson::Excerpt(deep, 10), "[[[[[[[[[[...");
    // Invalid UTF-8 set in code is replaced, not thrown.
    EXPECT_EQ(safejson::Text(nlohmann::json("a\xff")), "\"a\xEF\xBF\xBD\"");
}

// The cap covers the text alone, not the dots: a cap of 6 yields nine bytes, and a cap of 7 fits
// "[1,2,3]" whole, so no dots follow. The first Chinese character takes three bytes after the
// quote, so a cap of 3 drops it entirely and a cap of 4 keeps it.
TEST(BoundedJson, AnExcerptStopsEarlyAndNeverSplitsACharacter) {
    const struct Case {
        const char* json;
        std::size_t cap;
        const char* excerpt;
    } cases[] = {
        {"[1,2,3]", 7, "[1,2,3]"},
        {"[1,2,3]", 6, "[1,2,3..."},
        {"[1,2,3]", 0, "..."},
        {"\"\\u4e2d\\u6587\"", 3, "\"..."},
        {"\"\\u4e2d\\u6587\"", 4, "\"\xE4\xB8\xAD..."},
        {"{\"key\":[1,2]}", 8, "{\"key\":[..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(safejson::Excerpt(nlohmann::json::parse(c.json), c.cap), c.excerpt);
    }
    // 20,000 entries cost an excerpt only its first bytes' worth of text.
    nlohmann::json many = nlohmann::json::array();
    // A braced list of three values becomes an array, so the entries read ["x",0,{"k":"v"}],
    // ["x",1,...] and so on.
    for (int i = 0; i < 20000; ++i) many.push_back({"x", i, nlohmann::json::object({{"k", "v"}})});
    EXPECT_EQ(safejson::Excerpt(many, 20), "[[\"x\",0,{\"k\":\"v\"}],[...");
}

}  // namespace BoundedJson_test
}  // namespace engine
