// The recommended decks: grouping by page, owned counts, unlock rules, combat power, the collection list
// with the recommendation's missing cards first and the deck tile's tip test. The owned counts and the
// t_global rows are read into an index once per change of what they come from.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/player/Player.h"
#include "cards/model/CardCollection.h"
#include "cards/model/CardRecommendRules.h"
#include "cards/model/CardScreens.h"
#include "cards/model/CardSystem.h"
#include "cards/model/GlobalRowValues.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/tables/CardDisplayTables.h"

namespace cardrecommenddetail {

bool Holds(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The copies of a content entry; an entry without a count reads 0.
std::int32_t Copies(const std::vector<std::int32_t>& entry) { return entry.size() > 1 ? entry[1] : 0; }

// The match is on the exact id, so twinkle copies are found only under id + TwinkleIDMin. When an
// id repeats the earliest record wins; null records are passed over.
std::shared_ptr<CardInfo> Record(const std::vector<std::shared_ptr<CardInfo>>& list, std::int32_t id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const auto& c) { return c && c->GetCardID() == id; });
    return it == list.end() ? nullptr : *it;
}

}  // namespace cardrecommenddetail

// Null stands for an unloaded table as well as for an id without a row, so callers test the result
// before using it.
std::shared_ptr<T_cardRecommendResolve> CardSystem::RecommendRow(std::int32_t cfgID) {
    const auto& table = SrcFactory::T_cardRecommendContainer;
    return table ? table->GetBean(cfgID) : nullptr;
}

// Rows keep their table order within a page. Both dicMapRecommend and cardRecList are added to,
// not reset, so they have to be cleared before a call for another table, or the old rows stay
// beside the new ones.
void CardSystem::InitCardCommend() {
    if (const auto& table = SrcFactory::T_cardRecommendContainer) {
        for (const auto& row : table->GetList()) {
            std::vector<std::shared_ptr<T_cardRecommendResolve>> page;
            if (dicMapRecommend.TryGetValue(row->Type(), page)) {
                // page is a local list, so the grown list has to be stored back under its key or
                // the row would be lost.
                page.push_back(row);
                dicMapRecommend[row->Type()] = page;
            } else {
                dicMapRecommend.Add(row->Type(), {row});
                cardRecList.push_back(row->Type());
            }
        }
    }
    // Page 2 is listed even when no row has that type: rows of types 1 and 0 give 0, 1, 2. The
    // sort is needed because pages arrive in the order of their first row.
    if (!cardrecommenddetail::Holds(cardRecList, 2)) cardRecList.push_back(2);
    std::sort(cardRecList.begin(), cardRecList.end());
}

// Lists the owned ids that fill one card's place in a deck, twinkle copies first. With 2 asked, 1
// twinkle and 3 normal copies owned, the result is the twinkle id once and the normal id once; the
// other two normal copies do not count.
std::vector<std::int32_t> CardSystem::PalyerCardIDs(std::int32_t cfgID, std::int32_t id) {
    std::vector<std::int32_t> out;
    const auto row = RecommendRow(cfgID);
    if (!row) return out;
    std::int32_t need = 0;
    for (const auto& entry : row->ContentList()) {
        if (!entry.empty() && entry[0] == id) need = cardrecommenddetail::Copies(entry);
    }
    if (const auto twinkle = cardrecommenddetail::Record(cardOfPlayer, id + TwinkleIDMin)) {
        // The clamp to 0 comes before the cast, since a negative count turned into size_t would
        // ask for an enormous insertion.
        out.insert(out.end(), static_cast<std::size_t>(std::max(0, std::min(twinkle->HasNum, need))), twinkle->GetCardID());
    }
    const auto appended = static_cast<std::int32_t>(out.size());
    if (appended < need) {
        if (const auto normal = cardrecommenddetail::Record(cardOfPlayer, id)) {
            out.insert(out.end(), static_cast<std::size_t>(std::max(0, std::min(normal->HasNum, need - appended))), id);
        }
    }
    return out;
}

