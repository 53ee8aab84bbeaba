/*
 * Gives names to the numbers that cards, buffs and effects carry in the game data. Each enum has a
 * fixed 32-bit type, so a number without a member can still be held and a switch over it needs a
 * path for that. Because data refers to the numbers, a member must keep its value; new ones belong
 * at the end or in a free gap. Three lists are macros that take another macro, so the same list
 * can produce the enum and, elsewhere, matching tables or names.
 */
#pragma once

#include <cstdint>

// The enumerations of the battle data that the game data files carry: cards, buffs, trigger events and
// their effects. They are read as plain numbers, so a value may name no member; its reader decides what
// that means. The battle rules give them their meaning.

// When a binding fires: each timing once, in value order from 0 without gaps (the rules index their names by
// value).
#define ABILITY_TRIGGER_TIMINGS(X) \
    X(UnitEnter) X(UnitBeforeAttack) X(UnitAfterAttack) X(UnitRoundEnd) X(UnitDeath) X(SpellEnter) X(SpellRoundEnd) \
    X(UnitOtherAllyDies) X(UnitOtherEnemyDies) X(UnitOtherUnitDies) X(UnitGainsInheritance) X(UnitOwnKingGainsLife) \
    X(UnitEnemyKingGainsLife) X(UnitDamaged) X(UnitOwnKingDamaged) X(UnitEnemyKingDamaged)
// Only this helper is undefined again after use; the list macro stays available to other files.
#define BATTLEDATAENUMS_MEMBER_(name) name,
// Values come from position alone: UnitEnter is 0 and UnitEnemyKingDamaged, the sixteenth, is 15.
// An insertion in the middle would renumber all that follow.
enum class AbilityTriggerTiming : std::int32_t { ABILITY_TRIGGER_TIMINGS(BATTLEDATAENUMS_MEMBER_) };
#undef BATTLEDATAENUMS_MEMBER_

// Shares names with AreaOfEffect but not numbers: Row is 3 here and 1 there, Cross 11 and 3,
// WholeField 1 and 4. Going from one to the other takes a mapping, not a cast.
enum class EffectRange : std::int32_t {
    TriggerCell = 0,
    WholeField = 1,
    OppositeEnemy = 2,
    Row = 3,
    Column = 4,
    Above = 5,
    Below = 6,
    Front = 7,
    Behind = 8,
    AboveAndBelow = 9,
    FrontAndBehind = 10,
    Cross = 11,
    Surrounding9 = 12,
    RowAbove = 13,
    RowBelow = 14,
    OtherRows = 15,
    ColumnInFront = 16,
    ColumnBehind = 17,
    OtherColumns = 18,
    LastOppositeEnemy = 19,
};

// The values jump from 5 to 100, so they cannot index a plain table.
enum class AffectedSide : std::int32_t {
    All = 0,
    AllExceptSelf = 1,
    Enemy = 2,
    Own = 3,
    OwnExceptSelf = 4,
    EnemyExceptSelf = 5,
    // This block is 100 plus the RaceEnum value, from Empire (100 + 0) to Paradise (100 + 6); 107
    // and 108 after it are no races.
    OwnEmpireUnits = 100,
    OwnStoneUnits = 101,
    OwnAbyssUnits = 102,
    OwnWinterGodUnits = 103,
    OwnZenUnits = 104,
    OwnSecretUnits = 105,
    OwnParadiseUnits = 106,
    // A value of its own beside Own = 3, so code that handles one does not thereby handle the
    // other.
    OwnIncludingSelf = 107,
    EnemyIncludingSelf = 108,
};

