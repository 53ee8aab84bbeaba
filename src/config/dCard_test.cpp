/*
 * Decodes hand-written protobuf bytes into card and event lists, then checks how cards name their
 * art and how copies are made from base cards. The byte tests look at single fields after Decode.
 * The copy tests fill a base card with telling values and compare whole cards with FieldDiff,
 * where an empty result means equal.
 */
#include "config/dCard.h"

#include <gtest/gtest.h>

#include "config/CardOther.h"
#include "config/CardUnit.h"
#include "foundation/FieldEquality.h"
#include "support/config/GameDataTestFiles.h"

namespace dCard_test {

using gamedatatest::Bytes;
using gamedatatest::Decode;

DataFileList<dCard_Unit> Units(const std::string& bytes) { return Decode<DataFileList<dCard_Unit>>(bytes); }

// E9 07 is the varint of 1001: 0x69 + 7 * 128 = 105 + 896. With no stored version, Version()
// answers "Alpha", and the absent messages stay null pointers.
TEST(dCardFile, OnlyIdAndNameLeaveEveryOtherFieldAtItsDefault) {
    // One unit card (field 1 of the root), holding ID 1001 and Name "A".
    const auto list = Units(Bytes({0x0A, 0x06, 0x08, 0xE9, 0x07, 0x12, 0x01, 0x41}));
    ASSERT_EQ(list.items.size(), 1u);
    const dCard_Unit& card = *list.items[0];
    dCard_Unit expected;
    expected.ID = 1001;
    expected.Name = "A";
    EXPECT_EQ(FieldDiff(card, expected), "");
    EXPECT_EQ(card.Version(), "Alpha");
    EXPECT_EQ(card.Data, nullptr);
    EXPECT_EQ(card.BoundTriggerEffects, nullptr);
}

// A key is field number * 8 + wire type: 0x48 is field 9 as a varint, and CD 06 is 845, field 105
// as fixed 32 bits. The ten-byte varint is -1 sign-extended to 64 bits.
TEST(dCardFile, NumbersAreKeptAsStored) {
    const struct {
        const char* what;
        std::string card;  // the card's own bytes
        std::function<void(const dCard_Unit&)> check;
    } cases[] = {
        {"a negative race as a ten-byte varint",
         Bytes({0x48, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
         [](const dCard_Unit& c) { EXPECT_EQ(c.Race, RaceEnum::none); }},
        {"a cost rule that names no member", Bytes({0x20, 0x63}),
         [](const dCard_Unit& c) { EXPECT_EQ(static_cast<std::int32_t>(c.CostModifier), 99); }},
        {"fields out of order and an unknown field", Bytes({0x12, 0x01, 0x42, 0xF8, 0x0F, 0x05, 0x08, 0x07}),
         [](const dCard_Unit& c) {
             // F8 0F is key 2040, field 255, whose value 5 has to be skipped for the ID behind it
             // to be found.
             EXPECT_EQ(c.ID, 7);
             EXPECT_EQ(c.Name, "B");
         }},
        {"a float as fixed 32 bits", Bytes({0xCD, 0x06, 0x00, 0x00, 0xC0, 0x3F}),
         [](const dCard_Unit& c) { EXPECT_EQ(c.UseFloorValue, 1.5f); }},
        {"a stored version", Bytes({0xA2, 0x01, 0x02, 'v', '2'}),
         [](const dCard_Unit& c) { EXPECT_EQ(c.Version(), "v2"); }},
        {"nested data", Bytes({0xAA, 0x06, 0x05, 0x08, 0x03, 0xA8, 0x01, 0x01}),
         [](const dCard_Unit& c) {
             // AA 06 opens field 101 with five bytes: 08 03 is Attack 3, and A8 01 01 is field 21
             // with value 1.
             ASSERT_NE(c.Data, nullptr);
             EXPECT_EQ(c.Data->Attack, 3);
             EXPECT_EQ(c.Data->ImmuneToNewUnitDamage, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Wraps the card as field 1 of the root. The length is written as one byte, which is a
        // complete varint only up to 127, so a longer case would need a longer length.
        std::string root = Bytes({0x0A, static_cast<int>(c.card.size())}) + c.card;
        const auto list = Units(root);
        ASSERT_EQ(list.items.size(), 1u);
        c.check(*list.items[0]);
    }
}

TEST(EventModFile, AnAbsentEffectIsNone) {
    // Name "X", no field 7, field 8 holding Effect 1.
    const auto events = Decode<DataFileList<EventMod>>(Bytes({0x0A, 0x07, 0x0A, 0x01, 'X', 0x42, 0x02, 0x08, 0x01}));
    ASSERT_EQ(events.items.size(), 1u);
    EXPECT_EQ(events.items[0]->Name, "X");
    EXPECT_EQ(events.items[0]->EffectIfMet, nullptr);
    ASSERT_NE(events.items[0]->EffectIfNotMet, nullptr);
    EXPECT_EQ(events.items[0]->EffectIfNotMet->Effect, EffectType::Damage);
}

// Above 100000 the art id is ID - 100000, so 101001 gives "1001"; 100000 itself is not reduced,
// and a negative id passes unchanged.
TEST(dCardSprite, TwinkleIdsUseTheirBaseArt) {
    const struct {
        std::int32_t id;
        const char* sprite;
    } cases[] = {{1001, "1001"}, {0, "0"}, {100000, "100000"}, {100001, "1"}, {101001, "1001"}, {-4, "-4"}};
    for (const auto& c : cases) {
        dCard_Unit unit;
        unit.ID = c.id;
        dCard_Other other;
        other.ID = c.id;
        EXPECT_EQ(unit.SpriteName(), c.sprite);
        EXPECT_EQ(other.SpriteName(), c.sprite);
    }
}

TEST(dCardUnit, AttackAndLifeGiveACardWithoutDataAnEmptyOne) {
    dCard_Unit card;
    // Called before anything sets Data, to show that the read alone creates it.
    EXPECT_EQ(card.Attack(), 0);
    ASSERT_NE(card.Data, nullptr);
    EXPECT_EQ(FieldDiff(*card.Data, UnitData{}), "");
    card.SetLife(5);
    EXPECT_EQ(card.Data->Life, 5);
}

dCard_Unit FullUnit() {
    dCard_Unit card;
    card.ID = 1001;
    card.Name = "Golem";
    card.Cost = 4;
    card.CostModifier = CostModifierType::PlusOwnLife;
    card.Rarity = CardRarity::Epic;
    card.Race = RaceEnum::Stone;
    card.Description = "d";
    card.version = "Beta";
    card.DrawRateMultiplier = 0.5f;
    card.StripArtOffsetX = 1;
    card.StripArtOffsetY = 2;
    card.IconOffsetX = 3;
    card.IconOffsetY = 4;
    card.IconScale = 5;
    card.BattleCardOffsetX = 6;
    card.BattleCardOffsetY = 7;
    card.Data = std::make_shared<UnitData>();
    card.Data->Attack = 3;
    card.Data->Life = 6;
    card.Data->Trample = 1;
    card.BoundTriggerEffects = std::make_shared<BoundTriggerEffects>();
    card.BoundTriggerEffects->EffectSelf1 = "E";
    card.InnateBuff = 9001;
    // The weights run from 0.25 to 11.25, distinct and exact in a float, so a copy that swapped
    // two of them would show in FieldDiff.
    float weight = 0.25f;
    for (float* f : {&card.UseFloorValue, &card.EnterValue, &card.ValuePerRound, &card.EnterOpposingUnitValue,
                     &card.EnterColumnEnemyValue, &card.EnterColumnAllyValue, &card.EnterColumnEnemyBonus,
                     &card.EnterPerOtherAllyBonus, &card.FrontRowBonus, &card.BackRowBonus, &card.AdjacentAllyBonus,
                     &card.FrozenCellChangeValue}) {
        *f = weight;
        weight += 1;
    }
    card.DeathDisplay = UnitLeaveDisplayEnum::ToHand;
    return card;
}

TEST(CardUnitCopy, CopiesEveryFieldAndSharesTheBaseData) {
    dCard_Unit base = FullUnit();
    CardUnit copy;
    // CopyTo fills the object it is called on from its argument and raises the ID by 100000: 1001
    // becomes 101001.
    copy.CopyTo(base);
    EXPECT_EQ(copy.ID, 101001);
    EXPECT_EQ(copy.SpriteName(), "1001");
    EXPECT_EQ(copy.Version(), "Beta");
    EXPECT_EQ(copy.Data, base.Data);
    EXPECT_EQ(copy.BoundTriggerEffects, base.BoundTriggerEffects);
    // Slices the copy to dCard_Unit and restores the base ID, so the intended ID shift does not
    // show up as a difference.
    dCard_Unit asBase = copy;
    asBase.ID = base.ID;
    EXPECT_EQ(FieldDiff(asBase, base), "");
    // One UnitData: changing the base's attack changes the copy's.
    base.Data->Attack = 9;
    EXPECT_EQ(copy.Attack(), 9);

    // CopyTo gives a base without Data a new one, so both cards hold the same object instead of
    // each creating its own later.
    dCard_Unit bare;
    bare.ID = 5;
    CardUnit bareCopy;
    bareCopy.CopyTo(bare);
    ASSERT_NE(bare.Data, nullptr);
    EXPECT_EQ(bareCopy.Data, bare.Data);
}

TEST(CardOtherCopy, CopiesEveryField) {
    dCard_Other base;
    base.ID = 2001;
    base.Name = "Bolt";
    base.Type = CardType::Support;
    base.Race = RaceEnum::Neutral;
    base.version = "Gamma";
    base.ZoneType = ZoneType::WholeField;
    base.CellRequirement = CellRequirement::Either;
    base.AreaOfEffect = AreaOfEffect::Cross;
    base.ResolveAtRoundEnd = true;
    base.Effect1 = "E1";
    base.Effect2 = "E2";
    base.IconScale = 2;
    // Thirteen distinct weights, 0.5 to 12.5, for the same reason as in FullUnit.
    float weight = 0.5f;
    for (float* f : {&base.UseFloorValue, &base.BaseValue, &base.SameCellEnemyValue, &base.SameCellAllyValue,
                     &base.RowEnemyValue, &base.RowAllyValue, &base.RowEmptyValue, &base.ColumnEmptyValue,
                     &base.AllEnemyValue, &base.AllAllyValue, &base.AllyFrozenCountChangeValue,
                     &base.EnemyFrozenCountChangeValue, &base.FrozenCellChangeValue}) {
        *f = weight;
        weight += 1;
    }
    CardOther copy;
    copy.CopyTo(base);
    EXPECT_EQ(copy.ID, 102001);
    dCard_Other asBase = copy;
    asBase.ID = base.ID;
    EXPECT_EQ(FieldDiff(asBase, base), "");
}

}  // namespace dCard_test
