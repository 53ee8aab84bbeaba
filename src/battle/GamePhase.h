#pragma once

#include <cstdint>

// The battle's phases; the values are also the server's fight-step values.
enum class GamePhase : std::int32_t {
    WaitForPlayersPhase = 10,
    CardChangePhase = 20,
    BattleStartPhase = 30,
    RoundStartPhase = 40,
    DeployPhase = 50,
    ClashStartPhase = 60,
    ClashAnimationPhase = 70,
    ClashEndPhase = 80,
    BattleEndPhase = 90,
    RoomClosedPhase = 100,
    OwnDeployDoneWaitingPhase = 110,
};

// The state of a board cell.
enum class CellState : std::int32_t {
    Normal = 1,
    Frozen = 2,
};

// Why a battle ended; the same values as the server's result reason.
enum class GameOverReason : std::int32_t {
    PlayerNotEntered = 1,
    PlayerHpZero = 2,
    OpponentDisconnected = 3,
    PlayerSurrendered = 4,
    RoundLimit = 5,
    DrawRandomWinner = 6,
    RoundLimitDrawRandomWinner = 7,
    BattleAlreadyOver = 8,
};
