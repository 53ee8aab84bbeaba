#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleScreenRules.h"
#include "battlesession/BattleLogUpload.h"
#include "battlesession/BattleScreen.h"
#include "battlesession/BattleScreenSession.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Boxed.h"
#include "support/RecordingBattleState.h"

class BattleSystem;

namespace battle::test {

// A battle screen without views, for tests that play a battle through the session: it records every
// presentation call with its arguments and does the state-changing operations through BattleScreenRules and
// BattleScreenSession, so the battle runs as it would under the real screen.
//
// Opening it (the constructor) makes it the session's screen, sets the card change time to 30 s, registers
// its handlers of the battle UI events and, on a re-entry (isBattleBreak), sends the scene-loaded request.
// The test drives it one frame at a time with Frame after stepping the engine (BattleInputDriver does
// both). Requests go through `send` and log pieces through `sendLog`, the main link's by default.
class HeadlessBattleScreen : public BattleScreen {
public:
    // The same record of a call as the rules' recording state keeps.
    using Call = RecordingBattleState::Call;
    // The guide form's reports of a card drop and of the strike button (its ConditionType values).
    static constexpr std::int32_t kDeployFinishedReport = 2;
    static constexpr std::int32_t kStrikeClickReport = 3;

    explicit HeadlessBattleScreen(BattleSystem& system,
                                  BattleScreenSession::RequestSender send = BattleScreenSession::NetworkerRequestSender(),
                                  BattleLogUpload::Sender sendLog = BattleLogUpload::NetworkerSender());
    ~HeadlessBattleScreen() override;
    HeadlessBattleScreen(const HeadlessBattleScreen&) = delete;
    HeadlessBattleScreen& operator=(const HeadlessBattleScreen&) = delete;

    BattleSystem& System() const { return *system_; }

    // ---- The frame and the screen's own controls ----

    // One frame: the mana button's click window, then BattleScreenSession::FrameStep on the engine's
    // monotonic clock (or the given time).
    BattleScreenSession::FrameStepResult Frame(float frameTime);
    BattleScreenSession::FrameStepResult Frame(float frameTime, std::int64_t nowMs);
    // The strike button's end of the turn: sends the operation list (deploys), queues 10001, shows the
    // wait mask and starts the acknowledgement watch.
    void EndTrun();
    // In the scripted tutorial battle the frame ticks the tutorial controller instead, and a card drop and
    // the strike button go to it (with their reports to the guide form) instead of the plans and the
    // server. GuideDrop refuses a card that is not in the local hand, is planned or cannot be paid;
    // GuideEndTurn refuses while the guide withholds the strike button.
    bool GuideDrop(std::int32_t guid, std::int32_t column, std::int32_t row);
    bool GuideEndTurn();
    // The mana button: five taps within the 2 s window (with log upload switched on) open the upload box.
    void onClickMane();
    // Presses OK (uploads the log) or Cancel on the open upload box; false when none is open.
    bool AnswerUploadBox(bool ok);
    bool UploadBoxOpen() const { return uploadBoxOpen_; }

    // ---- State operations ----

    void InitHandCards(const std::vector<std::shared_ptr<HandCard>>& localCards,
                       const std::vector<std::shared_ptr<HandCard>>& opponentCards) override;
    void ConfirmCancelDeployment(std::int32_t guid, std::int32_t side) override;
    void RespawnUnits(const std::vector<std::shared_ptr<BaseFighter>>& fighters) override;
    void ClearBattlefield() override;
    void OnResDeploye(const ResDeployedMessage& message) override;
    void SendLog() override;
    void ReturnToMenu() override;
    void onChangeCard() override;

    // ---- Presentation (recorded) ----