namespace cardrecommenddetail {

// The owned copies that count towards `row`: per content entry, the twinkle copies and then the normal
// ones up to the copies asked for the entry's card (the last entry of that card says how many), as
// PalyerCardIDs counts them. `has` gives a record's HasNum, or none without a record.
template <class Has>
std::int32_t OwnedTowards(const T_cardRecommendResolve& row, const Has& has) {
    // Each entry adds its own share even if its card is named twice: [[5,1],[5,2]] with three
    // normal copies owned reads a need of 2 at both entries and totals 4.
    const auto& content = row.ContentList();
    std::int32_t total = 0;
    for (const auto& entry : content) {
        if (entry.empty()) continue;
        const std::int32_t id = entry[0];
        std::int32_t need = 0;
        for (const auto& other : content) {
            if (!other.empty() && other[0] == id) need = Copies(other);
        }
        std::int32_t appended = 0;
        // A missing record and a HasNum of 0 both add nothing, and a need of 0 or less leaves
        // appended at 0, so an entry can never lower the total.
        if (const std::optional<std::int32_t> twinkle = has(id + CardSystem::TwinkleIDMin)) appended = std::max(0, std::min(*twinkle, need));
        if (appended < need) {
            if (const std::optional<std::int32_t> normal = has(id)) appended += std::max(0, std::min(*normal, need - appended));
        }
        total += appended;
    }
    return total;
}

std::optional<std::int32_t> HasNumByWalk(const std::vector<std::shared_ptr<CardInfo>>& list, std::int32_t id) {
    const auto record = Record(list, id);
    if (!record) return std::nullopt;
    return record->HasNum;
}

// The text of the row, none when the row or table is absent.
std::optional<std::string> GlobalText(std::int32_t rowId) {
    const auto& table = SrcFactory::t_globalContainer;
    const auto bean = table ? table->GetBean(rowId) : nullptr;
    if (!bean) return std::nullopt;
    return bean->StringValue();
}

// A missing row matches only a remembered absence, so a row that appears with an empty text still
// counts as a change.
bool GlobalTextIs(std::int32_t rowId, const std::optional<std::string>& text) {
    const auto& table = SrcFactory::t_globalContainer;
    const auto bean = table ? table->GetBean(rowId) : nullptr;
    if (!bean) return !text;
    return text && bean->StringValue() == *text;
}

}  // namespace cardrecommenddetail

// ---- the rules, walking the owned records ----

std::int32_t cardrecommendrules::CardPageNum(const CardSystem& cards, std::int32_t cfgID) {
    const auto row = CardSystem::RecommendRow(cfgID);
    if (!row) return 0;
    return cardrecommenddetail::OwnedTowards(
        *row, [&cards](std::int32_t id) { return cardrecommenddetail::HasNumByWalk(cards.cardOfPlayer, id); });
}

// A negative page is read as page 0. A deck counts when row 61 names it or when its owned copies
// reach the unlock threshold; a page without rows gives 0 before row 61 is read.
std::int32_t cardrecommendrules::UnLockRaceNum(const CardSystem& cards, std::int32_t PageID) {
    const std::int32_t page = std::max(PageID, 0);
    std::vector<std::shared_ptr<T_cardRecommendResolve>> rows;
    if (!cards.dicMapRecommend.TryGetValue(page, rows)) return 0;
    const auto unlocked = globalrows::IntArray(CardSystem::kUnlockedIdsRow, false);
    std::int32_t count = 0;
    for (const auto& row : rows) {
        if (cardrecommenddetail::Holds(unlocked, row->Id()) ||
            CardPageNum(cards, row->Id()) >= globalrows::IntValue(CardSystem::kLockCardRow)) {
            ++count;
        }
    }
    return count;
}

