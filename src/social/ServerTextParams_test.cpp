#include "social/ServerTextParams.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace ServerTextParams_test {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs InOrder(const Map<std::string, std::string>& map) {
    Pairs pairs;
    for (const auto& entry : map) pairs.emplace_back(entry.Key, entry.Value);
    return pairs;
}

TEST(ServerTextParamsTest, TakesOneMemberPerPositionInPositionOrder) {
    struct Case {
        const char* name;
        const char* text;
        Pairs expected;
    };
    const std::vector<Case> cases = {
        {"model and value", R"({"VALUE_1":"7","MODEL_0":"name"})", {{"MODEL_0", "name"}, {"VALUE_1", "7"}}},
        {"model wins over value at one position", R"({"VALUE_0":"v","MODEL_0":"m"})", {{"MODEL_0", "m"}}},
        {"positions past the member count are not read", R"({"VALUE_2":"x","VALUE_0":"a"})", {{"VALUE_0", "a"}}},
        {"other members count but are not taken", R"({"other":1,"VALUE_1":"b"})", {{"VALUE_1", "b"}}},
        {"a number is kept as its JSON text", R"({"VALUE_0":625,"VALUE_1":[1,2]})",
         {{"VALUE_0", "625"}, {"VALUE_1", "[1,2]"}}},
        {"not JSON", "MODEL_0", {}},
        {"an array", R"(["MODEL_0"])", {}},
        {"empty text", "", {}},
        {"cut short", R"({"MODEL_0":"a")", {}},
        {"a number past a double's range", R"({"VALUE_0":5.5E5500})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InOrder(ParseModelValueParams(c.text, "MODEL_", "VALUE_")), c.expected);
    }
}

TEST(ServerTextParamsTest, ThePrefixesAreTheCallersOwn) {
    EXPECT_EQ(InOrder(ParseModelValueParams(R"({"K0":"a","P1":"b"})", "K", "P")),
              (Pairs{{"K0", "a"}, {"P1", "b"}}));
}

// Parameters nested 100,000 deep (a hostile reply): no parameters, one error line naming the source, and the
// next text reads as usual. A member nested within the limit keeps its JSON text.
TEST(ServerTextParamsTest, DeepNestingIsRefusedWithOneLineNamingTheSource) {
    engine::test::ScopedRuntime runtime;
    engine::test::ConsoleCapture console;
    const std::string deep = R"({"VALUE_0":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_TRUE(InOrder(ParseModelValueParams(deep, "MODEL_", "VALUE_", "mail 5 parameters")).empty());
    ASSERT_EQ(console.Size(), 1u);
    EXPECT_TRUE(console.Contains("mail 5 parameters: JSON nested deeper than 64 levels refused", engine::LogKind::Error));
    const std::string nested = R"({"VALUE_0":)" + std::string(60, '[') + std::string(60, ']') + "}";
    EXPECT_EQ(InOrder(ParseModelValueParams(nested, "MODEL_", "VALUE_")),
              (Pairs{{"VALUE_0", std::string(60, '[') + std::string(60, ']')}}));
    EXPECT_EQ(console.Size(), 1u);
}

// The rate is in tenths and must be a whole number with nothing around it: a space or sign before it, a
// fraction or letters after it, an empty text or one past 64 bits show nothing.
TEST(ServerTextParamsTest, AWinRateShowsInPercentOnlyWhenWhole) {
    engine::test::ScopedRuntime runtime;
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"625", "62.5%"}, {"600", "60%"}, {"7", "0.7%"}, {"0", "0%"},
        {"", std::nullopt}, {" 625", std::nullopt}, {"+625", std::nullopt}, {"62.5", std::nullopt},
        {"6x", std::nullopt}, {"99999999999999999999", std::nullopt}};
    for (const auto& [param, shown] : cases) EXPECT_EQ(WinRateShown(param), shown) << "'" << param << "'";
    EXPECT_TRUE(IsWinRateRecord("跑马灯_魔盒对决_胜率第3"));
    EXPECT_FALSE(IsWinRateRecord("跑马灯_魔盒对决_胜率第4"));
}

}  // namespace ServerTextParams_test
