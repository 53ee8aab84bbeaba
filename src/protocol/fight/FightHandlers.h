#pragma once

#include <cstddef>
#include <type_traits>

#include "net/hooks/BattleHook.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the fight module. Each hands its message to the battle system (BattleHook) and writes
// its battle-log lines; without the hooks it needs it writes one error line and does nothing.

// Enters the battle, or, while the client re-enters one (isBattleBreak), only clears that flag; then
// stores the battle's id, kind and card-change phase and sets up the computer opponent's chat.
RESPONSE_HANDLER(ResEnterFightHandler, ResEnterFightMessage);

// The battle-log line a battle step writes after it has run; empty for none.
template <std::size_t N>
struct BattleStepLabel {
    char text[N];
    constexpr BattleStepLabel(const char (&label)[N]) {  // NOLINT: written as a plain literal
        for (std::size_t i = 0; i < N; ++i) text[i] = label[i];
    }
};

// A handler that passes its message, shared, to `method` of the battle system (or calls `method` alone when
// it takes no message), then writes the battle-log line `label`, when there is one, and the line of the
// message id and the ticks.
template <class M, auto method, BattleStepLabel label = "">
class BattleStepHandlerOf : public SharedHandlerOf<M> {
public:
    void Action() override {
        auto battle = this->template Require<BattleHook>();
        if (!battle) return;
        if constexpr (std::is_invocable_v<decltype(method), BattleHook&>) {
            (battle.get()->*method)();
        } else {
            (battle.get()->*method)(this->SharedMsg());
        }
        if constexpr (sizeof(label.text) > 1) {
            this->BattleLog(*battle, {engine::Boxed(static_cast<const char*>(label.text))});
        }
        this->BattleLogIdAndTicks(*battle);
    }
};

// The handler class `Name` of the message `M` whose action is the battle step `BattleHook::method`, with
// the optional battle-log label after it.
#define BATTLE_STEP_HANDLER(Name, M, method, ...) \
    class Name : public BattleStepHandlerOf<M, &BattleHook::method __VA_OPT__(, ) __VA_ARGS__> {}

BATTLE_STEP_HANDLER(ResBoxerInfoHandler, ResBoxerInfoMessage, InitPlayerInfo);
RESPONSE_HANDLER(ResRoundInfoHandler, ResRoundInfoMessage);
BATTLE_STEP_HANDLER(ResFightResultHandler, ResFightResultMessage, FightResult, "战斗结果信息");
BATTLE_STEP_HANDLER(ResDeployInfoHandler, ResDeployInfoMessage, OnDeployRecordReceived, "部署信息");
BATTLE_STEP_HANDLER(ResStartDeployHandler, ResStartDeployMessage, StartDeploy, "开始部署");
BATTLE_STEP_HANDLER(ResChangeCardInfoHandler, ResChangeCardInfoMessage, OnChangeCardInfo);

// Brings a re-entered battle to the server's phase: a missed clash is not replayed (phase 80 and the
// round-finished request), a deploy phase starts with the time already spent taken off.
class ResFightStepHandler : public SharedHandlerOf<ResFightStepMessage> {
public:
    static constexpr std::int32_t kCardChangePhase = 20;
    static constexpr std::int32_t kDeployPhase = 50;
    static constexpr std::int32_t kClashAnimationPhase = 70;
    static constexpr std::int32_t kClashEndPhase = 80;
    static constexpr std::int32_t kOwnDeployDoneWaitingPhase = 110;
    static constexpr float kCardChangeSeconds = 30.0f;
    void Action() override;
};

RESPONSE_HANDLER(ResReconnectFightHandler, ResReconnectFightMessage);

// Starts the round in the battle state. The seed is only logged.
RESPONSE_HANDLER(ResStartRoundHandler, ResStartRoundMessage);

IGNORED_HANDLER(ResStartChangeHandler, ResStartChangeMessage);

FORWARD_HANDLER(ResDeployedHandler, ResDeployedMessage, BattleHook, OnResDeploye);
FORWARD_HANDLER(ResChangeCardHandler, ResChangeCardMessage, BattleHook, OnChangeCardHandler);