// A deck named in row 61 is listed as often as listcfg mentions it, while one that qualifies by
// its owned copies is listed once. The order is that of listcfg.
std::vector<std::int32_t> cardrecommendrules::SetCardIDList(
    const CardSystem& cards, const std::vector<std::shared_ptr<T_cardRecommendResolve>>& listcfg) {
    std::vector<std::int32_t> out;
    const auto unlocked = globalrows::IntArray(CardSystem::kUnlockedIdsRow, false);
    for (const auto& row : listcfg) {
        if (!row) continue;
        const std::int32_t id = row->Id();
        if (cardrecommenddetail::Holds(unlocked, id)) {
            out.push_back(id);
        } else if (CardPageNum(cards, id) >= globalrows::IntValue(CardSystem::kListCardRow) &&
                   !cardrecommenddetail::Holds(out, id)) {
            out.push_back(id);
        }
    }
    return out;
}

// The result begins with the ids of row 61 as written, including repeats and ids without a table
// row. Decks that reach the threshold follow in table order, unless already present.
std::vector<std::int32_t> cardrecommendrules::GetLockCardIDs(const CardSystem& cards) {
    std::vector<std::int32_t> out = globalrows::IntArray(CardSystem::kUnlockedIdsRow, false);
    const auto& table = SrcFactory::T_cardRecommendContainer;
    if (!table) return out;
    for (const auto& row : table->GetList()) {
        const std::int32_t id = row->Id();
        if (CardPageNum(cards, id) >= globalrows::IntValue(CardSystem::kLockCardRow) &&
            !cardrecommenddetail::Holds(out, id)) {
            out.push_back(id);
        }
    }
    return out;
}

// ---- the index ----

struct CardSystem::RecommendIndex {
    // What the index was built from. The tables are held so that a new table cannot reuse an old address.
    std::shared_ptr<const void> table;
    // Together with rowCount this notices a list that grew or moved its storage. The address is
    // only compared, never read through. Reordering in place leaves both unchanged, which does not
    // hurt owned, as that is keyed by id.
    const void* rows = nullptr;
    std::size_t rowCount = 0;
    std::shared_ptr<const void> globals;
    std::int32_t lockCard = 0;  // row 55
    std::int32_t listCard = 0;  // row 60
    std::optional<std::string> unlockedText;  // row 61

    // Kept in the row's order with its repeats, because UnLcokRecomIDs and GetLockCardIDs hand it
    // out in that form; unlockedSet holds the same ids for quick membership tests.
    std::vector<std::int32_t> unlocked;
    // Whether reading row 61 writes a warning. The index reads it silently; each answer that reads it by
    // the rules then reads it again, so the warnings stay one per such call.
    bool unlockedWarns = false;
    std::unordered_set<std::int32_t> unlockedSet;
    // CardPageNum of every deck of the table.
    std::unordered_map<std::int32_t, std::int32_t> owned;

    // Compares the tables and the three t_global values, but not the owned records. A changed
    // HasNum therefore goes unnoticed here, and the index has to be dropped before the counts
    // follow it.
    bool Matches() const {
        const auto& t = SrcFactory::T_cardRecommendContainer;
        const void* list = t ? static_cast<const void*>(t->GetList().data()) : nullptr;
        const std::size_t count = t ? t->GetList().size() : 0;
        return table.get() == t.get() && rows == list && rowCount == count &&
               globals.get() == SrcFactory::t_globalContainer.get() &&
               lockCard == globalrows::IntValue(kLockCardRow) && listCard == globalrows::IntValue(kListCardRow) &&
               cardrecommenddetail::GlobalTextIs(kUnlockedIdsRow, unlockedText);
    }

    // Ids that are not in the indexed table fall back to the rules, which give 0 for a deck
    // without a row.
    std::int32_t PageNum(const CardSystem& cards, std::int32_t cfgID) const {
        const auto it = owned.find(cfgID);
        return it != owned.end() ? it->second : cardrecommendrules::CardPageNum(cards, cfgID);
    }

