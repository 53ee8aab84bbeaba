#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleScreenHook.h"
#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/Vect.h"
#include "battle/playBattleData.h"
#include "config/BattleDataEnums.h"
#include "config/dCard.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

class BaseFighter;
struct DeployEntry;
class ResDeployedMessage;

// The battle screen as the session and the client battle state see it (the session's uiSys, typed). The
// rules reach only the BattleScreenHook part; this adds what the session calls: the presentation of every
// rules hook (empty by default, so a screen shows what it wants), the operations that change battle state
// (the hand set-up, a cancelled deployment, the board rebuilt on a re-entry, the deployment
// acknowledgement, the log upload, leaving the battle) and the screen's fields the session reads and
// writes. A cell operation takes the cell's board column and row; off the board it must do nothing.
class BattleScreen : public BattleScreenHook {
public:
    // The highlight of a cell.
    enum class CellZoneState : std::int32_t {
        Usable = 0,
        ThreatRange = 1,
        Unusable = 2,
        HealRange = 3,
        AbilityTrigger = 4,
    };

    ~BattleScreen() override = default;

    // ---- State operations ----
    //
    // These change rules or session state; a screen that plays a battle gives them bodies (the headless
    // screen does, through BattleScreenRules and BattleScreenSession). The defaults do nothing.

    // Each card gets its template from the card table and goes into its owner's hand under its GUID, and
    // its view is made; in the card change phase the local cards also fill the card change panel.
    virtual void InitHandCards(const std::vector<std::shared_ptr<HandCard>>& /*localCards*/,
                               const std::vector<std::shared_ptr<HandCard>>& /*opponentCards*/) {}
    // Takes a planned use back: side 1 is the opponent, anything else the local player.
    virtual void ConfirmCancelDeployment(std::int32_t /*guid*/, std::int32_t /*side*/) {}
    // Rebuilds the units on the board, their buffs and views, from a round snapshot.
    virtual void RespawnUnits(const std::vector<std::shared_ptr<BaseFighter>>& /*fighters*/) {}
    // Removes every unit view, preview and hand view, and takes every unit off the board (System).
    virtual void ClearBattlefield() {}
    // The server's acknowledgement of the local deployment.
    virtual void OnResDeploye(const ResDeployedMessage& /*message*/) {}
    // Uploads the battle log in pieces.
    virtual void SendLog() {}
    // Leaves the battle for the lobby.
    virtual void ReturnToMenu() {}
    // onChangeCard (BattleScreenHook): sends the card change choice once per battle; later calls only
    // hide the panel.

    // ---- Presentation ----
    //
    // Each shows an event after the given delay in seconds. Nothing here may change rules state.

