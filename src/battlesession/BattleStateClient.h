#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/RoundDeployRecord.h"
#include "battlesession/BattleEndCheck.h"
#include "battlesession/BattleLog.h"
#include "engine/routines/Routine.h"

class BattleScreen;
class BattleSystem;

// The client's battle state: the rules' state with the client's part of each phase (the lockstep
// application of the server's round records, the deploy timer, the round-finished notice, the end-of-battle
// check) and every presentation hook handed to the battle screen with the delays the rules computed. It
// keeps the round records by round and the battle log.
//
// The screen is the battle system's; while there is none every presentation hook does nothing, and the
// rules-state parts (the record store, the deploy handler, the end check) still run. The battle system
// creates one per battle and must outlive it. Main thread only.
class BattleStateClient : public BattleState {
public:
    // The tutorial's preference keys, after the account name.
    static constexpr const char* kTaughtAttackPlayerKey = "TuAtkpc";
    static constexpr const char* kTaughtUnitFightKey = "TuAtEa";
    static constexpr const char* kTaughtOwnLifeKey = "TuMeDam";
    static constexpr const char* kTaughtEnemyLifeKey = "TuEnDam";
    // The catch-up speed while records of later rounds are waiting.
    static constexpr float kCatchUpTimeScale = 3.0f;
    // Added to the screen's tip interval per centre tip.
    static constexpr float kCenterTipIntervalStep = 0.6f;

    // The log goes to <persistent>/<millisecond now>.txt.
    explicit BattleStateClient(BattleSystem& system);
    // The log's lines go to `logSink` instead (none: memory only); `filename` is still the millisecond now.
    BattleStateClient(BattleSystem& system, std::shared_ptr<BattleLogSink> logSink);
    ~BattleStateClient() override;

    // ---- Own operations ----

    // Stores the record of a round; a second record for a stored round is ignored. A record for a round
    // ahead of the current one speeds the game up until that round starts.
    void OnDeployRecordReceived(const RoundDeployRecord& record);
    // The final card change of the player of that index (ExecuteCardChange).
    void OnChangeCards(const std::vector<std::int32_t>* changes, std::int32_t playerIndex);
    // The server's answer to the local change request, shown ahead (PreviewCardChange).
    void OnChangeCardHandler(const std::vector<std::int32_t>* changes, const std::vector<std::int32_t>* changed,
                             std::int32_t playerIndex);
    // The per-frame deploy handler of phases 50 and 110.
    void HandleDeployPhaseCommon();
    // Applies the round record in the lockstep order: reseed, the opponent's burned card, the opponent's
    // card uses, the own check, the end of the deploy phase.
    void ApplyRoundRecord(const RoundDeployRecord& record);
    // Normal speed and no stored records: the screen reconnects the battle or leaves it.
    void ReconnectInit();
    // The four tutorial flags from the PvE battle count and the account's preference keys.
    void SetTeachinData();
    // A line to the log file (Logdebug has already put it in strLog).
    void SaveLog(const std::string& text) { battleLog.SaveLog(text); }
    // The log starts again (the battle view is gone, as on a reconnect): the round's digest goes into it
    // anew at the next clash end.
    void ClearLog() {
        battleLog.ClearLog();
        digestRound_ = -1;
    }

    // Routines for the screen's frame loop, bound to the current screen (without one they only wait).
    // The discard hint: after `delay`, a 0.5 s hint naming the card on the player's side.
    engine::Routine DelayedDiscardHint(std::int32_t playerIndex, float delay, std::shared_ptr<const dCard> card);
    // After `delay`, the screen's card info box closes.
    engine::Routine DelayedClearSpellHint(float delay);

    // The battle system, and its screen (none while no screen is open).
    BattleSystem& System() const { return *ClientUISys; }
    BattleScreen* Screen() const;

    // ---- Phase handlers ----

    using BattleState::Logdebug;
    void Logdebug(FLogger::Args parts) override;
    void HandleWaitingForPlayersPhase(float frameTime) override;
    void HandleBattleStartPhase() override;
    void HandleCardChangePhase() override;
    void HandleCardChangePhaseEnd() override {}
    void HandleRoundStartPhase() override;
    void HandleDeployPhase() override { HandleDeployPhaseCommon(); }
    void HandleOwnDeployDonePhase() override { HandleDeployPhaseCommon(); }
    void HandleUnitPhaseEnd() override;
    void HandleClashEndPhase() override;
    void HandleBattleEndPhase() override;
    void SyncStateAfterCardChangeDraw(std::int32_t /*playerIndex*/) override {}
    void HandleCardChangeReplay(playBattleData& /*player*/, std::int32_t /*guid*/) override {}

    // ---- Presentation hooks ----

