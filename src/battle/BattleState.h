#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/BattleRecords.h"
#include "battle/BattleSystemCore.h"
#include "battle/BattlefieldUnit.h"
#include "battle/CardStatsData.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/TriggerEffectContainer.h"
#include "battle/Vect.h"
#include "battle/playBattleData.h"
#include "config/BattleDataEnums.h"
#include "config/BoundTriggerEffects.h"
#include "config/dCard.h"
#include "engine/routines/Generator.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Boxed.h"
#include "foundation/FLogger.h"
#include "hashmap/Map.h"

class TriggeredEvent;
class EffectSettler;
struct dCard_Other;

// The rules engine of one battle: the 6 x 3 board, both players, the phase and round counters, the pending
// triggered effects and the statistics. Both clients run it in lockstep from the server's seeds, so it
// reads only its own state, the game data and its session's generator. Everything that shows the battle
// is a hook (the virtual members below, in slot order), given a body by the client state.
//
// The board: columns 0-2 are player 0's, 3-5 player 1's; columns 2 and 3 face each other. The arrays are
// indexed [X][Y]; coordinates from outside (the server, the data) reach them only through the checked
// accessors.
class BattleState {
public:
    using UnitLeaveDisplayEnum = ::UnitLeaveDisplayEnum;
    enum class UnitSpawnDisplayEnum : std::int32_t { Instant = 0, FadeIn = 1, Clone = 2 };
    enum class CardGainDisplayEnum : std::int32_t {
        AppearDirectly = 0,
        FromLibrary = 1,
        FromBoard = 2,
        FromLibraryRevealed = 3,
        CopyOpponentHand = 4,
    };
    enum class CardLossDisplayEnum : std::int32_t { Normal = 0, Discarded = 1, Instant = 2 };
    enum class AbilityHintType : std::int32_t { Harmful = 0, Beneficial = 1, UnitDeath = 2, BurnCard = 3, Discard = 4 };

    static constexpr std::int32_t BoardColumns = 6;
    static constexpr std::int32_t BoardRows = 3;

    template <class T>
    using Board = std::array<std::array<T, BoardRows>, BoardColumns>;
    using CardStatsMap = Map<std::int32_t, std::shared_ptr<CardStatsData>>;

