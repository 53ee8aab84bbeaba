#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/dCard.h"

// The rules of the magic-box run's deck, over lists of card ids and a definition lookup, so the deck
// builder screen only shows what they decide. Every list operation removes the first occurrence of an id:
// equal ids are handled one at a time.
namespace BoxDeckModel {

using Ids = std::vector<std::int32_t>;
using CardDef = std::shared_ptr<const dCard>;
using CardLookup = std::function<CardDef(std::int32_t)>;

// The game's definition lookup (DBtools::GetCardMod).
CardLookup GameCards();

// The lists a move between the deck and the row of waiting cards touches.
struct MoveLists {
    Ids& PendingDeck;
    Ids& PendingDiscards;
    Ids& CardsAddToBox;
    Ids& CardsRemove;
};

// A waiting card goes into the deck; putting back an old deck card cancels its removal.
void DropToDeck(std::int32_t card, MoveLists lists);
// A deck card goes out to the row; taking back a card just put in cancels its addition.
void DropToNew(std::int32_t card, MoveLists lists);

// The deck's average-cost colours and the penalty colour.
inline constexpr const char* kLowCostColor = "92F89FFF";
inline constexpr const char* kMidCostColor = "FBDA69FF";
inline constexpr const char* kHighColor = "FD979DFF";
inline constexpr std::int32_t kDeckSize = 20;
// The t_global row of the combat power's percentage.
inline constexpr std::int32_t kPowerPercentRow = 18;

// What the deck zone shows for a deck.
struct DeckSummary {
    // Race (0 to 6) → its cards, sorted by rarity then cost; races without cards are absent.
    std::map<std::int32_t, std::vector<CardDef>> Races;
    std::int32_t DeckSize = 0;
    std::int32_t TotalCost = 0;
    // Written only when the size changed since the last summary.
    std::optional<std::string> DeckCountText;
    std::string AverageCostText;
    std::int32_t CombatPower = 0;
    std::string CardPowerText;
    // Written only when the race count changed since the last summary.
    std::optional<std::string> RacePenaltyText;
    std::string RacePenaltyLine;
};

// What the last summary wrote, so unchanged texts are not written (nor pulsed) again.
struct SummaryMemory {
    std::int32_t oldcount = 0;
    std::int32_t oldraceCount = 0;
};

struct SummaryInputs {
    CardLookup cards;
    // Combat power of one card of a rarity.
    std::function<std::int32_t(std::int32_t)> rarityPower;
    // The percentage applied to the combat power.
    std::int32_t powerPercent = 100;
};

// The deck summary of `deck`. A card without a definition adds no cost and no race but counts in the
// deck size; it is logged once per summary.
DeckSummary Summarize(const Ids& deck, SummaryMemory& memory, const SummaryInputs& in);
// The inputs of the running game: the card table, the card system's rarity values and t_global row 18.
SummaryInputs GameSummaryInputs();

// The average-cost text coloured for its value ("0" in the low colour for a deck without cost).
std::string AverageCostText(std::int32_t totalCost, std::int32_t deckSize);

enum class ConfirmDecision {
    // The deck does not hold 20 cards: tell the player, send nothing.
    WrongSize,
    // The row holds only this pack's waiting cards: ask before giving them all up.
    AskFirst,
    // The deck changed: save at once.
    SaveNow,
};
ConfirmDecision DecideConfirm(const Ids& pendingDeck, const Ids& pendingDiscards, const Ids& newCardsInBox);

// Auto-fill: every waiting card joins the saved deck and the waiting list empties.
void AutoFillLists(Ids& newCardsInBox, Ids& cardsInBox);

// The row after an opened pack, sorted by rarity, with the best card of the forecast race `forecast`
// (shown before the pack was opened; negative none) last.
Ids OpenedRow(const Ids& newCardsInBox, std::int32_t forecast, const CardLookup& cards);

// The comparers: negative, zero or positive as a sorts before, with or after b.
std::int32_t RefreshBoxDeckComparer(const dCard& a, const dCard& b);
std::int32_t BoxDeckbdSortFunc(std::int32_t x, std::int32_t y, const CardLookup& cards);
std::int32_t BoxDeckbdCardSortFunc(const CardDef& x, const CardDef& y);

// Removes the first occurrence of `id`; false when there is none.
bool RemoveFirst(Ids& list, std::int32_t id);

}  // namespace BoxDeckModel
