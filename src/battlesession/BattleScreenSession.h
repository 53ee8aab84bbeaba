#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleScreenRules.h"
#include "battle/BattleState.h"
#include "battle/HandCard.h"
#include "battlesession/BattleLog.h"
#include "battlesession/BattleLogUpload.h"

class BaseFighter;
class BattleScreen;
class BattleSystem;
class Deploy;
class Message;
class ResDeployedMessage;

// The battle screen's operations that take protocol types or reach the link: the deployment
// acknowledgement, the board rebuilt from a round snapshot, the log upload, the end of the turn, the card
// change choice, the acknowledgement watch and the per-frame step. Any screen calls these with itself; the
// rules halves are BattleScreenRules. Main thread only.
namespace BattleScreenSession {

// The acknowledgement watch: a reconnect starts once more than this many milliseconds have passed on the
// engine's monotonic clock since the deployment was sent (a time of day would never fire across midnight).
inline constexpr std::int64_t kDeployAckLimitMs = 9999;
inline constexpr const char* kDeployAckTimeoutTip = "brul_点击出拳";
inline constexpr const char* kDeployErrorTip = "brul_部署出现错误";
// The screen's own msgType code after sending the deployment: phase 110 and the end-turn button hidden.
inline constexpr std::int32_t kEndDeployCode = 10001;

// Sends a request to the server; the main link's by default.
using RequestSender = std::function<void(const Message& request)>;
RequestSender NetworkerRequestSender();

// The engine's monotonic clock in whole milliseconds.
std::int64_t MonotonicMs();

DeployEntry EntryOf(const Deploy& deploy);
std::shared_ptr<Deploy> DeployOf(const DeployEntry& entry);

// Rebuilds the units of a round snapshot (BattleScreenRules::RespawnUnit per fighter, in list order): buff
// counts from the HashMapBean pairs, `tes` as decimal texts, the life set. Entries that are none, and
// fighters off the board or of a card the table lacks, are skipped with an error line. Gives the number of
// units rebuilt.
std::size_t RespawnUnits(BattleState& state, const std::vector<std::shared_ptr<BaseFighter>>& fighters);

// The server's acknowledgement of the local deployment. Every reply with an error takes the error path:
// the log line, the upload (only while the screen's IsAutoErrorLog is clear, which it then sets) and a
// reconnect with kDeployErrorTip; the plans, the wait mask and the watch stay as they are. A reply without
// error reconciles each board record (X below 100) with the local plan on its cell: a cell without plan is
// planned from the record, a cell planned with another card takes the record's card (with its log line);
// then the watch ends, the log gets the acknowledgement line and the wait mask goes.
void OnResDeploye(BattleState& state, BattleScreen& screen, const ResDeployedMessage& message);

// Uploads the log through BattleLogUpload (the pieces carry `fightId`); gives the number of messages.
std::size_t SendLog(const BattleLog& log, std::int64_t fightId,
                    const BattleLogUpload::Sender& send = BattleLogUpload::NetworkerSender());

// The watch: started when the deployment is sent; checked once per frame. Check fires at most once per
// deployment: it starts the reconnect with kDeployAckTimeoutTip and sets isBattleReconnect. True on the
// frame it fired.
void StartDeployWatch(BattleScreen& screen, std::int64_t nowMs);
bool CheckDeployWatch(BattleScreen& screen, std::int64_t nowMs);
// The frame's check: an acknowledgement already received and waiting in the battle queue (behind other
// battle messages, which run one a frame, or for this frame's turn after the rules) is not a lost reply,
// so the watch does not fire while one waits; the reply ends the watch when it runs.
bool CheckDeployWatch(const BattleSystem& system, BattleScreen& screen, std::int64_t nowMs);

// The round-start watch: the clash end's notice goes to the server every second until the next round
// starts; a server that never starts it would leave the battle in the clash end for good (also in the
// last round, whose start ends the battle). Once the rules have waited in the clash end for more than this
// many milliseconds of the engine's monotonic clock, with no round start waiting in the battle queue, the
// client logs it and takes the reconnect route (kRoundStartTimeoutTip, isBattleReconnect set), which
// rebuilds the battle from the server's record. Not in a replay or the tutorial, which start their own
// rounds. True on the frame it fired.
inline constexpr std::int64_t kRoundStartLimitMs = 30000;
inline constexpr const char* kRoundStartTimeoutTip = "brul_无法连接网络";
bool CheckRoundStartWatch(const BattleSystem& system, BattleScreen& screen, std::int64_t nowMs);

// The end of the turn: ReqDeployMessage with the operation list (each record logged, then the send line;
// the list is emptied), code 10001 queued, the wait mask shown with its log line, and the watch started.
void EndTrun(BattleSystem& system, BattleScreen& screen, std::vector<DeployEntry>& deploys,
             const RequestSender& send, std::int64_t nowMs);

// The card change choice: the first call of a battle sends ReqChangeCardMessage with the screen's
// m_selCardList, broadcasts UIBattleChaneCardEnd and sets m_isChangeCard; every call hides the panel. The
// rules call it on every frame once the card change time is used up. True when it sent.
bool onChangeCard(BattleScreen& screen, const RequestSender& send);

// The mana button's log upload: with the upload switched on, five taps within the 2 s window that the
// first tap opens ask for the upload box. `clickCount` and `clickTime` are the screen's; true when the box
// is to open (the count starts again). TickManaButtonWindow runs once per frame.
inline constexpr const char* kUploadBoxTitle = "brul_提示";
inline constexpr const char* kUploadBoxText = "brul_是否上传战斗日志";
bool TapManaButton(std::int32_t& clickCount, float& clickTime);
void TickManaButtonWindow(std::int32_t& clickCount, float& clickTime, float frameTime);

// The rules' half of a round's deploy phase on the screen: its start (phase 50; the computer's chat line
// of the first round) and its end (phase 60 with PhaseElapsed 0, the countdown hint cleared, the end-turn
// button hidden). Nothing without a state.
void BeginDeployPhase(BattleSystem& system);
void EndDeployPhase(BattleSystem& system, BattleScreen& screen);

// The hand set-up: the rules' half (BattleScreenRules::InitHandCards), then each card shown gained at once
// in its owner's hand (ShowCardGained with AppearDirectly). Nothing without a state.
void InitHandCards(BattleSystem& system, BattleScreen& screen, const std::vector<std::shared_ptr<HandCard>>& localCards,
                   const std::vector<std::shared_ptr<HandCard>>& opponentCards);

// The first steps of the victory or defeat display: phase 100 with PhaseElapsed 0, the losing side's
// strike destroyed, the end reason's pop or centre tip; the defeat also clears the session's isFail. False
// without a state.
bool BeginBattleEnd(BattleSystem& system, BattleScreen& screen, bool victory);

// What one frame of the screen did.
enum class FrameStepResult {
    NoBattle,      // the session has no state
    Tutorial,      // the tutorial battle's controller ticks instead
    Reconnecting,  // the watch fired (now or earlier): nothing runs
    Replay,        // the rules advanced; replays take no messages
    Closed,        // the rules advanced; phase 100 takes no messages
    Left,          // a result in phase 10 left the battle (ReturnToMenu)
    Ran,           // the rules advanced, the codes were drained and one queued message ran
};

// One frame of the screen: the watch; the centre-tip interval; AdvanceTime (frame time, the same as real
// time, the player's PvE battle count); then, outside replays and before phase 100, the drain of msgType
// (10 and 11: the wait mask hidden and, still in phase 10, ReturnToMenu; 10001: phase 110 and the end-turn
// button hidden; other codes dropped) and one OnClickMessage.
FrameStepResult FrameStep(BattleSystem& system, BattleScreen& screen, float frameTime, std::int64_t nowMs);

// The pieces of FrameStep, for a screen that runs its own view steps between them (in this order).
// The scripted tutorial battle is running (its controller ticks instead of the rules).
bool IsTutorialBattle(const BattleSystem& system);
// TipInterval lowered by the frame time, never below 0.
void LowerTipInterval(BattleScreen& screen, float frameTime);
// AdvanceTime with (frame time + extra, frame time, the player's PvE battle count); nothing without a state.
void AdvanceRules(BattleSystem& system, float frameTime, float extraTime = 0);
// Drains msgType in order; true when a result in phase 10 left the battle (the rest was dropped).
bool DrainMsgTypes(BattleSystem& system, BattleScreen& screen);

}  // namespace BattleScreenSession