    // Reads row 61 again where the rules would, for its warning.
    void RereadUnlocked() const {
        if (unlockedWarns) globalrows::IntArray(kUnlockedIdsRow, false);
    }
};

// Returns the held index while it still matches, otherwise builds a new one from one pass over the
// owned records and one over the table. The reference is good only as long as recommendIndex_
// keeps that index, so it should not be stored across calls that may rebuild or drop it.
const CardSystem::RecommendIndex& CardSystem::Recommended() {
    if (recommendIndex_ && recommendIndex_->Matches()) return *recommendIndex_;
    auto index = std::make_shared<RecommendIndex>();
    const auto& table = SrcFactory::T_cardRecommendContainer;
    index->table = table;
    index->rows = table ? static_cast<const void*>(table->GetList().data()) : nullptr;
    index->rowCount = table ? table->GetList().size() : 0;
    index->globals = SrcFactory::t_globalContainer;
    index->lockCard = globalrows::IntValue(kLockCardRow);
    index->listCard = globalrows::IntValue(kListCardRow);
    index->unlockedText = cardrecommenddetail::GlobalText(kUnlockedIdsRow);
    index->unlocked = globalrows::IntArray(kUnlockedIdsRow, false, &index->unlockedWarns);
    index->unlockedSet.insert(index->unlocked.begin(), index->unlocked.end());

    // The first record of an id is the one the rules' walk finds.
    std::unordered_map<std::int32_t, std::int32_t> has;
    has.reserve(cardOfPlayer.size());
    for (const auto& c : cardOfPlayer) {
        // emplace leaves an existing key alone, which is what keeps the first record's count;
        // assigning through the key would keep the last one and part from Record.
        if (c) has.emplace(c->GetCardID(), c->HasNum);
    }
    const auto hasNum = [&has](std::int32_t id) -> std::optional<std::int32_t> {
        const auto it = has.find(id);
        if (it == has.end()) return std::nullopt;
        return it->second;
    };
    if (table) {
        index->owned.reserve(table->GetList().size());
        for (const auto& row : table->GetList()) {
            const std::int32_t id = row->Id();
            // A repeated deck id is inserted once, so its count is worked out only the first time.
            auto [it, added] = index->owned.emplace(id, 0);
            if (added) {
                // The row the rules read for the id.
                const auto found = RecommendRow(id);
                it->second = found ? cardrecommenddetail::OwnedTowards(*found, hasNum) : 0;
            }
        }
    }
    // The new index is stored only when complete, so the member never holds a half-filled one.
    recommendIndex_ = std::move(index);
    return *recommendIndex_;
}

std::int32_t CardSystem::CardPageNum(std::int32_t cfgID) { return Recommended().PageNum(*this, cfgID); }

std::int32_t CardSystem::CardRaceNum(std::int32_t cfgID) { return CardPageNum(cfgID); }

// Adds up the copies asked for, whatever the player owns: [[1001,2],[1003,3],[1004,1]] gives 6.
std::int32_t CardSystem::GetcardRecomNum(std::int32_t cfgID) {
    const auto row = RecommendRow(cfgID);
    if (!row) return 0;
    std::int32_t total = 0;
    for (const auto& entry : row->ContentList()) total += cardrecommenddetail::Copies(entry);
    return total;
}

// When row 61 is malformed the row is parsed again, so that this call logs its warning; otherwise
// a copy of the parsed ids is enough.
std::vector<std::int32_t> CardSystem::UnLcokRecomIDs() {
    const RecommendIndex& index = Recommended();
    if (index.unlockedWarns) return globalrows::IntArray(kUnlockedIdsRow, false);
    return index.unlocked;
}

std::int32_t CardSystem::LockCardMax(std::int32_t /*cfgID*/) { return globalrows::IntValue(kLockCardRow); }

std::int32_t CardSystem::LockRaceMax(std::int32_t /*pageID*/) { return globalrows::IntValue(kLockRaceRow); }

