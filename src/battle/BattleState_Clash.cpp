#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleState.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "config/BattleDataEnums.h"
#include "config/UnitBuffMod.h"
#include "engine/routines/Generator.h"

namespace {

constexpr float kBurnCardWait = 1.0f;
constexpr float kDeploymentWait = 1.3f;
constexpr float kEnterSettledWait = 0.7f;
constexpr float kClashAnimationWait = 1.0f;
constexpr float kFreezeTipWait = 1.0f;
constexpr float kRoundEndSettledWait = 1.0f;
constexpr float kExpiryDisplayDelay = 0.05f;

// Turns every value of `inner` into one wait of the clash: PhaseElapsed goes to minus the value, so the
// phase machine resumes the routine once that much time has passed. The state outlives the routine.
engine::Generator<float> AsWaits(BattleState* state, engine::Generator<float> inner) {
    while (inner.Next()) {
        const float wait = inner.Current();
        state->PhaseElapsed = -wait;
        co_yield wait;
    }
}

bool BattleDecided(const BattleState& state) { return state.CurrentPhase == GamePhase::BattleEndPhase; }

// The before-attack trigger of a front unit, once per round; true when it fired.
bool FireBeforeAttack(BattleState& state, BattlefieldUnit* unit) {
    if (unit == nullptr || unit->BeforeAttackAbilityFired) return false;
    state.TriggerUnitAbility(unit, AbilityTriggerTiming::UnitBeforeAttack);
    unit->BeforeAttackAbilityFired = true;
    return true;
}

// Counts one attack of a front unit and moves the search past its column once its extra attacks are used.
void CountAttack(BattlefieldUnit* unit, std::int32_t& column, std::int32_t step) {
    if (unit == nullptr) return;
    unit->AttacksThisRound += 1;
    if (unit->AttacksThisRound > unit->Data.ExtraAttackCount) column += step;
}

void Strike(BattleState& state, BattlefieldUnit* unit, bool firstStrike) {
    state.UnitAttack(unit);
    if (firstStrike && unit != nullptr && unit->AttacksThisRound == 1) {
        state.ShowPassiveAbilityHintOnClient(unit->X, unit->Y, "头顶提示_先攻", 0, FLogger::Args());
    }
}

}  // namespace

engine::Generator<float> BattleState::ClashProcess() {
    // Burned cards, player 0's first.
    for (std::int32_t side = 0; side < 2; ++side) {
        const std::shared_ptr<playBattleData>& player = PlayerStates[static_cast<std::size_t>(side)];
        if (!player || !player->RoundBurnedCard) continue;
        ShowBurnCardOnClient(side, player->RoundBurnedCard->ID);
        PhaseElapsed = -kBurnCardWait;
        co_yield kBurnCardWait;
    }

    if (ExecuteDeployments()) {
        PhaseElapsed = -kDeploymentWait;
        co_yield kDeploymentWait;
    } else {
        co_yield 0.0f;  // the next frame, without a wait
    }

    TriggerSpells(AbilityTriggerTiming::SpellEnter);
    TriggerAbilities(AbilityTriggerTiming::UnitEnter);
    co_yield engine::YieldAll(AsWaits(this, SettleEffects()));
    if (BattleDecided(*this)) co_return;
    if (LastSettlementSettledAny) {
        PhaseElapsed = -kEnterSettledWait;
        co_yield kEnterSettledWait;
    }

    if (BattleDecided(*this)) co_return;
    StrikeClashAnimation();
    PhaseElapsed = -kClashAnimationWait;
    co_yield kClashAnimationWait;

    // The first-strike pass, then the normal pass, rows 0 to 2 in each.
    for (std::int32_t pass = 0; pass < 2; ++pass) {
        const bool firstStrike = pass == 0;
        for (std::int32_t row = 0; row < BoardRows; ++row) {
            co_yield engine::YieldAll(AsWaits(this, UnitActions(row, firstStrike)));
            if (BattleDecided(*this)) co_return;
        }
    }

    TriggerSpells(AbilityTriggerTiming::SpellRoundEnd);
    TriggerAbilities(AbilityTriggerTiming::UnitRoundEnd);
    co_yield engine::YieldAll(AsWaits(this, SettleEffects()));
    if (BattleDecided(*this)) co_return;
    const bool roundEndSettled = LastSettlementSettledAny;

    if (TriggerFreezeEffect()) {
        ShowCenterTipOnClient("brul_战场提示_冰封生效阶段提示", FLogger::Args());
        PhaseElapsed = -kFreezeTipWait;
        co_yield kFreezeTipWait;
    }
    if (roundEndSettled) {
        PhaseElapsed = -kRoundEndSettledWait;
        co_yield kRoundEndSettledWait;
    }

    ExpireRoundEndBuffs();

    if (BattleDecided(*this)) co_return;
    HandleUnitPhaseEnd();
    PhaseElapsed = 0;
    CurrentPhase = GamePhase::ClashEndPhase;
}

