#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/UnitBuffMod.h"
#include "config/UnitData.h"
#include "config/dCard.h"
#include "config/dCard_Unit.h"
#include "hashmap/Map.h"

// The ability attributes that silence switches off: every attribute but Attack, Life, the two extra-mana
// values (the mana rule tests Silence itself) and Silence. AddUnitBuff and RemoveUnitBuff share it.
inline constexpr std::array<std::int32_t UnitData::*, 26> kSilencedAttributes = {
    &UnitData::ImmuneToNewUnitDamage, &UnitData::ExtraDamageToKing, &UnitData::Ward, &UnitData::Trample,
    &UnitData::AttackArmor, &UnitData::Armor, &UnitData::FirstStrike, &UnitData::Garrison, &UnitData::Pierce,
    &UnitData::ExtraAttackCount, &UnitData::Assist, &UnitData::Inheritance, &UnitData::Veil, &UnitData::Lifelink,
    &UnitData::LastWords, &UnitData::TriggeredAbility, &UnitData::DoubleCast, &UnitData::Ethereal,
    &UnitData::PreDeployInsight, &UnitData::Deathtouch, &UnitData::PreDeployExposed, &UnitData::DoubleLifeGain,
    &UnitData::ReturnsToHandAfterSpell, &UnitData::CounterWhenDamaged, &UnitData::OwnSideCannotGainLife,
    &UnitData::EnemySideCannotGainLife,
};

// What a silencing buff does to each ability level while it is active.
inline constexpr std::int32_t kSilencePenalty = 999;

// The compact form of a unit: life, cell, card id, the active buffs counted by id (in the order they were
// first added) and the one-shot trigger effects already fired.
class BattlefieldUnitSnapshot {
public:
    BattlefieldUnitSnapshot() = default;
    BattlefieldUnitSnapshot(BattlefieldUnitSnapshot&&) = default;
    BattlefieldUnitSnapshot& operator=(BattlefieldUnitSnapshot&&) = default;
    virtual ~BattlefieldUnitSnapshot() = default;

    std::int32_t Life = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t ID = 0;
    Map<std::int32_t, std::int32_t> Buff;
    std::vector<std::string> TEs;
};

// A unit on the board: its card, its live attributes (the card's plus every active buff), its buffs and
// the per-round counters the conditions, amounts and combat rules read. Units are owned by their
// BattleState for the whole battle; everything else refers to them by plain pointer, and a unit that has
// left stays a valid object.
class BattlefieldUnit : public BattlefieldUnitSnapshot {
public:
    // `card` that is not a unit card (or none) gives a unit without template and all attributes 0.
    BattlefieldUnit(std::shared_ptr<const dCard> card, std::int32_t x, std::int32_t y);
    BattlefieldUnit(const BattlefieldUnit&) = delete;
    BattlefieldUnit& operator=(const BattlefieldUnit&) = delete;

    // 0 for columns 0-2, 1 for columns 3-5.
    std::int32_t OwnerIndex() const { return X > 2 ? 1 : 0; }
    // What the unit is worth per round to the computer opponent.
    float ValuePerRound() const;
    // A compact copy.
    BattlefieldUnitSnapshot get() const;

    // Change the live data and the buff list only; the caller registers the buff's trigger effects and
    // refreshes the display. A buff without data changes nothing but the list; none is ignored.
    void AddUnitBuff(const std::shared_ptr<const UnitBuffMod>& buff);
    // Removes the first occurrence (the list is unchanged when there is none) and subtracts the data in
    // any case.
    void RemoveUnitBuff(const std::shared_ptr<const UnitBuffMod>& buff);

    std::shared_ptr<const dCard_Unit> Template;
    UnitData Data;
    std::vector<std::shared_ptr<const UnitBuffMod>> Buffs;
    std::int32_t UnitDamageDealtThisRound = 0;
    std::int32_t DamageDealtThisRound = 0;
    std::int32_t KingDamageThisRound = 0;
    bool IsNewUnit = true;
    std::int32_t NewUnitDamageTakenThisRound = 0;
    std::int32_t DamageTakenThisRound = 0;
    std::vector<BattlefieldUnit*> DamagedByThisRound;
    std::int32_t UnitsDestroyedThisRound = 0;
    bool KillMark = false;
    bool BeforeAttackAbilityFired = false;
    std::int32_t AttacksThisRound = 0;
    // Names of the one-shot events already fired with this unit as binding owner.
    std::vector<std::string> TriggeredEvents;
    std::int32_t AssistCount = 0;
    // Not on the board; true from creation until the unit enters.
    bool HasLeft = true;

private:
    void ShiftSilenced(std::int32_t delta);
};
