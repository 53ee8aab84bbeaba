#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// One ladder fight-purchase offer, from one inner array of the purchase setting: a reward kind (kept, not
// interpreted), the price in diamonds and the number of ladder fights it grants.
struct PvpBuyInfo {
    std::int32_t RewardType = 0;
    std::int32_t RewardNum = 0;
    std::int32_t PvpTime = 0;

    bool operator==(const PvpBuyInfo&) const = default;

    // The offers of a list cell ("[[13;50;5];[13,80,10]]"), in order; each element read by the tables'
    // number rule. Throws engine::FormatError when the cell is not a JSON array of arrays.
    static std::vector<PvpBuyInfo> ParseOffers(std::string_view cell);
};