    // The damage number on a player's avatar.
    virtual void ShowKingDamaged(std::int32_t /*playerIndex*/, std::int32_t /*damage*/, float /*delay*/) {}
    // A card entered a hand: its view is made.
    virtual void ShowCardGained(std::int32_t /*playerIndex*/, const std::shared_ptr<HandCard>& /*card*/,
                                BattleState::CardGainDisplayEnum /*display*/, float /*delay*/) {}
    // Mana balls fly from a cell to the owner's mana display.
    virtual void manaanim(std::int32_t /*ownerIndex*/, std::int32_t /*extraMana*/, std::int32_t /*x*/,
                          std::int32_t /*y*/) {}
    // The round's mana display (the local player's, outside replays).
    virtual void ShowRoundManaRestore(std::int32_t /*playerIndex*/, std::int32_t /*mana*/) {}
    // The card info box; `position` tells the side it opens from ((-1, 0, 0) left, (1, 0, 0) right).
    virtual void ShowCardTip(const std::shared_ptr<const dCard>& /*card*/, engine::Vector3 /*position*/,
                             BattlefieldUnit* /*unit*/) {}
    virtual void CreateSpellHint(const std::shared_ptr<const dCard>& /*card*/, playBattleData& /*owner*/,
                                 std::int32_t /*x*/, std::int32_t /*y*/) {}
    virtual void CloseCardTip() {}
    // A card icon flies from the trigger cell to the hand.
    virtual void ShowAbilityCreatedCard(Vect /*triggerCell*/, std::int32_t /*cardId*/, float /*delay*/) {}
    // A target effect from one cell to another, attached at once (skeleton units).
    virtual void ShowTargetEffect(std::int32_t /*playerIndex*/, const std::string& /*effectId*/, std::int32_t /*fromX*/,
                                  std::int32_t /*fromY*/, std::int32_t /*toX*/, std::int32_t /*toY*/,
                                  float /*delay*/) {}
    // The same as a routine after `delay`; the tag (always 0) only tells the two forms apart. A screen
    // overriding one form overrides both.
    virtual void ShowTargetEffect(std::int32_t /*playerIndex*/, const std::string& /*effectId*/, std::int32_t /*fromX*/,
                                  std::int32_t /*fromY*/, std::int32_t /*toX*/, std::int32_t /*toY*/, float /*delay*/,
                                  std::int32_t /*tag*/) {}
    // Moves the unit's view to its new cell.
    virtual void ShowMindControl(BattlefieldUnit* /*unit*/, std::int32_t /*x*/, std::int32_t /*y*/, float /*delay*/) {}
    virtual void ShowClonedCard(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*cardId*/, float /*delay*/) {}
    // An ability banner in the own or the opponent's info area. `picture` is a sprite name (empty: none);
    // `position` the trigger cell, `area` the affected cells (none: no area).
    virtual void ShowOwnAbilityHint(const std::string& /*text*/, float /*duration*/, const std::string& /*picture*/,
                                    const std::shared_ptr<const dCard>& /*card*/, std::optional<Vect> /*position*/,
                                    const std::optional<std::vector<Vect>>& /*area*/,
                                    BattleState::AbilityHintType /*type*/) {}
    virtual void ShowEnemyAbilityHint(const std::string& /*text*/, float /*duration*/, const std::string& /*picture*/,
                                      const std::shared_ptr<const dCard>& /*card*/, std::optional<Vect> /*position*/,
                                      const std::optional<std::vector<Vect>>& /*area*/,
                                      BattleState::AbilityHintType /*type*/) {}
    // A centre tip, shown for the tip interval; the caller adds 0.6 s to TipInterval after starting it.
    virtual void CenterTip(const std::string& /*text*/) {}
    // Sets "撞击中" on both strike arms.
    virtual void StartStrikeClashAnimation() {}
    virtual void StrikeDestroyAnimation(std::int32_t /*side*/) {}
    // One boolean parameter of a strike-arm animator: side 0 the local player's arm, 1 the opponent's.
    virtual void SetArmAnimatorBool(std::int32_t /*side*/, const std::string& /*parameter*/, bool /*value*/) {}
    // Both strike arms back to their idle animation (a round state is loaded).
    virtual void ResetArmAnimators() {}

    // Cell operations, on the cell view at board column `x`, row `y`.
    virtual void PerformUnitDeploy(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*cardId*/, float /*delay*/,
                                   BattleState::UnitSpawnDisplayEnum /*display*/) {}
    // A red number; the client passes the damage negated.
    virtual void POPDam(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*amount*/, float /*delay*/) {}
    // A green number.
    virtual void POPHEAL(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*amount*/, float /*delay*/) {}
    virtual void PlayAttackMotion(std::int32_t /*x*/, std::int32_t /*y*/, AttackMotion /*motion*/, float /*delay*/) {}
    virtual void DelayUpdateHpDisplay(std::int32_t /*x*/, std::int32_t /*y*/, float /*delay*/) {}
    virtual void ShowUnitVanish(std::int32_t /*x*/, std::int32_t /*y*/, UnitLeaveDisplayEnum /*display*/,
                                float /*delay*/, std::int32_t /*cardId*/) {}
    // Shows or hides the frozen ground.
    virtual void FreezeCell(std::int32_t /*x*/, std::int32_t /*y*/, float /*delay*/, bool /*frozen*/) {}
    virtual void PopText(std::int32_t /*x*/, std::int32_t /*y*/, const std::string& /*text*/, float /*delay*/) {}
    virtual void BlinkOnAbility(std::int32_t /*x*/, std::int32_t /*y*/, float /*duration*/, CellZoneState /*state*/) {}
    virtual void BlinkUnitOnAbility(std::int32_t /*x*/, std::int32_t /*y*/, float /*duration*/, bool /*outline*/) {}

    // Hand card views, the own hand's (`ownHand`) or the opponent's, by GUID. UpdateMana shows the actual
    // cost, flashing when it differs from the template's; Reveal turns an exposed card face up.
    virtual void UpdateMana(bool /*ownHand*/, const std::shared_ptr<HandCard>& /*card*/) {}
    virtual void Reveal(bool /*ownHand*/, std::int32_t /*guid*/, float /*delay*/) {}

