/*
 * Checks the row parser by building steps from table rows and comparing the resulting fields. The
 * first test runs a table of good and broken rows through one loop, then looks in the log for the
 * broken ones. The second covers the absent jump, the guide kind and a read past the parameter
 * rows.
 */
#include "tutorial/GuideInfo.h"

#include <gtest/gtest.h>

#include "support/tutorial/TutorialTestFixture.h"

namespace GuideInfo_test {

using tutorialtest::Bean;
using tutorialtest::Row;
using Rows = std::vector<std::vector<std::string>>;

// One input row and the fields expected from it. Columns a row leaves out take the fixture's
// defaults, which parse to condition 0, handle "6" and a forced guide, as the expectations show.
struct Case {
    const char* name;
    Row row;
    std::vector<std::int32_t> conditions;
    std::vector<std::string> handles;
    Rows params;
    bool forced;
    std::optional<std::vector<std::int32_t>> jump;
    std::array<std::int32_t, 4> focus;
    bool pause;
};

class GuideInfoTest : public apptest::AppTest {};

TEST_F(GuideInfoTest, RowsParseInTheirOrderAndAFailureKeepsTheLaterDefaults) {
    // The last two rows fail at different depths. Row 10 stops at its condition, so its valid
    // type, parameters and jump are never read. Row 11 gets as far as the focus, so condition and
    // handle are kept while isGuide and the jump stay at their defaults.
    const std::vector<Case> cases = {
        {"two parameter rows", {.id = 5, .condition = "[1, 2]", .type = "[0, 4]", .params = "[[0, 21, 0, 0], [3, 5]]"},
         {1, 2}, {"0", "4"}, {{"0", "21", "0", "0"}, {"3", "5"}}, true, std::nullopt, {0, 0, 0, 0}, false},
        {"a flat row is entry 0's", {.id = 6, .type = "[1]", .params = "[0, 21, 0, 0]"},
         {0}, {"1"}, {{"0", "21", "0", "0"}, {}, {}, {}}, true, std::nullopt, {0, 0, 0, 0}, false},
        {"decimals and texts stay text", {.id = 7, .type = "[\"0\"]", .params = "[[1, \"-2.5\"]]"},
         {0}, {"0"}, {{"1", "-2.5"}}, true, std::nullopt, {0, 0, 0, 0}, false},
        {"isGuide 2 is optional, isPause 1 pauses", {.id = 8, .isGuide = 2, .isPause = 1},
         {0}, {"6"}, {}, false, std::nullopt, {0, 0, 0, 0}, true},
        {"a jump and a focus", {.id = 9, .jump = "[45, 1]", .isFocus = 1, .focusAnchor = 3, .focus = "[1, -2, 30, 40]"},
         {0}, {"6"}, {}, true, std::vector<std::int32_t>{45, 1}, {1, -2, 30, 40}, false},
        {"a condition that is no JSON", {.id = 10, .condition = "[1,", .type = "[0]", .params = "[[1]]", .jump = "[4, 3]"},
         {}, {}, {}, false, std::nullopt, {0, 0, 0, 0}, false},
        {"five focus values", {.id = 11, .jump = "[4, 3]", .isFocus = 1, .focus = "[1, 2, 3, 4, 5]"},
         {0}, {"6"}, {}, false, std::nullopt, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Adds the case name to a failed expectation, which would otherwise not tell which row it
        // came from.
        SCOPED_TRACE(c.name);
        const GuideInfo step(*Bean(c.row));
        EXPECT_EQ(step.ID, c.row.id);
        EXPECT_EQ(step.conditions, c.conditions);
        EXPECT_EQ(step.handleType, c.handles);
        EXPECT_EQ(step.paramArray, c.params);
        EXPECT_EQ(step.isGuide, c.forced);
        EXPECT_EQ(step.isJump, c.jump);
        EXPECT_EQ(step.focusPosition, c.focus);
        EXPECT_EQ(step.isPause, c.pause);
    }
    // The two failures name their step, two blanks, then the error.
    EXPECT_TRUE(Logged("10  "));
    // The size is tested before the first value is stored, which is why the case expects four
    // zeros and not 1, 2, 3, 4.
    EXPECT_TRUE(Logged("11  focusPostion holds more than 4 values"));
    EXPECT_FALSE(Logged("5  "));
}

TEST_F(GuideInfoTest, AnEmptyJumpIsAbsentAndTheKindFollowsTheColumn) {
    const GuideInfo battle(*Bean({.id = 1, .kind = 0}));
    const GuideInfo screen(*Bean({.id = 2, .kind = 1, .para = "5"}));
    EXPECT_FALSE(battle.isJump.has_value());
    EXPECT_EQ(battle.guideType, GuideUIType::Battle);
    EXPECT_EQ(screen.guideType, GuideUIType::UI);
    EXPECT_EQ(screen.guidePara, "5");
    EXPECT_TRUE(battle.Row(3).empty()) << "an entry past the rows reads as an empty row";
}

}  // namespace GuideInfo_test
