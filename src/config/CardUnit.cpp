#include "config/CardUnit.h"

void CardUnit::CopyTo(dCard_Unit& source) {
    CopySharedAsTwinkle(source);
    SetAttack(source.Attack());
    SetLife(source.Life());
    BattleCardOffsetX = source.BattleCardOffsetX;
    BattleCardOffsetY = source.BattleCardOffsetY;
    Data = source.Data;
    BoundTriggerEffects = source.BoundTriggerEffects;
    InnateBuff = source.InnateBuff;
    UseFloorValue = source.UseFloorValue;
    EnterValue = source.EnterValue;
    ValuePerRound = source.ValuePerRound;
    EnterOpposingUnitValue = source.EnterOpposingUnitValue;
    EnterColumnEnemyValue = source.EnterColumnEnemyValue;
    EnterColumnAllyValue = source.EnterColumnAllyValue;
    EnterColumnEnemyBonus = source.EnterColumnEnemyBonus;
    EnterPerOtherAllyBonus = source.EnterPerOtherAllyBonus;
    FrontRowBonus = source.FrontRowBonus;
    BackRowBonus = source.BackRowBonus;
    AdjacentAllyBonus = source.AdjacentAllyBonus;
    FrozenCellChangeValue = source.FrozenCellChangeValue;
    DeathDisplay = source.DeathDisplay;
    SetVersion(source.Version());
}
