#include "config/ListCell.h"

#include <gtest/gtest.h>

namespace ListCell_test {

TEST(ListCellTest, SemicolonsOutsideStringsSeparateElements) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"[[13;50;5];[13,80,10]]", "[[13,50,5],[13,80,10]]"},
        {"[\"a;b\";\"c\"]", "[\"a;b\",\"c\"]"},    // inside a string it is text
        {"[\"q\\\";x\";1]", "[\"q\\\";x\",1]"},    // an escaped quote does not end the string
        {"[\"back\\\\\";2]", "[\"back\\\\\",2]"},  // an escaped backslash does not escape the quote
        {"", ""},
        {";;", ",,"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeListCell(c.in), c.out) << c.in;
}

}  // namespace ListCell_test
