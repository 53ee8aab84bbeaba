#include "cards/model/DeckTools.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/core/GameCenter.h"
#include "cards/model/CardSystem.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"

void DeckTools::RecalculateDeck(DeckRecord& deck) {
    const auto& settings = GameDatas::clientGameData;
    const std::int32_t limit = settings ? settings->DeckSizeLimit : CardSystem::DeckMaxNum;
    deck.IsUsable = static_cast<std::int64_t>(deck.Deck.size()) >= limit;
    deck.CombatPower = 0;
    deck.Race1 = -1;
    deck.Race2 = -1;

    CardSystem* cards = CardSystem::Current();
    // Races in the order first met, with their counts.
    std::vector<std::pair<std::int32_t, std::int32_t>> races;
    for (const std::int32_t id : deck.Deck) {
        const auto card = DBtools::GetCardMod(id);
        if (!card) continue;
        const auto race = static_cast<std::int32_t>(card->Race);
        auto it = std::find_if(races.begin(), races.end(), [race](const auto& r) { return r.first == race; });
        if (it == races.end()) {
            races.emplace_back(race, 1);
        } else {
            ++it->second;
        }
        // Every card with a definition adds its power, whatever the number of races in the deck.
        if (cards != nullptr) deck.CombatPower += cards->GetRarityAttackValue(static_cast<std::int32_t>(card->Rarity));
    }
    // Two slots: the smallest race, and the largest of the first three met.
    if (races.size() > 3) races.resize(3);
    std::sort(races.begin(), races.end());
    if (!races.empty()) {
        deck.Race1 = races.front().first;
        deck.Race1Num = races.front().second;
    }
    if (races.size() > 1) {
        deck.Race2 = races.back().first;
        deck.Race2Num = races.back().second;
    }
}
