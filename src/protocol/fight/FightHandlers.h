#pragma once

#include "protocol/fight/FightMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the fight module. Each hands its message to the battle system (BattleHook) and writes
// its battle-log lines; without the hooks it needs it writes one error line and does nothing.

// Enters the battle, or, while the client re-enters one (isBattleBreak), only clears that flag; then
// stores the battle's id, kind and card-change phase and sets up the computer opponent's chat.
class ResEnterFightHandler : public SharedHandlerOf<ResEnterFightMessage> {
public:
    void Action() override;
};

class ResBoxerInfoHandler : public SharedHandlerOf<ResBoxerInfoMessage> {
public:
    void Action() override;
};

class ResRoundInfoHandler : public SharedHandlerOf<ResRoundInfoMessage> {
public:
    void Action() override;
};

class ResFightResultHandler : public SharedHandlerOf<ResFightResultMessage> {
public:
    void Action() override;
};

class ResDeployInfoHandler : public SharedHandlerOf<ResDeployInfoMessage> {
public:
    void Action() override;
};

class ResStartDeployHandler : public SharedHandlerOf<ResStartDeployMessage> {
public:
    void Action() override;
};

class ResChangeCardInfoHandler : public SharedHandlerOf<ResChangeCardInfoMessage> {
public:
    void Action() override;
};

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

class ResReconnectFightHandler : public SharedHandlerOf<ResReconnectFightMessage> {
public:
    void Action() override;
};

// Starts the round in the battle state. The seed is only logged.
class ResStartRoundHandler : public SharedHandlerOf<ResStartRoundMessage> {
public:
    void Action() override;
};

class ResStartChangeHandler : public SharedHandlerOf<ResStartChangeMessage> {
public:
    void Action() override {}
};

class ResDeployedHandler : public SharedHandlerOf<ResDeployedMessage> {
public:
    void Action() override;
};

class ResChangeCardHandler : public SharedHandlerOf<ResChangeCardMessage> {
public:
    void Action() override;
};
