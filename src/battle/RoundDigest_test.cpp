#include "battle/RoundDigest.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/BattlefieldUnit.h"
#include "support/BoardBuilder.h"

namespace RoundDigest_test {

using battle::test::BoardBuilder;
using battle::test::TestBattle;

TEST(RoundDigest, ListsTheRoundLivesUnitsHandsLibrariesAndGeneratorInOrder) {
    BoardBuilder::UnitCard(1001, 2, 3);
    BoardBuilder::UnitCard(1002, 1, 4);
    TestBattle battle;
    battle.state.RoundNumber = 3;
    battle.board.Seed(7).Life(0, 12).Life(1, 9).Unit(1002, 4, 2).Unit(1001, 0, 1).Hand(0, {1001, 1002}).Hand(1, {1001});
    battle.board.Library(0, {1001, 1001, 1002}).Library(1, {1002});
    // A unit that has left the board is no part of it.
    battle.board.Unit(1001, 1, 0).Mark(&BattlefieldUnit::HasLeft, true);
    battle.board.Unit(1002, 5, 0).Set(&UnitData::Life, 1).Set(&UnitData::Attack, 6);

    const std::string seed = std::to_string(battle.state.randomFactory().seed);
    EXPECT_EQ(RoundDigest(battle.state), "round 3; life 12 9; units 0,1:1001:2/3 4,2:1002:1/4 5,0:1002:6/1; hand 2 1; "
                                         "library 3 1; random " + seed);

    // Each part that two engines can disagree on changes the digest.
    const std::string before = RoundDigest(battle.state);
    battle.state.randomFactory().NextInt(10);
    EXPECT_NE(RoundDigest(battle.state), before);
}

TEST(RoundDigest, ReadsTheDigestLinesOfALogByRound) {
    const std::string log = std::string("未知  \n") + std::string(kRoundDigestTag) + "round 1; life 3 3  \n" +
                            std::string(kRoundDigestTag) + "round 2; life 3 2  \n" +
                            // Not a digest: no round, a round that is no number, a negative round.
                            std::string(kRoundDigestTag) + "life 1 1  \n" + std::string(kRoundDigestTag) +
                            "round x; life 1  \n" + std::string(kRoundDigestTag) + "round -1; life 1  \n" +
                            std::string(kRoundDigestTag) + "round 7  \n" +
                            // A round written again after a re-entry replaces the first line.
                            std::string(kRoundDigestTag) + "round 2; life 3 1\r\n" + "tail without newline";
    const auto digests = ReadRoundDigests(log);
    ASSERT_EQ(digests.size(), 2u);
    EXPECT_EQ(digests.at(1), "round 1; life 3 3");
    EXPECT_EQ(digests.at(2), "round 2; life 3 1");
    EXPECT_TRUE(ReadRoundDigests("").empty());
}

}  // namespace RoundDigest_test
