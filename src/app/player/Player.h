#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerSaveData.h"
#include "config/CardInfo.h"

enum class GameStateId : std::int32_t;

// The static holder of the signed-in player's state: the account record, the save record, the owned cards
// and the counters and flags the screens share. Static members only; main thread only.
class Player {
public:
    Player() = default;

    static inline std::string Name;
    static inline bool isShowShopTip = true;
    static inline std::shared_ptr<PlayerDataInfo> PlayerData = std::make_shared<PlayerDataInfo>();
    static inline std::shared_ptr<PlayerCampaignRecord> CurrentCampaignRecord;
    static inline std::int32_t curMapID = 0;
    static inline std::int32_t curBattleID = 0;
    // Owned card copies per race, indexed by race value 0..6.
    static inline std::vector<std::int32_t> RaceCardCounts = std::vector<std::int32_t>(7, 0);
    static inline std::vector<std::shared_ptr<CardInfo>> CardList;
    static inline bool IsInBattle = false;
    static inline std::int32_t CurrentDeckIndex = 0;
    // Buff effects, by effect kind 1 to 4.
    static inline std::int32_t BalloonTransportVitality = 0;
    static inline std::int32_t DeckCardLimit = 0;
    static inline std::int32_t GoldIncomeRatio = 0;
    static inline std::int32_t DustIncomeRatio = 0;
    static inline std::int32_t TotalPacksOpened = 0;
    static inline std::int32_t MiraPacksOpened = 0;
    static inline std::int32_t MiraPurchaseCount = 0;
    static inline std::int32_t MaxDeckCount = 0;
    static inline std::int32_t MiraGemBoxOpenableCount = 0;
    static inline std::int32_t MiraGemBoxLastCardCount = 0;
    static inline std::int32_t PlayerFirstCharge = 0;
    static inline std::int32_t PlayerSecondCharge = 0;
    static inline std::set<std::int32_t> cardSet;
    // Created by the first base-info reply and kept for the process, except across a return to the title.
    static inline std::shared_ptr<PlayerSaveData> SaveData;

    // The current deck's index: reading puts it back to 0 when it is no index of PlayerData.DeckList.
    static std::int32_t CurrentDeckNumber();
    // Stores the index without a check.
    static void CurrentDeckNumber(std::int32_t index) { CurrentDeckIndex = index; }

    // Puts an empty save record in SaveData when there is none; the same record otherwise.
    static PlayerSaveData& EnsureSaveData();

    // Told of each game-state change: entering the title from the world drops everything the previous
    // player left, so the next account on the device starts from nothing. The reconnect login, which
    // stays in the world, keeps it.
    static void OnGameStateChanged(GameStateId from, GameStateId to);

    // Every static back to its initial value.
    static void ResetStatics();
};
