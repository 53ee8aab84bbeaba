/*
 * Checks AchievementFunc first as a bare comparison, with null on either side and on both, then as
 * the order of a stable sort.
 */
#include "rewards/achievements/AchievementFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace AchievementFunc_test {

std::shared_ptr<T_taskBean> Row(std::int32_t id, std::int32_t index) {
    auto row = std::make_shared<T_taskBean>();
    row->SetId(id);
    row->SetIndex(index);
    return row;
}

TEST(AchievementFuncTest, OrdersByIndexWithMissingRowsFirstAndKeepsEqualRowsInOrder) {
    const AchievementFunc less;
    EXPECT_TRUE(less(nullptr, Row(1, 0)));
    EXPECT_FALSE(less(Row(1, 0), nullptr));
    EXPECT_FALSE(less(nullptr, nullptr));
    EXPECT_FALSE(less(Row(1, 3), Row(2, 3)));

    // Row 5 (index 0) follows the null row, written as -1; then 2 and 4 tie at index 1, and 1 and
    // 3 at index 5, both pairs in input order.
    std::vector<std::shared_ptr<T_taskBean>> rows = {Row(1, 5), Row(2, 1), nullptr, Row(3, 5), Row(4, 1), Row(5, 0)};
    std::stable_sort(rows.begin(), rows.end(), less);
    std::vector<std::int32_t> ids;
    for (const auto& row : rows) ids.push_back(row ? row->Id() : -1);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{-1, 5, 2, 4, 1, 3}));
}

}  // namespace AchievementFunc_test
