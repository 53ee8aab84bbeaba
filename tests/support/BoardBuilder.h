#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/BattleSystemCore.h"
#include "config/BattleDataEnums.h"
#include "config/EventMod.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "support/RecordingBattleState.h"

namespace battle::test {

// Builds a battle position for a rules test in a few fluent lines: game data (cards and events), units on
// cells with attribute overrides and marks, lives, hands, libraries, plans, cell states, counters and the
// generator's seed. Everything goes straight into the state's fields (no rule runs, nothing is drawn and
// no hook is called), so a test sees only what its own rule does.
//
//     TestBattle battle;
//     BoardBuilder::UnitCard(1001, 2, 3);
//     battle.board.Seed(7).Life(1, 5).Unit(1001, 2, 1).Set(&UnitData::Silence, 1)
//         .Mark(&BattlefieldUnit::KillMark, true);
//
// Define the events and cards a test uses before placing units: a unit registers its card's bindings when it
// is placed, and a name the data lacks registers nothing.
class BoardBuilder {
public:
    // Makes both players (index 0 and 1, named "P0" and "P1") when the state has none, and registers the
    // game-data lookups, so DBtools finds what the static definers below add.
    explicit BoardBuilder(RecordingBattleState& state);

    RecordingBattleState& State() const { return *state_; }
    playBattleData& Player(std::int32_t index) const;

    // ---- Game data (GameDatas maps; reset between tests) ----

    // A unit card "U<id>" with the printed attack and life.
    static std::shared_ptr<dCard_Unit> UnitCard(std::int32_t id, std::int32_t attack, std::int32_t life,
                                                RaceEnum race = RaceEnum::Empire, std::int32_t cost = 1);
    // A support card "S<id>" naming up to two events.
    static std::shared_ptr<dCard_Other> SupportCard(std::int32_t id, const std::string& effect1,
                                                    const std::string& effect2 = "", bool resolveAtRoundEnd = false,
                                                    std::int32_t cost = 1);
    // An event with both effects present: `effect` when met, None when not met, both with a fixed Param.
    static std::shared_ptr<EventMod> Event(const std::string& name, AbilityTriggerTiming timing,
                                           std::int32_t settleOrder, EffectType effect = EffectType::None,
                                           std::int32_t param = 0, EffectCondition condition = EffectCondition::None);
    // Binds `name` to an area of a unit card (the card gets a binding record when it has none).
    static void Bind(dCard_Unit& card, std::string BoundTriggerEffects::*area, const std::string& name);

    // ---- Units ----

    // Places a new unit of a defined card on (x, y): on the board, not left, its card's bindings registered,
    // its owner's UnitCount raised. Later Set/Mark calls change this unit. Throws std::invalid_argument for an
    // unknown card or a cell off the board (a fault of the test).
    BoardBuilder& Unit(std::int32_t cardId, std::int32_t x, std::int32_t y);
    // An attribute of the last placed unit (its live Data).
    BoardBuilder& Set(std::int32_t UnitData::*attribute, std::int32_t value);
    // A counter or flag of the last placed unit (KillMark, IsNewUnit, DamageTakenThisRound, ...).
    BoardBuilder& Mark(std::int32_t BattlefieldUnit::*field, std::int32_t value);
    BoardBuilder& Mark(bool BattlefieldUnit::*field, bool value);
    // The last placed unit; the unit on a cell (none when empty).
    BattlefieldUnit* Last() const { return last_; }
    BattlefieldUnit* At(std::int32_t x, std::int32_t y) const { return state_->UnitAt(x, y); }
    // A binding put straight on a cell's container for `owner` (none allowed), as a registration would.
    BoardBuilder& Binding(std::int32_t x, std::int32_t y, const std::string& eventName, BattlefieldUnit* owner);

    // ---- Players ----

    BoardBuilder& Life(std::int32_t player, std::int32_t life);
    BoardBuilder& Mana(std::int32_t player, std::int32_t mana);
    // Hand cards of defined cards, GUIDs taken from CardSerial in order (CardSerial grows as in the rules).
    BoardBuilder& Hand(std::int32_t player, std::initializer_list<std::int32_t> cardIds);
    // One hand card with a chosen GUID (CardSerial is left alone); the card id may be unknown (no template).
    std::shared_ptr<HandCard> AddHandCard(std::int32_t player, std::int32_t cardId, std::int32_t guid,
                                          bool exposed = false);
    BoardBuilder& Library(std::int32_t player, std::vector<std::int32_t> cardIds);
    BoardBuilder& Deck(std::int32_t player, std::vector<std::int32_t> cardIds);
    // A planned card use of this round; spells stay in the plan for the spell timings.
    BoardBuilder& Plan(std::int32_t player, std::int32_t cardId, std::int32_t x, std::int32_t y, bool isUnit = false,
                       std::int32_t guid = 0);
    // Any int field of a player (RoundSpellsCast, LastRoundDeaths, MaxMana, FixedDrawOrder, ...).
    BoardBuilder& PlayerField(std::int32_t player, std::int32_t playBattleData::*field, std::int32_t value);

    // ---- Cells and counters ----

    // A frozen cell, counted in FrozenCellCount and its side's SideFrozenCellCounts as the session does.
    BoardBuilder& Frozen(std::int32_t x, std::int32_t y);
    // Any int counter of the state (RoundNumber, RoundDeathCount, TotalDeathCount, CardSerial, ...).
    BoardBuilder& Counter(std::int32_t BattleState::*field, std::int32_t value);
    // This round's dead units of a side, in order of death: the list, the side's count and the round total.
    BoardBuilder& RoundDeaths(std::int32_t side, std::vector<std::int32_t> cardIds);

    // ---- The generator ----

    // A new generator for the session, as a reseed does.
    BoardBuilder& Seed(std::int64_t seed);

private:
    BattlefieldUnit& LastUnit() const;

    RecordingBattleState* state_;
    BattlefieldUnit* last_ = nullptr;
};

// A session core, a recording state over it and a builder over that: the usual start of a rules test.
struct TestBattle {
    BattleSystemCore core;
    RecordingBattleState state{core};
    BoardBuilder board{state};
};

}  // namespace battle::test