std::int32_t CardSystem::UnLockRaceNum(std::int32_t PageID) {
    const std::int32_t page = std::max(PageID, 0);
    std::vector<std::shared_ptr<T_cardRecommendResolve>> rows;
    if (!dicMapRecommend.TryGetValue(page, rows)) return 0;
    const RecommendIndex& index = Recommended();
    // This comes after the page lookup because the rules leave with 0 for an unknown page before
    // they read row 61, and so log nothing for it.
    index.RereadUnlocked();
    std::int32_t count = 0;
    for (const auto& row : rows) {
        const std::int32_t id = row->Id();
        if (index.unlockedSet.count(id) > 0 || index.PageNum(*this, id) >= index.lockCard) ++count;
    }
    return count;
}

// Gives the same list as the rules' SetCardIDList, with set lookups in place of searches through
// row 61 and the output.
std::vector<std::int32_t> CardSystem::SetCardIDList(const std::vector<std::shared_ptr<T_cardRecommendResolve>>& listcfg) {
    const RecommendIndex& index = Recommended();
    index.RereadUnlocked();
    std::vector<std::int32_t> out;
    // Ids of row 61 are listed at every mention; any other once.
    std::unordered_set<std::int32_t> listed;
    for (const auto& row : listcfg) {
        if (!row) continue;
        const std::int32_t id = row->Id();
        if (index.unlockedSet.count(id) > 0) {
            out.push_back(id);
        } else if (index.PageNum(*this, id) >= index.listCard && listed.insert(id).second) {
            out.push_back(id);
        }
    }
    return out;
}

std::vector<std::int32_t> CardSystem::GetLockCardIDs() {
    const RecommendIndex& index = Recommended();
    index.RereadUnlocked();
    std::vector<std::int32_t> out = index.unlocked;
    const auto& table = SrcFactory::T_cardRecommendContainer;
    if (!table) return out;
    // In the table's order as it stands: its list may be reordered in place.
    std::unordered_set<std::int32_t> listed(out.begin(), out.end());
    for (const auto& row : table->GetList()) {
        const std::int32_t id = row->Id();
        if (index.PageNum(*this, id) >= index.lockCard && listed.insert(id).second) out.push_back(id);
    }
    return out;
}

// Sums the attack value of each card's rarity times the copies asked for; ownership plays no part.
// With values 1, 100 and 1000 for the cards of [[1001,2],[1003,3],[1004,1]] the result is 2 + 300
// + 1000 = 1302. Cards that GetCardMod does not find add nothing.
std::int32_t CardSystem::GetFightValue(std::int32_t cfgID) {
    const auto row = RecommendRow(cfgID);
    if (!row) return 0;
    std::int32_t total = 0;
    for (const auto& entry : row->ContentList()) {
        if (entry.empty()) continue;
        const auto card = DBtools::GetCardMod(entry[0]);
        if (!card) continue;
        total += GetRarityAttackValue(static_cast<std::int32_t>(card->Rarity)) * cardrecommenddetail::Copies(entry);
    }
    return total;
}

