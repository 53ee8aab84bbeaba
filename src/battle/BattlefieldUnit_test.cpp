/*
 * Checks the arithmetic of unit attributes first and then what a battlefield unit does with it:
 * building from a card, taking buffs on and off, silence, snapshots and the value per round. Small
 * helpers build cards and buffs in memory or fetch built-in buffs by id, so no case needs a board
 * or a running battle. Two visitors read the attributes through the record's own field list, which
 * lets tests cover all of them without naming each. The unit tests expect the same life floor that
 * the attribute tests pin down, so a failure there is best looked at first.
 */
#include "battle/BattlefieldUnit.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SystemBuffs.h"
#include "config/dCard_Other.h"

namespace BattlefieldUnit_test {

// Copies the given values into a new shared record, so no two cards share data. The result is not
// const because one test changes the card's type after building it.
std::shared_ptr<dCard_Unit> UnitCard(std::int32_t id, UnitData data, float valuePerRound = 0) {
    auto card = std::make_shared<dCard_Unit>();
    card->ID = id;
    card->Type = CardType::Unit;
    card->Data = std::make_shared<UnitData>(data);
    card->ValuePerRound = valuePerRound;
    return card;
}

// Sets just the id and the attribute changes; the remaining fields keep their defaults.
std::shared_ptr<const UnitBuffMod> Buff(std::int32_t id, UnitData data) {
    auto buff = std::make_shared<UnitBuffMod>();
    buff->ID = id;
    buff->Data = std::make_shared<UnitData>(data);
    return buff;
}

// Searches the built-in list by id. An unknown id records a failure without ending the test and
// gives none, which AddUnitBuff ignores, so the value checks that follow still run.
std::shared_ptr<const UnitBuffMod> System(std::int32_t id) {
    for (const auto& buff : SystemBuffs()) {
        if (buff->ID == id) return buff;
    }
    ADD_FAILURE() << "no built-in buff " << id;
    return nullptr;
}

// Serves both as the printed values of a card and as a change to add or subtract; the other
// attributes keep their defaults.
UnitData Life(std::int32_t life) {
    UnitData data;
    data.Life = life;
    return data;
}

// Collects the record's fields through its own field list, so a field that add leaves out is caught.
struct FieldPointers {
    // Points into the visited record, so the list is usable only while that record exists.
    std::vector<std::int32_t*> fields;
    // Called by the record's Fields once per integer attribute. The name is dropped because the
    // add test compares by position.
    void Int(std::string_view, std::int32_t& f, Pb) { fields.push_back(&f); }
};

// Two records are visited in the same order, so index i means the same attribute in both lists.
// The record is taken by non-const reference because the test writes through these pointers.
std::vector<std::int32_t*> FieldsOf(UnitData& data) {
    FieldPointers visitor;
    data.Fields(visitor);
    return visitor.fields;
}

// Gives each field a different change, so a field that is left out or mixed up with another shows.
// Field 4 must go from 100 to 105 when added and to 95 when subtracted. The start of 100 is far
// above the largest change, 31, so the life floor never comes into play and one formula fits all
// fields.
TEST(UnitDataTest, AddAndSubtractEveryField) {
    UnitData base;
    UnitData delta;
    const auto baseFields = FieldsOf(base);
    const auto deltaFields = FieldsOf(delta);
    // 31 is the 26 attributes that silence switches off plus Attack, Life, the two extra-mana
    // values and Silence. A new attribute has to be counted here and placed in one of those
    // groups.
    ASSERT_EQ(baseFields.size(), 31u);
    for (std::size_t i = 0; i < baseFields.size(); ++i) {
        *baseFields[i] = 100;
        *deltaFields[i] = static_cast<std::int32_t>(i + 1);
    }
    // The copies are taken after the loop has written through the pointers. They need pointer
    // lists of their own, as the earlier lists still point into base and delta.
    UnitData added = base;
    added.add(delta, false);
    UnitData subtracted = base;
    subtracted.add(delta, true);
    const auto addedFields = FieldsOf(added);
    const auto subtractedFields = FieldsOf(subtracted);
    for (std::size_t i = 0; i < baseFields.size(); ++i) {
        EXPECT_EQ(*addedFields[i], 100 + static_cast<std::int32_t>(i + 1)) << "field " << i;
        EXPECT_EQ(*subtractedFields[i], 100 - static_cast<std::int32_t>(i + 1)) << "field " << i;
    }
}

// Adding has no floor, so -2 + 1 gives -1. Subtracting from a positive life stops at 1: 3 - 10
// would be -7 and becomes 1. From 0 or below, taking a bonus away changes nothing, so the end of a
// buff neither kills a unit nor moves a dead one.
TEST(UnitDataTest, SubtractingLifeNeverKillsNorRevives) {
    struct Case {
        std::int32_t life;
        std::int32_t delta;
        bool subtract;
        std::int32_t expected;
    };
    const Case cases[] = {
        {1, 1, false, 2},   // adding is plain
        {2, 1, true, 1},    // removing a life bonus
        {1, 1, true, 1},    // never below 1 from a positive life
        {3, 10, true, 1},
        {0, 1, true, 0},    // a dead unit stays dead
        {-2, 1, true, -2},
        {3, -1, true, 4},   // removing a life loss heals
        {-2, 1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.life << (c.subtract ? " - " : " + ") << c.delta);
        UnitData data = Life(c.life);
        data.add(Life(c.delta), c.subtract);
        EXPECT_EQ(data.Life, c.expected);
    }
}

TEST(UnitDataTest, ArithmeticWrapsLikeThe32BitIntegers) {
    UnitData data;
    data.Attack = std::numeric_limits<std::int32_t>::max();
    data.Life = std::numeric_limits<std::int32_t>::max();
    UnitData one;
    one.Attack = 1;
    one.Life = 1;
    data.add(one, false);
    EXPECT_EQ(data.Attack, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(data.Life, std::numeric_limits<std::int32_t>::min());

    // The exact difference is 2147483653, which wraps to -2147483643. The floor has to judge the
    // wrapped value: judged before the cut to 32 bits, the difference would count as positive and
    // leave a negative life.
    UnitData low;
    low.Life = 5;
    UnitData huge;
    huge.Life = std::numeric_limits<std::int32_t>::min();
    low.add(huge, true);  // 5 - INT_MIN wraps to a negative number, which the floor lifts to 1
    EXPECT_EQ(low.Life, 1);
}

TEST(BattlefieldUnitTest, CopiesThePrintedValuesOfAUnitCard) {
    UnitData printed;
    printed.Attack = 3;
    printed.Life = 4;
    printed.Ward = 1;
    const auto card = UnitCard(1001, printed);
    BattlefieldUnit unit(card, 4, 2);
    // Compares pointers, not contents: the unit shares the card object and copies only its
    // attributes.
    EXPECT_EQ(unit.Template, card);
    EXPECT_EQ(unit.ID, 1001);
    EXPECT_EQ(unit.X, 4);
    EXPECT_EQ(unit.Y, 2);
    EXPECT_EQ(unit.Data.Attack, 3);
    EXPECT_EQ(unit.Data.Ward, 1);
    EXPECT_TRUE(unit.IsNewUnit);
    EXPECT_TRUE(unit.HasLeft);
    EXPECT_TRUE(unit.Buffs.empty());
    // A private copy: changing the unit leaves the card alone.
    unit.Data.Life = 1;
    EXPECT_EQ(card->Data->Life, 4);
}

// Being a unit takes both the right class and the right type. The three inputs fail in different
// ways: another class, a unit record typed as support, and no card.
TEST(BattlefieldUnitTest, NonUnitCardGivesNoTemplateAndZeroData) {
    auto spell = std::make_shared<dCard_Other>();
    spell->ID = 3001;
    spell->Type = CardType::Support;
    // A unit record whose type says support is not a unit either.
    auto mislabelled = UnitCard(1002, Life(5), 1.5f);
    mislabelled->Type = CardType::Support;

    // The elements are converted by hand because a braced list in a range-for needs one common
    // element type.
    for (const std::shared_ptr<const dCard>& card : {std::shared_ptr<const dCard>(spell),
                                                     std::shared_ptr<const dCard>(mislabelled),
                                                     std::shared_ptr<const dCard>()}) {
        BattlefieldUnit unit(card, 1, 1);
        EXPECT_EQ(unit.Template, nullptr);
        // The id is kept even when the card gives no template, so 3001 and 1002 survive; no card
        // gives 0.
        EXPECT_EQ(unit.ID, card ? card->ID : 0);
        EXPECT_EQ(unit.Data.Life, 0);
        EXPECT_EQ(unit.Data.Attack, 0);
        // The mislabelled card holds a value of 1.5, so a 0 here shows that the card's value is
        // not used without a template.
        EXPECT_FLOAT_EQ(unit.ValuePerRound(), 0.0f);
    }
}

// The owner is worked out from the column on each call, so units without a card answer too. The
// border lies between columns 2 and 3.
TEST(BattlefieldUnitTest, OwnerIsTheSideOfTheColumn) {
    const std::int32_t owners[] = {0, 0, 0, 1, 1, 1};
    for (std::int32_t x = 0; x < 6; ++x) EXPECT_EQ(BattlefieldUnit(nullptr, x, 1).OwnerIndex(), owners[x]) << x;
}

// The life rule through the built-in buffs, as the effects apply and remove them.
TEST(BattlefieldUnitTest, LifeBuffsAddAndRemove) {
    struct Case {
        const char* name;
        std::int32_t buffId;
        std::int32_t startLife;
        std::int32_t afterAdd;
        std::int32_t afterRemove;
    };
    const Case cases[] = {
        {"life +1 from 1", SystemBuffIds::LifeUp, 1, 2, 1},
        {"life -1 from 3", SystemBuffIds::LifeDown, 3, 2, 3},
        {"+1+1 from 2", SystemBuffIds::AttackAndLifeUp, 2, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattlefieldUnit unit(UnitCard(1, Life(c.startLife)), 0, 0);
        unit.AddUnitBuff(System(c.buffId));
        EXPECT_EQ(unit.Data.Life, c.afterAdd);
        // Looks the buff up again by id instead of keeping the pointer; the empty list below shows
        // that it still matches the one added.
        unit.RemoveUnitBuff(System(c.buffId));
        EXPECT_EQ(unit.Data.Life, c.afterRemove);
        EXPECT_TRUE(unit.Buffs.empty());
    }

    // Removed after the unit died, a life bonus leaves it dead; a removed life loss from life 3 gives 4.
    BattlefieldUnit dead(UnitCard(1, Life(1)), 0, 0);
    dead.AddUnitBuff(System(SystemBuffIds::LifeUp));
    // Death is set directly, with the bonus still active. Plain subtraction would now give -1.
    dead.Data.Life = 0;
    dead.RemoveUnitBuff(System(SystemBuffIds::LifeUp));
    EXPECT_EQ(dead.Data.Life, 0);
    BattlefieldUnit healed(UnitCard(1, Life(3)), 0, 0);
    // This buff was never added; its life change of -1 is subtracted all the same, giving 3 + 1.
    healed.RemoveUnitBuff(System(SystemBuffIds::LifeDown));
    EXPECT_EQ(healed.Data.Life, 4);
}

// Silence is a plain sum on each ability: Trample goes 1, -998, -1997 and Ward 0, -999, -1998. An
// ability therefore stays off until the last silencer is gone, and its printed level needs no
// separate store.
TEST(BattlefieldUnitTest, SilenceSwitchesAbilitiesOffAndBackOn) {
    UnitData printed;
    printed.Attack = 5;
    printed.Life = 3;
    printed.Trample = 1;
    printed.OwnExtraMana = 2;
    printed.EnemyExtraMana = 1;
    UnitData silence;
    silence.Silence = 1;
    const auto silencer = Buff(77, silence);
    const auto otherSilencer = Buff(78, silence);

    BattlefieldUnit unit(UnitCard(1, printed), 0, 0);
    unit.AddUnitBuff(silencer);
    EXPECT_EQ(unit.Data.Trample, -998);
    EXPECT_EQ(unit.Data.Pierce, -999);
    EXPECT_EQ(unit.Data.Attack, 5);
    EXPECT_EQ(unit.Data.Life, 3);
    EXPECT_EQ(unit.Data.OwnExtraMana, 2);
    EXPECT_EQ(unit.Data.EnemyExtraMana, 1);
    EXPECT_EQ(unit.Data.Silence, 1);

    unit.AddUnitBuff(otherSilencer);
    EXPECT_EQ(unit.Data.Trample, -1997);
    EXPECT_EQ(unit.Data.Ward, -1998);
    EXPECT_EQ(unit.Data.Silence, 2);

    // Each removal gives back 999, so Trample returns through -998 to 1. Silence itself counts the
    // active silencers and ends at 0.
    unit.RemoveUnitBuff(otherSilencer);
    unit.RemoveUnitBuff(silencer);
    EXPECT_EQ(unit.Data.Trample, 1);
    EXPECT_EQ(unit.Data.Ward, 0);
    EXPECT_EQ(unit.Data.Silence, 0);
    EXPECT_EQ(unit.Data.Attack, 5);
}

// The unit has no card and starts with zeros, so each value read afterwards is exactly what the
// buff did. Going by name over the whole field list also catches an attribute that was shifted but
// should not be.
TEST(BattlefieldUnitTest, SilenceTouchesExactlyTheTwentySixAbilities) {
    UnitData silence;
    silence.Silence = 1;
    BattlefieldUnit unit(nullptr, 0, 0);
    unit.AddUnitBuff(Buff(1, silence));
    std::vector<std::pair<std::string, std::int32_t>> values;
    struct Collect {
        std::vector<std::pair<std::string, std::int32_t>>* out;
        // Copies the name, so the pairs do not depend on the storage behind the view.
        void Int(std::string_view name, std::int32_t& f, Pb) { out->emplace_back(std::string(name), f); }
    } collect{&values};
    unit.Data.Fields(collect);
    int shifted = 0;
    for (const auto& [name, value] : values) {
        const bool kept = name == "Attack" || name == "Life" || name == "OwnExtraMana" || name == "EnemyExtraMana";
        if (name == "Silence") {
            EXPECT_EQ(value, 1);
        } else if (kept) {
            EXPECT_EQ(value, 0) << name;
        } else {
            EXPECT_EQ(value, -999) << name;
            ++shifted;
        }
    }
    // Without this count, a field list that visited nothing would pass the loop above.
    EXPECT_EQ(shifted, 26);
}

TEST(BattlefieldUnitTest, SameBuffTwiceIsListedAndCountedTwice) {
    UnitData printed;
    printed.Attack = 2;
    printed.Life = 2;
    BattlefieldUnit unit(UnitCard(1001, printed), 3, 1);
    const auto attackUp = System(SystemBuffIds::AttackUp);
    const auto armour = System(SystemBuffIds::AttackArmorUp);
    unit.AddUnitBuff(armour);
    unit.AddUnitBuff(attackUp);
    unit.AddUnitBuff(attackUp);
    EXPECT_EQ(unit.Buffs.size(), 3u);
    // Two equal buffs add up: 2 + 1 + 1.
    EXPECT_EQ(unit.Data.Attack, 4);

    BattlefieldUnitSnapshot snapshot = unit.get();
    EXPECT_EQ(snapshot.ID, 1001);
    EXPECT_EQ(snapshot.X, 3);
    EXPECT_EQ(snapshot.Y, 1);
    EXPECT_EQ(snapshot.Life, 2);
    // Counts different ids, not list entries: three buffs make two keys.
    EXPECT_EQ(snapshot.Buff.Count(), 2);
    EXPECT_EQ(snapshot.Buff[SystemBuffIds::AttackUp], 2);
    EXPECT_EQ(snapshot.Buff[SystemBuffIds::AttackArmorUp], 1);
    // Counted in the order the buffs were first added.
    std::vector<std::int32_t> order;
    for (const auto& pair : snapshot.Buff) order.push_back(pair.Key);
    EXPECT_EQ(order, (std::vector<std::int32_t>{SystemBuffIds::AttackArmorUp, SystemBuffIds::AttackUp}));

    // Takes off one of the two equal buffs, so Attack falls from 4 to 3 and the id keeps a count
    // of 1.
    unit.RemoveUnitBuff(attackUp);
    EXPECT_EQ(unit.Buffs.size(), 2u);
    EXPECT_EQ(unit.Data.Attack, 3);
    // Needs a new snapshot, since the earlier one is a copy of an earlier moment.
    EXPECT_EQ(unit.get().Buff[SystemBuffIds::AttackUp], 1);
}

// The buff being removed is not on the list, which keeps its one entry. Attack still goes 0 + 1 -
// 1 = 0 and Life 3 - 1 = 2, so callers must remove a buff only as often as they added it.
TEST(BattlefieldUnitTest, RemovingAnAbsentBuffStillSubtractsItsData) {
    BattlefieldUnit unit(UnitCard(1, Life(3)), 0, 0);
    unit.AddUnitBuff(System(SystemBuffIds::AttackUp));
    unit.RemoveUnitBuff(System(SystemBuffIds::AttackAndLifeUp));
    EXPECT_EQ(unit.Buffs.size(), 1u);
    EXPECT_EQ(unit.Data.Attack, 0);
    EXPECT_EQ(unit.Data.Life, 2);
}

// The live unit records the names in TriggeredEvents; get hands them over as the snapshot's TEs in
// the same order.
TEST(BattlefieldUnitTest, SnapshotCopiesFiredOneShotEvents) {
    BattlefieldUnit unit(UnitCard(1, Life(2)), 0, 0);
    EXPECT_TRUE(unit.get().TEs.empty());
    unit.TriggeredEvents = {"first", "second"};
    EXPECT_EQ(unit.get().TEs, (std::vector<std::string>{"first", "second"}));
}

// The expected numbers are sums of three parts. Attack counts if it is positive and Garrison is
// not active, the card's 1.5 counts while the unit is not silenced, and 1.0 remains in each row.
// The attacker gets 4 + 1.5 + 1.0 = 6.5, the garrison 1.5 + 1.0 = 2.5.
TEST(BattlefieldUnitTest, ValuePerRound) {
    // Printed silence sets only the Silence attribute and leaves Garrison at 1, so the attack
    // stays out and 1.0 remains. Silence by a buff also takes Garrison to -998, which brings the 4
    // back and gives 5.0.
    enum class Silence { No, Printed, ByBuff };
    struct Case {
        const char* name;
        std::int32_t attack;
        std::int32_t life;
        std::int32_t garrison;
        Silence silence;
        float expected;
    };
    const Case cases[] = {
        {"garrison", 4, 5, 1, Silence::No, 2.5f},
        {"silenced garrison", 4, 5, 1, Silence::Printed, 1.0f},
        // A silencing buff also switches Garrison off, so the attack counts again.
        {"garrison silenced by a buff", 4, 5, 1, Silence::ByBuff, 5.0f},
        {"attacker", 4, 5, 0, Silence::No, 6.5f},
        {"negative attack counts 0", -3, 5, 0, Silence::No, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitData printed;
        printed.Attack = c.attack;
        printed.Life = c.life;
        printed.Garrison = c.garrison;
        printed.Silence = c.silence == Silence::Printed ? 1 : 0;
        BattlefieldUnit unit(UnitCard(1, printed, 1.5f), 0, 0);
        if (c.silence == Silence::ByBuff) {
            UnitData silence;
            silence.Silence = 1;
            unit.AddUnitBuff(Buff(9, silence));
        }
        EXPECT_FLOAT_EQ(unit.ValuePerRound(), c.expected);
    }
}

}  // namespace BattlefieldUnit_test
