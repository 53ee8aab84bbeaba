#pragma once

#include <cstdint>
#include <memory>

#include "foundation/FLogger.h"
#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResBoxerInfoMessage;
class ResChangeCardInfoMessage;
class ResChangeCardMessage;
class ResDeployInfoMessage;
class ResDeployedMessage;
class ResFightResultMessage;
class ResJoinFailedMessage;
class ResReconnectFightMessage;
class ResRoundInfoMessage;

// The battle system (GameCenter.battleSystem), its client state and its battle screen. Messages are
// shared: the battle may keep them past the handler.
class BattleHook {
public:
    virtual ~BattleHook() = default;
    virtual void InitPlayerInfo(std::shared_ptr<ResBoxerInfoMessage> message) = 0;
    virtual void InitDeployInfo(std::shared_ptr<ResRoundInfoMessage> message) = 0;
    virtual void StartDeploy() = 0;
    virtual void OnReconnectFight(std::shared_ptr<ResReconnectFightMessage> message) = 0;
    virtual void FightResult(std::shared_ptr<ResFightResultMessage> message) = 0;
    virtual void OnDeployRecordReceived(std::shared_ptr<ResDeployInfoMessage> message) = 0;
    virtual void OnChangeCardInfo(std::shared_ptr<ResChangeCardInfoMessage> message) = 0;
    virtual void OnChangeCardHandler(std::shared_ptr<ResChangeCardMessage> message) = 0;
    virtual void OnResDeploye(std::shared_ptr<ResDeployedMessage> message) = 0;
    virtual void OnJoinFailed(std::shared_ptr<ResJoinFailedMessage> message) = 0;
    // Enters the battle scene (GameMain.EnterBattlefield).
    virtual void OnEnterFight() = 0;
    virtual void InitPVPAI() = 0;
    // The battle state's round start: supply, mana and the deploy phase.
    virtual void OnStartRound() = 0;
    // Set while the client re-enters a running battle.
    virtual bool isBattleBreak() = 0;
    virtual void isBattleBreak(bool value) = 0;
    virtual void FightId(std::int64_t fightId) = 0;
    virtual void fightType(std::int32_t type) = 0;
    // A battle player's (index 0 or 1) card change is done.
    virtual void CardChangeDone(std::int32_t playerIndex, bool done) = 0;
    virtual void HasCardChangePhase(bool value) = 0;
    // The battle state's phase (a GamePhase value).
    virtual void CurrentPhase(std::int32_t phase) = 0;
    // Seconds.
    virtual float DeployTimeLeft() = 0;
    virtual void DeployTimeLeft(float seconds) = 0;
    virtual void CardChangeTimeLeft(float seconds) = 0;
    // Whether the battle state is a replay.
    virtual bool IsReplay() = 0;
    // One line of the battle log, joined from its parts as FLogger.Combine joins them.
    virtual void Logdebug(FLogger::Args parts) = 0;
    // The battle screen's waiting mask and its countdown flag.
    virtual void WaitMask(bool shown) = 0;
    virtual void CountdownFlag(bool set) = 0;
    // Leaves the battle for the lobby (BattleUI_Sys.ReturnToMenu).
    virtual void ReturnToMenu() = 0;
};
