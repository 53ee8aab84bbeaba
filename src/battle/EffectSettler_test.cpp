#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "battle/EffectFrame.h"
#include "battle/EffectSettler.h"
#include "config/BattleDataEnums.h"
#include "config/GameDatas.h"
#include "support/BattleServicesDouble.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"
#include "support/EffectTestKit.h"
#include "support/RecordingBattleState.h"

namespace EffectSettler_test {

using battle::test::BoardBuilder;
using battle::test::RecordingBattleState;

constexpr std::int32_t kUnit = 1001;
constexpr std::int32_t kSpell = 5001;
// One past the last type the rules know.
constexpr std::int32_t kTypeCount = 67;

struct Battle {
    BattleServicesDouble services;
    BattleSystemCore core{services};
    RecordingBattleState state{core};
    BoardBuilder board{state};

    Battle() {
        BoardBuilder::UnitCard(kUnit, 2, 3);
        BoardBuilder::SupportCard(kSpell, "");
        board.Seed(5);
        board.Unit(kUnit, 2, 1).Unit(kUnit, 3, 1);
    }
};

// Each type is settled by one family's step, and settling it once on a small board runs to the end: a type
// in two families' tables would be settled by the later one only.
TEST(EffectSettler, EveryTypeHasTheStepsOfOneFamily) {
    // The dispatch settles the highlight itself; the other two have no steps of their own.
    const std::set<EffectType> withoutFamily = {EffectType::HighlightCell, EffectType::Nullify,
                                                EffectType::ReviveRoundDeadUnit};
    std::map<EffectType, int> tables;
    for (const auto steps : {EffectFamilies::DamageSteps(), EffectFamilies::CardSteps(), EffectFamilies::BuffSteps(),
                             EffectFamilies::UnitSteps()}) {
        for (const EffectFamilies::Step& step : steps) {
            EXPECT_NE(step.settle, nullptr) << EffectSettler::EffectTypeName(step.types[0]);
            for (const EffectType type : step.types) ++tables[type];
        }
    }
    for (std::int32_t value = 1; value < kTypeCount; ++value) {
        const auto type = static_cast<EffectType>(value);
        SCOPED_TRACE(EffectSettler::EffectTypeName(type));
        EXPECT_EQ(tables[type], withoutFamily.contains(type) ? 0 : 1);
        engine::test::ConsoleCapture console;
        Battle b;
        const EffectData effect = battle::test::TimedEffect(type, EffectRange::OppositeEnemy, AffectedSide::Enemy,
                                                            RangeSelectMode::AllInRange, 1);
        battle::test::SettleEffectOnce(b.state, effect, 1, battle::test::EffectOrigin{}, kSpell);
    }
}

// Values outside the known types (newer data, or a corrupt file) settle nothing and are not an error.
TEST(EffectSettler, ValuesOutsideTheKnownTypesSettleNothing) {
    for (const std::int32_t value : {kTypeCount, kTypeCount + 40, -1}) {
        SCOPED_TRACE(value);
        engine::test::ConsoleCapture console;
        Battle b;
        const EffectData effect = battle::test::TimedEffect(static_cast<EffectType>(value), EffectRange::Row,
                                                            AffectedSide::All, RangeSelectMode::AllInRange, 1);
        battle::test::SettleEffectOnce(b.state, effect, 5, battle::test::EffectOrigin{}, kSpell);
        EXPECT_EQ(b.state.UnitAt(2, 1)->Data.Life, 3);
        EXPECT_EQ(b.state.UnitAt(3, 1)->Data.Life, 3);
        EXPECT_FALSE(console.Contains(" is not a", engine::LogKind::Error));
    }
}

}  // namespace EffectSettler_test
