/*
 * Keeps the deck index within the deck list, creates the save record on demand and resets the
 * shared player state when the game goes from the world to the title.
 */
#include "app/player/Player.h"

#include "app/core/GameCaseManager.h"
#include "foundation/FLogger.h"

std::int32_t Player::CurrentDeckNumber() {
    const std::size_t decks = PlayerData ? PlayerData->DeckList.size() : 0;
    // With three decks, index 3 becomes 0 and the correction is stored. A null PlayerData counts
    // as no decks, so it gives 0 too.
    if (CurrentDeckIndex < 0 || static_cast<std::size_t>(CurrentDeckIndex) >= decks) CurrentDeckIndex = 0;
    return CurrentDeckIndex;
}

PlayerSaveData& Player::EnsureSaveData() {
    if (!SaveData) SaveData = std::make_shared<PlayerSaveData>();
    return *SaveData;
}

void Player::OnGameStateChanged(GameStateId from, GameStateId to) {
    if (from == GameStateId::World && to == GameStateId::Login) {
        FLogger::Log("Player: back at the title, the previous player's data is dropped");
        ResetStatics();
    }
}

void Player::ResetStatics() {
    Name.clear();
    isShowShopTip = true;
    // A new record instead of a cleared one: whoever still holds the old pointer keeps its
    // contents.
    PlayerData = std::make_shared<PlayerDataInfo>();
    CurrentCampaignRecord = nullptr;
    curMapID = 0;
    curBattleID = 0;
    RaceCardCounts.assign(7, 0);
    CardList.clear();
    IsInBattle = false;
    CurrentDeckIndex = 0;
    BalloonTransportVitality = 0;
    DeckCardLimit = 0;
    GoldIncomeRatio = 0;
    DustIncomeRatio = 0;
    TotalPacksOpened = 0;
    MiraPacksOpened = 0;
    MiraPurchaseCount = 0;
    MaxDeckCount = 0;
    MiraGemBoxOpenableCount = 0;
    MiraGemBoxLastCardCount = 0;
    PlayerFirstCharge = 0;
    PlayerSecondCharge = 0;
    cardSet.clear();
    SaveData = nullptr;
}
