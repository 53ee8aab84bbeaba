/*
 * Holds a support card's data and presents it, column by column, to whatever visitor is passed to
 * Fields. Shared columns come from dCard's two helpers, with this kind's own columns between and
 * after them, so the order of calls is the order a visitor sees.
 */
#pragma once

#include <string>

#include "config/dCard.h"
#include "foundation/Fields.h"

// A support card definition of OtherCards.pb: played on a target cell, it names up to two trigger events.
// The AI value weights are data for the computer opponent's scoring; their declaration order (which fixes
// the copy order) differs from their numbers.
struct dCard_Other : dCard {
    ::ZoneType ZoneType = ::ZoneType::EnemyZone;
    ::CellRequirement CellRequirement = ::CellRequirement::HasUnit;
    ::AreaOfEffect AreaOfEffect = ::AreaOfEffect::SingleCell;
    bool ResolveAtRoundEnd = false;
    std::string Effect1;
    std::string Effect2;
    float UseFloorValue = 0;
    float BaseValue = 0;
    float SameCellEnemyValue = 0;
    float SameCellAllyValue = 0;
    float RowEnemyValue = 0;
    float RowAllyValue = 0;
    float RowEmptyValue = 0;
    float ColumnEmptyValue = 0;
    float AllEnemyValue = 0;
    float AllAllyValue = 0;
    float AllyFrozenCountChangeValue = 0;
    float EnemyFrozenCountChangeValue = 0;
    float FrozenCellChangeValue = 0;

    // The base keeps its copy operations protected, so a bare dCard cannot be copied from outside;
    // these make the complete record copyable. Declaring a copy constructor removes the implicit
    // default one, hence the first line.
    dCard_Other() = default;
    dCard_Other(const dCard_Other&) = default;
    dCard_Other& operator=(const dCard_Other&) = default;

    template <class V>
    void Fields(V& v) {
        SharedFields(v);
        v.Enum("ZoneType", ZoneType, Pb{101});
        v.Enum("CellRequirement", CellRequirement, Pb{102});
        v.Enum("AreaOfEffect", AreaOfEffect, Pb{103});
        v.Bool("ResolveAtRoundEnd", ResolveAtRoundEnd, Pb{104});
        v.String("Effect1", Effect1, Pb{105});
        v.String("Effect2", Effect2, Pb{106});
        ArtPlacementFields(v);
        // Visits the base's field directly, without SetVersion. Its number is lower than those
        // above: position and number are independent.
        v.String("version", version, Pb{20});
        v.Float("DrawRateMultiplier", DrawRateMultiplier, Pb{21});
        v.Float("UseFloorValue", UseFloorValue, Pb{205});
        v.Float("BaseValue", BaseValue, Pb{206});
        v.Float("SameCellEnemyValue", SameCellEnemyValue, Pb{207});
        v.Float("SameCellAllyValue", SameCellAllyValue, Pb{208});
        v.Float("RowEnemyValue", RowEnemyValue, Pb{209});
        v.Float("RowAllyValue", RowAllyValue, Pb{210});
        // 213 and 214 come before 211 and 212, so moving a line must not change its number.
        v.Float("RowEmptyValue", RowEmptyValue, Pb{213});
        v.Float("ColumnEmptyValue", ColumnEmptyValue, Pb{214});
        v.Float("AllEnemyValue", AllEnemyValue, Pb{211});
        v.Float("AllAllyValue", AllAllyValue, Pb{212});
        v.Float("AllyFrozenCountChangeValue", AllyFrozenCountChangeValue, Pb{215});
        v.Float("EnemyFrozenCountChangeValue", EnemyFrozenCountChangeValue, Pb{216});
        v.Float("FrozenCellChangeValue", FrozenCellChangeValue, Pb{217});
    }
};