enum class RangeSelectMode : std::int32_t {
    AllInRange = 0,
    // For the Random members the value equals the number in the name, 1 to 6; from 7 on the number
    // comes from the state of the battle instead.
    Random1InRange = 1,
    Random2InRange = 2,
    Random3InRange = 3,
    Random4InRange = 4,
    Random5InRange = 5,
    Random6InRange = 6,
    ByEnemyUnitCount = 7,
    ByOwnUnitCount = 8,
    ByOpponentHandCount = 9,
    ByOwnRemainingMana = 10,
    ByOwnHandCount = 11,
    ByOwnUnitsInRow = 12,
    ByEnemyUnitsInRow = 13,
    ByRoundDeathsBothSides = 14,
    ByRoundOwnDeaths = 15,
    ByRoundEnemyDeaths = 16,
    ByFrozenCellCount = 17,
    ByTriggerUnitAttack = 18,
};

enum class EffectValueSource : std::int32_t {
    Fixed = 0,
    Random = 1,
    // Add members 2 to 21 and Multiply members 22 to 41 run in the same order, 20 apart:
    // AddTargetCost is 6 and MultiplyTargetCost 26.
    AddAttack = 2,
    AddDamageTakenThisRound = 3,
    AddLife = 4,
    AddTargetAttack = 5,
    AddTargetCost = 6,
    AddTargetLife = 7,
    AddEnemyUnitsInRow = 8,
    AddEnemyUnitCount = 9,
    AddOwnUnitsInRow = 10,
    AddOwnUnitCount = 11,
    AddDamageDealtThisRound = 12,
    AddKingDamageThisRound = 13,
    AddRoundEnemyDeaths = 14,
    AddRoundOwnDeaths = 15,
    AddRoundDeathsBothSides = 16,
    AddUnitsDestroyedThisRound = 17,
    AddOwnRemainingMana = 18,
    AddOpponentRemainingMana = 19,
    AddOwnHandCount = 20,
    AddOpponentHandCount = 21,
    MultiplyAttack = 22,
    MultiplyDamageTakenThisRound = 23,
    MultiplyLife = 24,
    MultiplyTargetAttack = 25,
    MultiplyTargetCost = 26,
    MultiplyTargetLife = 27,
    MultiplyEnemyUnitsInRow = 28,
    MultiplyEnemyUnitCount = 29,
    MultiplyOwnUnitsInRow = 30,
    MultiplyOwnUnitCount = 31,
    MultiplyDamageDealtThisRound = 32,
    MultiplyKingDamageThisRound = 33,
    MultiplyRoundEnemyDeaths = 34,
    MultiplyRoundOwnDeaths = 35,
    MultiplyRoundDeathsBothSides = 36,
    MultiplyUnitsDestroyedThisRound = 37,
    MultiplyOwnRemainingMana = 38,
    MultiplyOpponentRemainingMana = 39,
    MultiplyOwnHandCount = 40,
    MultiplyOpponentHandCount = 41,
    // From here to 57 the offset of 20 no longer holds: an Add member is followed directly by its
    // Multiply partner, except for AddEnemyLife and AddOwnLife, which have none.
    AddFrozenCellCount = 42,
    MultiplyFrozenCellCount = 43,
    AddEnemyLife = 44,
    AddOwnLife = 45,
    AddCost = 46,
    MultiplyCost = 47,
    AddOwnMaxMana = 48,
    MultiplyOwnMaxMana = 49,
    AddOwnFrozenCellCount = 50,
    MultiplyOwnFrozenCellCount = 51,
    AddEnemyFrozenCellCount = 52,
    MultiplyEnemyFrozenCellCount = 53,
    AddSpellsCastThisRound = 54,
    MultiplySpellsCastThisRound = 55,
    AddEnemySpellsCastThisRound = 56,
    MultiplyEnemySpellsCastThisRound = 57,
    // 1000 plus the RaceEnum value, for races 0 to 6. Neutral (100) must stay out of this sum:
    // 1000 + 100 is 1100, which is MultiplyOwnEmpireUnits.
    AddOwnEmpireUnits = 1000,
    AddOwnStoneUnits = 1001,
    AddOwnAbyssUnits = 1002,
    AddOwnWinterGodUnits = 1003,
    AddOwnZenUnits = 1004,
    AddOwnSecretUnits = 1005,
    AddOwnParadiseUnits = 1006,
    // The same race order again, from 1100: Zen is 4, so its member is 1104.
    MultiplyOwnEmpireUnits = 1100,
    MultiplyOwnStoneUnits = 1101,
    MultiplyOwnAbyssUnits = 1102,
    MultiplyOwnWinterGodUnits = 1103,
    MultiplyOwnZenUnits = 1104,
    MultiplyOwnSecretUnits = 1105,
    MultiplyOwnParadiseUnits = 1106,
};