    // The card change panel: opens once per battle; the prompt with the seconds left.
    virtual void CardChangeBegin() {}
    virtual void setChangeTime(std::int32_t /*seconds*/) {}
    // The end-of-battle displays. Their first step sets the phase to 100 (RoomClosedPhase) with
    // PhaseElapsed 0 and plays the destroyed strike on the losing side.
    virtual void ShowVictory() {}
    virtual void ShowDefeat() {}
    // The last-15-seconds countdown and the end-turn button disabled at 1.1 s or less.
    virtual void StartDeployCountdown15s() {}
    // Both players' lives, with the log line of the refresh.
    virtual void UpdatePlayerHealthBars() {}
    // The Ready hint when no hand card can be paid.
    virtual void ShouldPromptReadyButton() {}
    virtual void ShowEndTurnButton(bool /*shown*/) {}
    // The input-blocking mask while the client waits for the server.
    virtual void ShowWaitMask(bool /*shown*/) {}
    // The replay mask back to full size when a replay's battle is over.
    virtual void ResetReplayMask() {}
    // Hides the card change panel (the hand views come back into view).
    virtual void HideCardChangePanel() {}
    // Waits `delay` scaled seconds, then broadcasts the line as the computer opponent's chat (200132,
    // sender 1000).
    virtual void AISendWord(float /*delay*/, const std::string& /*text*/) {}
    // Runs a routine on the screen's frame loop (the client state's delayed hints); without a screen
    // loop the routine is dropped.
    virtual void StartScreenRoutine(engine::Routine /*routine*/) {}

    // ---- Fields the session and the client state read and write ----

    // The log was already uploaded after an error in this battle.
    bool IsAutoErrorLog = false;
    // The server's verdict.
    bool IsVictorious = false;
    bool IsDefeated = false;
    GameOverReason EndReason = GameOverReason::PlayerNotEntered;
    // A PvP-style battle against a computer participant (not PvE campaign, star-sea, tutorial or replay).
    bool isPvpAI = false;
    // Seconds until the next centre tip may appear; each started tip adds 0.6.
    float TipInterval = 0;
    // The local player's mana at the start of the round.
    std::int32_t RoundMaxMana = 0;
    // The last-15-seconds countdown started in this deploy phase.
    bool CountdownHintShown = false;
    // The own deployment was sent and not yet acknowledged, and when (engine monotonic milliseconds); a
    // reconnect was started for it.
    bool isDeploye = false;
    std::int64_t deployeTime = 0;
    bool isBattleReconnect = false;
    // Since when (engine monotonic milliseconds; -1: not waiting) the rules have been in the clash end of
    // round roundStartWaitRound, waiting for the server's start of the next round.
    std::int64_t roundStartWaitSince = -1;
    std::int32_t roundStartWaitRound = -1;
    // The card change choice was sent in this battle; the guids chosen for it.
    bool m_isChangeCard = false;
    std::vector<std::int32_t> m_selCardList;

    // ---- Presentation calls added for the client battle state ----

    // The settlement-waiting object goes when the end-of-battle check runs.
    virtual void HideSettlementWaiting() {}

    // ---- End of the client battle state's block ----

    // ---- What the scripted tutorial battle calls ----

    // Shows a planned card of the local side (`side` 0) or the opponent on its cell and pays its mana; false
    // when the hand lacks the card or the cell is off the board. The default shows nothing.
    virtual bool ConfirmUseCard(const DeployEntry& /*record*/, std::int32_t /*side*/) { return false; }
    // Refreshes the mana display (`both` 1: both sides).
    virtual void UpdateManaUi(std::int32_t /*both*/) {}
    // The threat area of a card standing on (x, y) for the player of that number, and its removal from
    // every cell.
    virtual void ShowCardThreatArea(std::int32_t /*x*/, std::int32_t /*y*/, const std::shared_ptr<const dCard>& /*card*/,
                                    std::int32_t /*side*/) {}
    virtual void ClearThreatRangeDisplay() {}
    // The "opponent is thinking" hint (OpponentThinkingHint) shown or hidden.
    virtual void ShowOpponentThinkingHint(bool /*shown*/) {}
    // The remaining mana of side 0 and 1 that the mana display last showed.
    std::array<std::int32_t, 2> oldmana{0, 0};

protected:
    BattleScreen() = default;
    BattleScreen(const BattleScreen&) = default;
    BattleScreen& operator=(const BattleScreen&) = default;
};
