#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/CardUsePlan.h"
#include "battle/HandCard.h"
#include "config/BattleDataEnums.h"
#include "hashmap/Map.h"

// One player in one battle: identity, deck, library and hand, life and mana, and the per-round counters the
// cost rules, conditions and amounts read. Fields in declaration order.
class playBattleData {
public:
    explicit playBattleData(std::int32_t index);
    playBattleData(const playBattleData&) = delete;
    playBattleData& operator=(const playBattleData&) = delete;

    // Life, through hp; the setter writes only when the value differs.
    std::int32_t Life() const { return hp; }
    void SetLife(std::int32_t value) {
        if (hp != value) hp = value;
    }
    std::int32_t HandCount() const { return CardInHand.Count(); }
    std::int32_t RemainingMana() const { return mana; }
    void SetRemainingMana(std::int32_t value) { mana = value; }

    // Back to an empty player of the same index: no flag or head resource, empty deck, hand, plan and library.
    void Init();

    std::string Name;
    std::int32_t Head = 0;
    // Compared with the signed-in player's id to tell the local player.
    std::int64_t playerID = 0;
    std::vector<std::int32_t> Deck;
    std::vector<std::int32_t> ChangeRequestCards;
    bool CardChangeStarted = false;
    bool CardChangeDone = false;
    // GUID to hand card; random choices never depend on its slot order (they sort GUIDs first).
    Map<std::int32_t, std::shared_ptr<HandCard>> CardInHand;
    std::vector<CardUsePlan> RoundDeployPlan;
    std::int32_t hp = 25;
    bool IsAI = false;
    bool SimulatedPlayer = false;
    float ThinkTime = -1;
    std::int32_t MaxMana = 9;
    std::int32_t mana = 0;
    std::int32_t Index = 0;
    bool DeployDone = false;
    bool Entered = false;
    bool RandomDraw = false;
    RaceEnum DeckRace1 = static_cast<RaceEnum>(0);
    RaceEnum DeckRace2 = static_cast<RaceEnum>(0);
    std::int32_t RankTier = 0;
    std::int32_t Flag = 0;
    std::int32_t FlagResource = 0;
    std::string HeadResource;
    std::int32_t MaxHandCount = 9;
    std::shared_ptr<HandCard> RoundBurnedCard;
    std::int32_t FatiguePenalty = 0;
    bool Reconnecting = false;
    std::int32_t RoundMana = 0;
    std::int32_t FixedDrawOrder = -1;
    std::vector<std::int32_t> CardInLib;
    std::int32_t IdleRounds = 0;
    std::int32_t UnitCount = 0;
    std::int32_t RoundUnitCardsPlayed = 0;
    std::int32_t RoundSpellsCast = 0;
    // Grows with every damage to this player and is never reset: the damage of the whole battle.
    std::int32_t LastRoundDamageTaken = 0;
    std::int32_t LastRoundDeaths = 0;
    float AiSurrenderDelay = 0;
    bool HasSurrendered = false;
    bool IsMeteorBout = false;
    std::int32_t InitialHandCount = 4;
    bool IsAllGoldCard = false;
};
