#pragma once

#include <cstdint>
#include <string>

#include "config/BattleDataEnums.h"
#include "foundation/Fields.h"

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
    // The columns of both kinds' files that come first, in this order; each kind's Fields adds its own.
    template <class V>
    void SharedFields(V& v) {
        v.Int("ID", ID, Pb{1});
        v.String("Name", Name, Pb{2});
        v.Int("Cost", Cost, Pb{3});
        v.Enum("CostModifier", CostModifier, Pb{4});
        v.Enum("Rarity", Rarity, Pb{7});
        v.Enum("Type", Type, Pb{8});
        v.Enum("Race", Race, Pb{9});
        v.String("Description", Description, Pb{10});
    }

    // The art placement columns both kinds carry, each kind's file at its own place.
    template <class V>
    void ArtPlacementFields(V& v) {
        v.Float("StripArtOffsetX", StripArtOffsetX, Pb{131});
        v.Float("StripArtOffsetY", StripArtOffsetY, Pb{132});
        v.Float("IconOffsetX", IconOffsetX, Pb{133});
        v.Float("IconOffsetY", IconOffsetY, Pb{134});
        v.Float("IconScale", IconScale, Pb{135});
    }

    // Takes every shared property of `base`, under the twinkle copy's id (wrapping like the game's 32-bit ids).
    void CopySharedAsTwinkle(const dCard& base) {
        *this = base;
        ID = static_cast<std::int32_t>(static_cast<std::uint32_t>(base.ID) + static_cast<std::uint32_t>(TwinkleIdOffset));
    }

    dCard() = default;
    dCard(const dCard&) = default;
    dCard& operator=(const dCard&) = default;
};