// Runs the shared filter and sort steps, and between them picks the recommended cards that the
// open deck lacks and the player can still supply. Those are then moved to the front of the sorted
// list. Outside the deck screen, or without an open deck, the plain order is the result.
std::vector<std::shared_ptr<CardInfo>> CardSystem::RecommendTop(bool /*isfirst*/) {
    using cardrecommenddetail::Record;
    cardcollection::Stage stage;
    cardcollection::StartFrom(stage, cardOfPlayer);
    cardcollection::RarityAndType(stage, *this);
    std::vector<std::int32_t> recommended;
    if (isInDeckFace && deckInfo) {
        // The copies the recommendation still asks for, by base id in content order.
        std::vector<std::pair<std::int32_t, std::int32_t>> needed;
        if (deckInfo->recommedId >= 1) {
            if (const auto row = RecommendRow(deckInfo->recommedId)) {
                for (const auto& pair : row->ContentMap()) needed.emplace_back(pair.Key, pair.Value);
            }
        }
        // Has to run before the free copies are read below: StartFrom set each CardNum to HasNum,
        // and this takes off the copies that lie in the deck.
        cardcollection::CountDeck(*stage.current, deckInfo->Deck);
        for (const std::int32_t id : deckInfo->Deck) {
            // The remainder maps a twinkle id to its normal card, so either kind in the deck meets
            // the recommendation.
            const std::int32_t base = id % TwinkleIDMin;
            for (auto& [card, copies] : needed) {
                if (card == base) --copies;
            }
        }
        for (const auto& [base, copies] : needed) {
            if (copies <= 0) continue;
            const auto normal = Record(*stage.current, base);
            const auto twinkle = Record(*stage.current, base + TwinkleIDMin);
            // With both records present a sum of 0 is enough, while a single record needs at least
            // one free copy. One normal and one twinkle copy, both in the deck, give 0 + 0 and
            // still lead if the recommendation asks for a third.
            const bool add = normal && twinkle ? normal->CardNum + twinkle->CardNum >= 0
                             : normal           ? normal->CardNum > 0
                             : twinkle          ? twinkle->CardNum > 0
                                                : false;
            if (add) recommended.push_back(base);
        }
    }
    cardcollection::CostRaceAndSort(stage, *this);
    // A RaceCache of 0 or more means a race filter is set, and then the recommendation does not
    // change the order.
    if (RaceCache >= 0 || recommended.empty()) {
        cardDisplayList = *stage.current;
        return cardDisplayList;
    }
    // A copy is needed because current may point at the owned records themselves, and the erasing
    // below would remove cards from the player's collection.
    cardcollection::List rest = *stage.current;
    cardcollection::List front;
    for (const std::int32_t base : recommended) {
        for (const std::int32_t id : {base, base + TwinkleIDMin}) {
            const auto it = std::find_if(rest.begin(), rest.end(), [id](const auto& c) { return c && c->GetCardID() == id; });
            // The cost filter ran after the cards were picked, so a recommended card may be gone
            // from the list by now.
            if (it == rest.end()) continue;
            front.push_back(*it);
            rest.erase(it);
        }
    }
    // With the remainder appended in its sorted order, front holds the same records as the current
    // list, only reordered. Writing it back therefore loses none, even when that list is the owned
    // records.
    front.insert(front.end(), rest.begin(), rest.end());
    *stage.current = front;
    cardDisplayList = front;
    return cardDisplayList;
}

// Marks the deck tile at the first new card whose asked count is above 0 and differs from the
// copies held. A false result makes no call to the screen, so it does not clear an earlier mark.
bool CardSystem::RefreshRecomTip(const DeckRecord& myDeck) {
    if (myDeck.recommedId == 0 || RecNewCardList.empty()) return false;
    std::vector<std::int32_t> inDeck;
    // The held copies come from the player's deck list by GroupId, not from myDeck itself; several
    // recommended decks with the same GroupId would be counted together.
    for (const auto& deck : PlayerDeckList()) {
        if (deck && deck->recommedId != 0 && deck->GroupId == myDeck.GroupId) inDeck.insert(inDeck.end(), deck->Deck.begin(), deck->Deck.end());
    }
    const auto row = RecommendRow(myDeck.recommedId);
    for (const std::int32_t c : RecNewCardList) {
        const auto held = static_cast<std::int32_t>(std::count(inDeck.begin(), inDeck.end(), c));
        // Without a row this stays 0, and a card that is not asked for never marks the deck.
        std::int32_t asked = 0;
        if (row) row->ContentMap().TryGetValue(c, asked);
        if (asked > 0 && asked != held) {
            AppHook<CardScreens>::Current().SetDeckState(myDeck.GroupId, true);
            return true;
        }
    }
    return false;
}
