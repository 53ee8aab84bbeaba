#include "foundation/kit/TArray.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace TArray_test {

using Common::TArray;

TEST(KitTArrayTest, ReadsOutsideGiveTheDefaultAndStrayWritesAreIgnored) {
    std::array<std::string, 3> raw{"a", "b", "c"};
    TArray<std::string> view(raw);
    const TArray<std::string>& reads = view;
    EXPECT_EQ(view.Length(), 3);
    struct Case {
        int index;
        std::string read;
        bool writes;
    };
    const Case cases[] = {{-1, "", false}, {0, "a", true}, {2, "c", true}, {3, "", false}, {100, "", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(reads[c.index], c.read) << c.index;
        view[c.index] = "x";
        const std::string after = view[c.index];
        EXPECT_EQ(after, c.writes ? "x" : "") << c.index;
    }
    EXPECT_EQ(raw[0], "x");  // wrapped, not copied
    EXPECT_EQ(raw[1], "b");

    TArray<std::string> readOnly(raw, true);
    readOnly[1] = "y";
    readOnly.Set(1, "y");
    EXPECT_EQ(raw[1], "b");
    EXPECT_EQ(readOnly.Get(1), "b");

    const TArray<int> absent;
    EXPECT_EQ(absent.Length(), 0);
    EXPECT_EQ(absent[0], 0);
}

}  // namespace TArray_test
