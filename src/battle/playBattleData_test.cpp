/*
 * Pins down a player's starting values, the accessors over its fields, the hand keyed by GUID and
 * what a reset leaves standing. Each test builds its own player, so none depends on another having
 * run.
 */
#include "battle/playBattleData.h"

#include <memory>

#include <gtest/gtest.h>

namespace playBattleData_test {

TEST(playBattleDataTest, NewPlayerHasTheDefaults) {
    const playBattleData player(1);
    EXPECT_EQ(player.Index, 1);
    EXPECT_EQ(player.Life(), 25);
    EXPECT_EQ(player.MaxMana, 9);
    EXPECT_EQ(player.MaxHandCount, 9);
    EXPECT_EQ(player.InitialHandCount, 4);
    EXPECT_EQ(player.FixedDrawOrder, -1);
    EXPECT_FLOAT_EQ(player.ThinkTime, -1.0f);
    EXPECT_EQ(player.RemainingMana(), 0);
    EXPECT_EQ(player.HandCount(), 0);
    EXPECT_EQ(player.playerID, 0);
    EXPECT_EQ(player.RoundBurnedCard, nullptr);
    EXPECT_FALSE(player.RandomDraw);
    EXPECT_FALSE(player.DeployDone);
    EXPECT_FALSE(player.IsAI);
    // The constructor does not call Init, so a fresh player holds 0 here and not the -1 that Init
    // sets.
    EXPECT_EQ(player.FlagResource, 0);
    EXPECT_TRUE(player.Deck.empty());
    EXPECT_TRUE(player.CardInLib.empty());
    EXPECT_TRUE(player.RoundDeployPlan.empty());
    EXPECT_EQ(player.LastRoundDamageTaken, 0);
    EXPECT_FLOAT_EQ(player.AiSurrenderDelay, 0.0f);
}

TEST(playBattleDataTest, LifeAndManaGoThroughTheirFields) {
    playBattleData player(0);
    // 25 is already the default, so this call takes the setter's path that writes nothing.
    player.SetLife(25);
    EXPECT_EQ(player.hp, 25);
    // SetLife stores what it is given with no clamp at 0, so -3 stays -3.
    player.SetLife(-3);
    EXPECT_EQ(player.hp, -3);
    EXPECT_EQ(player.Life(), -3);
    player.SetRemainingMana(6);
    EXPECT_EQ(player.mana, 6);
}

TEST(playBattleDataTest, HandIsKeyedByGuidAndRefusesADuplicate) {
    playBattleData player(0);
    player.CardInHand.Add(7, std::make_shared<HandCard>(7, nullptr, false));
    player.CardInHand.Add(3, std::make_shared<HandCard>(3, nullptr, true));
    EXPECT_EQ(player.HandCount(), 2);
    EXPECT_TRUE(player.CardInHand.Item(3)->Exposed);
    // Add throws on a key the hand already holds instead of replacing the card. The text is
    // compared as well, so a change of wording fails here too.
    try {
        player.CardInHand.Add(7, std::make_shared<HandCard>(7, nullptr, false));
        FAIL() << "a second card under one GUID was accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "An element with the same key already exists in the mapContainer.");
    }
}

TEST(playBattleDataTest, InitEmptiesTheCardListsAndTheResources) {
    playBattleData player(1);
    player.Deck = {1, 2};
    player.ChangeRequestCards = {5};
    player.CardInLib = {3};
    player.RoundDeployPlan.emplace_back(1, 2, 1, 0, 0, true);
    player.CardInHand.Add(1, std::make_shared<HandCard>(1, nullptr, false));
    player.HeadResource = "head";
    // 11 differs from the default 25, so the check after Init can tell an untouched life from one
    // put back to its default.
    player.SetLife(11);
    player.Init();
    EXPECT_EQ(player.FlagResource, -1);
    EXPECT_EQ(player.HeadResource, "");
    EXPECT_TRUE(player.Deck.empty());
    EXPECT_TRUE(player.ChangeRequestCards.empty());
    EXPECT_TRUE(player.CardInLib.empty());
    EXPECT_TRUE(player.RoundDeployPlan.empty());
    EXPECT_EQ(player.HandCount(), 0);
    EXPECT_EQ(player.Life(), 11);  // not part of the card state
    EXPECT_EQ(player.Index, 1);
}

}  // namespace playBattleData_test
