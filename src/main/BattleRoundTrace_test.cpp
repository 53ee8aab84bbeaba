/*
 * Pins the exact wording of the static formatters, so a change to the trace text has to be made
 * here as well. No battle state is built, which means that OnFrame, OnEnd and the order of telling
 * are not exercised. The cases are chosen for the branches of the text: missing record, burn or
 * none, singular or plural, known or unknown reason.
 */
#include "main/BattleRoundTrace.h"

#include <gtest/gtest.h>

#include <string>

namespace cardclient {
namespace BattleRoundTrace_test {

TEST(BattleRoundTrace, ARoundLineHoldsBothSidesDeploymentsTheDamageAndBothLives) {
    RoundDeployRecord record;
    record.RoundNumber = 3;
    // The last argument selects the verb: true reads "deployed", false reads "cast". 17 and 18 do
    // not appear in the expected line.
    record.Player1CardUses = {CardUsePlan(1001, 17, 3, 1, 2, true), CardUsePlan(2003, 18, 3, 4, 0, false)};
    // Only the second number, the card id, is printed. Player 2's fields stay as constructed,
    // which covers the empty list and the absent burn.
    record.Player1BurnedCard = Vect(19, 1005);
    struct Case {
        const RoundDeployRecord* record;
        std::array<std::int32_t, 2> before;
        std::array<std::int32_t, 2> after;
        const char* line;
    };
    const Case cases[] = {
        {&record, {30, 30}, {30, 27},
         "round 3 clash: player 0 deployed 1001 on (1, 2) and cast 2003 on (4, 0), burned 1005; player 1 deployed "
         "nothing; damage 0 to player 0 and 3 to player 1; lives 30 and 27"},
        // No record: neither side sent anything; a life that grew is no damage.
        {nullptr, {20, 12}, {22, 4},
         "round 3 clash: player 0 deployed nothing; player 1 deployed nothing; damage 0 to player 0 and 8 to player 1; "
         "lives 22 and 4"},
    };
    for (const Case& c : cases) EXPECT_EQ(BattleRoundTrace::RoundLine(3, c.record, c.before, c.after), c.line);
}

TEST(BattleRoundTrace, TheEndLineNamesTheReasonTheRoundsAndWhoDecided) {
    // 11 and 1 cover both "rounds" and "round", and the two calls cover both values of byServer.
    EXPECT_EQ(BattleRoundTrace::EndLine(GameOverReason::RoundLimitDrawRandomWinner, 11, {25, 25}, true),
              "battle end: RoundLimitDrawRandomWinner (reason 7) after 11 rounds; lives 25 and 25; the server's result");
    EXPECT_EQ(BattleRoundTrace::EndLine(GameOverReason::PlayerHpZero, 1, {0, 9}, false),
              "battle end: PlayerHpZero (reason 2) after 1 round; lives 0 and 9; decided on the client");
}

TEST(BattleRoundTrace, EveryReasonHasItsName) {
    // The table is kept by hand, so a new reason needs a row here to be checked. 99 has no
    // enumerator and exercises the fallback.
    const std::pair<GameOverReason, const char*> names[] = {
        {GameOverReason::PlayerNotEntered, "PlayerNotEntered"},
        {GameOverReason::PlayerHpZero, "PlayerHpZero"},
        {GameOverReason::OpponentDisconnected, "OpponentDisconnected"},
        {GameOverReason::PlayerSurrendered, "PlayerSurrendered"},
        {GameOverReason::RoundLimit, "RoundLimit"},
        {GameOverReason::DrawRandomWinner, "DrawRandomWinner"},
        {GameOverReason::RoundLimitDrawRandomWinner, "RoundLimitDrawRandomWinner"},
        {GameOverReason::BattleAlreadyOver, "BattleAlreadyOver"},
        {static_cast<GameOverReason>(99), "an unknown reason"},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    for (const auto& [reason, name] : names) EXPECT_STREQ(BattleRoundTrace::ReasonName(reason), name);
}

}  // namespace BattleRoundTrace_test
}  // namespace cardclient
