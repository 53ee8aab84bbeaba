#include "social/ServerTextParams.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

}  // namespace ServerTextParams_test