    void ShowSpawnedUnit(std::int32_t cardId, std::int32_t x, std::int32_t y, float delay,
                         UnitSpawnDisplayEnum display) override;
    void ShowPlayerDamaged(std::int32_t amount, std::int32_t playerIndex, float delay, const std::string& kind) override;
    void ShowUnitDamaged(std::int32_t amount, BattlefieldUnit* target, float delay) override;
    void ShowUnitAction(BattlefieldUnit* unit, AttackMotion motion, float delay) override;
    void UpdateUnitDisplay(BattlefieldUnit* unit, float delay) override;
    void StrikeClashAnimation() override;
    void UpdateHandCostsOnClient(playBattleData& player, const std::shared_ptr<HandCard>& card) override;
    void ShowCenterTipOnClient(const std::string& key, FLogger::Args arguments) override;
    void ShowCardGainedOnClient(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card, float delay,
                                CardGainDisplayEnum display) override;
    void ShowExtraManaOnClient(std::int32_t playerIndex, std::int32_t amount, std::int32_t x, std::int32_t y) override;
    void ShowManaRestoredOnClient(std::int32_t playerIndex, std::int32_t mana) override;
    void ShowBurnCardOnClient(std::int32_t playerIndex, std::int32_t cardId) override;
    void DiscardHint(std::int32_t playerIndex, float delay, const std::shared_ptr<const dCard>& card) override;
    void ShowHandCardLossOnClient(playBattleData& player, std::int32_t guid, CardLossDisplayEnum display,
                                  float delay) override;
    void ShowSpellUseHintOnClient(const std::shared_ptr<const dCard>& card, playBattleData& player, std::int32_t x,
                                  std::int32_t y, float duration) override;
    void ShowAbilityCreatedCard(Vect cell, std::int32_t cardId, float delay) override;
    void ShowTargetEffectOnClient(std::int32_t playerIndex, const std::string& effectId, std::int32_t fromX,
                                  std::int32_t fromY, std::int32_t toX, std::int32_t toY, float delay) override;
    void ShowMindControl(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, float delay) override;
    void ShowEffectOnClient(std::int32_t x, std::int32_t y, std::int32_t playerIndex, const std::string& effectId) override;
    void ShowEffectSettlementOnClient(std::int32_t x, std::int32_t y, std::int32_t playerIndex,
                                      const std::string& textKey, const std::string& textArgument, float duration,
                                      const std::shared_ptr<const dCard>& card, const std::vector<Vect>& cells,
                                      AbilityHintType hint) override;
    void ShowExposedCardOnClient(std::int32_t guid, playBattleData& player, float delay) override;
    void ShowUnitCopiedToHand(BattlefieldUnit* unit, float delay) override;
    void ShowPassiveAbilityHintOnClient(std::int32_t x, std::int32_t y, const std::string& key, float delay,
                                        FLogger::Args arguments) override;
    void ShowFrozenCellsOnClient(std::int32_t x, std::int32_t y, float delay) override;
    void ShowUnitHealed(BattlefieldUnit* unit, std::int32_t amount, float delay) override;
    void ShowUnitLeave(BattlefieldUnit* unit, float delay, UnitLeaveDisplayEnum display) override;
    void GameOver(std::int32_t winnerIndex, GameOverReason reason) override;
    void ShowDeathHandling(BattlefieldUnit* unit) override;

    // ---- Fields, in declaration order ----

    // The battle system (GameCenter.battleSystem); the hooks reach the screen through it.
    BattleSystem* ClientUISys;
    // The waiting-for-players handler has run.
    bool SentEnterRoomConfirm = false;
    // The battle log: strLog and filename (the construction's millisecond, 0-999, as decimal text).
    BattleLog battleLog;
    bool NotTaughtOwnLife = false;
    bool NotTaughtEnemyLife = false;
    bool NotTaughtAttackPlayer = false;
    bool NotTaughtUnitFight = false;
    // The rounds the server has reported, at most one record per round.
    std::map<std::int32_t, RoundDeployRecord> RoundDeployRecords;
    // The round of the latest record received, or of the loaded round info.
    std::int32_t LastReceivedRound = 0;

private:
    // The round whose digest the log holds (BattleSystem::WriteRoundDigests); the clash end repeats.
    std::int32_t digestRound_ = -1;
    class EndParties;

    BattleStateClient(BattleSystem& system, BattleLog log);

    // The tutorial battle is running.
    bool InTutorialBattle() const;
    // A PvE campaign or star-sea battle: no deploy time limit and no waiting broadcast.
    bool IsPveBattle() const;
    // The player state of an index; none (with an error line) outside 0-1.
    playBattleData* PlayerOfIndex(std::int32_t playerIndex, const char* operation) const;
    // `player` is the local player's state.
    bool IsLocalPlayer(const playBattleData& player) const;
    // The ability banner on the side of `playerIndex`.
    void ShowAbilityHint(std::int32_t playerIndex, const std::string& text, float duration, const std::string& picture,
                         const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                         const std::optional<std::vector<Vect>>& area, AbilityHintType type) const;

    BattleEndCheck endCheck_;
    // The round whose record the deploy handler applied: a screen that does not move the phase on (or none)
    // must not get the same record applied twice.
    std::optional<std::int32_t> appliedRound_;
};
