/*
 * Fills in the designers' starting values and finds the rank tier of a score from the threshold
 * list.
 */
#include "config/MiscGameData.h"

void MiscGameData::InitDefaultData() {
    // emplace replaces any list already there, so a second call does not add to the first one's
    // entries.
    DrawRarityOdds.emplace();
    for (int i = 0; i < 5; ++i) DrawRarityOdds->push_back(std::make_shared<RarityWeight>());
    StarterPacks.emplace();
    for (int i = 0; i < 2; ++i) {
        auto pack = std::make_shared<CardConfig>();
        pack->InitDefaultData();
        StarterPacks->push_back(std::move(pack));
    }
    CombatPowerPerRarity = std::make_shared<RarityWeight>();
    CombatPowerPerRarity->Legendary = 100;
    CombatPowerPerRarity->Epic = 60;
    CombatPowerPerRarity->Rare = 30;
    CombatPowerPerRarity->Common = 10;
    DustBuyPrice = std::make_shared<RarityWeight>();
    DustConvertPrice = std::make_shared<RarityWeight>();
    // Seven slots with no record in them yet.
    MysteryShopSlotOdds.emplace(7);
}

std::int32_t MiscGameData::GetRankTierForScore(std::int32_t score) const {
    if (!RankTierScoreThresholds) return 0;
    const std::vector<std::int32_t>& thresholds = *RankTierScoreThresholds;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // The first threshold above the score decides, so the list must ascend. With 100, 200, 300
        // a score of 99 gives 1, 100 gives 2 and 299 gives 3.
        if (thresholds[i] > score) return static_cast<std::int32_t>(i + 1);
    }
    // A score at or above the last threshold stays in the last tier: 300 also gives 3 there.
    return static_cast<std::int32_t>(thresholds.size());
}
