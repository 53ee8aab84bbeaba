#include "config/CardOther.h"

void CardOther::CopyTo(const dCard_Other& source) {
    CopySharedAsTwinkle(source);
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
