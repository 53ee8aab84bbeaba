#pragma once

#include <cstdint>
#include <string>

#include "config/BattleDataEnums.h"

// A card definition, the fixed template of one card: a unit card (dCard_Unit) or a support card
// (dCard_Other). The properties both kinds share live here; unit-only and support-only data are reached by
// testing Type and using the concrete record.
struct dCard {
    // Ids above this are twinkle (foil) copies of the id less it.
    static constexpr std::int32_t TwinkleIdOffset = 100000;

    virtual ~dCard() = default;

    std::int32_t ID = 0;
    std::string Name;
    std::int32_t Cost = 0;
    CostModifierType CostModifier = CostModifierType::Normal;
    CardRarity Rarity = CardRarity::Common;
    CardType Type = CardType::Unit;
    RaceEnum Race = RaceEnum::Empire;
    std::string Description;
    // "Alpha" when the file gives none; read and written as Version.
    std::string version = "Alpha";
    float DrawRateMultiplier = 0;
    float StripArtOffsetX = 0;
    float StripArtOffsetY = 0;
    float IconOffsetX = 0;
    float IconOffsetY = 0;
    float IconScale = 0;

    const std::string& Version() const { return version; }
    void SetVersion(std::string value) { version = std::move(value); }

    // The art's name: the id's text, or for a twinkle copy (above 100000) that of its base card.
    std::string SpriteName() const;

protected:
    // Takes every shared property of `base`, under the twinkle copy's id (wrapping like the game's 32-bit ids).
    void CopySharedAsTwinkle(const dCard& base) {
        *this = base;
        ID = static_cast<std::int32_t>(static_cast<std::uint32_t>(base.ID) + static_cast<std::uint32_t>(TwinkleIdOffset));
    }

    dCard() = default;
    dCard(const dCard&) = default;
    dCard& operator=(const dCard&) = default;
};
