/*
 * Checks how a path is cut at its slashes, through SplitPathParts for whole lists and through
 * ForEachPathPart for stopping early.
 */
#include "engine/runtime/PathParts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace PathParts_test {

struct SplitCase {
    const char* path;
    std::vector<std::string> parts;
};

class PathPartsSplit : public ::testing::TestWithParam<SplitCase> {};

// Empty parts are kept where the path has them: the callers decide whether "a//b" or a trailing "/" is an
// error, a step to skip or a name.
TEST_P(PathPartsSplit, KeepsEveryPartInOrder) {
    EXPECT_EQ(SplitPathParts(GetParam().path), GetParam().parts) << "path \"" << GetParam().path << "\"";
}

// A path with n slashes gives n + 1 parts, so "/" gives two empty ones and "" gives one. A
// backslash is an ordinary character, so "a\\b/c" has two parts.
INSTANTIATE_TEST_SUITE_P(Paths, PathPartsSplit,
                         ::testing::Values(SplitCase{"", {""}}, SplitCase{"a", {"a"}},
                                           SplitCase{"a/b/c", {"a", "b", "c"}}, SplitCase{"a//b", {"a", "", "b"}},
                                           SplitCase{"/a", {"", "a"}}, SplitCase{"a/", {"a", ""}},
                                           SplitCase{"/", {"", ""}}, SplitCase{"./../x", {".", "..", "x"}},
                                           SplitCase{"a\\b/c", {"a\\b", "c"}}));

TEST(PathParts, StopsAtTheFirstRefusedPartAndSaysSo) {
    std::vector<std::string> seen;
    const bool passed = ForEachPathPart("a/stop/b", [&seen](std::string_view part) {
        seen.emplace_back(part);
        return part != "stop";
    });
    EXPECT_FALSE(passed);
    // The refused part has reached the step and is listed; "b" after it has not.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "stop"}));

    // Emptied so that the second walk, which refuses nothing and answers true, is compared on its
    // own parts.
    seen.clear();
    EXPECT_TRUE(ForEachPathPart("a/b", [&seen](std::string_view part) {
        seen.emplace_back(part);
        return true;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

}  // namespace PathParts_test
}  // namespace engine