    // The search order for a free cell near a mirrored cell: orthogonal, diagonal, orthogonal at 2, the
    // knight moves, then the (2, 2) diagonals.
    static constexpr std::array<Vect, 24> kNeighborQueryOrder = {{
        {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1},
        {2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1},
        {1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {2, 2}, {2, -2}, {-2, 2}, {-2, -2},
    }};

    // `battleSystem` is the session's rules-facing part; it must outlive the state.
    explicit BattleState(BattleSystemCore& battleSystem);
    virtual ~BattleState();
    BattleState(const BattleState&) = delete;
    BattleState& operator=(const BattleState&) = delete;

    BattleSystemCore& battleSystem() const { return *battleSystem_; }

    // ---- The board ----

    static bool IsOnBoard(std::int32_t x, std::int32_t y) { return x >= 0 && x < BoardColumns && y >= 0 && y < BoardRows; }
    // The side a column belongs to: 1 when X is greater than 2, else 0.
    static std::int32_t SideOfColumn(std::int32_t x) { return x > 2 ? 1 : 0; }
    // The cell at the same distance from the middle on the other side, in the same row.
    static Vect MirroredCell(Vect cell) { return {BoardColumns - 1 - cell.X, cell.Y}; }

    // The unit on a cell; none off the board.
    BattlefieldUnit* UnitAt(std::int32_t x, std::int32_t y) const;
    // Puts a unit (or none) on a cell; refused with an error line off the board.
    bool SetUnitAt(std::int32_t x, std::int32_t y, BattlefieldUnit* unit);
    // The trigger container of a cell; none, with an error line, off the board.
    TriggerEffectContainer* ContainerAt(std::int32_t x, std::int32_t y);
    // The state of a cell; none, with an error line, off the board.
    std::optional<CellState> CellStateAt(std::int32_t x, std::int32_t y) const;
    bool SetCellState(std::int32_t x, std::int32_t y, CellState state);

    // A new unit owned by this state until it is dropped (off the board; it enters through the rules).
    BattlefieldUnit* MakeUnit(std::shared_ptr<const dCard> card, std::int32_t x, std::int32_t y);
    std::size_t OwnedUnitCount() const { return units_.size(); }

    // ---- Trigger bindings ----

    // Adds (register) or removes the bindings of every non-empty area of `effects` for the unit at (X, Y),
    // area by area in the fixed order, cells in the fixed order of each area. None does nothing; a cell off
    // the board is refused with an error line.
    void RegisterTriggerEvent(const BoundTriggerEffects* effects, std::int32_t X, std::int32_t Y,
                              BattlefieldUnit* unit, bool doRegister);
    // The areas of BoundTriggerEffects, in the order they register.
    enum class TriggerArea : std::int32_t {
        Self1,
        Self2,
        ColumnAllies,
        RowAllies,
        Enemies,
        OppositeRowEnemies,
        OtherAllies,
        CrossAllies,
        Surrounding8Allies,
        WholeField,
        AboveAndBelow,
    };
    static constexpr std::int32_t TriggerAreaCount = 11;
    // The cells an area covers for a unit at (X, Y) on the board, in registration order.
    static std::vector<Vect> AreaCells(TriggerArea area, std::int32_t X, std::int32_t Y);

    // ---- The generator ----

    // The session's current generator, read at each draw.
    RandomFactory& randomFactory() const { return battleSystem_->randomFactory; }
    // One draw from the current generator, followed by its log line.
    std::int32_t NextIntLogged(std::string_view tag, std::int32_t bound);
    // The draw-log line: tag, value, " == bound == ", bound, " == seed == ", the generator's state.
    void LogRandomDraw(std::string_view tag, std::int32_t value, std::int32_t bound);

    // ---- Debug lines ----

    // Packs its parts into one object list and passes it to the slot-1 hook; text is built only by a
    // hook that writes it. A subclass that overrides Logdebug(Args) brings this back with
    // `using BattleState::Logdebug;`.
    template <class... Parts>
    requires(sizeof...(Parts) != 1 || !(std::is_convertible_v<Parts, FLogger::Args> && ...))
    void Logdebug(Parts&&... parts) {
        const engine::Boxed list[] = {engine::Boxed(), Box(std::forward<Parts>(parts))...};
        Logdebug(FLogger::Args(list + 1, sizeof...(Parts)));
    }

    // ---- Hooks, in slot order ----

    virtual void Logdebug(FLogger::Args /*parts*/) {}
    virtual void HandleWaitingForPlayersPhase(float frameTime) = 0;
    virtual void HandleBattleStartPhase() = 0;
    virtual void HandleCardChangePhase() = 0;
    virtual void HandleCardChangePhaseEnd() = 0;
    virtual void HandleRoundStartPhase() = 0;
    virtual void HandleDeployPhase() = 0;
    virtual void HandleOwnDeployDonePhase() = 0;
    virtual void HandleUnitPhaseEnd() = 0;
    virtual void HandleClashEndPhase() = 0;
    virtual void HandleBattleEndPhase() = 0;
    virtual void SyncStateAfterCardChangeDraw(std::int32_t playerIndex) = 0;
    virtual void HandleCardChangeReplay(playBattleData& player, std::int32_t guid) = 0;
    virtual void ShowSpawnedUnit(std::int32_t /*cardId*/, std::int32_t /*x*/, std::int32_t /*y*/, float /*delay*/,
                                 UnitSpawnDisplayEnum /*display*/) {}
    virtual void ShowPlayerDamaged(std::int32_t amount, std::int32_t playerIndex, float delay,
                                   const std::string& kind) = 0;
    virtual void ShowUnitDamaged(std::int32_t amount, BattlefieldUnit* target, float delay) = 0;
    virtual void ShowUnitAction(BattlefieldUnit* unit, AttackMotion motion, float delay) = 0;
    virtual void UpdateUnitDisplay(BattlefieldUnit* unit, float delay) = 0;
    virtual void StrikeClashAnimation() = 0;
    virtual void UpdateHandCostsOnClient(playBattleData& player, const std::shared_ptr<HandCard>& card) = 0;
    virtual void ShowCenterTipOnClient(const std::string& key, FLogger::Args arguments) = 0;
    virtual void ShowCardGainedOnClient(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card, float delay,
                                        CardGainDisplayEnum display) = 0;
    virtual void ShowExtraManaOnClient(std::int32_t /*playerIndex*/, std::int32_t /*amount*/, std::int32_t /*x*/,
                                       std::int32_t /*y*/) {}
    virtual void ShowManaRestoredOnClient(std::int32_t playerIndex, std::int32_t mana) = 0;
    virtual void ShowBurnCardOnClient(std::int32_t playerIndex, std::int32_t cardId) = 0;
    virtual void DiscardHint(std::int32_t /*playerIndex*/, float /*delay*/, const std::shared_ptr<const dCard>& /*card*/) {}
    virtual void ShowHandCardLossOnClient(playBattleData& /*player*/, std::int32_t /*guid*/,
                                          CardLossDisplayEnum /*display*/, float /*delay*/) {}
    virtual void ShowSpellUseHintOnClient(const std::shared_ptr<const dCard>& card, playBattleData& player,
                                          std::int32_t x, std::int32_t y, float duration) = 0;
    virtual void ShowAbilityCreatedCard(Vect /*cell*/, std::int32_t /*cardId*/, float /*delay*/) {}
    virtual bool IsPreAttackTutorial(BattlefieldUnit* /*rightFront*/, BattlefieldUnit* /*leftFront*/) { return false; }
    virtual void ShowTargetEffectOnClient(std::int32_t playerIndex, const std::string& effectId, std::int32_t fromX,
                                          std::int32_t fromY, std::int32_t toX, std::int32_t toY, float delay) = 0;
    virtual void ShowMindControl(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, float delay) = 0;
    virtual void ShowEffectOnClient(std::int32_t x, std::int32_t y, std::int32_t playerIndex,
                                    const std::string& effectId) = 0;
    virtual void ShowEffectSettlementOnClient(std::int32_t x, std::int32_t y, std::int32_t playerIndex,
                                              const std::string& textKey, const std::string& textArgument,
                                              float duration, const std::shared_ptr<const dCard>& card,
                                              const std::vector<Vect>& cells, AbilityHintType hint) = 0;
    virtual void ShowExposedCardOnClient(std::int32_t guid, playBattleData& player, float delay) = 0;
    virtual void ShowUnitCopiedToHand(BattlefieldUnit* /*unit*/, float /*delay*/) {}
    virtual void ShowPassiveAbilityHintOnClient(std::int32_t x, std::int32_t y, const std::string& key, float delay,
                                                FLogger::Args arguments) = 0;
    virtual void ShowFrozenCellsOnClient(std::int32_t x, std::int32_t y, float delay) = 0;
    virtual void ShowUnitHealed(BattlefieldUnit* unit, std::int32_t amount, float delay) = 0;
    // Settles the deaths of the units marked to die; true when a unit died. The combat rules give it its
    // body.
    virtual bool SettleUnitDeaths();
    virtual void ShowUnitLeave(BattlefieldUnit* /*unit*/, float /*delay*/, UnitLeaveDisplayEnum /*display*/) {}
    // Must set CurrentPhase to BattleEndPhase: the engine's loops stop on it.
    virtual void GameOver(std::int32_t winnerIndex, GameOverReason reason) = 0;
    virtual void ShowDeathHandling(BattlefieldUnit* unit) = 0;

    // ---- Hand and library ----
    //
    // Cards move from the library to the hand and from the hand to the discard. Every random pick draws from
    // the session's generator over a list built in a fixed order (library order, or GUIDs ascending); the
    // hand is walked in the map's slot order only where no draw depends on it. A GUID that the hand already
    // holds throws BattleRuleError (the card drawn for it has already left the library).

    // A test on a card definition, for the library searches.
    using SearchCondition = std::function<bool(const dCard&)>;

    // Draws up to `count` cards into the hand; gives the number of draws (a card the hand refused counts).
    std::int32_t DrawCards(std::int32_t count, playBattleData& player, float delay);
    // Copies up to `count` random cards of the other player's deck into the hand; removes nothing.
    std::int32_t DrawFromOpponentLibrary(std::int32_t count, playBattleData& player);
    // The one way a new card enters a hand: gives its GUID, or -1 (full hand, unknown card id).
    std::int32_t GivePlayerCard(playBattleData& player, std::int32_t cardId, CardGainDisplayEnum display, float delay,
                                bool exposed);
    void ShowGetCard(playBattleData& player, std::int32_t cardId, float delay);
    // Moves a random library card meeting `condition` into the hand; gives its card id, or -1.
    std::int32_t SearchCardByCondition(playBattleData& player, float delay, const SearchCondition& condition);
    std::int32_t SearchLegendary(playBattleData& player, float delay);
    std::int32_t SearchSpell(playBattleData& player, float delay);
    std::int32_t SearchEpic(playBattleData& player, float delay);
    std::int32_t SearchCardCostAtLeast(playBattleData& player, std::int32_t minimumCost, float delay);
    // Takes a card out of the hand; a GUID not in the hand does nothing.
    void LoseCard(playBattleData& player, std::int32_t guid, CardLossDisplayEnum display, float delay);
    // Discards one random hand card; false on an empty hand.
    bool LoseRandomCards(playBattleData& player, float delay);
    // A burned card back into the hand under its old GUID, past the hand limit; gives the GUID, or -1.
    std::int32_t ReturnBurnedCard(playBattleData& player, std::int32_t cardId, std::int32_t guid,
                                  CardGainDisplayEnum display, float delay, bool exposed);

    // The card change. A list is handed over by the message that holds it; none is an absent list.
    // Shows the server's answer to the local request ahead of time; the hand data does not change.
    void PreviewCardChange(const std::vector<std::int32_t>* guids, const std::vector<std::int32_t>* newCardIds,
                           playBattleData& player);
    void PlayerCardChangePreview(playBattleData& player, std::int32_t cardId, CardGainDisplayEnum display, float delay,
                                 bool exposed);
    // Carries a change out: the given-back cards leave, as many are drawn, then their ids go to the library's end.
    void ExecuteCardChange(const std::vector<std::int32_t>* guids, playBattleData& player);
    void ReplayExecuteCardChange(const std::vector<std::int32_t>* guids, playBattleData& player);
    // LoseCard without the hook: the screen already took the card away in the preview.
    void RefreshCardChangeAfterPreview(playBattleData& player, std::int32_t guid, CardLossDisplayEnum display,
                                       float delay);

    // Cost rules of player 1's hand, then player 0's.
    void AdjustHandCosts();
    // Each hand card's cost rule sets its CostModifier (CostRules), in the hand's slot order.
    void AdjustPlayerHandCosts(playBattleData& player);
    // Up to `count` random hand cards (0: up to 99, negative: none) get `costChange` on their permanent
    // modifier; true when one did. InsightAndAdjustCost picks unexposed cards and exposes them first.
    bool AdjustCost(std::int32_t count, std::int32_t costChange, playBattleData& player, float delay);
    bool InsightAndAdjustCost(std::int32_t count, std::int32_t costChange, playBattleData& player, float delay);
    // Exposes up to `count` random unexposed hand cards (below 1: none); true when one was.
    bool Insight(std::int32_t count, playBattleData& player, float delay);
    // Shows a hand card to the opponent; a GUID not in the hand writes an error line and does nothing.
    void ExposeHandCard(playBattleData& player, float delay, std::int32_t guid);
    // The round start's insight of the units with PreDeployInsight or PreDeployExposed, board order.
    void PreDeployInsight();

    // ---- Trigger firing and settlement ----
    //
    // A timing fires the bindings on a unit's cell (and spells fire their cards' events); each fired ability
    // becomes a TriggeredEvent in TriggeredEvents, kept ascending by settle order with the newest first among
    // equal orders. SettleEffects settles them group by group, highest order first, and yields the waits of
    // the presentation. Plan coordinates come from the server: they reach the board only through the checked
    // accessors, and off the board there is no subject.

    // Fires `timing` for every unit on the board, column by column, rows ascending.
    void TriggerAbilities(AbilityTriggerTiming timing);
    // Fires `timing` for one unit: nothing for none, an empty cell or a silenced unit; a dying unit with
    // inheritance first queues its inheritance event; then every binding on its cell, in list order.
    void TriggerUnitAbility(BattlefieldUnit* unit, AbilityTriggerTiming timing);
    // Queues the spells of both players' plans that resolve at this timing (SpellEnter or SpellRoundEnd) and
    // takes them out of the plans; the others stay for the other timing.
    void TriggerSpells(AbilityTriggerTiming timing);
    // An unsilenced unit of the player with DoubleCast stands on the board.
    bool HasMultiCast(const playBattleData& player) const;
    // The player's first unit, in side order, that returns a spell to the hand; none otherwise.
    BattlefieldUnit* FindReturnAfterSpellUnits(const playBattleData& player) const;
    // The nameless event that gives the spell card back to its caster, ordered like the spell's own events.
    static std::shared_ptr<const EventMod> CreateReturnEffectFromSpell(const dCard_Other& card);
    // Looks `name` up and queues one event for `player` at (x, y); the subject is the unit on the cell when
    // `card` is a unit card. An empty or unknown name does nothing.
    void TriggerEffect(const std::shared_ptr<playBattleData>& player, const std::string& name, std::int32_t x,
                       std::int32_t y, const std::shared_ptr<const dCard>& card);
    // Inserts before the first pending event whose order is at least the new one's, else at the end.
    void AddTriggeredEffect(std::shared_ptr<TriggeredEvent> event);
    // The settlement routine: settles deaths, the game result and every pending event, yielding the delays
    // (seconds) the clash waits. Each call makes a fresh routine; the state must outlive it. When it has ended,
    // LastSettlementSettledAny tells whether it settled at least one event or one death.
    engine::Generator<float> SettleEffects();
    // Settles one event: follows its subject, checks its condition and settles the effect that applies;
    // gives the delay.
    float SettleEffect(TriggeredEvent& event);
    // Ends the battle when a life is gone: the other player wins (PlayerHpZero); with both gone, a winner
    // drawn from a generator seeded by the local clock's millisecond (DrawRandomWinner). True when decided.
    bool SettleGameResult();
    // The effect types' settlement the events use; the rules' own unless a test put another in.
    EffectSettler& Settler() const;

    // ---- Phase machine and rounds ----
    //
    // The battle screen ticks the machine once per frame; the server starts each round. The clash routine
    // pauses the machine by setting PhaseElapsed to minus the seconds to wait.

    // One frame: PhaseElapsed grows by `frameTime`, RoundElapsed by `realFrameTime`, then the current phase
    // runs. `pveBattlesFought` is the player's number of PvE battles (3 in the tutorial). An exception of a
    // clash step is caught here: it is logged and the routine is dropped.
    void AdvanceTime(float frameTime, float realFrameTime, std::int32_t pveBattlesFought);
    // The server's round start: clears the round's statistics, counts the round and supplies both players,
    // or ends the battle at the round limit.
    void OnStartRound();
    void ClearRoundStatistics();
    // SupplyPlayer for player 0, then player 1.
    void RoundStartSupply();
    // The per-round cost rules of the hand, then the round's cards and mana (initial hand in round 0).
    void SupplyPlayer(playBattleData& player);
    // The round's mana: min(MaxMana, round + 1) plus the board's extra mana, never below 0.
    void RestoreRoundMana(std::int32_t round, playBattleData& player);
    // One resume of the clash routine (phase 70); a failure inside it drops the routine.
    void StepClash();

    // ---- Combat, damage, healing and deaths ----
    //
    // An attack runs along the attacker's row to the first enemy unit it can reach, else to the enemy player.
    // Damage never settles a death by itself: it marks the unit, and SettleUnitDeaths (in the settlement
    // routine) takes it off the board, so a unit at 0 life keeps acting until then.

    // The attack of one unit: nothing for none, a unit off its cell, a garrison or an attack of 0 or less.
    void UnitAttack(BattlefieldUnit* attacker);
    // One hit of `left` attack on `target` (none: the enemy player); gives what tramples on.
    std::int32_t AttackTarget(BattlefieldUnit* attacker, BattlefieldUnit* target, std::int32_t left);
    // Damage below 1 does nothing; `source` may be none.
    void DamageUnit(BattlefieldUnit* source, BattlefieldUnit* target, std::int32_t damage, float delay);
    // True when damage was dealt (damage not 0); a life at 0 is decided by SettleGameResult.
    bool DamagePlayer(std::int32_t playerIndex, std::int32_t damage, BattlefieldUnit* source, float delay);
    // True when life was gained.
    bool HealPlayer(std::int32_t playerIndex, std::int32_t amount, float delay);
    bool HasLifeGainBlocker(std::int32_t playerIndex) const;
    bool HasLifeGainDoubler(std::int32_t playerIndex) const;
    // Raises the unit's life to `value`; true when it was below.
    bool HealUnit(BattlefieldUnit* unit, std::int32_t value, float delay);
    void SwapAttackAndLife(BattlefieldUnit* unit, float delay);
    // The death of one unit: its death trigger, the counters and kill credits, then it leaves the board.
    void UnitDie(BattlefieldUnit* unit);
    // Brings back up to `count` units of `side` that died this round, each on (x, y); gives the number
    // revived. A side outside 0-1 has no candidates.
    std::int32_t ReviveRoundDeadUnits(std::int32_t count, std::int32_t side, float delay, std::int32_t x,
                                      std::int32_t y);

    // ---- Deployment and units on the board ----
    //
    // A unit is on the board from UnitEnter to UnitLeave. Cells from outside (plans, data parameters) reach
    // the arrays only through the checked accessors: a unit use or a new unit off the board is logged and
    // not placed.

    // Player 0's planned uses, then player 1's; true when either placed a unit.
    bool ExecuteDeployments();
    // The player's planned uses leave the hand and the unit uses are placed; the spell uses stay in the plan.
    bool ExecutePlayerDeployment(playBattleData& player);
    // A new unit of the card on (x, y); none, with an error line and no hook, for a card id the table lacks
    // or a cell off the board. `system` units enter without their innate buff and show instantly.
    BattlefieldUnit* CreateBattlefieldUnit(std::int32_t cardId, std::int32_t x, std::int32_t y, float delay,
                                           bool system);
    // Puts the unit on (x, y), replacing whatever the cell held, and registers its bindings.
    void UnitEnter(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, bool isNew);
    // Takes the unit off its cell; nothing for none or a unit that has already left. X and Y are kept.
    void UnitLeave(BattlefieldUnit* unit, UnitLeaveDisplayEnum display, float delay);
    bool HasFilledNineCells(std::int32_t side) const;
    void ApplyBuff(BattlefieldUnit* unit, const std::shared_ptr<const UnitBuffMod>& buff, float delay);
    void TriggerAssist(BattlefieldUnit* unit);
    void AddAssistBuff(BattlefieldUnit* unit, std::int32_t count);
    void LoseAssistBuff(BattlefieldUnit* unit, bool all, float delay);
    std::int32_t CountAdjacentUnits(std::int32_t x, std::int32_t y) const;
    // Moves the unit to (x, y), which the caller chose empty; true.
    bool TransferUnit(BattlefieldUnit* unit, playBattleData& owner, float delay, std::int32_t x, std::int32_t y);
    // Moves the unit to the free cell nearest its mirror; false when it is already the owner's or none is free.
    bool MindControlUnit(BattlefieldUnit* unit, playBattleData& newOwner, float delay);
    // Swaps with the first adjacent unit without veil; gives that unit, or none.
    BattlefieldUnit* SwapAdjacent(BattlefieldUnit* unit, float delay);
    // A copy with the source's buffs and life on the free cell nearest the mirror; nothing when none is free.
    void CloneBattlefieldUnit(BattlefieldUnit* unit, float delay);
    // The clash end's freeze buff for every unit on a cell that is not Normal; true when one got it.
    bool TriggerFreezeEffect();
    // The horizontal neighbours on the same side, then the one above and below; none off the board.
    static std::vector<Vect> EnumerateAdjacentCells(std::int32_t x, std::int32_t y);
    // The units of a side, columns ascending, rows 0 to 2; none for a side outside 0-1.
    std::vector<BattlefieldUnit*> EnumerateSideUnits(std::int32_t side) const;
    // The mirrored cell when empty, else the first empty cell by NeighborQueryOrder on the mirror's side.
    std::optional<Vect> FindMatchingEmptyCell(std::int32_t x, std::int32_t y) const;

    // ---- The clash ----
    //
    // The routine that plays a round, created at phase 60 and resumed once per frame in phase 70 while
    // PhaseElapsed is not negative. It waits w seconds by setting PhaseElapsed to -w before it yields (the
    // yielded value is that wait; 0 is "go on at the next frame"), and sets phase 80 itself when the round
    // is played. Every loop ends as soon as a settlement has decided the battle (phase 90).

    // The unit a row search found and the column the search stopped at (past the last column when none).
    struct FrontUnit {
        BattlefieldUnit* unit = nullptr;
        std::int32_t column = 0;
    };

    // Burned cards, deployment, the entering effects, the attacks of every row in the first-strike and the
    // normal pass, the round-end effects, the freeze and the expiry of round-long buffs.
    engine::Generator<float> ClashProcess();
    // The attacks of one row: yields the waits of its settlements, the tutorial pause (0) and
    // UnitAnimationTime after each exchange. The state must outlive it.
    engine::Generator<float> UnitActions(std::int32_t row, bool firstStrike);
    // From `column`, moving by `step` (+1 up to 5 for the right side, -1 down to 0 for the left), the first
    // unit of `row` that may attack in this pass.
    FrontUnit FindFrontUnit(std::int32_t row, bool firstStrike, std::int32_t column, std::int32_t lastColumn,
                            std::int32_t step) const;
    // The clash end's expiry of every buff marked ExpiresAtRoundEnd, board order.
    void ExpireRoundEndBuffs();

    // ---- Fields, in declaration order ----

    // Receives the result of a card-statistics lookup.
    std::shared_ptr<CardStatsData> data;
    Board<BattlefieldUnit*> CurrentDeployment{};
    Board<TriggerEffectContainer> TriggerContainerTable;
    Board<::CellState> CellStates;
    GamePhase CurrentPhase = GamePhase::WaitForPlayersPhase;
    std::int32_t RoundNumber = 0;
    float DeployTimeLeft = 44;
    float PhaseElapsed = 0;
    float RoundTimeLimit = 44;
    float CardChangeTimeLeft = 30;
    std::array<std::shared_ptr<playBattleData>, 2> PlayerStates;
    std::shared_ptr<BattleRecord> CurrentBattleRecord = std::make_shared<BattleRecord>();
    bool IsReplay = false;
    bool IsVictoryOrDefeat = false;
    std::array<std::int32_t, 2> FilledNineCells{};
    std::int32_t MaxRounds = 12;
    float RoundElapsed = 0;
    bool HasCardChangePhase = true;
    std::array<std::shared_ptr<CardStatsMap>, 2> SideCardStats;
    std::int32_t RoundDeathCount = 0;
    std::array<std::int32_t, 2> RoundSideDeathCounts{};
    std::array<std::optional<std::vector<std::int32_t>>, 2> RoundSideDeadUnits;
    std::int32_t TotalDeathCount = 0;
    std::int32_t CardSerial = 0;
    // The running clash routine, from phase 60 until phase 80 drops it; none otherwise.
    std::optional<engine::Generator<float>> unitproc;
    std::array<std::int32_t, 2> RoundMaxUnitAttack{};
    std::array<std::int32_t, 2> RoundMaxUnitLife{};
    std::vector<std::shared_ptr<TriggeredEvent>> TriggeredEvents;
    float UnitAnimationTime = 1.0f;
    std::array<Vect, 24> NeighborQueryOrder = kNeighborQueryOrder;
    float BasicAttackDelay = 0.05f;
    std::int32_t FrozenCellCount = 0;
    std::array<std::int32_t, 2> SideFrozenCellCounts{};

    // ---- Trigger firing and settlement ----
    // Whether the last SettleEffects routine settled an event or a death; read after it ends.
    bool LastSettlementSettledAny = false;
    // Stands in for the rules' effect settlement when set (tests); not owned.
    EffectSettler* effectSettler = nullptr;

private:
    template <class T>
    static engine::Boxed Box(T&& part) {
        using D = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<D, engine::Boxed>) {
            return part;
        } else if constexpr (std::is_same_v<T, std::string>) {
            // A text made for the line (a joined list, a cell) moves into the box.
            return engine::Boxed(std::move(part));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            // Labels and names recur line after line: they share one kept copy instead of a copy per line.
            return engine::Boxed::SharedText(std::string_view(part));
        } else {
            return engine::Boxed(std::forward<T>(part));
        }
    }

    BattleSystemCore* battleSystem_;
    std::vector<std::unique_ptr<BattlefieldUnit>> units_;
};
