/*
 * Carries out the fight answers that take more than one call on the battle system: entering a
 * battle, its round data, rejoining at the server's phase and starting a round. These obtain their
 * hooks first and return before changing anything if one is absent. The reconnect answer differs:
 * it settles the state of the link before it forwards its message.
 */
#include "protocol/fight/FightHandlers.h"

#include "foundation/DateTime.h"
#include "net/LinkSystems.h"
#include "net/LinkWait.h"
#include "net/Networker.h"
#include "net/hooks/BattleHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/PlayerHook.h"

using engine::Boxed;

void ResEnterFightHandler::Action() {
    auto hooks = RequireAll<LoadingTipHook, BattleHook>();
    if (!hooks) return;
    auto& [tips, battle] = *hooks;
    const ResEnterFightMessage& m = Msg();
    tips->HideLoadingBattle();
    // Clearing the flag makes the next entry an ordinary one. Everything after this choice is
    // applied to a re-entered battle too.
    if (battle->isBattleBreak()) {
        battle->isBattleBreak(false);
    } else {
        battle->OnEnterFight();
    }
    BattleLog(*battle, {Boxed("进入战斗")});
    battle->FightId(m.FightId());
    battle->CardChangeDone(0, false);
    battle->CardChangeDone(1, false);
    battle->fightType(m.FightType());
    // The field is inverted: 0 means the battle has a card-change phase, any other value that it
    // has none.
    const bool hasCardChangePhase = m.ChangeCard() == 0;
    battle->HasCardChangePhase(hasCardChangePhase);
    BattleLog(*battle, {Boxed("进入战斗 ===  ID号 === "), Boxed(m.FightId())});
    BattleLog(*battle, {Boxed(ResEnterFightMessage::ID), Boxed("  ===   "), Boxed(DateTime::Now().Ticks()),
                        Boxed("  ==  是否换牌  ==  "), Boxed(hasCardChangePhase)});
    battle->InitPVPAI();
}

void ResRoundInfoHandler::Action() {
    auto battle = Require<BattleHook>();
    if (!battle) return;
    auto m = SharedMsg();
    battle->InitDeployInfo(m);
    BattleLog(*battle, {Boxed("回合信息  =====   服务器同步的种子   ====  "), Boxed(m->Seed())});
    BattleLog(*battle, {Boxed(ResRoundInfoMessage::ID), Boxed("  ===   "), Boxed(DateTime::Now().ToString())});
}

void ResFightStepHandler::Action() {
    // Both hooks are needed up front, so the phase is never set without the player being marked as
    // in battle.
    auto hooks = RequireAll<BattleHook, PlayerHook>();
    if (!hooks) return;
    auto& [battle, player] = *hooks;
    const ResFightStepMessage& m = Msg();
    const std::int32_t step = m.FightStep();
    battle->CurrentPhase(step);
    BattleLog(*battle, {Boxed("战斗重连 阶段  ===   "), Boxed(step)});
    BattleLog(*battle, {Boxed("战斗重连 阶段是否操作完成  ===   "), Boxed(m.StepFinished())});
    BattleLog(*battle, {Boxed("战斗重连 阶段经过时间  ===   "), Boxed(m.DurationTime())});
    player->IsInBattle(true);
    // DurationTime is in milliseconds: 12500 gives 12.5 seconds.
    const float spentSeconds = static_cast<float>(m.DurationTime()) / 1000.0f;
    if (step == kClashAnimationPhase) {
        // Overwrites the 70 stored above before the finish request goes out.
        battle->CurrentPhase(kClashEndPhase);
        ReqPlayFinishMessage finish;
        Networker::Instance().SendMessage(finish, ReqPlayFinishMessage::ID);
    } else if (step == kDeployPhase) {
        battle->StartDeploy();
        if (m.StepFinished() != 0) {
            // Has to follow StartDeploy: the player's own deployment is already done, so the phase
            // moves on to waiting and no time is taken off.
            battle->CurrentPhase(kOwnDeployDoneWaitingPhase);
        } else {
            // Reads the time left after StartDeploy has run and takes the spent seconds from that
            // value.
            battle->DeployTimeLeft(battle->DeployTimeLeft() - spentSeconds);
        }
    } else if (step == kCardChangePhase && m.StepFinished() == 0) {
        // With 12.5 seconds spent, 17.5 of the 30 remain. A finished card change gets no
        // countdown.
        battle->CardChangeTimeLeft(kCardChangeSeconds - spentSeconds);
    }
}

void ResReconnectFightHandler::Action() {
    // In a battle the server answers the re-login with the battle to rejoin.
    LinkWait::Answered();
    // The battle to rejoin is the server's answer to a re-login it accepted, so that reconnect is over: a
    // later loss starts a reconnect of its own instead of counting as a failed re-login. An answer read off
    // a link that has gone since leaves the reconnect of that loss alone.
    if (Networker::Instance().IsConnected()) {
        // Without a reconnect system there is no status to reset, and the battle is still
        // forwarded below.
        if (auto reconnect = LinkSystems::ReconnectSystem()) reconnect->ResetStatus();
    }
    Forward<BattleHook>(&BattleHook::OnReconnectFight);
}

void ResStartRoundHandler::Action() {
    auto battle = Require<BattleHook>();
    if (!battle) return;
    BattleLog(*battle, {Boxed("【收到开始回合阶段随机种子并应用】  ==========  "), Boxed(Msg().Seed())});
    // The mask and the countdown flag of the previous phase are cleared before the round starts.
    battle->WaitMask(false);
    battle->CountdownFlag(false);
    battle->OnStartRound();
    BattleLogIdAndTicks(*battle, "开始回合阶段  ===   ");
}

