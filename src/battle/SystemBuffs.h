#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/UnitBuffMod.h"

// The ids of the built-in buffs.
namespace SystemBuffIds {
inline constexpr std::int32_t FrozenAttackDown = 200000100;
inline constexpr std::int32_t FrozenAttackUp = 200000101;
inline constexpr std::int32_t Inheritance = 200000099;
inline constexpr std::int32_t AttackUp = 200000001;
inline constexpr std::int32_t LifeUp = 200000002;
inline constexpr std::int32_t AttackAndLifeUp = 200000003;
inline constexpr std::int32_t AttackDown = 200000004;
inline constexpr std::int32_t LifeDown = 200000005;
inline constexpr std::int32_t AttackAndLifeDown = 200000006;
inline constexpr std::int32_t TemporaryAttackUp = 200000007;
inline constexpr std::int32_t TemporaryAttackDown = 200000008;
inline constexpr std::int32_t AttackArmorUp = 200000012;
}  // namespace SystemBuffIds

// UnitBuffMod.SystemBuffs: the twelve built-in buffs, in list order, built once on first use and never
// changed. The game data adds them to its buff table after Buffs.pb (through BuiltinBuffsHook, which
// RegisterBattleStatics registers), so DBtools.GetBuffMod finds them like any other.
const std::vector<std::shared_ptr<const UnitBuffMod>>& SystemBuffs();
