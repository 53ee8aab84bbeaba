/*
 * Empties a player's card lists, plan and resources while life, mana and counters keep their
 * values.
 */
#include "battle/playBattleData.h"

playBattleData::playBattleData(std::int32_t index) : Index(index) {}

void playBattleData::Init() {
    FlagResource = -1;
    HeadResource.clear();
    Deck.clear();
    ChangeRequestCards.clear();
    CardInHand.Clear();
    RoundDeployPlan.clear();
    CardInLib.clear();
}
