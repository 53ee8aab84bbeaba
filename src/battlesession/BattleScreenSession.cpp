/*
 * Runs a battle screen's session side as free functions: the per-frame step, the sending and
 * acknowledgement of deployments, the card change choice, phase changes and the start of the
 * battle's end. FrameStep drives it, checking two server waits first, then advancing the rules,
 * then draining msgType. EndTrun opens the first wait by setting isDeploye and queues
 * kEndDeployCode, which a later drain turns into a phase change, while OnResDeploye closes that
 * wait. Both waits share isBattleReconnect, so once one of them has asked for a reconnect, the
 * other stays quiet and the rules stand still until the flag is cleared.
 */
#include "battlesession/BattleScreenSession.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battlesession/BattleLogLines.h"
#include "battlesession/BattleScreen.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "engine/runtime/Time.h"
#include "foundation/DateTime.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "net/LinkSystems.h"
#include "net/Networker.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"

namespace BattleScreenSession {
namespace {

// Without a reconnect system only an error line is written, and the caller is not told which of
// the two happened.
void StartReconnect(const std::string& tip) {
    if (const std::shared_ptr<LinkReconnect> reconnect = LinkSystems::ReconnectSystem()) {
        reconnect->StartReconnect(tip);
    } else {
        FLogger::LogError("BattleScreenSession: no reconnect system for " + tip);
    }
}

// The record's card is planned on its cell with another card: the local plan takes the server's card.
void CorrectPlan(BattleState& state, BattleScreen& screen, const DeployEntry& record) {
    BattleScreenRules::ResetDeployPlanOnMismatch(state, record, 0);
    screen.ShouldPromptReadyButton();
    state.Logdebug(record.Fighter == 1 ? "【1】部署反馈前后端部署差异 使用后端数据，取消部署  ID 【"
                                       : "【0】部署反馈前后端部署差异 使用后端数据，取消部署  ID 【",
                   record.CardId, "】", "卡牌GUID 【", record.Guid, "】", "位置 X 【", record.X, "】", "==== Y 【",
                   record.Y, "】");
}

}  // namespace

// The returned function captures nothing and looks up the Networker at each call, so it can be
// stored and outlive the caller.
RequestSender NetworkerRequestSender() {
    return [](const Message& request) { Networker::Instance().SendMessage(request, request.GetId()); };
}

std::int64_t MonotonicMs() {
    return static_cast<std::int64_t>(std::floor(engine::Time::RealSinceStartupPrecise() * 1000.0 + 1e-6));
}

// The values are filled in by position, so their order here must follow the member order of
// DeployEntry.
DeployEntry EntryOf(const Deploy& deploy) {
    return DeployEntry{deploy.CardId(), deploy.Guid(), deploy.Round(), deploy.X(), deploy.Y(), deploy.Fighter()};
}

std::shared_ptr<Deploy> DeployOf(const DeployEntry& entry) {
    auto deploy = std::make_shared<Deploy>();
    deploy->CardId(entry.CardId);
    deploy->Guid(entry.Guid);
    deploy->Round(entry.Round);
    deploy->X(entry.X);
    deploy->Y(entry.Y);
    deploy->Fighter(entry.Fighter);
    return deploy;
}

// Returns how many units were really rebuilt. Null fighters and those RespawnUnit gives no unit
// for are not counted, so a result below the list's size means the board lacks some of them.
std::size_t RespawnUnits(BattleState& state, const std::vector<std::shared_ptr<BaseFighter>>& fighters) {
    std::size_t rebuilt = 0;
    for (const auto& fighter : fighters) {
        if (!fighter) {
            FLogger::LogError("BattleScreenSession: a snapshot fighter that is none; skipped");
            continue;
        }
        RespawnFighter unit{fighter->Id(), fighter->X(), fighter->Y(), fighter->Hp(), {}, fighter->Tes()};
        for (const auto& buff : fighter->Buffs()) {
            if (buff) unit.BuffCounts.emplace_back(buff->Key(), buff->Value());
        }
        if (BattleScreenRules::RespawnUnit(state, unit) != nullptr) ++rebuilt;
    }
    return rebuilt;
}

void OnResDeploye(BattleState& state, BattleScreen& screen, const ResDeployedMessage& message) {
    // This path returns with isDeploye and the wait mask untouched, so the deployment still counts
    // as unacknowledged.
    if (message.Error() != 0) {
        // An error is never an acknowledgement: correcting the plans from it, or ending the wait, would
        // report a failed deployment as a sent one. The log goes up once per battle.
        BattleLogLines::DeploymentRejected(state, message.Error());
        if (!screen.IsAutoErrorLog) {
            screen.SendLog();
            screen.IsAutoErrorLog = true;
        }
        StartReconnect(kDeployErrorTip);
        return;
    }
    playBattleData* local = BattleScreenRules::SidePlayer(state, 0);
    for (const auto& deploy : message.Deploys()) {
        // Records with X of 100 or more are passed over silently, before the board check below
        // would log them as errors. Without a local player every record is skipped, yet the wait
        // still ends after the loop.
        if (!deploy || deploy->X() >= 100 || local == nullptr) continue;
        const DeployEntry record = EntryOf(*deploy);
        if (!BattleState::IsOnBoard(record.X, record.Y)) {
            FLogger::LogError("BattleScreenSession: acknowledged card " + std::to_string(record.Guid) +
                              " on a cell off the board; skipped");
            continue;
        }
        if (record.Fighter != 0 && record.Fighter != 1) continue;
        // What the local plan holds on the cell decides the rest: nothing there plans the server's
        // card now, another GUID has the plan corrected, and the same GUID needs no work.
        const std::optional<std::int32_t> shown =
            BattleScreenRules::PlannedGuidAt(*local, record.X, record.Y, record.Fighter == 1);
        if (!shown) {
            if (BattleScreenRules::ConfirmUseCard(state, record, 0)) screen.ShouldPromptReadyButton();
        } else if (*shown != record.Guid) {
            CorrectPlan(state, screen, record);
        }
    }
    // Clearing isDeploye stops the deployment watch, and clearing isBattleReconnect lets FrameStep
    // get past its Reconnecting return again.
    screen.isDeploye = false;
    screen.deployeTime = 0;
    screen.isBattleReconnect = false;
    state.Logdebug("接收到部署消息返回 ==============  ", DateTime::Now());
    screen.ShowWaitMask(false);
}

std::size_t SendLog(const BattleLog& log, std::int64_t fightId, const BattleLogUpload::Sender& send) {
    return BattleLogUpload::SendLog(log, fightId, send);
}

// nowMs must come from the same clock that is later passed to CheckDeployWatch, since the two are
// subtracted.
void StartDeployWatch(BattleScreen& screen, std::int64_t nowMs) {
    screen.deployeTime = nowMs;
    screen.isDeploye = true;
}

// True only on the call that starts the reconnect; the flag it sets makes later calls return
// false. A wait of exactly kDeployAckLimitMs is still in time.
bool CheckDeployWatch(BattleScreen& screen, std::int64_t nowMs) {
    if (!screen.isDeploye || screen.isBattleReconnect || nowMs - screen.deployeTime <= kDeployAckLimitMs) {
        return false;
    }
    screen.isBattleReconnect = true;
    StartReconnect(kDeployAckTimeoutTip);
    return true;
}

// An acknowledgement that has arrived but is still queued counts as received, so a long frame does
// not cause a needless reconnect. The queue is searched only while a wait is open.
bool CheckDeployWatch(const BattleSystem& system, BattleScreen& screen, std::int64_t nowMs) {
    if (screen.isDeploye && !screen.isBattleReconnect && system.HasQueuedMessage(ResDeployedMessage::ID)) return false;
    return CheckDeployWatch(screen, nowMs);
}

bool CheckRoundStartWatch(const BattleSystem& system, BattleScreen& screen, std::int64_t nowMs) {
    BattleState* state = system.State.get();
    // No next round is due in a replay, in the tutorial or after the last round: with MaxRounds
    // 10, round 10 never waits. A start message already in the queue ends the wait too.
    const bool waiting = state != nullptr && !state->IsReplay && state->CurrentPhase == GamePhase::ClashEndPhase &&
                         state->RoundNumber < state->MaxRounds && !IsTutorialBattle(system) &&
                         !system.HasQueuedMessage(ResStartRoundMessage::ID);
    if (!waiting) {
        screen.roundStartWaitSince = -1;
        return false;
    }
    // The first waiting frame only stores the time, so the limit runs from there. A changed round
    // number restarts it, so that time spent waiting in one round is not charged to the next.
    if (screen.roundStartWaitSince < 0 || screen.roundStartWaitRound != state->RoundNumber) {
        screen.roundStartWaitSince = nowMs;
        screen.roundStartWaitRound = state->RoundNumber;
        return false;
    }
    if (screen.isBattleReconnect || nowMs - screen.roundStartWaitSince <= kRoundStartLimitMs) return false;
    const std::string line = "BattleScreenSession: round " + std::to_string(state->RoundNumber) +
                             " ended its clash " + std::to_string(nowMs - screen.roundStartWaitSince) +
                             " ms ago and the server has not started the next round; reconnecting";
    FLogger::LogWarning(line);
    state->Logdebug(line);
    screen.isBattleReconnect = true;
    StartReconnect(kRoundStartTimeoutTip);
    return true;
}

// Sends the planned cards as one request, also when there are none, and empties the caller's list.
// A missing state costs only the log lines; the request and the watch go ahead.
void EndTrun(BattleSystem& system, BattleScreen& screen, std::vector<DeployEntry>& deploys,
             const RequestSender& send, std::int64_t nowMs) {
    BattleState* state = system.State.get();
    ReqDeployMessage request;
    for (const DeployEntry& entry : deploys) {
        if (state != nullptr) {
            state->Logdebug("向服务器发送部署信息： 部署卡牌ID 【", entry.CardId, "】", "卡牌GUID 【", entry.Guid, "】",
                            "位置 X 【", entry.X, "】", "==== Y 【", entry.Y, "】");
        }
        // DeployOf makes a new object for each entry, so clearing the list below leaves the
        // request unchanged.
        request.Deploys().push_back(DeployOf(entry));
    }
    send(request);
    if (state != nullptr) {
        state->Logdebug("消息  ReqDeployMessage ID ", ReqDeployMessage::ID, "发送时间  ==============  ",
                        DateTime::Now());
    }
    deploys.clear();
    // The phase does not change here: DrainMsgTypes does that when it meets this code.
    system.msgType.push_back(kEndDeployCode);
    screen.ShowWaitMask(true);
    if (state != nullptr) state->Logdebug("开始等待部署消息返回 ==============  ", DateTime::Now());
    StartDeployWatch(screen, nowMs);
}

// Returns true only for the call that sent the choice. An empty selection is sent as well, and the
// panel is hidden on every call.
bool onChangeCard(BattleScreen& screen, const RequestSender& send) {
    // The rules call this on every frame once the card change time is used up; the choice goes once.
    const bool sending = !screen.m_isChangeCard;
    if (sending) {
        ReqChangeCardMessage request;
        request.Changes(screen.m_selCardList);
        send(request);
        EventManager::Instance().Broadcast(UIEventDefine::UIBattleChaneCardEnd);
        screen.m_isChangeCard = true;
    }
    screen.HideCardChangePanel();
    return sending;
}

// Counts taps and returns true on the fifth, starting again from 0. While log upload is switched
// off, taps are not counted.
bool TapManaButton(std::int32_t& clickCount, float& clickTime) {
    constexpr float kWindow = 2.0f;
    constexpr std::int32_t kTapsToUpload = 5;
    if (!BattleSystem::IsOpenLogUp) return false;
    ++clickCount;
    if (clickCount >= kTapsToUpload) {
        clickCount = 0;
        return true;
    }
    // Only a tap with no window running opens one; later taps do not extend it, so the five must
    // fit into the time opened by the first.
    if (clickTime <= 0) clickTime = kWindow;
    return false;
}

// The count is dropped on the tick after the time went below 0. With frames of 0.6 s, 2.0 goes to
// 1.4, 0.8, 0.2 and -0.4, and the fifth tick resets both values.
void TickManaButtonWindow(std::int32_t& clickCount, float& clickTime, float frameTime) {
    if (clickTime > 0) {
        clickTime -= frameTime;
    } else if (clickTime < 0) {
        clickCount = 0;
        clickTime = 0;
    }
}

void BeginDeployPhase(BattleSystem& system) {
    BattleState* state = system.State.get();
    if (state == nullptr) return;
    state->CurrentPhase = GamePhase::DeployPhase;
    if (state->RoundNumber == 1) system.TriggerAIState(AIState::FirstRoundBegin, "");
}

// Clearing CountdownHintShown lets the countdown start again in the next deploy phase.
void EndDeployPhase(BattleSystem& system, BattleScreen& screen) {
    BattleState* state = system.State.get();
    if (state == nullptr) return;
    state->CurrentPhase = GamePhase::ClashStartPhase;
    state->PhaseElapsed = 0;
    screen.CountdownHintShown = false;
    screen.ShowEndTurnButton(false);
}

// The rules take the cards before any view is made, so ShowCardGained runs on hands that are
// already set up. Null cards get no view.
void InitHandCards(BattleSystem& system, BattleScreen& screen, const std::vector<std::shared_ptr<HandCard>>& localCards,
                   const std::vector<std::shared_ptr<HandCard>>& opponentCards) {
    if (!system.State) return;
    BattleScreenRules::InitHandCards(*system.State, localCards, opponentCards);
    const std::int32_t local = system.LocalPlayerIndex;
    for (const auto& card : localCards) {
        if (card) screen.ShowCardGained(local, card, BattleState::CardGainDisplayEnum::AppearDirectly, -1);
    }
    for (const auto& card : opponentCards) {
        if (card) screen.ShowCardGained(1 - local, card, BattleState::CardGainDisplayEnum::AppearDirectly, -1);
    }
}

bool BeginBattleEnd(BattleSystem& system, BattleScreen& screen, bool victory) {
    BattleState* state = system.State.get();
    if (state == nullptr) return false;
    state->CurrentPhase = GamePhase::RoomClosedPhase;
    state->PhaseElapsed = 0;
    // The strike falls on the loser: side 1, the opponent, after a victory, and side 0 after a
    // defeat.
    screen.StrikeDestroyAnimation(victory ? 1 : 0);
    switch (screen.EndReason) {
        case GameOverReason::PlayerSurrendered:
            // The column depends on the local player's index: 4 for index 0 and 1 for index 1,
            // both in row 1.
            if (victory) screen.PopText(4 - 3 * system.LocalPlayerIndex, 1, LanguageText("brul_战斗_对手投降"), 0);
            break;
        case GameOverReason::RoundLimit:
            screen.CenterTip(LanguageText("brul_生命高的玩家获胜"));
            screen.TipInterval += 0.6f;
            break;
        case GameOverReason::DrawRandomWinner:
        case GameOverReason::RoundLimitDrawRandomWinner:
            screen.CenterTip(LanguageText("brul_最终回合生命相同"));
            screen.TipInterval += 0.6f;
            break;
        default:
            break;
    }
    if (!victory) system.isFail = false;
    return true;
}

// Without a guide controller the battle counts as an ordinary one.
bool IsTutorialBattle(const BattleSystem& system) {
    const BattleGuideHook* guide = system.Services().GuideController();
    return guide != nullptr && guide->IsBattleGuide();
}

void LowerTipInterval(BattleScreen& screen, float frameTime) {
    screen.TipInterval = std::max(0.0f, screen.TipInterval - frameTime);
}

// extraTime goes into the first argument only: a frame of 0.02 with 0.5 extra passes 0.52 and
// 0.02.
void AdvanceRules(BattleSystem& system, float frameTime, float extraTime) {
    if (system.State) system.State->AdvanceTime(frameTime + extraTime, frameTime, system.Services().PVE_TotalNum());
}

bool DrainMsgTypes(BattleSystem& system, BattleScreen& screen) {
    while (!system.msgType.empty()) {
        const std::int32_t code = system.msgType.front();
        // The code leaves the queue before it is handled, so codes that match no case below are
        // dropped and the loop comes to an end.
        system.msgType.erase(system.msgType.begin());
        BattleState* state = system.State.get();
        if (code == BattleSystem::kLocalWon || code == BattleSystem::kLocalLost) {
            screen.ShowWaitMask(false);
            // A verdict leaves the battle from here only while it is still waiting for players; in
            // other phases just the mask goes.
            if (state != nullptr && state->CurrentPhase == GamePhase::WaitForPlayersPhase) {
                // Leaving ends the battle: the state may be gone afterwards.
                screen.ReturnToMenu();
                return true;
            }
        } else if (code == kEndDeployCode && state != nullptr) {
            state->CurrentPhase = GamePhase::OwnDeployDoneWaitingPhase;
            screen.ShowEndTurnButton(false);
        }
    }
    return false;
}

FrameStepResult FrameStep(BattleSystem& system, BattleScreen& screen, float frameTime, std::int64_t nowMs) {
    if (!system.State) return FrameStepResult::NoBattle;
    if (IsTutorialBattle(system)) return FrameStepResult::Tutorial;
    // Both watches run before the flag is tested, so a reconnect started in this frame already
    // keeps the rules from advancing.
    CheckDeployWatch(system, screen, nowMs);
    CheckRoundStartWatch(system, screen, nowMs);
    if (screen.isBattleReconnect) return FrameStepResult::Reconnecting;

    LowerTipInterval(screen, frameTime);
    AdvanceRules(system, frameTime);
    // Replays and closed battles still get their rules time above, but neither reach the code
    // queue nor OnClickMessage.
    if (system.State->IsReplay) return FrameStepResult::Replay;
    if (system.State->CurrentPhase == GamePhase::RoomClosedPhase) return FrameStepResult::Closed;
    // After Left the state must not be used again, which is why this returns before
    // OnClickMessage.
    if (DrainMsgTypes(system, screen)) return FrameStepResult::Left;
    system.OnClickMessage();
    return FrameStepResult::Ran;
}

}  // namespace BattleScreenSession