engine::Generator<float> BattleState::UnitActions(std::int32_t row, bool firstStrike) {
    // Each side searches from the middle outwards: the right side from column 3 up, the left from 2 down.
    std::int32_t rightColumn = 3;
    std::int32_t leftColumn = 2;
    for (;;) {
        const FrontUnit right = FindFrontUnit(row, firstStrike, rightColumn, BoardColumns - 1, 1);
        rightColumn = right.column;
        const FrontUnit left = FindFrontUnit(row, firstStrike, leftColumn, 0, -1);
        leftColumn = left.column;
        if (right.unit == nullptr && left.unit == nullptr) co_return;

        FireBeforeAttack(*this, right.unit);
        FireBeforeAttack(*this, left.unit);
        co_yield engine::YieldAll(SettleEffects());
        if (BattleDecided(*this)) co_return;
        // The before-attack effects may have changed the row; the flags keep them from firing again.
        if (LastSettlementSettledAny) continue;

        CountAttack(right.unit, rightColumn, 1);
        CountAttack(left.unit, leftColumn, -1);

        while (IsPreAttackTutorial(right.unit, left.unit)) co_yield 0.0f;

        // The right unit strikes first; the left one strikes even when that hit has just killed it, because
        // deaths are settled only afterwards.
        Strike(*this, right.unit, firstStrike);
        Strike(*this, left.unit, firstStrike);
        co_yield UnitAnimationTime;

        co_yield engine::YieldAll(SettleEffects());
        if (BattleDecided(*this)) co_return;

        TriggerUnitAbility(right.unit, AbilityTriggerTiming::UnitAfterAttack);
        TriggerUnitAbility(left.unit, AbilityTriggerTiming::UnitAfterAttack);
        co_yield engine::YieldAll(SettleEffects());
        if (BattleDecided(*this)) co_return;
    }
}

BattleState::FrontUnit BattleState::FindFrontUnit(std::int32_t row, bool firstStrike, std::int32_t column,
                                                  std::int32_t lastColumn, std::int32_t step) const {
    // A step of 0 would never pass the last column.
    if (step == 0) return {nullptr, column};
    for (; step > 0 ? column <= lastColumn : column >= lastColumn; column += step) {
        BattlefieldUnit* unit = UnitAt(column, row);
        if (unit == nullptr || unit->Data.Garrison >= 1 || unit->Data.Attack <= 0) continue;
        // A first striker that attacked in the first-strike pass is skipped by the normal pass.
        const bool mayAct =
            firstStrike ? unit->Data.FirstStrike > 0 : unit->Data.FirstStrike == 0 || unit->AttacksThisRound == 0;
        if (mayAct) return {unit, column};
    }
    return {nullptr, column};
}

void BattleState::ExpireRoundEndBuffs() {
    for (std::int32_t x = 0; x < BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            BattlefieldUnit* unit = UnitAt(x, y);
            if (unit == nullptr) continue;
            // Removing changes the list; walk a copy.
            const std::vector<std::shared_ptr<const UnitBuffMod>> buffs = unit->Buffs;
            for (const std::shared_ptr<const UnitBuffMod>& buff : buffs) {
                if (!buff || !buff->ExpiresAtRoundEnd) continue;
                unit->RemoveUnitBuff(buff);
                RegisterTriggerEvent(buff->AddedTriggerEffects.get(), x, y, unit, false);
                UpdateUnitDisplay(unit, kExpiryDisplayDelay);
            }
        }
    }
}
