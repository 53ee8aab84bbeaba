#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CardInfo;

// The order of the automatic deck build's candidates: training cards last, higher rarity first, of two
// copies of one card the higher id (the twinkle copy) first, new cards first, the cards of the deck
// being rebuilt first, and a random key last. The new-card, rebuilt-deck and random keys belong to the
// base card (either copy's id counts), so the order is total; the random key is drawn per card before
// each sort (Draw), and a seeded generator gives the same build twice.
class CalDeckFunc {
public:
    CalDeckFunc() = default;
    // Negative: x first; positive: y first. An absent entry comes first.
    std::int32_t Compare(const CardInfo* x, const CardInfo* y) const;
    // Draws a fresh random key for every candidate from the engine's generator.
    void Draw(const std::vector<std::shared_ptr<CardInfo>>& candidates);
    // Draws the keys and sorts the candidates stably by Compare.
    void Sort(std::vector<std::shared_ptr<CardInfo>>& candidates);

private:
    static bool HoldsCard(const std::vector<std::int32_t>& list, std::int32_t baseId);
    // Random key by base card id.
    std::unordered_map<std::int32_t, std::uint32_t> keys_;
};

// Ascending full card id (twinkle offset included); an absent entry comes first.
class CalDeckTwinkle {
public:
    CalDeckTwinkle() = default;
    std::int32_t Compare(const CardInfo* x, const CardInfo* y) const;
};
