/*
 * Builds decks of up to 30 cards from the player's collection, by race or from a recommended list.
 * A race build filters Player::CardList, fills the unit cost buckets to their quotas, then tops up
 * from the highest rarity down, with CalDeckFunc ranking each pass. A recommended build adds the
 * owned listed cards, then scored substitutes, and may finish with the same two fills. Cards enter
 * through AddCard, which enforces deck size and copy limits; the fills share the static deckList,
 * which each build clears first. tempList steers ties toward a deck being rebuilt.
 */
#include "cards/decks/CardControlTool.h"

#include <algorithm>

#include "app/player/Player.h"
#include "cards/decks/CalDeckFunc.h"
#include "cards/model/CardSystem.h"
#include "cards/model/CardScreens.h"
#include "app/hooks/AppHook.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"

// Tells whether one more copy with exactly this id fits: 0 yes, 1 a legendary of this base card is
// already present, 3 three or more copies are present, 2 no unused owned copy of this form is
// left. The copy limits count both forms together, while ownership is counted per form: with one
// 1001 and one twinkle copy present, another 1001 needs two owned 1001 entries. A null list gives
// 0, and missing player data counts as owning nothing.
std::int32_t CardControlTool::AddCardCondition(const std::vector<std::int32_t>* ary, std::int32_t id) {
    if (ary == nullptr) return 0;
    constexpr std::int32_t offset = CardSystem::TwinkleIDMin;
    std::int32_t copies = 0;
    std::int32_t twinkles = 0;
    std::int32_t normals = 0;
    bool legendary = false;
    for (const std::int32_t e : *ary) {
        if (e % offset != id % offset) continue;
        ++copies;
        if (e > offset) {
            ++twinkles;
        } else {
            ++normals;
        }
        const auto card = DBtools::GetCardMod(e);
        if (card && card->Rarity == CardRarity::Legendary) legendary = true;
    }
    // Set only by a matching card already in the list, so the first copy of a legendary still goes
    // on to the ownership check.
    if (legendary) return 1;
    if (copies > 2) return 3;
    const auto& data = Player::PlayerData;
    const auto owned =
        data ? static_cast<std::int32_t>(std::count(data->HaveCardList.begin(), data->HaveCardList.end(), id)) : 0;
    const std::int32_t present = id > offset ? twinkles : normals;
    return present < owned ? 0 : 2;
}

// Adds one copy of the card behind id, twinkle form first whichever form was asked for, and
// returns 0 on success. Otherwise the result is the reason the normal form was refused, or 2 for a
// null or full list. With one copy of each form owned, asking twice for 1201 adds the twinkle id
// and then 1201.
std::int32_t CardControlTool::AddCard(std::vector<std::int32_t>* ary, std::int32_t id) {
    if (ary == nullptr) return 2;
    if (ary->size() > 29) return 2;
    const std::int32_t baseId = id % CardSystem::TwinkleIDMin;
    const std::int32_t twinkleId = baseId + CardSystem::TwinkleIDMin;
    if (AddCardCondition(ary, twinkleId) == 0) {
        ary->push_back(twinkleId);
        return 0;
    }
    const std::int32_t result = AddCardCondition(ary, baseId);
    if (result != 0) return result;
    ary->push_back(baseId);
    return 0;
}

namespace cardcontroltooldetail {

constexpr std::size_t kDeckSize = 30;
// Rarity values in the order of the passes; 4, the training cards, comes after common, 0.
constexpr std::int32_t kRarityOrder[] = {3, 2, 1, 0, 4};

bool Full() { return CardControlTool::deckList.size() >= kDeckSize; }

}  // namespace cardcontroltooldetail

std::vector<std::shared_ptr<CardInfo>> CardControlTool::Candidates(const std::vector<std::int32_t>& Races) {
    std::vector<std::shared_ptr<CardInfo>> out;
    if (Races.empty()) return out;
    const std::int32_t race1 = Races[0];
    // A second race counts only when exactly two are given.
    const std::int32_t race2 = Races.size() == 2 ? Races[1] : -1;
    for (const auto& card : Player::CardList) {
        // A record without definition has no race to match (it would read as -1, the absent second race).
        if (!card || !card->dCardInfo) continue;
        const auto race = static_cast<std::int32_t>(card->GetCardRace());
        if (race == race1 || race == race2) out.push_back(card);
    }
    return out;
}