enum class AttackMotion : std::int32_t {
    None = 0,
    Shake = 1,
    NormalAttack = 2,
    FloatUp = 3,
    Throw = 4,
    Tremble = 5,
    Jump = 6,
    JumpForward = 7,
    LeanBack = 8,
    Enlarge = 9,
    LeanForward = 10,
    VerticalShake = 11,
    SnakeStep = 12,
};

// Says where the effect is played, apart from EffectRange, which has its own numbering.
enum class EffectPlayMode : std::int32_t {
    EachTargetCell = 0,
    EachAffectedCell = 1,
    TargetRowCentre = 2,
    TargetColumnEachCell = 3,
    TargetSideCentre = 4,
    FieldCentre = 5,
};

// Each condition once with its value; the rules log a condition by its member name.
#define EFFECT_CONDITIONS(X) \
    X(None, 0) X(CellUnitJustEntered, 1) X(EnemyRowEmpty, 2) X(OppositeUnitJustEntered, 3) \
    X(DealtDamageThisRound, 4) X(TookDamageThisRound, 5) X(HalfChance, 6) X(OneThirdChance, 7) \
    X(OneQuarterChance, 8) X(OtherAlliesBesidesCell, 9) X(EnemyHasUnits, 10) X(OwnSideHasUnits, 11) \
    X(CellInFrontColumn, 12) X(CellInMiddleColumn, 13) X(CellInBackColumn, 14) X(CellInTopRow, 15) \
    X(CellInMiddleRow, 16) X(CellInBottomRow, 17) X(DealtUnitDamageThisRound, 18) X(DealtKingDamageThisRound, 19) \
    X(EnemyBurnedCardThisRound, 20) X(OwnSideBurnedCardThisRound, 21) X(Corpses1, 101) X(Corpses2, 102) \
    X(Corpses3, 103) X(Corpses4, 104) X(Corpses5, 105) X(Corpses6, 106) X(Corpses7, 107) X(Corpses8, 108) \
    X(Corpses9, 109) X(CellFrozen, 110) X(WholeFieldFrozen, 111) X(CellOnEnemySide, 112) X(CellHasUnit, 113) \
    X(AllyUnitDied, 114) X(CellUnitHasInheritance, 115) X(EnemyHasHandCards, 116) X(OwnSideHasHandCards, 117) \
    X(MoreLifeThanOpponent, 118) X(MoreUnitsThanOpponent, 119) X(MoreHandCardsThanOpponent, 120) \
    X(AdjacentCellHasUnit, 121) X(OtherAlliesInRow, 122) X(PlayedSeveralUnitCardsThisRound, 123) \
    X(HasEmpireUnit, 1000) X(HasStoneUnit, 1001) X(HasAbyssUnit, 1002) X(HasWinterGodUnit, 1003) X(HasZenUnit, 1004) \
    X(HasSecretUnit, 1005) X(HasParadiseUnit, 1006) X(CellBehindHasUnit, 1007) X(FewerUnitsThanOpponent, 1008) \
    X(FewerHandCardsThanOpponent, 1009)
