#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hashmap/Map.h"

struct CardStatsData;
struct DeployEntry;

// The scripted battle's pending action, run by the tutorial controller's next update.
enum class BattleGuideFlow : std::int32_t {
    None = 0,
    BattleStart = 1,
    InitDeck = 2,
    UsaCards = 3,
    EndDeck = 4,
    EndDeckPhase = 5,
    BattleVictory = 6,
};

// The tutorial's in-battle controller (BattleGuideController), as the rules and the battle screens see it.
// Absent outside the tutorial.
class BattleGuideHook {
public:
    virtual ~BattleGuideHook() = default;

    // The scripted tutorial battle is running.
    virtual bool IsBattleGuide() const = 0;
    // Mana offset of the tutorial rounds.
    virtual std::int32_t ManaInitValue() const = 0;
    // Card id of the unit whose hit pauses the tutorial.
    virtual std::int32_t AttackID() const = 0;
    virtual void SetSuspend(bool suspend) = 0;
    // Resets the scripted battle; the battle session calls it for every new battle.
    virtual void ClearData() {}
    // The pending step of the tutorial flow (`type`) and whether it waits to be handled (`HasMessage`).
    virtual void SetPendingStep(BattleGuideFlow /*type*/, bool /*hasMessage*/) {}
    // The scripted battle's own frame, ticked by the battle screen instead of the rules.
    virtual void OnUpdate(float /*seconds*/) {}
    // Pauses the scripted battle at the strikes' clash.
    virtual void SetVornSuspend(bool /*suspend*/) {}
    // Pauses the scripted battle when the player lost life.
    virtual void SetHurtSnspend(bool /*suspend*/) {}
    // The holds set by SetSuspend, SetVornSuspend and SetHurtSnspend.
    virtual bool IsSuspend() const { return false; }
    virtual bool IsVornSuspend() const { return false; }
    virtual bool IsHurtSnspend() const { return false; }
    // Loads the scripted stage `id`; `onPause` runs whenever the scripted battle pauses.
    virtual void SetGuideStageBean(const std::string& /*id*/, std::function<void()> /*onPause*/) {}
    // Builds the scripted battle's opening board.
    virtual void InitialBattlefieldDeploy() {}
    // Lets a paused scripted battle go on.
    virtual void ContinueBattle() {}
    // Whether the scripted battle has a report waiting (the opening effect ended).
    virtual bool HasMessage() const { return false; }
    virtual void HasMessage(bool /*waiting*/) {}
    // A screen report came: the scripted battle is over (IsBattleGuide reads false from then on).
    virtual void ClearBattleGuide() {}
    // The player dropped a card the scripted battle accepts; the tutorial plays it from there.
    virtual void UasCard(const DeployEntry& /*record*/) {}
    // The player pressed the strike button in the scripted battle.
    virtual void ClickEndTrunBu() {}
    // A planned card taken back during the scripted battle: the script keeps its plan.
    virtual void ConfirmCancelDeployment(const DeployEntry& /*record*/, std::int32_t /*side*/) {}
};

// The tutorial's guide form, as the battle sees it. Absent outside the tutorial.
class GuideFormHook {
public:
    virtual ~GuideFormHook() = default;

    // Whether the guide lets the player use the strike button (isCanUseVorn), and the setting of it.
    virtual bool CanUseVorn() const { return true; }
    virtual void isCanUseVorn(bool allowed) = 0;
    // Reports a battle condition to the guide (type 1: a round started, `index` its number).
    virtual void DoGuide(std::int32_t conditionType, std::int32_t index) = 0;
};

// What the battle rules read of the app around them: the signed-in player, the saved card statistics,
// the skeletal-animation mode, the local clock and the tutorial. The app core and the tutorial register
// the real one at start-up; until then (and in tests) a default answers with no player, no statistics
// and the engine clock.
class BattleServices {
public:
    using CardStatisticsMap = Map<std::int32_t, std::shared_ptr<CardStatsData>>;

    virtual ~BattleServices() = default;

    // Player.PlayerData.PlayerId and Player.Name.
    virtual std::int64_t PlayerId() const { return 0; }
    virtual std::string PlayerName() const { return {}; }
    // Player.SaveData.CardStatistics: the signed-in player's records by card id, or none.
    virtual CardStatisticsMap* CardStatistics() const { return nullptr; }
    // GameCenter.IsSkeletonAnimation.
    virtual bool IsSkeletonAnimation() const { return false; }
    // The millisecond part (0-999) of the local clock's current time.
    virtual std::int32_t LocalMilliseconds() const;
    // The tutorial controller, or none.
    virtual BattleGuideHook* GuideController() const { return nullptr; }
    // The tutorial's guide form, or none.
    virtual GuideFormHook* GuideForm() const { return nullptr; }

    // What the battle session reaches of the app core. The defaults do nothing and read neutral values.
    // GameMain.EnterBattlefield: loads the battle scene.
    virtual void EnterBattlefield() {}
    // GameMain.ExitBattle: back to the lobby; the app core then resets the battle session.
    virtual void ExitBattle() {}
    // ClientSetting.Account: the prefix of the account's preference keys.
    virtual std::string Account() const { return {}; }
    // PlayerDataInfo.PVE_TotalNum: the PvE battles the player has fought.
    virtual std::int32_t PVE_TotalNum() const { return 0; }
    // The replay system holds a recording that is being watched (BattleVideoInfo is set).
    virtual bool IsWatchingReplay() const { return false; }
    // Player.IsInBattle.
    virtual bool IsInBattle() const { return false; }
    virtual void IsInBattle(bool /*inBattle*/) {}

    // The registered services, else the default.
    static BattleServices& Current();
    // Registers the services of the app (none puts the default back); returns the one replaced.
    static std::shared_ptr<BattleServices> Register(std::shared_ptr<BattleServices> services);
};

// Registers the battle rules' start-up hooks (the built-in buffs for the game data) and the reset of their
// static state with engine::StaticResets ("battle.rules"). Idempotent; returns true so it can initialise a
// static.
bool RegisterBattleStatics();