// Supports, and units costing 0 or more than 5, match no bucket and are left to the rarity fill.
bool CardControlTool::InBucket(const CardInfo& card, std::size_t bucket) {
    if (card.dCardInfo == nullptr || card.dCardInfo->Type != CardType::Unit) return false;
    const std::int32_t cost = card.GetCardCost();
    switch (bucket) {
        case 0: return cost == 1 || cost == 2;
        case 1: return cost == 3;
        case 2: return cost == 4;
        case 3: return cost == 5;
        default: return false;
    }
}

// Tops deckList up to 30, one rarity at a time. The full candidate list can be passed even after
// the bucket fill, because AddCard refuses copies already used up. num is taken from the real deck
// size first, since AddCard does not maintain it.
void CardControlTool::FillByRarity(const std::vector<std::shared_ptr<CardInfo>>& candidates) {
    num = static_cast<std::int32_t>(deckList.size());
    if (num >= 30) return;
    CalDeckFunc order;
    for (const std::int32_t rarity : cardcontroltooldetail::kRarityOrder) {
        std::vector<std::shared_ptr<CardInfo>> pass;
        for (const auto& c : candidates) {
            if (static_cast<std::int32_t>(c->GetCardRarity()) == rarity) pass.push_back(c);
        }
        order.Sort(pass);
        for (const auto& c : pass) {
            // A refusal does not end the pass: once a legendary is in, its further copies are
            // passed over and the next card is tried.
            if (AddCard(&deckList, c->GetCardID()) != 0) continue;
            if (++num >= 30) return;
        }
    }
}

namespace cardcontroltooldetail {

// The bucket fill shared by the builds: `skip` decides, per walked entry, that it is not added (it still
// uses up its quota place).
template <class Skip>
void FillBuckets(const std::vector<std::shared_ptr<CardInfo>>& candidates, Skip skip) {
    CalDeckFunc order;
    // The index is unsigned, so it is tested before being decremented. The highest bucket, cost 5,
    // is filled first.
    for (std::size_t bucket = CardControlTool::CostNum.size(); bucket-- > 0;) {
        std::vector<std::shared_ptr<CardInfo>> pass;
        for (const auto& c : candidates) {
            if (CardControlTool::InBucket(*c, bucket)) pass.push_back(c);
        }
        order.Sort(pass);
        const std::size_t quota = static_cast<std::size_t>(CardControlTool::CostNum[bucket]);
        // The quota limits entries walked, not cards added: with a quota of 3 and two refusals
        // only one card goes in, and the rarity fill makes up the difference.
        const std::size_t walk = std::min(pass.size(), quota);
        for (std::size_t i = 0; i < walk; ++i) {
            // Leaves only this bucket's walk; the remaining buckets are still sorted and so still
            // draw random keys.
            if (Full()) break;
            const std::int32_t id = pass[i]->GetCardID();
            if (skip(id)) continue;
            // A refused entry is not replaced by a later one.
            CardControlTool::AddCard(&CardControlTool::deckList, id);
        }
    }
}

void AddEveryCopy(const std::vector<std::shared_ptr<CardInfo>>& candidates) {
    for (const auto& c : candidates) {
        // More copies may be requested than can be placed; AddCard's limits decide, so a legendary
        // ends up in the deck once.
        for (std::int32_t n = 0; n < c->HasNum; ++n) CardControlTool::AddCard(&CardControlTool::deckList, c->GetCardID());
    }
}

}  // namespace cardcontroltooldetail

namespace cardcontroltooldetail {

// The build from scratch, or the completing build of `nowList` (kept cards first, each using up a quota
// place of its bucket instead of being added again).
std::vector<std::int32_t> Build(const std::vector<std::int32_t>& Races, const std::vector<std::int32_t>* nowList) {
    // AddCard and the fills write into this static list, and callers get a copy. nowList must be a
    // different vector, because the clear would empty it before it is read.
    auto& deckList = CardControlTool::deckList;
    deckList.clear();
    CardControlTool::num = 0;
    if (Races.empty()) return deckList;
    const auto candidates = CardControlTool::Candidates(Races);
    // Counts entries, not distinct cards. Below 30 there is nothing to choose, so the buckets, the
    // ranking and nowList are all skipped.
    if (candidates.size() < kDeckSize) {
        AddEveryCopy(candidates);
        return deckList;
    }
    std::vector<std::int32_t> kept;
    if (nowList != nullptr) {
        for (const std::int32_t id : *nowList) {
            if (CardControlTool::AddCard(&deckList, id) == 0) kept.push_back(id);
        }
    }
    FillBuckets(candidates, [&kept](std::int32_t id) {
        const auto it = std::find(kept.begin(), kept.end(), id);
        if (it == kept.end()) return false;
        // Erasing one match per skipped entry makes each kept copy stand for one quota place: with
        // 1231 kept twice, the first two 1231 entries walked are skipped and a third is offered to
        // AddCard.
        kept.erase(it);
        return true;
    });
    CardControlTool::FillByRarity(candidates);
    return deckList;
}

}  // namespace cardcontroltooldetail

