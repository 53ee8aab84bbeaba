#include "config/CardOther.h"

void CardOther::CopyTo(const dCard_Other& source) {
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
    ZoneType = source.ZoneType;
    CellRequirement = source.CellRequirement;
    AreaOfEffect = source.AreaOfEffect;
    ResolveAtRoundEnd = source.ResolveAtRoundEnd;
    Effect1 = source.Effect1;
    Effect2 = source.Effect2;
    DrawRateMultiplier = source.DrawRateMultiplier;
    UseFloorValue = source.UseFloorValue;
    BaseValue = source.BaseValue;
    SameCellEnemyValue = source.SameCellEnemyValue;
    SameCellAllyValue = source.SameCellAllyValue;
    RowEnemyValue = source.RowEnemyValue;
    RowAllyValue = source.RowAllyValue;
    RowEmptyValue = source.RowEmptyValue;
    ColumnEmptyValue = source.ColumnEmptyValue;
    AllEnemyValue = source.AllEnemyValue;
    AllAllyValue = source.AllAllyValue;
    AllyFrozenCountChangeValue = source.AllyFrozenCountChangeValue;
    EnemyFrozenCountChangeValue = source.EnemyFrozenCountChangeValue;
    FrozenCellChangeValue = source.FrozenCellChangeValue;
}