    void LoseCard(std::int32_t guid, std::int32_t playerIndex, std::int32_t display, float delay) override;
    void ShowKingDamaged(std::int32_t playerIndex, std::int32_t damage, float delay) override;
    void ShowCardGained(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card,
                        BattleState::CardGainDisplayEnum display, float delay) override;
    void manaanim(std::int32_t ownerIndex, std::int32_t extraMana, std::int32_t x, std::int32_t y) override;
    void ShowRoundManaRestore(std::int32_t playerIndex, std::int32_t mana) override;
    void ShowCardTip(const std::shared_ptr<const dCard>& card, engine::Vector3 position, BattlefieldUnit* unit) override;
    void CreateSpellHint(const std::shared_ptr<const dCard>& card, playBattleData& owner, std::int32_t x,
                         std::int32_t y) override;
    void CloseCardTip() override;
    void ShowAbilityCreatedCard(Vect triggerCell, std::int32_t cardId, float delay) override;
    void ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t fromX, std::int32_t fromY,
                          std::int32_t toX, std::int32_t toY, float delay) override;
    void ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t fromX, std::int32_t fromY,
                          std::int32_t toX, std::int32_t toY, float delay, std::int32_t tag) override;
    void ShowMindControl(BattlefieldUnit* unit, std::int32_t x, std::int32_t y, float delay) override;
    void ShowClonedCard(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay) override;
    void ShowOwnAbilityHint(const std::string& text, float duration, const std::string& picture,
                            const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                            const std::optional<std::vector<Vect>>& area, BattleState::AbilityHintType type) override;
    void ShowEnemyAbilityHint(const std::string& text, float duration, const std::string& picture,
                              const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                              const std::optional<std::vector<Vect>>& area, BattleState::AbilityHintType type) override;
    void CenterTip(const std::string& text) override;
    void StartStrikeClashAnimation() override;
    void StrikeDestroyAnimation(std::int32_t side) override;
    void SetArmAnimatorBool(std::int32_t side, const std::string& parameter, bool value) override;
    void ResetArmAnimators() override;
    void PerformUnitDeploy(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay,
                           BattleState::UnitSpawnDisplayEnum display) override;
    void POPDam(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) override;
    void POPHEAL(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) override;
    void PlayAttackMotion(std::int32_t x, std::int32_t y, AttackMotion motion, float delay) override;
    void DelayUpdateHpDisplay(std::int32_t x, std::int32_t y, float delay) override;
    void ShowUnitVanish(std::int32_t x, std::int32_t y, UnitLeaveDisplayEnum display, float delay,
                        std::int32_t cardId) override;
    void FreezeCell(std::int32_t x, std::int32_t y, float delay, bool frozen) override;
    void PopText(std::int32_t x, std::int32_t y, const std::string& text, float delay) override;
    void BlinkOnAbility(std::int32_t x, std::int32_t y, float duration, CellZoneState state) override;
    void BlinkUnitOnAbility(std::int32_t x, std::int32_t y, float duration, bool outline) override;
    void UpdateMana(bool ownHand, const std::shared_ptr<HandCard>& card) override;
    void Reveal(bool ownHand, std::int32_t guid, float delay) override;
    void CardChangeBegin() override;
    void setChangeTime(std::int32_t seconds) override;
    // Phase 100 with PhaseElapsed 0, the losing side's strike destroyed, the reason's tip; the defeat also
    // clears the session's isFail.
    void ShowVictory() override;
    void ShowDefeat() override;
    void StartDeployCountdown15s() override;
    // Records both lives and writes the refresh's log line.
    void UpdatePlayerHealthBars() override;
    void ShouldPromptReadyButton() override;
    void ShowEndTurnButton(bool shown) override;
    void ShowWaitMask(bool shown) override;
    void ResetReplayMask() override;
    void HideCardChangePanel() override;
    void HideSettlementWaiting() override;
    // Recorded, and run on the screen's routines as the computer's chat line.
    void AISendWord(float delay, const std::string& text) override;
    void StartScreenRoutine(engine::Routine routine) override;

    // ---- What the scripted tutorial battle calls ----

    // Each recorded. The plan goes through BattleScreenRules::ConfirmUseCard; the thinking hint's shown
    // state is kept in OpponentThinkingHintShown (recorded when it changes).
    bool ConfirmUseCard(const DeployEntry& record, std::int32_t side) override;
    void UpdateManaUi(std::int32_t both) override;
    void ShowCardThreatArea(std::int32_t x, std::int32_t y, const std::shared_ptr<const dCard>& card,
                            std::int32_t side) override;
    void ClearThreatRangeDisplay() override;
    void ShowOpponentThinkingHint(bool shown) override;

    // ---- What the test reads ----

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsOf(const std::string& name) const;
    std::size_t CountOf(const std::string& name) const;
    void ClearCalls() { calls_.clear(); }

    // The round's operation list, sent and emptied by EndTrun.
    std::vector<DeployEntry> deploys;
    // The local hand cards the card change panel shows (InitHandCards in phase 20, then gains in phase 20).
    std::vector<std::int32_t> changeCards;
    // The view's shown state.
    bool EndTurnButtonShown = false;
    bool EndTurnButtonEnabled = true;
    bool WaitMaskShown = false;
    bool ReadyHintShown = false;
    bool CardChangePanelShown = false;
    bool OpponentThinkingHintShown = false;
    // The mana button's click count and window.
    std::int32_t m_clickCount = 0;
    float m_clickTime = 0;
    // Log uploads made (each one call of SendLog) and screens left (ReturnToMenu).
    std::size_t LogUploads = 0;
    bool LeftBattle = false;

private:
    template <class... A>
    void Record(std::string name, const A&... args);

    BattleState* State() const;
    void RegisterHandlers();
    void UnregisterHandlers();
    // Handlers of the battle UI events.
    void OnBattleInitInfo();
    void OnRoundStart();
    void OnDeployEnd();

    BattleSystem* system_;
    BattleScreenSession::RequestSender send_;
    BattleLogUpload::Sender sendLog_;
    engine::RoutineScheduler routines_;
    std::vector<Call> calls_;
    bool handlersRegistered_ = false;
    bool uploadBoxOpen_ = false;
};

}  // namespace battle::test
