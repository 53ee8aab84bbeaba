/*
 * Models a unit card as plain data plus a visiting function. Fields hands a visitor the name, a
 * reference and the protobuf number of each value it lists. Attack and life sit in a separately
 * held UnitData, which the accessors create on demand and copies of a card share.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "config/BoundTriggerEffects.h"
#include "config/UnitData.h"
#include "config/dCard.h"
#include "foundation/Fields.h"

// A unit card definition of UnitCards.pb. Data holds the printed attack, life and abilities; the AI value
// weights are data for the computer opponent's scoring.
struct dCard_Unit : dCard {
    float BattleCardOffsetX = 0;
    float BattleCardOffsetY = 0;
    std::shared_ptr<UnitData> Data;
    // The leading :: is needed because the member has its type's name and hides it inside the
    // struct.
    std::shared_ptr<::BoundTriggerEffects> BoundTriggerEffects;
    std::int32_t InnateBuff = 0;
    float UseFloorValue = 0;
    float EnterValue = 0;
    float ValuePerRound = 0;
    float EnterOpposingUnitValue = 0;
    float EnterColumnEnemyValue = 0;
    float EnterColumnAllyValue = 0;
    float EnterColumnEnemyBonus = 0;
    float EnterPerOtherAllyBonus = 0;
    float FrontRowBonus = 0;
    float BackRowBonus = 0;
    float AdjacentAllyBonus = 0;
    float FrozenCellChangeValue = 0;
    UnitLeaveDisplayEnum DeathDisplay = UnitLeaveDisplayEnum::FadeOut;

    // A copy duplicates the two pointers, not what they point to: once Data is set, SetLife on
    // either card changes both.
    dCard_Unit() = default;
    dCard_Unit(const dCard_Unit&) = default;
    dCard_Unit& operator=(const dCard_Unit&) = default;

    // Attack and Life read and write Data; with no Data they first give the card an empty one.
    std::int32_t Attack() { return EnsureData().Attack; }
    void SetAttack(std::int32_t value) { EnsureData().Attack = value; }
    std::int32_t Life() { return EnsureData().Life; }
    void SetLife(std::int32_t value) { EnsureData().Life = value; }

    // Each Pb number must stay with its field: UseFloorValue is stored under the key 105 * 8 + 5 =
    // 845, bytes CD 06, so renumbering it would make existing data miss it.
    template <class V>
    void Fields(V& v) {
        SharedFields(v);
        v.Float("BattleCardOffsetX", BattleCardOffsetX, Pb{123});
        v.Float("BattleCardOffsetY", BattleCardOffsetY, Pb{124});
        ArtPlacementFields(v);
        v.Bean("Data", Data, Pb{101});
        v.Bean("BoundTriggerEffects", BoundTriggerEffects, Pb{102});
        v.Int("InnateBuff", InnateBuff, Pb{103});
        v.Float("UseFloorValue", UseFloorValue, Pb{105});
        v.Float("EnterValue", EnterValue, Pb{106});
        v.Float("ValuePerRound", ValuePerRound, Pb{107});
        v.Float("EnterOpposingUnitValue", EnterOpposingUnitValue, Pb{108});
        v.Float("EnterColumnEnemyValue", EnterColumnEnemyValue, Pb{109});
        v.Float("EnterColumnAllyValue", EnterColumnAllyValue, Pb{110});
        v.Float("EnterColumnEnemyBonus", EnterColumnEnemyBonus, Pb{111});
        v.Float("EnterPerOtherAllyBonus", EnterPerOtherAllyBonus, Pb{112});
        v.Float("FrontRowBonus", FrontRowBonus, Pb{113});
        v.Float("BackRowBonus", BackRowBonus, Pb{114});
        v.Float("AdjacentAllyBonus", AdjacentAllyBonus, Pb{115});
        v.Float("FrozenCellChangeValue", FrozenCellChangeValue, Pb{116});
        v.String("version", version, Pb{20});
        v.Enum("DeathDisplay", DeathDisplay, Pb{22});
        v.Float("DrawRateMultiplier", DrawRateMultiplier, Pb{21});
    }

private:
    // Not const, as even reading Attack turns a null Data into a real one, which a later null
    // check will notice.
    UnitData& EnsureData() {
        if (!Data) Data = std::make_shared<UnitData>();
        return *Data;
    }
};