// Takes the value from the list, unlike the member helper above, because the conditions have gaps.
#define BATTLEDATAENUMS_VALUE_(name, value) name = value,
// The values run from 0 to 21, 101 to 123 and 1000 to 1009, so a table indexed by them would be
// mostly holes. Corpses1 to Corpses9 are 100 plus their number, and 1000 to 1006 are 1000 plus the
// race, as HasZenUnit = 1004 shows; 1007 and up have nothing to do with races.
enum class EffectCondition : std::int32_t { EFFECT_CONDITIONS(BATTLEDATAENUMS_VALUE_) };
#undef BATTLEDATAENUMS_VALUE_

// Each effect type once, in value order from 0 without gaps: the battle rules index their tables by value.
#define EFFECT_TYPES(X) \
    X(None) X(Damage) X(AddBuff) X(SelfDraw) X(SelfGainFixedCard) X(SelfDiscardRandom) X(OpponentDraw) \
    X(OpponentGainFixedCard) X(OpponentDiscardRandom) X(ReturnToHand) X(StealUnitToHand) X(StealUnitToField) \
    X(Destroy) X(OwnKingGainLife) X(EnemyKingGainLife) X(OwnKingDamage) X(EnemyKingDamage) X(HealUnit) X(SummonUnit) \
    X(ReplaceUnit) X(Nullify) X(BothDraw) X(CopyTargetToField) X(CopyTargetToHand) X(Inheritance) X(AddAttack) \
    X(AddLife) X(AddAttackAndLife) X(AddTemporaryAttack) X(ReduceAttack) X(ReduceLife) X(ReduceAttackAndLife) \
    X(ReduceTemporaryAttack) X(Freeze) X(SwapAdjacent) X(TakeOpponentHandCard) X(DrawFromOpponentLibrary) \
    X(BothKingsDamage) X(DrainEnemyLife) X(DrainOwnLife) X(MultipleDamage) X(RefillHandToX) X(AddArmor) \
    X(HighlightCell) X(ExposeOwnHandCards) X(InsightOpponentHandCards) X(AddBuffAndFreeze) X(SearchLegendaryCard) \
    X(ReviveRoundDeadUnit) X(MoveToRowWithoutEnemies) X(ReviveRoundDeadAlly) X(ReviveRoundDeadEnemy) \
    X(FallingDamage) X(IllusionVanish) X(FallingDamageAndFreeze) X(SearchSpellElseGainCard) \
    X(SearchCostAboveNElseGainLife) X(InsightAndAdjustCost) X(ExposeAndAdjustCost) X(AdjustEnemyCardCosts) \
    X(AdjustOwnCardCosts) X(DiscardHandForMultipleDamage) X(FreezeBuffExceptWinterGod) X(GrowIntoBigTree) \
    X(MoveToRandomRow) X(SacrificeAdjacent) X(SearchEpicCard)
#define BATTLEDATAENUMS_MEMBER_(name) name,
// Numbered by position like the trigger timings: None is 0, Damage 1, Destroy 12. A new type goes
// after SearchEpicCard, and tables indexed by value have to grow with it.
enum class EffectType : std::int32_t { EFFECT_TYPES(BATTLEDATAENUMS_MEMBER_) };
#undef BATTLEDATAENUMS_MEMBER_