std::vector<std::int32_t> CardControlTool::CalDeck(const std::vector<std::int32_t>& Races) {
    return cardcontroltooldetail::Build(Races, nullptr);
}

std::vector<std::int32_t> CardControlTool::CalNowDeck(const std::vector<std::int32_t>& Races,
                                                      const std::vector<std::int32_t>& nowList) {
    return cardcontroltooldetail::Build(Races, &nowList);
}

std::vector<std::int32_t> CardControlTool::BuildDeck(const std::vector<std::int32_t>& Races) { return CalDeck(Races); }

std::vector<std::int32_t> CardControlTool::ChangeDeck(const std::vector<std::int32_t>& nowList,
                                                      const std::vector<std::int32_t>& Races) {
    // Must be set before the build, because CalDeckFunc::Compare reads it while sorting. The old
    // deck is a preference among cards of equal rarity, not a starting content. The list stays set
    // after the return; ResetStatics clears it.
    tempList = nowList;
    return CalDeck(Races);
}

// Unlike ChangeDeck, puts the cards of nowList into the deck first and leaves tempList alone.
std::vector<std::int32_t> CardControlTool::AddDeckFinish(const std::vector<std::int32_t>& nowList,
                                                         const std::vector<std::int32_t>& Races) {
    return CalNowDeck(Races, nowList);
}

namespace cardcontroltooldetail {

std::int32_t CountOf(const std::vector<std::int32_t>& list, std::int32_t id) {
    return static_cast<std::int32_t>(std::count(list.begin(), list.end(), id));
}

// Owned copies (Player.CardList) of the card, normal and twinkle.
std::int32_t OwnedCopies(std::int32_t baseId) {
    std::int32_t n = 0;
    for (const auto& c : Player::CardList) {
        // A null entry reads as id 0 and so matches no card with a nonzero base id.
        const std::int32_t id = c ? c->GetCardID() : 0;
        if (id == baseId || id == baseId + CardSystem::TwinkleIDMin) ++n;
    }
    return n;
}

// The substitute's score for missing card `m`, 0 when it does not qualify.
std::int32_t SubstituteScore(std::int32_t c, std::int32_t lacking, const dCard& missing,
                             const std::vector<std::int32_t>& missingPositions, const std::vector<std::int32_t>& list,
                             const std::vector<std::int32_t>& Races, const T_cardsPositionContainer& positions) {
    constexpr std::int32_t tw = CardSystem::TwinkleIDMin;
    // The conditional yields a temporary whose life the reference extends, so the list stays valid
    // with or without player data.
    const auto& have = Player::PlayerData ? Player::PlayerData->HaveCardList : std::vector<std::int32_t>{};
    if (CountOf(have, c) == 0 && CountOf(have, c + tw) == 0) return 0;
    const std::int32_t inDeck = CountOf(list, c) + CountOf(list, c + tw);
    if (inDeck == lacking || OwnedCopies(c) - inDeck < 1) return 0;
    const auto def = DBtools::GetCardMod(c);
    if (!def || Races.empty()) return 0;
    const auto race = static_cast<std::int32_t>(def->Race);
    if (race != Races[0] && !(Races.size() > 1 && race == Races[1])) return 0;
    if (def->Type != missing.Type) return 0;
    const std::int32_t costGap = def->Cost - missing.Cost;
    if (costGap < -1 || costGap > 1) return 0;
    const auto row = positions.GetBean(c);
    if (!row) return 0;
    // Holds distinct positions, so one listed twice scores once.
    std::vector<std::int32_t> shared;
    for (const std::int32_t p : row->Position()) {
        if (std::find(missingPositions.begin(), missingPositions.end(), p) != missingPositions.end() &&
            std::find(shared.begin(), shared.end(), p) == shared.end()) {
            shared.push_back(p);
        }
    }
    // Shared positions weigh most, then cost, then rarity. A rare card of equal cost sharing two
    // positions scores 20 + 200 + 2 = 222; one cost lower gives 212, one cost higher 202.
    const std::int32_t costScore = costGap == 0 ? 20 : costGap == -1 ? 10 : 0;
    const std::int32_t rarityScore = def->Rarity == CardRarity::Training ? 0 : static_cast<std::int32_t>(def->Rarity) + 1;
    return costScore + 100 * static_cast<std::int32_t>(shared.size()) + rarityScore;
}

}  // namespace cardcontroltooldetail

