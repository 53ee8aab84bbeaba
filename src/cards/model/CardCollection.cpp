// The collection list of the card manager: filters, free copies, order and pages.
#include <algorithm>
#include <memory>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "cards/model/CardCollection.h"
#include "cards/model/CardSort.h"
#include "cards/model/CardSystem.h"

namespace cardcollection {

// The two end buttons cover a range: 6 takes every cost from 6 up and 1 takes 0 as well as 1. Any
// other value matches exactly, so 3 keeps cost 3 alone.
bool CostMatches(std::int32_t cost, std::int32_t mana) {
    if (mana == 6) return cost >= 6;
    if (mana == 1) return cost <= 1;
    return cost == mana;
}

// Narrows the stage to the cards that pass, dropping null entries. The result is built in a
// separate list because after a first filter current already points at owned, which is then being
// read. The list that the stage started from is not changed.
void Keep(Stage& stage, const std::function<bool(const CardInfo&)>& keep) {
    List next;
    for (const auto& c : *stage.current) {
        if (c && keep(*c)) next.push_back(c);
    }
    stage.owned = std::move(next);
    stage.current = &stage.owned;
}

// Starts on the player's own list without copying it. Free copies are set back to the owned
// number, since CountDeck lowers them on these shared cards and repeated refreshes would otherwise
// add up.
void StartFrom(Stage& stage, List& cardOfPlayer) {
    stage.current = &cardOfPlayer;
    for (const auto& c : cardOfPlayer) {
        if (c) c->CardNum = c->HasNum;
    }
}

void RarityAndType(Stage& stage, const CardSystem& cards) {
    if (cards.isHideOrdinaryCard) {
        Keep(stage, [](const CardInfo& c) {
            const auto r = c.GetCardRarity();
            return r != CardRarity::Training && static_cast<std::int32_t>(r) >= static_cast<std::int32_t>(CardRarity::Rare);
        });
    }
    // Both switches on or both off means no type filter, so the list is narrowed only when they
    // differ.
    if (cards.isSeletMagic != cards.isSeletMonster) {
        const bool support = cards.isSeletMagic;
        Keep(stage, [support](const CardInfo& c) { return c.isMagic() == support; });
    }
}

// Takes one free copy off per deck entry: a card owned three times and listed twice ends at 1.
// Entries whose card was filtered out are skipped.
void CountDeck(const List& list, const std::vector<std::int32_t>& deck) {
    for (const std::int32_t entry : deck) {
        const auto it = std::find_if(list.begin(), list.end(), [entry](const auto& c) { return c && c->GetCardID() == entry; });
        if (it != list.end()) --(*it)->CardNum;
    }
}

void CostRaceAndSort(Stage& stage, const CardSystem& cards) {
    // A cached value of -1 means that no filter is chosen, for cost here and for race below.
    if (cards.ManaCache != -1) {
        const std::int32_t mana = cards.ManaCache;
        Keep(stage, [mana](const CardInfo& c) { return CostMatches(c.GetCardCost(), mana); });
    }
    if (cards.RaceCache != -1) {
        const std::int32_t race = cards.RaceCache;
        Keep(stage, [race](const CardInfo& c) { return static_cast<std::int32_t>(c.GetCardRace()) == race; });
    }
    const CardSortFunc order;
    // Sorts in place, so when no filter has run this reorders the player's own list. Being stable,
    // it keeps cards that compare equal in their previous order.
    std::stable_sort(stage.current->begin(), stage.current->end(),
                     [&order](const auto& a, const auto& b) { return order.Compare(a.get(), b.get()) < 0; });
}

}  // namespace cardcollection

std::vector<std::shared_ptr<CardInfo>> CardSystem::RefreshCardAll(bool /*isfirst*/) {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    const auto& data = Player::PlayerData;
    // Without a tutorial form, or from guide step 38 on, the list comes from RecommendTop; the
    // stages below serve the earlier tutorial steps.
    if (!tutorial.HasTutorialForm() || (data && data->GuideId >= 38)) return RecommendTop(false);
    cardcollection::Stage stage;
    cardcollection::StartFrom(stage, cardOfPlayer);
    cardcollection::RarityAndType(stage, *this);
    if (isInDeckFace && deckInfo) cardcollection::CountDeck(*stage.current, deckInfo->Deck);
    cardcollection::CostRaceAndSort(stage, *this);
    // Copies the pointers before the local stage goes away; the cards stay shared with the
    // player's list.
    cardDisplayList = *stage.current;
    return cardDisplayList;
}

std::int32_t CardSystem::GetPageMax() const {
    const auto count = static_cast<std::int32_t>(cardDisplayList.size());
    // Rounds up, and an empty list still counts as one page. If a page held 8 cards, 17 cards
    // would give 2 + 1 = 3 pages.
    return count / CardRowNum + (count % CardRowNum != 0 ? 1 : 0) + (count == 0 ? 1 : 0);
}

std::shared_ptr<CardInfo> CardSystem::GetCardOnPage(std::int32_t pageNow, std::int32_t index) {
    // Pages count from 1 and slots from 0. Widening to 64 bits first keeps a large page number
    // from overflowing before the range check.
    const std::int64_t position = (static_cast<std::int64_t>(pageNow) - 1) * CardRowNum + index;
    if (position < 0 || position >= static_cast<std::int64_t>(cardDisplayList.size())) return nullptr;
    const auto& card = cardDisplayList[static_cast<std::size_t>(position)];
    if (!card || !deckInfo) return card;
    const auto& deck = deckInfo->Deck;
    const std::int32_t id = card->GetCardID();
    const auto inDeck = static_cast<std::int32_t>(std::count(deck.begin(), deck.end(), id));
    // Worked out from the owned number instead of being counted down, so asking for the same slot
    // twice gives the same result. A card not in the deck keeps the number it had.
    if (inDeck > 0) card->CardNum = card->HasNum - inDeck;
    return card;
}