// Plus and Minus partners have no fixed distance or order: MinusOwnLife is 11 and PlusOwnLife 14,
// but PlusLifeDifference (19) comes before MinusLifeDifference (20). The sign cannot be worked out
// from the number.
enum class CostModifierType : std::int32_t {
    Normal = 0,
    MinusOnePerRound = 1,
    PlusOnePerRound = 2,
    MinusOnePerSpellResolved = 3,
    MinusLastRoundDeaths = 4,
    MinusLastRoundOwnDeaths = 5,
    MinusLastRoundEnemyDeaths = 6,
    MinusOwnUnitCount = 7,
    MinusEnemyUnitCount = 8,
    PlusOwnUnitCount = 9,
    PlusEnemyUnitCount = 10,
    MinusOwnLife = 11,
    MinusEnemyLife = 12,
    PlusEnemyLife = 13,
    PlusOwnLife = 14,
    MinusOwnHandSize = 15,
    MinusEnemyHandSize = 16,
    PlusEnemyHandSize = 17,
    PlusOwnHandSize = 18,
    PlusLifeDifference = 19,
    MinusLifeDifference = 20,
    PlusHandSizeDifference = 21,
    MinusHandSizeDifference = 22,
    MinusUnitCountDifference = 23,
    PlusUnitCountDifference = 24,
    MinusFrozenCount = 25,
    PlusFrozenCount = 26,
    MinusLastRoundOwnDamage = 27,
    MinusLastRoundEnemyDamage = 28,
    // Two members per race, but not in RaceEnum order: Zen comes third and Abyss last. Computing
    // 29 + 2 * race would give 33 for Abyss (2), which is the Zen member.
    ControlEmpireUnitMinus1 = 29,
    ControlEmpireUnitMinus2 = 30,
    ControlStoneUnitMinus1 = 31,
    ControlStoneUnitMinus2 = 32,
    ControlZenUnitMinus1 = 33,
    ControlZenUnitMinus2 = 34,
    ControlWinterGodUnitMinus1 = 35,
    ControlWinterGodUnitMinus2 = 36,
    ControlSecretUnitMinus1 = 37,
    ControlSecretUnitMinus2 = 38,
    ControlParadiseUnitMinus1 = 39,
    ControlParadiseUnitMinus2 = 40,
    ControlAbyssUnitMinus1 = 41,
    ControlAbyssUnitMinus2 = 42,
};

// Zero is Beneficial, so a field left at zero reads as a beneficial buff and not as unset.
enum class BuffTypeEnum : std::int32_t {
    Beneficial = 0,
    Neutral = 1,
    Harmful = 2,
};

// RarityNameColor has a colour for each of these five values and an empty one outside them, so a
// sixth rarity would need its entry there.
enum class CardRarity : std::int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Training = 4,
};

enum class CardType : std::int32_t {
    Unit = 0,
    Support = 1,
};

// Neutral is the race of cards that belong to none; none means no race was chosen (filters).
enum class RaceEnum : std::int32_t {
    // Below zero because 0 is already Empire; a test for "no race" must compare with -1, not with
    // zero.
    none = -1,
    Empire = 0,
    Stone = 1,
    Abyss = 2,
    WinterGod = 3,
    Zen = 4,
    Secret = 5,
    Paradise = 6,
    // Far from the other races, so a table or loop over 0 to 6 does not cover it.
    Neutral = 100,
};

// How a unit is shown when it leaves the board (nested in BattleState by the battle rules).
enum class UnitLeaveDisplayEnum : std::int32_t {
    FadeOut = 0,
    Vanish = 1,
    ToHand = 2,
    // Not the zero value: a zeroed field means FadeOut.
    None = 3,
    IllusionVanish = 4,
    System = 5,
};

// Which half of the board a support card may target.
enum class ZoneType : std::int32_t {
    EnemyZone = 0,
    OwnZone = 1,
    // The value 2 here, 4 in AreaOfEffect and 1 in EffectRange.
    WholeField = 2,
};

// What a support card's target cell must hold.
enum class CellRequirement : std::int32_t {
    HasUnit = 0,
    Empty = 1,
    // Accepts both of the states above, so it is a third choice and not a combination of flags.
    Either = 2,
};

// The board area a support card affects.
enum class AreaOfEffect : std::int32_t {
    SingleCell = 0,
    Row = 1,
    Column = 2,
    Cross = 3,
    WholeField = 4,
};

// The kinds of a battle operation: the battle log's records and the replay's OperateInfo.operateType.
enum class PlayerOperationType : std::int32_t {
    UseCard = 0,
    ChangeCard = 1,
    ChangeCardEnd = 2,
    BurnCard = 3,
    // Separate from DeployPhaseEnd (6); a reader of the records must tell the two apart.
    DeployEnd = 4,
    Surrender = 5,
    DeployPhaseEnd = 6,
    CancelCardUse = 7,
};
