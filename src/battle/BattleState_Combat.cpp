/*
 * Resolves attacks, damage, healing, deaths and revival on a board where side 0 holds columns 0 to
 * 2 and side 1 columns 3 to 5. An attack runs from UnitAttack through AttackTarget to DamageUnit
 * or DamagePlayer, which change life, add to the round counters and fire ability triggers. A unit
 * hit to death is marked but stays on its cell until SettleUnitDeaths sweeps the board and passes
 * it to UnitDie. UnitDie also fills the per-side lists of dead card ids from which
 * ReviveRoundDeadUnits draws.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleServices.h"
#include "battle/BattleState.h"
#include "battle/WrapMath.h"
#include "battle/CardStatsData.h"
#include "battle/playBattleData.h"
#include "config/BattleDataEnums.h"
#include "engine/runtime/Boxed.h"
#include "foundation/FLogger.h"

namespace {

// The revival test compares the logged draw with this exact text, so the two must change together.
constexpr std::string_view kReviveTag = "复活本轮死亡单位  ==  获取随机数 == BattleState == 1674 == ";

// Hands out a reference, so the empty fallback has to outlive the call; that is why it is static.
const std::string& CombatUnitName(const BattlefieldUnit* unit) {
    static const std::string none;
    return unit != nullptr && unit->Template ? unit->Template->Name : none;
}

using wrapmath::Add;
using wrapmath::Sub;

// Must pass before an index reaches the two-element arrays or before 1 - index is taken as the
// other side.
bool IsPlayerIndex(std::int32_t index) { return index == 0 || index == 1; }

// The units of one side in board order (columns ascending, rows 0 to 2), read without changing anything.
template <class Visit>
bool AnySideUnit(const BattleState& state, std::int32_t side, Visit&& visit) {
    // Side 0 covers x 0 to 2 and side 1 covers x 3 to 5. The scan stops at the first unit that
    // visit accepts.
    for (std::int32_t x = side * 3; x < side * 3 + 3; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            const BattlefieldUnit* unit = state.UnitAt(x, y);
            if (unit != nullptr && visit(*unit)) return true;
        }
    }
    return false;
}

// The signed-in player's record of the unit's card id, or none; the rules add to records, never create them.
CardStatsData* StatsRecord(BattleState& state, const BattlefieldUnit& unit) {
    BattleServices::CardStatisticsMap* statistics = state.battleSystem().Services().CardStatistics();
    std::shared_ptr<CardStatsData> record;
    // A card id can be in the map with a null record, so the record is tested as well as the
    // lookup.
    if (statistics == nullptr || !statistics->TryGetValue(unit.ID, record) || !record) return nullptr;
    // Remembers the record found last; a failed lookup leaves the former one in place.
    state.data = record;
    return record.get();
}

}  // namespace

// Gathers the possible targets in the attacker's row and strikes the first. With Trample the
// unused attack moves on down the list and at last to the enemy player.
void BattleState::UnitAttack(BattlefieldUnit* attacker) {
    // A unit that has left keeps its X and Y, so an empty cell at that place tells that it is
    // gone.
    if (attacker == nullptr || UnitAt(attacker->X, attacker->Y) == nullptr) return;
    if (attacker->Data.Garrison >= 1 || attacker->Data.Attack <= 0) return;

    std::vector<BattlefieldUnit*> targets;
    // With Pierce the list stays empty, so the first strike already goes to the player with the
    // full attack.
    if (attacker->Data.Pierce >= 1) {
        ShowPassiveAbilityHintOnClient(attacker->X, attacker->Y, "头顶提示_穿透", 0, {});
    } else {
        // Nearest first: a player-0 unit looks at columns 3, 4, 5, a player-1 unit at 2, 1, 0.
        const bool leftSide = attacker->OwnerIndex() == 0;
        for (std::int32_t step = 0; step < 3; ++step) {
            BattlefieldUnit* unit = UnitAt(leftSide ? 3 + step : 2 - step, attacker->Y);
            // An ethereal unit is left out, so the strike falls on the next unit behind it.
            if (unit != nullptr && unit->Data.Ethereal < 1) targets.push_back(unit);
        }
    }

    std::size_t next = 0;
    // Past the end of the list this gives nullptr, which AttackTarget takes as a strike at the
    // enemy player.
    const auto nextTarget = [&]() -> BattlefieldUnit* { return next < targets.size() ? targets[next] : nullptr; };
    std::int32_t left = AttackTarget(attacker, nextTarget(), attacker->Data.Attack);
    if (attacker->Data.Trample >= 1 && left >= 1) {
        // Ends at the latest with the player, because that strike returns 0. Example: attack 5
        // against lives 2 and 10 leaves 3 after the first unit; the second takes those 3 and
        // nothing is left.
        do {
            ++next;
            Logdebug(CombatUnitName(attacker), "  践踏，剩余攻击力=", left);
            left = AttackTarget(attacker, nextTarget(), left);
        } while (left > 0);
        ShowPassiveAbilityHintOnClient(attacker->X, attacker->Y, "头顶提示_践踏", 0, {});
    }
}

// Makes one strike with `left` points and returns the points not used up; 0 tells UnitAttack to
// stop. A null target means the enemy player.
std::int32_t BattleState::AttackTarget(BattlefieldUnit* attacker, BattlefieldUnit* target, std::int32_t left) {
    // Set anew at each strike and then passed to the effects and damage of that strike, so they
    // share one delay.
    BasicAttackDelay = battleSystem().Services().IsSkeletonAnimation() ? 0.05f : 0.5f;
    if (left <= 0 || attacker == nullptr) return 0;
    ShowUnitAction(attacker, AttackMotion::NormalAttack, 0);

    if (target != nullptr) {
        Logdebug(CombatUnitName(attacker), "(", attacker->Data.Attack, "/", attacker->Data.Life, ")  攻击对面单位：",
                 CombatUnitName(target), "(", target->Data.Attack, "/", target->Data.Life, ")");
        const std::int32_t armor = target->Data.AttackArmor >= 1 ? target->Data.AttackArmor : 0;
        // The strike uses up attack armour and life together. Example: armour 2, life 3 and 5
        // points left give dealt 5, of which 3 reach DamageUnit and none go on to trample.
        const std::int32_t dealt = std::min(Add(armor, target->Data.Life), left);
        if (armor > 0) {
            ShowTargetEffectOnClient(target->OwnerIndex(), "hujia", target->X, target->Y, target->X, target->Y,
                                     BasicAttackDelay);
            // Armour that takes the whole strike also stops the deathtouch, the counter-strike and
            // the trample. Example: armour 6 and life 4 against 5 points give dealt 5, and 6 >= 5
            // returns 0.
            if (armor >= dealt) return 0;
        }
        // Data.Armor is a second reduction made inside DamageUnit; it does not change the excess
        // returned below.
        DamageUnit(attacker, target, dealt - armor, BasicAttackDelay);
        // Marks the target even if its Armor resisted all the damage, so a unit with life left can
        // still die at the settlement.
        if (attacker->Data.Deathtouch > 0) {
            ShowTargetEffectOnClient(attacker->OwnerIndex(), "deathtouch", attacker->X, attacker->Y, target->X,
                                     target->Y, BasicAttackDelay);
            target->KillMark = true;
        }
        // Also runs for a target that this strike has just marked. The answer goes straight to
        // DamageUnit, so it cannot set off a counter-strike in turn.
        if (target->Data.CounterWhenDamaged > 0) {
            std::int32_t counterArmor = 0;
            if (attacker->Data.AttackArmor >= 1) {
                counterArmor = attacker->Data.AttackArmor;
                ShowTargetEffectOnClient(attacker->OwnerIndex(), "hujia", attacker->X, attacker->Y, attacker->X,
                                         attacker->Y, BasicAttackDelay);
            }
            // Attack 4 against attack armour 1 deals 3; a difference of 0 or less is dropped by
            // DamageUnit.
            DamageUnit(target, attacker, Sub(target->Data.Attack, counterArmor), BasicAttackDelay);
        }
        return Sub(left, dealt);
    }

    const std::int32_t player = 1 - attacker->OwnerIndex();
    Logdebug(CombatUnitName(attacker), "(x", attacker->X, "y", attacker->Y, ")(", attacker->Data.Attack, "/",
             attacker->Data.Life, ")  攻击玩家");
    std::int32_t damage = left;
    if (attacker->Data.ExtraDamageToKing >= 1) {
        // Above 99 the extra is the whole attack again.
        const std::int32_t extra =
            attacker->Data.ExtraDamageToKing > 99 ? attacker->Data.Attack : attacker->Data.ExtraDamageToKing;
        Logdebug(CombatUnitName(attacker), "  对玩家额外伤害=", extra);
        const engine::Boxed arguments[] = {engine::Boxed(extra)};
        ShowPassiveAbilityHintOnClient(attacker->X, attacker->Y, "头顶提示_对玩家伤害", BasicAttackDelay, arguments);
        // The extra comes on top of what is left after trampling. Example: 3 left and extra 2 give
        // 5; at ExtraDamageToKing 100 an attacker with attack 3 adds 3 and deals 6.
        damage = Add(left, extra);
    }
    DamagePlayer(player, damage, attacker, BasicAttackDelay);
    // Heals by the full damage, extra included. Strikes at units return earlier and so never heal.
    if (attacker->Data.Lifelink > 0) {
        Logdebug(CombatUnitName(attacker), "  回命");
        ShowTargetEffectOnClient(attacker->OwnerIndex(), "lifelink", attacker->X, attacker->Y, attacker->X,
                                 attacker->Y, BasicAttackDelay);
        HealPlayer(attacker->OwnerIndex(), damage, BasicAttackDelay);
    }
    return 0;
}

// Applies Armor, then the immunity to new units, and books the rest. Damage below 1 is dropped
// without a log line or display.
void BattleState::DamageUnit(BattlefieldUnit* source, BattlefieldUnit* target, std::int32_t damage, float delay) {
    if (damage < 1 || target == nullptr) return;
    const std::string& name = CombatUnitName(target);
    if (target->Data.Armor > 0) {
        if (target->Data.Armor >= damage) {
            const std::int32_t resisted = std::min(damage, target->Data.Armor);
            Logdebug(name, "(x", target->X, "y", target->Y, ")  受到伤害", damage, "被护甲抵抗", resisted);
            const engine::Boxed arguments[] = {engine::Boxed(resisted)};
            ShowPassiveAbilityHintOnClient(target->X, target->Y, "头顶提示_护甲抵抗", delay, arguments);
            return;
        }
        // Armor is not worn down, so it takes the same share off each hit: Armor 2 turns a hit of
        // 3 into 1.
        damage -= target->Data.Armor;
    }
    if (source != nullptr) {
        // Comes before the counters, so a refused hit gives the source no credit. Damage without a
        // source passes, since nothing tells that it came from a new unit.
        if (target->Data.ImmuneToNewUnitDamage > 0 && source->IsNewUnit) {
            Logdebug(name, "(x", target->X, "y", target->Y, ")  受到伤害", damage, "免疫新单位伤害");
            ShowPassiveAbilityHintOnClient(target->X, target->Y, "头顶提示_免疫新单位伤害", delay, {});
            return;
        }
        source->DamageDealtThisRound = Add(source->DamageDealtThisRound, damage);
        source->UnitDamageDealtThisRound = Add(source->UnitDamageDealtThisRound, damage);
        // One entry per hit, repeats included; UnitDie credits a kill for each entry.
        target->DamagedByThisRound.push_back(source);
        if (source->IsNewUnit) target->NewUnitDamageTakenThisRound = Add(target->NewUnitDamageTakenThisRound, damage);
    }
    target->DamageTakenThisRound = Add(target->DamageTakenThisRound, damage);
    // Life may go below 0: life 3 hit for 7 becomes -4.
    target->Data.Life = Sub(target->Data.Life, damage);
    Logdebug(name, "(x", target->X, "y", target->Y, ")  受到伤害", damage, "=", target->Data.Attack, "/",
             target->Data.Life);
    // Exactly one of the two happens: a unit at 0 or less is marked, a survivor fires its damaged
    // trigger.
    if (target->Data.Life < 1) {
        Logdebug(name, "(x", target->X, "y", target->Y, ")  标记被消灭");
        target->KillMark = true;
    } else {
        TriggerUnitAbility(target, AbilityTriggerTiming::UnitDamaged);
    }
    // Reached only by damage that landed; resisted or refused hits have returned above and do not
    // pause the guide.
    if (source != nullptr) {
        BattleGuideHook* guide = battleSystem().Services().GuideController();
        if (guide != nullptr && guide->IsBattleGuide() && source->ID == guide->AttackID()) guide->SetSuspend(true);
    }
    ShowUnitDamaged(damage, target, delay);
}

// Takes life from a player and returns true when it did. Nothing here ends the battle, even when
// life falls to 0 or below.
bool BattleState::DamagePlayer(std::int32_t playerIndex, std::int32_t damage, BattlefieldUnit* source, float delay) {
    if (damage == 0) return false;
    if (!IsPlayerIndex(playerIndex) || !PlayerStates[static_cast<std::size_t>(playerIndex)]) {
        FLogger::LogError("BattleState.DamagePlayer: no player " + std::to_string(playerIndex));
        return false;
    }
    playBattleData& player = *PlayerStates[static_cast<std::size_t>(playerIndex)];
    if (source != nullptr) {
        source->DamageDealtThisRound = Add(source->DamageDealtThisRound, damage);
        const bool ownPlayer = playerIndex == source->OwnerIndex();
        // Damage to the source's own player counts as damage dealt but not as king damage, neither
        // on the unit nor in the card record.
        if (!ownPlayer) {
            source->KingDamageThisRound = Add(source->KingDamageThisRound, damage);
            if (CardStatsData* record = StatsRecord(*this, *source)) record->KingDamage = Add(record->KingDamage, damage);
        }
        battleSystem().TriggerAIState(ownPlayer ? AIState::PlayerInjured : AIState::AIBeInjured, std::string());
    }
    player.SetLife(Sub(player.Life(), damage));
    player.LastRoundDamageTaken = Add(player.LastRoundDamageTaken, damage);
    // Life and the round counter are updated before the triggers, so abilities meet the new
    // values. The damaged player's side goes first.
    for (BattlefieldUnit* unit : EnumerateSideUnits(playerIndex)) {
        TriggerUnitAbility(unit, AbilityTriggerTiming::UnitOwnKingDamaged);
    }
    for (BattlefieldUnit* unit : EnumerateSideUnits(1 - playerIndex)) {
        TriggerUnitAbility(unit, AbilityTriggerTiming::UnitEnemyKingDamaged);
    }
    // Logged after the triggers, so the life shown includes what they changed; HealPlayer logs
    // before them.
    Logdebug(player.Name, "：受伤", damage, " =", player.Life());
    ShowPlayerDamaged(damage, playerIndex, delay, "受伤");
    return true;
}

bool BattleState::HealPlayer(std::int32_t playerIndex, std::int32_t amount, float delay) {
    if (amount == 0) return false;
    if (!IsPlayerIndex(playerIndex) || !PlayerStates[static_cast<std::size_t>(playerIndex)]) {
        FLogger::LogError("BattleState.HealPlayer: no player " + std::to_string(playerIndex));
        return false;
    }
    // The blocker is asked before the doubler, so a blocked gain stays nothing: no log line, no
    // display, no triggers.
    if (HasLifeGainBlocker(playerIndex)) return false;
    if (HasLifeGainDoubler(playerIndex)) amount = Add(amount, amount);
    playBattleData& player = *PlayerStates[static_cast<std::size_t>(playerIndex)];
    player.SetLife(Add(player.Life(), amount));
    Logdebug(player.Name, "：获得生命:", amount, "  剩余：", player.Life());
    // A gain goes to the display as negative damage: 5 healed is sent as -5.
    ShowPlayerDamaged(Sub(0, amount), playerIndex, delay, "回复");
    for (BattlefieldUnit* unit : EnumerateSideUnits(playerIndex)) {
        TriggerUnitAbility(unit, AbilityTriggerTiming::UnitOwnKingGainsLife);
    }
    for (BattlefieldUnit* unit : EnumerateSideUnits(1 - playerIndex)) {
        TriggerUnitAbility(unit, AbilityTriggerTiming::UnitEnemyKingGainsLife);
    }
    return true;
}

// Life gain can be blocked from both sides: by an own unit that bars its own side, or by an enemy
// unit that bars its enemy.
bool BattleState::HasLifeGainBlocker(std::int32_t playerIndex) const {
    if (!IsPlayerIndex(playerIndex)) return false;
    return AnySideUnit(*this, playerIndex, [](const BattlefieldUnit& u) { return u.Data.OwnSideCannotGainLife > 0; }) ||
           AnySideUnit(*this, 1 - playerIndex,
                       [](const BattlefieldUnit& u) { return u.Data.EnemySideCannotGainLife > 0; });
}

// A yes or no, not a count, so two doublers still turn 5 into 10 and not 20.
bool BattleState::HasLifeGainDoubler(std::int32_t playerIndex) const {
    if (!IsPlayerIndex(playerIndex)) return false;
    return AnySideUnit(*this, playerIndex, [](const BattlefieldUnit& u) { return u.Data.DoubleLifeGain > 0; });
}

// `value` is the life to reach, not an amount to add: from 5 to 8 the display gets 3. A value at
// or below the present life changes nothing.
bool BattleState::HealUnit(BattlefieldUnit* unit, std::int32_t value, float delay) {
    if (unit == nullptr || unit->Data.Life >= value) return false;
    const std::int32_t old = unit->Data.Life;
    unit->Data.Life = value;
    Logdebug(CombatUnitName(unit), "(x", unit->X, "y", unit->Y, ")  回复生命至", value);
    ShowUnitHealed(unit, Sub(value, old), delay);
    return true;
}

void BattleState::SwapAttackAndLife(BattlefieldUnit* unit, float delay) {
    if (unit == nullptr) return;
    const std::int32_t attack = unit->Data.Attack;
    const std::int32_t life = unit->Data.Life;
    // Life is kept at 1 or more, so attack 0 and life 4 become 4/1. Attack takes the old life as
    // it is, even 0.
    unit->Data.Life = std::max(1, attack);
    unit->Data.Attack = life;
    Logdebug(CombatUnitName(unit), "  切换攻防=", unit->Data.Attack, "/", unit->Data.Life);
    UpdateUnitDisplay(unit, delay);
}

// Works in two passes: the first removes the dead and counts them per side, the second tells the
// units still standing.
bool BattleState::SettleUnitDeaths() {
    std::array<std::int32_t, 2> deaths{};
    for (std::int32_t x = 0; x < BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            BattlefieldUnit* unit = UnitAt(x, y);
            // Either reason is enough: a mark with life left, as from deathtouch, or life below 1
            // without a mark.
            if (unit == nullptr || !(unit->KillMark || unit->Data.Life < 1)) continue;
            ++deaths[static_cast<std::size_t>(SideOfColumn(x))];
            Logdebug(CombatUnitName(unit), "(x", x, "y", y, ")  死亡");
            UnitDie(unit);
        }
    }
    if (deaths[0] == 0 && deaths[1] == 0) return false;

    // Starts after the removals, so the dead of this sweep do not hear of one another. Two deaths
    // on side 0 fire the unit and ally timings twice for a side-0 survivor, and unit and enemy
    // twice for one on side 1.
    for (std::int32_t x = 0; x < BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            BattlefieldUnit* unit = UnitAt(x, y);
            if (unit == nullptr) continue;
            const std::int32_t side = SideOfColumn(x);
            for (std::int32_t i = 0; i < deaths[static_cast<std::size_t>(side)]; ++i) {
                TriggerUnitAbility(unit, AbilityTriggerTiming::UnitOtherUnitDies);
                TriggerUnitAbility(unit, AbilityTriggerTiming::UnitOtherAllyDies);
            }
            for (std::int32_t i = 0; i < deaths[static_cast<std::size_t>(1 - side)]; ++i) {
                TriggerUnitAbility(unit, AbilityTriggerTiming::UnitOtherUnitDies);
                TriggerUnitAbility(unit, AbilityTriggerTiming::UnitOtherEnemyDies);
            }
        }
    }
    return true;
}

void BattleState::UnitDie(BattlefieldUnit* unit) {
    if (unit == nullptr) return;
    // The death trigger reads the unit on its cell (and passes its inheritance on), so it goes first.
    TriggerUnitAbility(unit, AbilityTriggerTiming::UnitDeath);
    const std::int32_t owner = unit->OwnerIndex();
    const auto side = static_cast<std::size_t>(owner);
    ++RoundDeathCount;
    ++RoundSideDeathCounts[side];
    // The list is made at the side's first death; until then ReviveRoundDeadUnits finds no
    // candidates at all.
    if (!RoundSideDeadUnits[side]) RoundSideDeadUnits[side].emplace();
    RoundSideDeadUnits[side]->push_back(unit->ID);
    ++TotalDeathCount;
    // Credits follow hits, not units: a source that hit the dying unit twice is credited with two.
    for (BattlefieldUnit* killer : unit->DamagedByThisRound) {
        if (killer == nullptr) continue;
        ++killer->UnitsDestroyedThisRound;
        if (CardStatsData* record = StatsRecord(*this, *killer)) record->KillCount = Add(record->KillCount, 1);
    }
    // Leaving keeps X and Y on the unit, which the display call below still reads.
    UnitLeave(unit, UnitLeaveDisplayEnum::FadeOut, 0);
    ShowEffectSettlementOnClient(unit->X, unit->Y, owner, "异能提示_阵亡", "0", 0.5f, unit->Template, {},
                                 AbilityHintType::UnitDeath);
    ShowDeathHandling(unit);
    // A unit killed by its mark alone may still have life; this brings it to 0 after it has left.
    unit->Data.Life = 0;
}

// Draws up to `count` dead card ids at random, each at most once per entry in the list, and
// returns how many units were placed.
std::int32_t BattleState::ReviveRoundDeadUnits(std::int32_t count, std::int32_t side, float delay, std::int32_t x,
                                               std::int32_t y) {
    if (!IsPlayerIndex(side)) return 0;
    std::optional<std::vector<std::int32_t>>& candidates = RoundSideDeadUnits[static_cast<std::size_t>(side)];
    if (!candidates) return 0;
    std::int32_t revived = 0;
    // The list shrinks with each draw, so it is checked again before the next one; a draw needs at
    // least one candidate.
    for (std::int32_t attempt = 0; attempt < count && !candidates->empty(); ++attempt) {
        const std::int32_t i = NextIntLogged(kReviveTag, static_cast<std::int32_t>(candidates->size()));
        if (i < 0 || static_cast<std::size_t>(i) >= candidates->size()) {
            FLogger::LogError("BattleState.ReviveRoundDeadUnits: draw out of range " + std::to_string(i));
            break;
        }
        const std::int32_t cardId = (*candidates)[static_cast<std::size_t>(i)];
        candidates->erase(candidates->begin() + i);
        // An id the card table lacks places nothing; it is gone from the list all the same.
        if (CreateBattlefieldUnit(cardId, x, y, delay, false) != nullptr) ++revived;
    }
    return revived;
}
