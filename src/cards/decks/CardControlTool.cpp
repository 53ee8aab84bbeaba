#include "cards/decks/CardControlTool.h"

#include <algorithm>

#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "config/DBtools.h"

std::int32_t CardControlTool::AddCardCondition(const std::vector<std::int32_t>* ary, std::int32_t id) {
    if (ary == nullptr) return 0;
    constexpr std::int32_t offset = CardSystem::TwinkleIDMin;
    std::int32_t copies = 0;
    std::int32_t twinkles = 0;
    std::int32_t normals = 0;
    bool legendary = false;
    for (const std::int32_t e : *ary) {
        if (e % offset != id % offset) continue;
        ++copies;
        if (e > offset) {
            ++twinkles;
        } else {
            ++normals;
        }
        const auto card = DBtools::GetCardMod(e);
        if (card && card->Rarity == CardRarity::Legendary) legendary = true;
    }
    if (legendary) return 1;
    if (copies > 2) return 3;
    const auto& data = Player::PlayerData;
    const auto owned =
        data ? static_cast<std::int32_t>(std::count(data->HaveCardList.begin(), data->HaveCardList.end(), id)) : 0;
    const std::int32_t present = id > offset ? twinkles : normals;
    return present < owned ? 0 : 2;
}

std::int32_t CardControlTool::AddCard(std::vector<std::int32_t>* ary, std::int32_t id) {
    if (ary == nullptr) return 2;
    if (ary->size() > 29) return 2;
    const std::int32_t baseId = id % CardSystem::TwinkleIDMin;
    const std::int32_t twinkleId = baseId + CardSystem::TwinkleIDMin;
    if (AddCardCondition(ary, twinkleId) == 0) {
        ary->push_back(twinkleId);
        return 0;
    }
    const std::int32_t result = AddCardCondition(ary, baseId);
    if (result != 0) return result;
    ary->push_back(baseId);
    return 0;
}

void CardControlTool::ResetStatics() {
    deckList.clear();
    num = 0;
    tempList.clear();
}
