#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "battle/GamePhase.h"
#include "battle/RoundDeployRecord.h"

class BattleStateClient;

namespace cardclient {

// The battle as the run's trace tells it: once a round's clash is over, one line with both sides'
// deployments (card and cell, the burned card), the clash's damage to each side and both lives after it;
// at the end the reason by name, the rounds played and the winner, saying whether the server's result
// named it. Main thread only.
class BattleRoundTrace {
public:
    using LineFn = std::function<void(const std::string&)>;
    explicit BattleRoundTrace(LineFn line) : line_(std::move(line)) {}

    // Once a frame while the battle runs: the line of every round that has been followed by the next.
    void OnFrame(const BattleStateClient& state);
    // The battle ended: the rounds not yet told (the last one when its clash decided it), then the end line
    // and the winner line. `winner` is the winning player's index.
    void OnEnd(const BattleStateClient& state, GameOverReason reason, std::int32_t winner, bool byServer);
    std::int32_t RoundsTold() const { return told_; }

    // "round 3 clash: player 0 deployed 1001 on (1, 2), burned 1005; player 1 deployed nothing; damage 0 to
    // player 0 and 3 to player 1; lives 30 and 27". `record` is none when the server sent no deployment.
    static std::string RoundLine(std::int32_t round, const RoundDeployRecord* record, std::array<std::int32_t, 2> before,
                                 std::array<std::int32_t, 2> after);
    static std::string EndLine(GameOverReason reason, std::int32_t rounds, std::array<std::int32_t, 2> lives, bool byServer);
    static const char* ReasonName(GameOverReason reason);

private:
    void Tell(const BattleStateClient& state, std::int32_t round);

    LineFn line_;
    bool started_ = false;
    std::array<std::int32_t, 2> lives_{};
    std::int32_t told_ = 0;
};

}  // namespace cardclient
