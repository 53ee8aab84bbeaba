#include "config/CardUnit.h"

void CardUnit::CopyTo(dCard_Unit& source) {
    // Wraps like the game's 32-bit ids rather than overflowing.
    ID = static_cast<std::int32_t>(static_cast<std::uint32_t>(source.ID) + static_cast<std::uint32_t>(TwinkleIdOffset));
    Name = source.Name;
    Cost = source.Cost;
    CostModifier = source.CostModifier;
    Rarity = source.Rarity;
    Type = source.Type;
    Race = source.Race;
    Description = source.Description;
    SetVersion(source.Version());
    DrawRateMultiplier = source.DrawRateMultiplier;
    StripArtOffsetX = source.StripArtOffsetX;
    StripArtOffsetY = source.StripArtOffsetY;
    IconOffsetX = source.IconOffsetX;
    IconOffsetY = source.IconOffsetY;
    IconScale = source.IconScale;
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
