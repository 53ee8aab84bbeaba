/*
 * Turns the battle's state into trace text, one line per finished round and two at the end.
 * OnFrame notices that rounds have passed, Tell writes one of them and moves lives_ and told_ on
 * together, and OnEnd tells a last round if needed before the closing lines. Damage is the
 * difference between the lives at two tellings, so lives_ must always match the round in told_.
 * RoundLine, EndLine and ReasonName work from their arguments alone.
 */
#include "main/BattleRoundTrace.h"

#include <algorithm>
#include <vector>

#include "battlesession/BattleStateClient.h"

namespace cardclient {

namespace battleroundtrace_detail {

std::array<std::int32_t, 2> Lives(const BattleStateClient& state) {
    std::array<std::int32_t, 2> lives{};
    // A player slot that is still empty counts as 0 lives.
    for (std::size_t i = 0; i < 2; ++i) lives[i] = state.PlayerStates[i] ? state.PlayerStates[i]->Life() : 0;
    return lives;
}

std::string Cell(const CardUsePlan& use) {
    return "(" + std::to_string(use.PosX) + ", " + std::to_string(use.PosY) + ")";
}

// "player 0 deployed 1001 on (1, 2) and cast 2003 on (4, 0), burned 1005"; "player 1 deployed nothing".
std::string Side(std::int32_t player, const std::vector<CardUsePlan>* uses, const Vect* burned) {
    std::string text = "player " + std::to_string(player);
    if (uses == nullptr || uses->empty()) {
        text += " deployed nothing";
    } else {
        for (std::size_t i = 0; i < uses->size(); ++i) {
            const CardUsePlan& use = (*uses)[i];
            text += (i == 0 ? " " : " and ") + std::string(use.IsUnit ? "deployed " : "cast ") + std::to_string(use.CardId) +
                    " on " + Cell(use);
        }
    }
    // A burn is (GUID, card id); card id 0 is none.
    if (burned != nullptr && burned->Y != 0) text += ", burned " + std::to_string(burned->Y);
    return text;
}

}  // namespace battleroundtrace_detail

void BattleRoundTrace::OnFrame(const BattleStateClient& state) {
    namespace d = battleroundtrace_detail;
    // The lives are the players' own from the first round on (the battle's set-up gives them first).
    if (!started_) {
        if (state.RoundNumber < 1) return;
        started_ = true;
        lives_ = d::Lives(state);
        // Telling starts with the round in progress. First seen in round 1, told_ is 0; first seen
        // in round 4, told_ is 3, rounds 1 to 3 are never told, and round 4 is told once round 5
        // begins.
        told_ = state.RoundNumber - 1;
    }
    // A round's clash is over once the next round has begun.
    for (std::int32_t round = told_ + 1; round < state.RoundNumber; ++round) Tell(state, round);
}

void BattleRoundTrace::OnEnd(const BattleStateClient& state, GameOverReason reason, std::int32_t winner, bool byServer) {
    // Catches up first, so that earlier rounds are told in order and the starting lives are set
    // even if no frame ran before the end.
    OnFrame(state);
    // A battle decided in a clash ends within that round; one ended at the round limit, at the start of a
    // round nobody played.
    if (state.RoundNumber > told_ && state.RoundDeployRecords.count(state.RoundNumber) != 0) Tell(state, state.RoundNumber);
    // told_ is read after the possible Tell above. A battle decided in round 4's clash reads
    // "after 4 rounds"; one that ends at the start of round 12, with no record for it, reads
    // "after 11 rounds".
    line_(EndLine(reason, told_, battleroundtrace_detail::Lives(state), byServer));
    line_("battle winner: player " + std::to_string(winner));
}

// The lives are those of the state now, not of the given round. If two rounds are told in one call
// of OnFrame, the first line carries the whole change and the second shows damage 0.
void BattleRoundTrace::Tell(const BattleStateClient& state, std::int32_t round) {
    const auto found = state.RoundDeployRecords.find(round);
    const std::array<std::int32_t, 2> after = battleroundtrace_detail::Lives(state);
    // A round without a record passes null, which reads as both sides having deployed nothing and
    // burned nothing.
    line_(RoundLine(round, found != state.RoundDeployRecords.end() ? &found->second : nullptr, lives_, after));
    lives_ = after;
    told_ = round;
}

// The record counts its players from 1 and the text from 0, so Player1 fields belong to player 0
// and index 0 of both arrays.
std::string BattleRoundTrace::RoundLine(std::int32_t round, const RoundDeployRecord* record,
                                        std::array<std::int32_t, 2> before, std::array<std::int32_t, 2> after) {
    namespace d = battleroundtrace_detail;
    // Net loss over the round, never below zero: 30 to 27 is 3, and 20 to 22 is 0.
    const auto damage = [&](std::size_t i) { return std::to_string(std::max(0, before[i] - after[i])); };
    return "round " + std::to_string(round) + " clash: " +
           d::Side(0, record ? &record->Player1CardUses : nullptr, record ? &record->Player1BurnedCard : nullptr) + "; " +
           d::Side(1, record ? &record->Player2CardUses : nullptr, record ? &record->Player2BurnedCard : nullptr) +
           "; damage " + damage(0) + " to player 0 and " + damage(1) + " to player 1; lives " + std::to_string(after[0]) +
           " and " + std::to_string(after[1]);
}

std::string BattleRoundTrace::EndLine(GameOverReason reason, std::int32_t rounds, std::array<std::int32_t, 2> lives,
                                      bool byServer) {
    // The number is printed beside the name, so a reason without a name can still be told apart.
    return std::string("battle end: ") + ReasonName(reason) + " (reason " + std::to_string(static_cast<std::int32_t>(reason)) +
           ") after " + std::to_string(rounds) + (rounds == 1 ? " round" : " rounds") + "; lives " +
           std::to_string(lives[0]) + " and " + std::to_string(lives[1]) + "; " +
           (byServer ? "the server's result" : "decided on the client");
}

const char* BattleRoundTrace::ReasonName(GameOverReason reason) {
    switch (reason) {
        case GameOverReason::PlayerNotEntered: return "PlayerNotEntered";
        case GameOverReason::PlayerHpZero: return "PlayerHpZero";
        case GameOverReason::OpponentDisconnected: return "OpponentDisconnected";
        case GameOverReason::PlayerSurrendered: return "PlayerSurrendered";
        case GameOverReason::RoundLimit: return "RoundLimit";
        case GameOverReason::DrawRandomWinner: return "DrawRandomWinner";
        case GameOverReason::RoundLimitDrawRandomWinner: return "RoundLimitDrawRandomWinner";
        case GameOverReason::BattleAlreadyOver: return "BattleAlreadyOver";
    }
    // Reached by a value outside the listed enumerators, such as one cast from an integer.
    return "an unknown reason";
}

}  // namespace cardclient
