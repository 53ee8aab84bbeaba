#pragma once

#include <cstdint>
#include <string>

#include "foundation/Singleton.h"

// The three prices of one purchase of a card pack.
struct CardPackPrice {
    std::int32_t diamond = 0;
    std::int32_t gold = 0;
    std::int32_t dust = 0;
};

// Reads and spends the player's currencies, prices a card pack by its purchase count and phrases an unlock
// condition. Keeps no state.
class CurrencyUtil : public Singleton<CurrencyUtil> {
public:
    // Gold 0, dust 1, diamonds 13; 0 for any other kind (vitality included).
    std::int32_t GetPlayerCurrency(std::int32_t Currency) const;
    // Spends `num` of gold, dust, vitality or diamonds when the player holds that much; any other kind
    // counts as spent. Refreshes the currency displays; a shortage shows the kind's shortage text.
    void UsePlayerCurrent(std::int32_t Currencutype, std::int32_t num) const;
    // The language text of an unlock condition, its "{0}" left for the caller; empty for other types.
    std::string GetUnlockDocs(std::int32_t unlockType) const;
    // The prices of purchase `num` of pack `id`: packs 1 and 2 take their first t_lotter row, others the
    // row "id_num", or their last row when no row has that count; a pack without rows costs nothing.
    CardPackPrice GetCardCurrencyOrPrice(std::int32_t id, std::int32_t num) const;
};
