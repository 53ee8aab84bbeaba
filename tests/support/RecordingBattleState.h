#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "engine/runtime/Boxed.h"

namespace battle::test {

// A battle state for the rules' tests: every hook records its call (name and arguments) and otherwise
// does nothing, except GameOver, which ends the battle (phase 90) as the engine requires, and
// IsPreAttackTutorial, which answers PreAttackTutorialAnswer.
class RecordingBattleState : public BattleState {
public:
    struct Call {
        std::string name;
        // The plain arguments in order: numbers, texts and enumeration values (as their numbers). For
        // Logdebug, the parts of the line; list arguments are spread in place.
        std::vector<engine::Boxed> args;
        // The object arguments in order (units, players, hand cards, cards), by address.
        std::vector<const void*> objects;

        // "name(a, b, ...)" of the plain arguments.
        std::string Text() const;
    };

    explicit RecordingBattleState(BattleSystemCore& battleSystem) : BattleState(battleSystem) {}

    using BattleState::Logdebug;

    const std::vector<Call>& Calls() const { return calls_; }
    // The calls of one hook, in order.
    std::vector<Call> CallsOf(const std::string& name) const;
    std::size_t CountOf(const std::string& name) const;
    void Clear() {
        calls_.clear();
        DroppedLogLines = 0;
    }

    bool PreAttackTutorialAnswer = false;
    // Logdebug records each line's parts as a call, for joining with FLogger::Combine (the default). With
    // DropLogParts it only counts the line: runs that time the rules leave the log out.
    bool DropLogParts = false;
    std::size_t DroppedLogLines = 0;

    void Logdebug(FLogger::Args parts) override;
    void HandleWaitingForPlayersPhase(float frameTime) override;
    void HandleBattleStartPhase() override;
    void HandleCardChangePhase() override;
    void HandleCardChangePhaseEnd() override;
    void HandleRoundStartPhase() override;
    void HandleDeployPhase() override;
    void HandleOwnDeployDonePhase() override;
    void HandleUnitPhaseEnd() override;
    void HandleClashEndPhase() override;
    void HandleBattleEndPhase() override;
    void SyncStateAfterCardChangeDraw(std::int32_t playerIndex) override;
    void HandleCardChangeReplay(playBattleData& player, std::int32_t guid) override;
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
    bool IsPreAttackTutorial(BattlefieldUnit* rightFront, BattlefieldUnit* leftFront) override;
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

private:
    Call& Record(std::string name);

    std::vector<Call> calls_;
};

}  // namespace battle::test
