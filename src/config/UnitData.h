#pragma once

#include <cstdint>

#include "foundation/Fields.h"

// The numeric attributes of a unit: attack, life and the ability levels. The same record holds a unit
// card's printed values, the changes a buff applies and a board unit's live values. An ability is on at 1
// or more. Fields in declaration order; the Pb numbers are those of the data files.
struct UnitData {
    std::int32_t Attack = 0;
    std::int32_t Life = 0;
    std::int32_t ImmuneToNewUnitDamage = 0;
    std::int32_t ExtraDamageToKing = 0;
    std::int32_t Ward = 0;
    std::int32_t Trample = 0;
    std::int32_t AttackArmor = 0;
    std::int32_t Armor = 0;
    std::int32_t FirstStrike = 0;
    std::int32_t OwnExtraMana = 0;
    std::int32_t EnemyExtraMana = 0;
    std::int32_t Garrison = 0;
    std::int32_t Silence = 0;
    std::int32_t Pierce = 0;
    std::int32_t ExtraAttackCount = 0;
    std::int32_t Assist = 0;
    std::int32_t Inheritance = 0;
    std::int32_t Veil = 0;
    std::int32_t Lifelink = 0;
    std::int32_t LastWords = 0;
    std::int32_t TriggeredAbility = 0;
    std::int32_t DoubleCast = 0;
    std::int32_t Ethereal = 0;
    std::int32_t PreDeployInsight = 0;
    std::int32_t Deathtouch = 0;
    std::int32_t PreDeployExposed = 0;
    std::int32_t DoubleLifeGain = 0;
    std::int32_t ReturnsToHandAfterSpell = 0;
    std::int32_t CounterWhenDamaged = 0;
    std::int32_t OwnSideCannotGainLife = 0;
    std::int32_t EnemySideCannotGainLife = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("Attack", Attack, Pb{1});
        v.Int("Life", Life, Pb{2});
        v.Int("ImmuneToNewUnitDamage", ImmuneToNewUnitDamage, Pb{21});
        v.Int("ExtraDamageToKing", ExtraDamageToKing, Pb{3});
        v.Int("Ward", Ward, Pb{4});
        v.Int("Trample", Trample, Pb{5});
        v.Int("AttackArmor", AttackArmor, Pb{6});
        v.Int("Armor", Armor, Pb{7});
        v.Int("FirstStrike", FirstStrike, Pb{8});
        v.Int("OwnExtraMana", OwnExtraMana, Pb{9});
        v.Int("EnemyExtraMana", EnemyExtraMana, Pb{10});
        v.Int("Garrison", Garrison, Pb{11});
        v.Int("Silence", Silence, Pb{12});
        v.Int("Pierce", Pierce, Pb{13});
        v.Int("ExtraAttackCount", ExtraAttackCount, Pb{14});
        v.Int("Assist", Assist, Pb{15});
        v.Int("Inheritance", Inheritance, Pb{16});
        v.Int("Veil", Veil, Pb{17});
        v.Int("Lifelink", Lifelink, Pb{18});
        v.Int("LastWords", LastWords, Pb{19});
        v.Int("TriggeredAbility", TriggeredAbility, Pb{20});
        v.Int("DoubleCast", DoubleCast, Pb{22});
        v.Int("Ethereal", Ethereal, Pb{23});
        v.Int("PreDeployInsight", PreDeployInsight, Pb{24});
        v.Int("Deathtouch", Deathtouch, Pb{25});
        v.Int("PreDeployExposed", PreDeployExposed, Pb{26});
        v.Int("DoubleLifeGain", DoubleLifeGain, Pb{27});
        v.Int("ReturnsToHandAfterSpell", ReturnsToHandAfterSpell, Pb{28});
        v.Int("CounterWhenDamaged", CounterWhenDamaged, Pb{29});
        v.Int("OwnSideCannotGainLife", OwnSideCannotGainLife, Pb{30});
        v.Int("EnemySideCannotGainLife", EnemySideCannotGainLife, Pb{31});
    }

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
