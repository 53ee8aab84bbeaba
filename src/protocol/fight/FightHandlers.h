#pragma once

#include "net/hooks/BattleHook.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the fight module. Each hands its message to the battle system (BattleHook) and writes
// its battle-log lines; without the hooks it needs it writes one error line and does nothing.

// Enters the battle, or, while the client re-enters one (isBattleBreak), only clears that flag; then
// stores the battle's id, kind and card-change phase and sets up the computer opponent's chat.
RESPONSE_HANDLER(ResEnterFightHandler, ResEnterFightMessage);

RESPONSE_HANDLER(ResBoxerInfoHandler, ResBoxerInfoMessage);
RESPONSE_HANDLER(ResRoundInfoHandler, ResRoundInfoMessage);
RESPONSE_HANDLER(ResFightResultHandler, ResFightResultMessage);
RESPONSE_HANDLER(ResDeployInfoHandler, ResDeployInfoMessage);
RESPONSE_HANDLER(ResStartDeployHandler, ResStartDeployMessage);
RESPONSE_HANDLER(ResChangeCardInfoHandler, ResChangeCardInfoMessage);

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

class ResStartChangeHandler : public SharedHandlerOf<ResStartChangeMessage> {
public:
    void Action() override {}
};

FORWARD_HANDLER(ResDeployedHandler, ResDeployedMessage, BattleHook, OnResDeploye);
FORWARD_HANDLER(ResChangeCardHandler, ResChangeCardMessage, BattleHook, OnChangeCardHandler);