bool CardControlTool::SupplementRecommendDeck(std::vector<std::int32_t>& list,
                                              const std::vector<std::vector<std::int32_t>>& mdeckList,
                                              const std::vector<std::int32_t>& Races) {
    using namespace cardcontroltooldetail;
    // The recommended cards the list lacks, in content order, with the copies lacking.
    std::vector<std::pair<std::int32_t, std::int32_t>> missing;
    for (const auto& entry : mdeckList) {
        if (entry.empty()) continue;
        const std::int32_t copies = entry.size() > 1 ? entry[1] : 0;
        auto it = std::find_if(missing.begin(), missing.end(), [&entry](const auto& m) { return m.first == entry[0]; });
        if (it == missing.end()) {
            missing.emplace_back(entry[0], copies);
        } else {
            // A card listed again keeps its first place but takes the later copy count.
            it->second = copies;
        }
    }
    for (const std::int32_t id : list) {
        const std::int32_t base = id % CardSystem::TwinkleIDMin;
        auto it = std::find_if(missing.begin(), missing.end(), [base](const auto& m) { return m.first == base; });
        // Each copy in the list, in either form, pays off one recommended copy: 3 recommended with
        // two present leaves 1, and an entry that reaches 0 is dropped.
        if (it != missing.end() && --it->second < 1) missing.erase(it);
    }
    const auto& positions = SrcFactory::t_cardsPositionContainer;
    // Without the position table no substitute can be scored, but the caller still learns whether
    // the list is full.
    if (!positions) return list.size() >= kDeckSize;
    for (const auto& [m, lacking] : missing) {
        if (lacking < 1) continue;
        const auto row = positions->GetBean(m);
        const auto def = DBtools::GetCardMod(m);
        if (!row || !def) continue;
        std::vector<std::int32_t> candidates;
        for (const std::int32_t p : row->Position()) {
            std::shared_ptr<std::vector<std::int32_t>> ids;
            if (!positions->PositionMap().TryGetValue(p, ids) || !ids) continue;
            for (const std::int32_t id : *ids) {
                // A card found under several positions is considered once. The order of discovery
                // matters, since the stable sort below keeps it for equal scores.
                if (std::find(candidates.begin(), candidates.end(), id) == candidates.end()) candidates.push_back(id);
            }
        }
        std::vector<std::pair<std::int32_t, std::int32_t>> scored;
        for (const std::int32_t c : candidates) {
            const std::int32_t score = SubstituteScore(c, lacking, *def, row->Position(), list, Races, *positions);
            if (score >= 1) scored.emplace_back(c, score);
        }
        std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        // Tries one copy of each of the best candidates, at most as many as are lacking; a refused
        // one is not replaced by the next.
        const std::size_t tries = std::min(scored.size(), static_cast<std::size_t>(lacking));
        for (std::size_t i = 0; i < tries; ++i) AddCard(&list, scored[i].first);
    }
    return list.size() >= kDeckSize;
}

std::vector<std::int32_t> CardControlTool::BuildRecommendDeck(const std::vector<std::vector<std::int32_t>>& mdeckList,
                                                              const std::vector<std::int32_t>& Races, bool isBuildFinish) {
    using namespace cardcontroltooldetail;
    deckList.clear();
    num = 0;
    for (const auto& entry : mdeckList) {
        if (entry.empty()) continue;
        const std::int32_t copies = entry.size() > 1 ? entry[1] : 0;
        // Ownership in both forms bounds the requests, and AddCard still applies its limits, so a
        // legendary recommended twice goes in once.
        const std::int32_t times = std::min(OwnedCopies(entry[0]), copies);
        for (std::int32_t n = 0; n < times; ++n) AddCard(&deckList, entry[0]);
    }
    if (Full() || !isBuildFinish) return deckList;
    // Fills deckList in place; true means it has reached 30 and no further fill is needed.
    if (SupplementRecommendDeck(deckList, mdeckList, Races)) return deckList;
    if (AppHook<CardScreens>::Current().UseOnlyRecommendedOptimisation() || Races.empty()) return deckList;
    const auto candidates = Candidates(Races);
    // Reads deckList as it grows, so an entry is skipped when its exact id is already there, be it
    // from the recommendation, a substitute or an earlier entry of this fill. Further copies can
    // still come in through the rarity fill.
    FillBuckets(candidates, [](std::int32_t id) { return CountOf(deckList, id) > 0; });
    FillByRarity(candidates);
    return deckList;
}

void CardControlTool::ResetStatics() {
    deckList.clear();
    num = 0;
    tempList.clear();
}
