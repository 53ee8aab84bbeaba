#pragma once

#include <cstdint>

#include "config/SettingFields.h"
#include "foundation/Fields.h"

// The numeric attributes of a unit: attack, life and the ability levels. The same record holds a unit
// card's printed values, the changes a buff applies and a board unit's live values. An ability is on at 1
// or more. Fields in declaration order; the Pb numbers are those of the data files.
struct UnitData {
    SETTING_FIELDS(
        (Int, std::int32_t, Attack, 1)
        (Int, std::int32_t, Life, 2)
        (Int, std::int32_t, ImmuneToNewUnitDamage, 21)
        (Int, std::int32_t, ExtraDamageToKing, 3)
        (Int, std::int32_t, Ward, 4)
        (Int, std::int32_t, Trample, 5)
        (Int, std::int32_t, AttackArmor, 6)
        (Int, std::int32_t, Armor, 7)
        (Int, std::int32_t, FirstStrike, 8)
        (Int, std::int32_t, OwnExtraMana, 9)
        (Int, std::int32_t, EnemyExtraMana, 10)
        (Int, std::int32_t, Garrison, 11)
        (Int, std::int32_t, Silence, 12)
        (Int, std::int32_t, Pierce, 13)
        (Int, std::int32_t, ExtraAttackCount, 14)
        (Int, std::int32_t, Assist, 15)
        (Int, std::int32_t, Inheritance, 16)
        (Int, std::int32_t, Veil, 17)
        (Int, std::int32_t, Lifelink, 18)
        (Int, std::int32_t, LastWords, 19)
        (Int, std::int32_t, TriggeredAbility, 20)
        (Int, std::int32_t, DoubleCast, 22)
        (Int, std::int32_t, Ethereal, 23)
        (Int, std::int32_t, PreDeployInsight, 24)
        (Int, std::int32_t, Deathtouch, 25)
        (Int, std::int32_t, PreDeployExposed, 26)
        (Int, std::int32_t, DoubleLifeGain, 27)
        (Int, std::int32_t, ReturnsToHandAfterSpell, 28)
        (Int, std::int32_t, CounterWhenDamaged, 29)
        (Int, std::int32_t, OwnSideCannotGainLife, 30)
        (Int, std::int32_t, EnemySideCannotGainLife, 31))

    // Adds `d` field by field, or subtracts it when `na`. Removing a life bonus never kills a unit and
    // never revives a dead one: when subtracting, a Life above 0 stays at least 1 and a Life of 0 or less
    // does not change. The sums wrap through 32 bits like the game's integers, never by signed overflow.
    void add(const UnitData& d, bool na) {
        static constexpr std::int32_t UnitData::*kOthers[] = {
            &UnitData::Attack, &UnitData::ImmuneToNewUnitDamage, &UnitData::ExtraDamageToKing, &UnitData::Ward,
            &UnitData::Trample, &UnitData::AttackArmor, &UnitData::Armor, &UnitData::FirstStrike,
            &UnitData::OwnExtraMana, &UnitData::EnemyExtraMana, &UnitData::Garrison, &UnitData::Silence,
            &UnitData::Pierce, &UnitData::ExtraAttackCount, &UnitData::Assist, &UnitData::Inheritance,
            &UnitData::Veil, &UnitData::Lifelink, &UnitData::LastWords, &UnitData::TriggeredAbility,
            &UnitData::DoubleCast, &UnitData::Ethereal, &UnitData::PreDeployInsight, &UnitData::Deathtouch,
            &UnitData::PreDeployExposed, &UnitData::DoubleLifeGain, &UnitData::ReturnsToHandAfterSpell,
            &UnitData::CounterWhenDamaged, &UnitData::OwnSideCannotGainLife, &UnitData::EnemySideCannotGainLife,
        };
        const auto step = [na](std::int32_t a, std::int32_t b) {
            const auto ua = static_cast<std::uint32_t>(a);
            const auto ub = static_cast<std::uint32_t>(b);
            return static_cast<std::int32_t>(na ? ua - ub : ua + ub);
        };
        for (const auto field : kOthers) this->*field = step(this->*field, d.*field);
        if (!na) {
            Life = step(Life, d.Life);
        } else if (Life > 0) {
            const std::int32_t left = step(Life, d.Life);
            Life = left < 1 ? 1 : left;
        }
    }
};
