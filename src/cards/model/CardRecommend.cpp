// The recommended decks: grouping by page, owned counts, unlock rules, combat power, the collection list
// with the recommendation's missing cards first and the deck tile's tip test. Every answer reads the
// owned records and t_global anew.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/player/Player.h"
#include "cards/model/CardCollection.h"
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

std::shared_ptr<CardInfo> Record(const std::vector<std::shared_ptr<CardInfo>>& list, std::int32_t id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const auto& c) { return c && c->GetCardID() == id; });
    return it == list.end() ? nullptr : *it;
}

}  // namespace cardrecommenddetail

std::shared_ptr<T_cardRecommendResolve> CardSystem::RecommendRow(std::int32_t cfgID) {
    const auto& table = SrcFactory::T_cardRecommendContainer;
    return table ? table->GetBean(cfgID) : nullptr;
}

void CardSystem::InitCardCommend() {
    if (const auto& table = SrcFactory::T_cardRecommendContainer) {
        for (const auto& row : table->GetList()) {
            std::vector<std::shared_ptr<T_cardRecommendResolve>> page;
            if (dicMapRecommend.TryGetValue(row->Type(), page)) {
                page.push_back(row);
                dicMapRecommend[row->Type()] = page;
            } else {
                dicMapRecommend.Add(row->Type(), {row});
                cardRecList.push_back(row->Type());
            }
        }
    }
    if (!cardrecommenddetail::Holds(cardRecList, 2)) cardRecList.push_back(2);
    std::sort(cardRecList.begin(), cardRecList.end());
}

std::vector<std::int32_t> CardSystem::PalyerCardIDs(std::int32_t cfgID, std::int32_t id) {
    std::vector<std::int32_t> out;
    const auto row = RecommendRow(cfgID);
    if (!row) return out;
    std::int32_t need = 0;
    for (const auto& entry : row->ContentList()) {
        if (!entry.empty() && entry[0] == id) need = cardrecommenddetail::Copies(entry);
    }
    if (const auto twinkle = cardrecommenddetail::Record(cardOfPlayer, id + TwinkleIDMin)) {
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

std::int32_t CardSystem::CardPageNum(std::int32_t cfgID) {
    const auto row = RecommendRow(cfgID);
    if (!row) return 0;
    std::int32_t total = 0;
    for (const auto& entry : row->ContentList()) {
        if (entry.empty()) continue;
        total += static_cast<std::int32_t>(PalyerCardIDs(cfgID, entry[0]).size());
    }
    return total;
}

std::int32_t CardSystem::CardRaceNum(std::int32_t cfgID) { return CardPageNum(cfgID); }

std::int32_t CardSystem::GetcardRecomNum(std::int32_t cfgID) {
    const auto row = RecommendRow(cfgID);
    if (!row) return 0;
    std::int32_t total = 0;
    for (const auto& entry : row->ContentList()) total += cardrecommenddetail::Copies(entry);
    return total;
}

std::vector<std::int32_t> CardSystem::UnLcokRecomIDs() { return globalrows::IntArray(kUnlockedIdsRow, false); }

std::int32_t CardSystem::LockCardMax(std::int32_t /*cfgID*/) { return globalrows::IntValue(kLockCardRow); }

std::int32_t CardSystem::LockRaceMax(std::int32_t /*pageID*/) { return globalrows::IntValue(kLockRaceRow); }

std::int32_t CardSystem::UnLockRaceNum(std::int32_t PageID) {
    const std::int32_t page = std::max(PageID, 0);
    std::vector<std::shared_ptr<T_cardRecommendResolve>> rows;
    if (!dicMapRecommend.TryGetValue(page, rows)) return 0;
    const auto unlocked = UnLcokRecomIDs();
    std::int32_t count = 0;
    for (const auto& row : rows) {
        if (cardrecommenddetail::Holds(unlocked, row->Id()) || CardRaceNum(row->Id()) >= LockCardMax(row->Id())) ++count;
    }
    return count;
}

std::vector<std::int32_t> CardSystem::SetCardIDList(const std::vector<std::shared_ptr<T_cardRecommendResolve>>& listcfg) {
    std::vector<std::int32_t> out;
    const auto unlocked = UnLcokRecomIDs();
    for (const auto& row : listcfg) {
        if (!row) continue;
        const std::int32_t id = row->Id();
        if (cardrecommenddetail::Holds(unlocked, id)) {
            out.push_back(id);
        } else if (CardPageNum(id) >= globalrows::IntValue(kListCardRow) && !cardrecommenddetail::Holds(out, id)) {
            out.push_back(id);
        }
    }
    return out;
}

std::vector<std::int32_t> CardSystem::GetLockCardIDs() {
    std::vector<std::int32_t> out = UnLcokRecomIDs();
    const auto& table = SrcFactory::T_cardRecommendContainer;
    if (!table) return out;
    for (const auto& row : table->GetList()) {
        const std::int32_t id = row->Id();
        if (CardPageNum(id) >= LockCardMax(id) && !cardrecommenddetail::Holds(out, id)) out.push_back(id);
    }
    return out;
}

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
        cardcollection::CountDeck(*stage.current, deckInfo->Deck);
        for (const std::int32_t id : deckInfo->Deck) {
            const std::int32_t base = id % TwinkleIDMin;
            for (auto& [card, copies] : needed) {
                if (card == base) --copies;
            }
        }
        for (const auto& [base, copies] : needed) {
            if (copies <= 0) continue;
            const auto normal = Record(*stage.current, base);
            const auto twinkle = Record(*stage.current, base + TwinkleIDMin);
            const bool add = normal && twinkle ? normal->CardNum + twinkle->CardNum >= 0
                             : normal           ? normal->CardNum > 0
                             : twinkle          ? twinkle->CardNum > 0
                                                : false;
            if (add) recommended.push_back(base);
        }
    }
    cardcollection::CostRaceAndSort(stage, *this);
    if (RaceCache >= 0 || recommended.empty()) {
        cardDisplayList = *stage.current;
        return cardDisplayList;
    }
    cardcollection::List rest = *stage.current;
    cardcollection::List front;
    for (const std::int32_t base : recommended) {
        for (const std::int32_t id : {base, base + TwinkleIDMin}) {
            const auto it = std::find_if(rest.begin(), rest.end(), [id](const auto& c) { return c && c->GetCardID() == id; });
            if (it == rest.end()) continue;
            front.push_back(*it);
            rest.erase(it);
        }
    }
    front.insert(front.end(), rest.begin(), rest.end());
    *stage.current = front;
    cardDisplayList = front;
    return cardDisplayList;
}

bool CardSystem::RefreshRecomTip(const DeckRecord& myDeck) {
    if (myDeck.recommedId == 0 || RecNewCardList.empty()) return false;
    std::vector<std::int32_t> inDeck;
    for (const auto& deck : PlayerDeckList()) {
        if (deck && deck->recommedId != 0 && deck->GroupId == myDeck.GroupId) inDeck.insert(inDeck.end(), deck->Deck.begin(), deck->Deck.end());
    }
    const auto row = RecommendRow(myDeck.recommedId);
    for (const std::int32_t c : RecNewCardList) {
        const auto held = static_cast<std::int32_t>(std::count(inDeck.begin(), inDeck.end(), c));
        std::int32_t asked = 0;
        if (row) row->ContentMap().TryGetValue(c, asked);
        if (asked > 0 && asked != held) {
            AppHook<CardScreens>::Current().SetDeckState(myDeck.GroupId, true);
            return true;
        }
    }
    return false;
}
