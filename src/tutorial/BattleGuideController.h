#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleScreenRules.h"
#include "battle/BattleServices.h"
#include "battle/Vect.h"
#include "config/dCard.h"
#include "foundation/Singleton.h"
#include "hashmap/Map.h"

class BattleScreen;
class BattleSystem;
class ResBoxerInfoMessage;
class ResDeployInfoMessage;
class ResRoundInfoMessage;
class T_guideStageBean;

// One scripted opponent deployment: the card id and its cell, (-1, -1) when the script gives none.
struct EnemyV {
    std::int32_t id = 0;
    Vect v{-1, -1};
};

// The stage's cells as the controller reads them. A cell that is not JSON, or not of the expected shape,
// counts as empty; entries too short to use are skipped. Each refusal is logged with the stage and column.
struct GuideStageCells {
    std::vector<std::int32_t> initial_hand;
    std::vector<std::int32_t> initial_hand_enemy;
    // [card id, x, y] each.
    std::vector<std::vector<std::int32_t>> initial_hand_our;
    std::vector<std::int32_t> our_card;
    // [card id] or [card id, x, y] each.
    std::vector<std::vector<std::int32_t>> sequence_enemy;
    std::vector<std::int32_t> pause_unit;

    static GuideStageCells Parse(const T_guideStageBean& row);
};

// The scripted first battle of a new player, played on the client against a fixed opponent: it builds,
// from a t_guideStage row, the messages a battle server would send (participants, opening board, each
// round's deployment record), hands them to the battle session at the right moments, and holds the battle
// at scripted moments so the guide can explain them. Reached through BattleServices::GuideController();
// ticked by the battle screen's frame instead of the rules while IsBattleGuide is set. Main thread only.
class BattleGuideController : public Singleton<BattleGuideController>, public BattleGuideHook {
public:
    static constexpr const char* kStageMissing = "未找到当前战斗指引配置";
    static constexpr std::int64_t kSeed = 1958290069;
    // The card whose threat area is shown from (2, 0) while the round-1 strike hold lasts.
    static constexpr std::int32_t kThreatCard = 1002;
    static constexpr float kSlowFrameSeconds = 0.5f;

    // Where the update reads the monotonic time for its slow-frame check; the engine's real time by default
    // (tests set a fake).
    static inline std::function<double()> Stopwatch;

    // ---- The guide's calls ----

    void SetGuideStageBean(const std::string& id, std::function<void()> call) override;
    void InitialBattlefieldDeploy() override;
    void ContinueBattle() override;
    bool HasMessage() const override { return hasMessage; }
    void HasMessage(bool waiting) override { hasMessage = waiting; }
    void ClearBattleGuide() override { isBattleGuide = false; }

    // ---- The battle's calls ----

    bool IsBattleGuide() const override { return isBattleGuide; }
    std::int32_t ManaInitValue() const override { return manaInitValue; }
    std::int32_t AttackID() const override { return attackID; }
    bool IsSuspend() const override { return isSuspend; }
    bool IsVornSuspend() const override { return isVornSuspend; }
    bool IsHurtSnspend() const override { return isHurtSnspend; }
    void UasCard(const DeployEntry& n) override;
    void ClickEndTrunBu() override;
    void SetSuspend(bool suspend) override;
    void SetVornSuspend(bool hold) override;
    void SetHurtSnspend(bool hold) override;
    void SetPendingStep(BattleGuideFlow step, bool message) override;
    void ConfirmCancelDeployment(const DeployEntry& /*record*/, std::int32_t /*side*/) override {}
    void ClearData() override;
    // The per-frame update; also reached through Singleton::Update.
    void OnUpdate(float deltaTime) override;

    // ---- State (read by the tests and the battle screens) ----

    std::shared_ptr<const T_guideStageBean> guideBean;
    GuideStageCells cells;
    std::shared_ptr<ResBoxerInfoMessage> pcd;
    std::shared_ptr<ResRoundInfoMessage> battleState;
    BattleGuideFlow type = BattleGuideFlow::None;
    DeployEntry MyCardUsePlan;
    std::shared_ptr<ResDeployInfoMessage> DeployRecord;
    bool hasMessage = true;
    std::function<void()> _callBack;
    bool isSuspend = false;
    bool isVornSuspend = false;
    bool isHurtSnspend = false;
    std::int32_t attackID = 0;
    std::int32_t manaInitValue = 0;
    bool isBattleGuide = false;
    Map<std::int32_t, std::vector<EnemyV>> EnemyVect;
    std::int32_t cardGuid = 0;
    std::int32_t pauseIndex = 0;
    std::shared_ptr<const dCard> dcard;

private:
    friend class Singleton<BattleGuideController>;
    BattleGuideController();

    void OnInitialize() override { ClearData(); }
    void OnUninitialize() override { ClearData(); }

    // The round's deployment record with the opponent's scripted move.
    void RoundDeckRecord(BattleSystem& session);
    // Runs the pending action; false when the update ends there.
    bool RunPending(BattleSystem& session, BattleScreen& screen);
    // The guide form exists and its isGuide is set.
    static bool GuideLive();
    void CheckSlowFrame(double startedAt, const char* where) const;

    bool threatWarned_ = false;
};

// Registers the controller's type-level resets (the stopwatch source) with the engine's resets.
void RegisterBattleGuideStatics();
