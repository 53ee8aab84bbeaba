#pragma once

#include <cstdint>
#include <memory>

#include "config/BattleDataEnums.h"
#include "config/dCard.h"

// The client's card record: a card definition with the counts and values the card screens show. Held and
// built by the UI framework and the app before the card system lands; its owner completes it here.
class CardInfo {
public:
    CardInfo() = default;
    explicit CardInfo(std::shared_ptr<const dCard> card) : dCardInfo(std::move(card)) {}
    // Polymorphic: a deck entry (CardSystem::CardInCardGroup) is told apart by its type.
    virtual ~CardInfo() = default;
    CardInfo(const CardInfo&) = default;
    CardInfo& operator=(const CardInfo&) = default;

    // The definition; a twinkle card points to its twinkle copy.
    std::shared_ptr<const dCard> dCardInfo;
    // Copies counted in the current list (free to place, or in the deck).
    std::int32_t CardNum = 0;
    // Owned copies of this exact id, at most 3.
    std::int32_t HasNum = 0;
    // Of a unit card; 0 for a support card.
    std::int32_t Attack = 0;
    std::int32_t Life = 0;
    bool IsTwinkle = false;

    // The definition's values; 0 (and Common, none) without a definition.
    std::int32_t GetCardID() const { return dCardInfo ? dCardInfo->ID : 0; }
    std::int32_t GetCardCost() const { return dCardInfo ? dCardInfo->Cost : 0; }
    CardRarity GetCardRarity() const { return dCardInfo ? dCardInfo->Rarity : CardRarity::Common; }
    RaceEnum GetCardRace() const { return dCardInfo ? dCardInfo->Race : RaceEnum::none; }
    std::int32_t GetCardNum() const { return CardNum; }
    bool isMagic() const { return dCardInfo && dCardInfo->Type == CardType::Support; }
};
