#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "hashmap/Map.h"
#include "protocol/cards/DeckRecords.h"
#include "protocol/records/RewardRecords.h"

// What the player rules read and tell of the card, buff and card-point systems, which come later in the
// link order: CardSystem's dust values and new-card lists, BuffSystem.BuffMap and the claimed rewards of
// IntegralSystem. Each owner replaces the default (AppHook<PlayerRulesHooks>); the default keeps the values
// in plain fields that a system (or a test) fills, and reaches the lobby through GameMain.Instance. Main
// thread only.
class PlayerRulesHooks {
public:
    virtual ~PlayerRulesHooks() = default;

    // CardSystem.GetFenchenAboutRarity: the dust of one card of a rarity; 0 past the configured list.
    virtual std::int32_t GetFenchenAboutRarity(std::int32_t rarity) { return At(dustByRarity, rarity); }
    // CardSystem.GetFenchenFlasharity: the same for a twinkle card.
    virtual std::int32_t GetFenchenFlasharity(std::int32_t rarity) { return At(twinkleDustByRarity, rarity); }
    // Appends to CardSystem.NewCardList.
    virtual void AddToNewCardList(std::int32_t cardId) { NewCardList.push_back(cardId); }
    // CardSystem.GetNewCardList: records a gained card as new once, by its base id.
    virtual void GetNewCardList(std::int32_t cardId) {
        const std::int32_t baseId = cardId % 100000;
        for (std::int32_t seen : newCardIds) {
            if (seen == baseId) return;
        }
        newCardIds.push_back(baseId);
        CallLog::Add("CardSystem.GetNewCardList " + std::to_string(baseId));
    }
    // BuffSystem.BuffMap: buff id to the buff the server reports.
    virtual const Map<std::int32_t, std::shared_ptr<BuffInfo>>& BuffMap() { return buffMap; }
    // The id is a key of IntegralSystem.IntegralRewards.
    virtual bool IsIntegralRewardClaimed(std::int32_t id) { return integralRewards.ContainsKey(id); }

    // CardSystem.CardInfoDict: card id to its statistics; none before the statistics arrive.
    virtual Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>* CardInfoDict() { return cardInfoDict.get(); }

    // The lobby (GameMain.Instance) exists and its template has set isLoadFinish.
    virtual bool IsLobbyLoadFinish();
    // GameMain.initGuide on the live lobby.
    virtual void LobbyInitGuide();
    // NewWorldMap.Refresh on the lobby's world map, when both exist.
    virtual void RefreshWorldMap();

    std::vector<std::int32_t> dustByRarity;
    std::vector<std::int32_t> twinkleDustByRarity;
    std::vector<std::int32_t> NewCardList;
    std::vector<std::int32_t> newCardIds;
    Map<std::int32_t, std::shared_ptr<BuffInfo>> buffMap;
    Map<std::int32_t, std::int32_t> integralRewards;
    std::unique_ptr<Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>> cardInfoDict;

private:
    static std::int32_t At(const std::vector<std::int32_t>& values, std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return 0;
        return values[static_cast<std::size_t>(index)];
    }
};
