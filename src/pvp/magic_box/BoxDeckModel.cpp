/*
 * Decides how cards move between a run's deck and its row of waiting cards, and what the deck zone
 * says about the result. The moves edit the caller's lists in place and keep the added and removed
 * lists as the net difference from the saved deck. Summarize reads a deck through a lookup and
 * compares it with the caller's SummaryMemory, so the same memory must be passed each time for
 * unchanged texts to be left alone. DecideConfirm then judges the edited lists, while OpenedRow
 * orders a new pack with the comparers.
 */
#include "pvp/magic_box/BoxDeckModel.h"

#include <algorithm>
#include <set>

#include "cards/model/CardSystem.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace BoxDeckModel {

namespace {
// Races 0 to 6 form groups; neutral (100) and none (-1) cards stand outside every group.
bool HasGroup(RaceEnum race) { return race != RaceEnum::none && race != RaceEnum::Neutral; }
}  // namespace

CardLookup GameCards() {
    // The table is asked at each call and nothing is kept, so a lookup made early still follows a
    // later change of the table.
    return [](std::int32_t id) { return DBtools::GetCardMod(id); };
}

bool RemoveFirst(Ids& list, std::int32_t id) {
    const auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void DropToDeck(std::int32_t card, MoveLists lists) {
    RemoveFirst(lists.PendingDiscards, card);
    lists.PendingDeck.push_back(card);
    // With 1000 in CardsRemove, putting 1000 back only erases that entry; a card not listed there,
    // such as 1100, is recorded as added. An id therefore never has to be sent as both removed and
    // added for one round trip.
    if (!RemoveFirst(lists.CardsRemove, card)) lists.CardsAddToBox.push_back(card);
}

void DropToNew(std::int32_t card, MoveLists lists) {
    lists.PendingDiscards.push_back(card);
    RemoveFirst(lists.PendingDeck, card);
    if (!RemoveFirst(lists.CardsAddToBox, card)) lists.CardsRemove.push_back(card);
}

std::string AverageCostText(std::int32_t totalCost, std::int32_t deckSize) {
    // Covers the empty deck, which would divide by zero, and a deck whose cards all cost 0.
    if (totalCost == 0 || deckSize == 0) return UITool::AddColor(kLowCostColor, "0");
    const float average = static_cast<float>(totalCost) / static_cast<float>(deckSize);
    // The first bound is the double 3.6: an average that is 3.6 in single precision stays below it.
    const char* color = static_cast<double>(average) < 3.6 ? kLowCostColor
                        : average < 4.0f                    ? kMidCostColor
                                                            : kHighColor;
    // The colour was chosen from the unrounded average; rounding to one decimal affects the text
    // alone.
    return UITool::AddColor(color, Format("{0:F1}", average));
}

DeckSummary Summarize(const Ids& deck, SummaryMemory& memory, const SummaryInputs& in) {
    DeckSummary out;
    out.DeckSize = static_cast<std::int32_t>(deck.size());
    std::set<std::int32_t> unknown;
    for (std::int32_t id : deck) {
        CardDef def = in.cards ? in.cards(id) : nullptr;
        if (!def) {
            // insert reports true only for an id not seen before, so two copies of 777 give one
            // log line.
            if (unknown.insert(id).second) FLogger::LogWarning("BoxDeckModel: card " + std::to_string(id) + " has no definition");
            continue;
        }
        out.TotalCost += def->Cost;
        // The group is created by its first card, so the size of Races is the number of different
        // races in the deck.
        if (HasGroup(def->Race)) out.Races[static_cast<std::int32_t>(def->Race)].push_back(def);
    }
    float power = 0;
    for (auto& [race, cards] : out.Races) {
        std::stable_sort(cards.begin(), cards.end(),
                         [](const CardDef& a, const CardDef& b) { return RefreshBoxDeckComparer(*a, *b) < 0; });
        for (const CardDef& card : cards) {
            if (in.rarityPower) power += static_cast<float>(in.rarityPower(static_cast<std::int32_t>(card->Rarity)));
        }
    }
    // A fresh memory holds 0, so an empty first deck leaves the text unset, which means no
    // rewrite.
    if (out.DeckSize != memory.oldcount) {
        memory.oldcount = out.DeckSize;
        const std::string size = std::to_string(out.DeckSize);
        out.DeckCountText = out.DeckSize == kDeckSize ? size + "/20" : "<color=#FD979DFF>" + size + "</color>/20";
    }
    out.AverageCostText = AverageCostText(out.TotalCost, out.DeckSize);
    // The cast drops the fraction: a power of 60 at 33 percent is 19.8 and becomes 19.
    out.CombatPower = static_cast<std::int32_t>(power * (static_cast<float>(in.powerPercent) / 100.0f));
    out.CardPowerText = UITool::AddColor(kLowCostColor, std::to_string(out.CombatPower));
    const auto raceCount = static_cast<std::int32_t>(out.Races.size());
    if (raceCount != memory.oldraceCount) {
        memory.oldraceCount = raceCount;
        // Falling from 3 races to 2 yields an empty string, which replaces the old text, whereas
        // an unset value leaves it standing.
        out.RacePenaltyText =
            raceCount >= 3 ? LanguageTool::GetTextByKey("brul_" + std::to_string(raceCount) + "种族惩罚") : std::string();
    }
    const std::string penalty = LanguageTool::GetTextByKey("brul_种族惩罚");
    out.RacePenaltyLine = raceCount > 2 ? UITool::AddColor(kHighColor, std::to_string(raceCount)) + penalty : penalty;
    return out;
}

SummaryInputs GameSummaryInputs() {
    SummaryInputs in;
    in.cards = GameCards();
    in.rarityPower = [](std::int32_t rarity) {
        CardSystem* cards = CardSystem::Current();
        return cards != nullptr ? cards->GetRarityAttackValue(rarity) : 0;
    };
    auto row = SrcFactory::t_globalContainer ? SrcFactory::t_globalContainer->GetBean(kPowerPercentRow) : nullptr;
    // Without the table or its row the percentage is 100, which leaves the power unscaled.
    in.powerPercent = row ? row->IntValue() : 100;
    return in;
}

ConfirmDecision DecideConfirm(const Ids& pendingDeck, const Ids& pendingDiscards, const Ids& newCardsInBox) {
    if (pendingDeck.size() != static_cast<std::size_t>(kDeckSize)) return ConfirmDecision::WrongSize;
    // Works on a copy and uses up one waiting card per row entry. Row {7, 7} against pack {7, 8}
    // fails at the second 7 and saves at once; an empty row ends in AskFirst.
    Ids drawn = newCardsInBox;
    for (std::int32_t id : pendingDiscards) {
        if (!RemoveFirst(drawn, id)) return ConfirmDecision::SaveNow;
    }
    return ConfirmDecision::AskFirst;
}

void AutoFillLists(Ids& newCardsInBox, Ids& cardsInBox) {
    // The two lists must be different vectors, and the copy has to come before the clear.
    cardsInBox.insert(cardsInBox.end(), newCardsInBox.begin(), newCardsInBox.end());
    newCardsInBox.clear();
}

std::int32_t RefreshBoxDeckComparer(const dCard& a, const dCard& b) {
    // Rarity outweighs cost as long as costs stay below 100: a common card of cost 7 gives 7, a
    // rare one of cost 2 gives 102.
    return (static_cast<std::int32_t>(a.Rarity) * 100 + a.Cost) - (static_cast<std::int32_t>(b.Rarity) * 100 + b.Cost);
}

std::int32_t BoxDeckbdSortFunc(std::int32_t x, std::int32_t y, const CardLookup& cards) {
    const CardDef a = cards ? cards(x) : nullptr;
    const CardDef b = cards ? cards(y) : nullptr;
    // Unknown ids go last. Two unknown ids give 1 both ways round, which the sort's test for below
    // zero treats as equal.
    if (!a) return 1;
    if (!b) return -1;
    return static_cast<std::int32_t>(a->Rarity) - static_cast<std::int32_t>(b->Rarity);
}

std::int32_t BoxDeckbdCardSortFunc(const CardDef& x, const CardDef& y) {
    if (!y) return 1;
    if (!x) return -1;
    return static_cast<std::int32_t>(x->Rarity) - static_cast<std::int32_t>(y->Rarity);
}

Ids OpenedRow(const Ids& newCardsInBox, std::int32_t forecast, const CardLookup& cards) {
    Ids row = newCardsInBox;
    const auto byRarity = [&cards](std::int32_t x, std::int32_t y) { return BoxDeckbdSortFunc(x, y, cards) < 0; };
    std::vector<CardDef> ofRace;
    if (forecast >= 0) {
        for (std::int32_t id : row) {
            CardDef def = cards ? cards(id) : nullptr;
            if (def && static_cast<std::int32_t>(def->Race) == forecast) ofRace.push_back(std::move(def));
        }
    }
    if (ofRace.empty()) {
        std::stable_sort(row.begin(), row.end(), byRarity);
        return row;
    }
    // Ascending and stable, so the back is the highest rarity and, among equals, the card latest
    // in the pack.
    std::stable_sort(ofRace.begin(), ofRace.end(),
                     [](const CardDef& a, const CardDef& b) { return BoxDeckbdCardSortFunc(a, b) < 0; });
    const std::int32_t last = ofRace.back()->ID;
    // One copy is taken out and appended after the rest is sorted, so the row keeps its length.
    RemoveFirst(row, last);
    std::stable_sort(row.begin(), row.end(), byRarity);
    row.push_back(last);
    return row;
}

}  // namespace BoxDeckModel
