/*
 * Checks the built-in buff list against a table written out by hand, entry by entry and in the
 * same order, and then checks that repeated calls share one list. The table repeats ids and texts
 * as literals instead of using the named constants, so an accidental change of a constant or a
 * text shows up here.
 */
#include "battle/SystemBuffs.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace SystemBuffs_test {

TEST(SystemBuffsTest, TheTwelveBuiltInsInListOrder) {
    struct Expected {
        std::int32_t id;
        const char* description;
        BuffTypeEnum type;
        bool expires;
        std::int32_t attack;
        std::int32_t life;
        std::int32_t inheritance;
        std::int32_t attackArmor;
    };
    constexpr auto Good = BuffTypeEnum::Beneficial;
    constexpr auto Bad = BuffTypeEnum::Harmful;
    const Expected expected[] = {
        {200000100, "冰封-1攻击", Bad, false, -1, 0, 0, 0},
        {200000101, "冰封+1攻击", Good, false, 1, 0, 0, 0},
        {200000099, "传承", Good, false, 1, 1, 1, 0},
        {200000001, "攻击+1", Good, false, 1, 0, 0, 0},
        {200000002, "生命+1", Good, false, 0, 1, 0, 0},
        {200000003, "+1+1", Good, false, 1, 1, 0, 0},
        {200000004, "攻击-1", Bad, false, -1, 0, 0, 0},
        {200000005, "生命-1", Bad, false, 0, -1, 0, 0},
        {200000006, "-1-1", Bad, false, -1, -1, 0, 0},
        {200000007, "攻击+1", Good, true, 1, 0, 0, 0},
        {200000008, "攻击-1", Bad, true, -1, 0, 0, 0},
        {200000012, "护甲+1", Good, false, 0, 0, 0, 1},
    };
    // The sizes must agree before the loop, since it uses one index for both lists.
    const auto& buffs = SystemBuffs();
    ASSERT_EQ(buffs.size(), std::size(expected));
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const Expected& e = expected[i];
        const auto& buff = buffs[i];
        // Adds the buff's id to each failure, because the index alone would not say which entry
        // differs.
        SCOPED_TRACE(e.id);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->ID, e.id);
        EXPECT_EQ(buff->Description, e.description);
        EXPECT_EQ(buff->BuffType, e.type);
        EXPECT_EQ(buff->ExpiresAtRoundEnd, e.expires);
        EXPECT_EQ(buff->AddedTriggerEffects, nullptr);
        ASSERT_NE(buff->Data, nullptr);
        // Starts from a default record and sets the four attributes the table knows. The others
        // keep their defaults, so a stray value in a built-in buff makes the two records differ.
        UnitData data;
        data.Attack = e.attack;
        data.Life = e.life;
        data.Inheritance = e.inheritance;
        data.AttackArmor = e.attackArmor;
        // Every other attribute is 0: compare the whole record field by field.
        struct Collect {
            std::vector<std::int32_t> values;
            // Collects values in field list order without their names. Both records are visited by
            // the same list, so equal positions mean equal fields.
            void Int(std::string_view, std::int32_t& f, Pb) { values.push_back(f); }
        } want, got;
        data.Fields(want);
        // Fields takes mutable references, so the shared record is copied before it is visited.
        UnitData copy = *buff->Data;
        copy.Fields(got);
        EXPECT_EQ(got.values, want.values);
    }
}

TEST(SystemBuffsTest, BuiltOnceAndShared) {
    const auto& first = SystemBuffs();
    const auto& second = SystemBuffs();
    // Compares addresses, not contents: two equal lists built separately would fail.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.front(), second.front());
}

}  // namespace SystemBuffs_test
