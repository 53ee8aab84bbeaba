#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CardInfo;

// The deck rules: whether one more copy of a card may enter a card list, and the add that prefers the
// twinkle copy. The building state (deckList, num, tempList) is used by the deck builder.
class CardControlTool {
public:
    // 0 the copy may be added; 1 a legendary copy of the card is already there; 2 no further owned copy
    // of this exact id; 3 three copies of the card are already there. Checked in that order. A null
    // list accepts.
    static std::int32_t AddCardCondition(const std::vector<std::int32_t>* ary, std::int32_t id);
    // Appends one copy of the card of `id`, the twinkle copy while a spare one is owned; 0 when added,
    // else the refusal code (2 for a list of 30 or more).
    static std::int32_t AddCard(std::vector<std::int32_t>* ary, std::int32_t id);

    // ---- automatic builds over the owned copies (Player.CardList) of one or two races ----
    // From scratch.
    static std::vector<std::int32_t> BuildDeck(const std::vector<std::int32_t>& Races);
    // A full deck rebuilt, its current cards preferred among ties (tempList keeps them afterwards).
    static std::vector<std::int32_t> ChangeDeck(const std::vector<std::int32_t>& nowList,
                                                const std::vector<std::int32_t>& Races);
    // A short deck completed, its cards kept.
    static std::vector<std::int32_t> AddDeckFinish(const std::vector<std::int32_t>& nowList,
                                                   const std::vector<std::int32_t>& Races);
    static std::vector<std::int32_t> CalDeck(const std::vector<std::int32_t>& Races);
    static std::vector<std::int32_t> CalNowDeck(const std::vector<std::int32_t>& Races,
                                                const std::vector<std::int32_t>& nowList);

    // ---- the build from a recommendation ----
    // The owned recommended cards; with isBuildFinish, substitutes for the missing ones, then (unless the
    // card manager uses only the recommendation) the bucket and rarity fill over the recommendation's races.
    static std::vector<std::int32_t> BuildRecommendDeck(const std::vector<std::vector<std::int32_t>>& mdeckList,
                                                        const std::vector<std::int32_t>& Races, bool isBuildFinish);
    // Adds, for each recommended card the list lacks, the best-scoring owned cards of its positions;
    // true when the list then holds 30 cards.
    static bool SupplementRecommendDeck(std::vector<std::int32_t>& list,
                                        const std::vector<std::vector<std::int32_t>>& mdeckList,
                                        const std::vector<std::int32_t>& Races);

    // The owned copies whose race is one of Races (the first, and the second when there are exactly
    // two), in list order.
    static std::vector<std::shared_ptr<CardInfo>> Candidates(const std::vector<std::int32_t>& Races);
    // The unit candidates of cost bucket `bucket` (0: cost 1-2, 1: 3, 2: 4, 3: 5).
    static bool InBucket(const CardInfo& card, std::size_t bucket);
    // Tries each candidate of rarity 3, 2, 1, 0, 4 once until the list holds 30 cards.
    static void FillByRarity(const std::vector<std::shared_ptr<CardInfo>>& candidates);

    static inline std::vector<std::int32_t> deckList;
    static inline std::int32_t num = 0;
    static inline std::vector<std::int32_t> tempList;
    static constexpr std::array<std::int32_t, 4> CostNum = {7, 6, 5, 3};

    static void ResetStatics();
};
