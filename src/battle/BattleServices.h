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
    virtual void ClearData() = 0;
    // The pending step of the tutorial flow (`type`) and whether it waits to be handled (`HasMessage`).
    virtual void SetPendingStep(BattleGuideFlow type, bool hasMessage) = 0;
    // The scripted battle's own frame, ticked by the battle screen instead of the rules.
    virtual void OnUpdate(float seconds) = 0;
    // Pauses the scripted battle at the strikes' clash.
    virtual void SetVornSuspend(bool suspend) = 0;
    // Pauses the scripted battle when the player lost life.
    virtual void SetHurtSnspend(bool suspend) = 0;
    // The holds set by SetSuspend, SetVornSuspend and SetHurtSnspend.
    virtual bool IsSuspend() const = 0;
    virtual bool IsVornSuspend() const = 0;
    virtual bool IsHurtSnspend() const = 0;
    // Loads the scripted stage `id`; `onPause` runs whenever the scripted battle pauses.
    virtual void SetGuideStageBean(const std::string& id, std::function<void()> onPause) = 0;
    // Builds the scripted battle's opening board.
    virtual void InitialBattlefieldDeploy() = 0;
    // Lets a paused scripted battle go on.
    virtual void ContinueBattle() = 0;
    // Whether the scripted battle has a report waiting (the opening effect ended).
    virtual bool HasMessage() const = 0;
    virtual void HasMessage(bool waiting) = 0;
    // A screen report came: the scripted battle is over (IsBattleGuide reads false from then on).
    virtual void ClearBattleGuide() = 0;
    // The player dropped a card the scripted battle accepts; the tutorial plays it from there.
    virtual void UasCard(const DeployEntry& record) = 0;
    // The player pressed the strike button in the scripted battle.
    virtual void ClickEndTrunBu() = 0;
    // A planned card taken back during the scripted battle.
    virtual void ConfirmCancelDeployment(const DeployEntry& record, std::int32_t side) = 0;
};

// The tutorial's guide form, as the battle sees it. Absent outside the tutorial.
class GuideFormHook {
public:
    virtual ~GuideFormHook() = default;

    // Whether the guide lets the player use the strike button (isCanUseVorn), and the setting of it.
    virtual bool CanUseVorn() const = 0;
    virtual void isCanUseVorn(bool allowed) = 0;
    // Reports a battle condition to the guide (type 1: a round started, `index` its number).
    virtual void DoGuide(std::int32_t conditionType, std::int32_t index) = 0;
};

// What the battle rules read of the app around them: the signed-in player, the saved card statistics,
// the skeletal-animation mode, the local clock and the tutorial. The app's player layer with the lobby
// installs the one implementer at start-up (LobbyBattleServices); reading the slot empty throws the slot's
// one line naming it.
class BattleServices {
public:
    using CardStatisticsMap = Map<std::int32_t, std::shared_ptr<CardStatsData>>;

    virtual ~BattleServices() = default;

    // Player.PlayerData.PlayerId and Player.Name.
    virtual std::int64_t PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    // Player.SaveData.CardStatistics: the signed-in player's records by card id, or none.
    virtual CardStatisticsMap* CardStatistics() const = 0;
    // GameCenter.IsSkeletonAnimation.
    virtual bool IsSkeletonAnimation() const = 0;
    // The millisecond part (0-999) of the local clock's current time.
    virtual std::int32_t LocalMilliseconds() const = 0;
    // The tutorial controller, or none.
    virtual BattleGuideHook* GuideController() const = 0;
    // The tutorial's guide form, or none.
    virtual GuideFormHook* GuideForm() const = 0;

    // What the battle session reaches of the app core.
    // GameMain.EnterBattlefield: loads the battle scene.
    virtual void EnterBattlefield() = 0;
    // GameMain.ExitBattle: back to the lobby; the app core then resets the battle session.
    virtual void ExitBattle() = 0;
    // ClientSetting.Account: the prefix of the account's preference keys.
    virtual std::string Account() const = 0;
    // PlayerDataInfo.PVE_TotalNum: the PvE battles the player has fought.
    virtual std::int32_t PVE_TotalNum() const = 0;
    // The replay system holds a recording that is being watched (BattleVideoInfo is set).
    virtual bool IsWatchingReplay() const = 0;
    // Player.IsInBattle.
    virtual bool IsInBattle() const = 0;
    virtual void IsInBattle(bool inBattle) = 0;

    // The installed services; throws naming the interface while none is installed.
    static BattleServices& Current();
    // Installs the services (none empties the slot); returns the one replaced.
    static std::shared_ptr<BattleServices> Register(std::shared_ptr<BattleServices> services);
    // What the start-up installed; none while the slot is empty.
    static BattleServices* Installed();
};

// Registers the battle rules' start-up hooks (the built-in buffs for the game data) and the reset of their
// static state with engine::StaticResets ("battle.rules"). Idempotent; returns true so it can initialise a
// static.
bool RegisterBattleStatics();
