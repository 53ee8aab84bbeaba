/*
 * Ranks the candidates of an automatic deck build, so that the builder can walk them front to back
 * and take the best first. Sort has Draw assign one random number per base card, then orders the
 * list with Compare, which reads those numbers only after rarity, new cards and the preferred deck
 * have tied. Compare also reads state outside the object, the player's new-card list and
 * CardControlTool::tempList, so both must be set before a sort and stay unchanged during it.
 */
#include "cards/decks/CalDeckFunc.h"

#include <algorithm>

#include "app/player/Player.h"
#include "cards/decks/CardControlTool.h"
#include "cards/model/CardSystem.h"
#include "config/CardInfo.h"
#include "engine/math/Rng.h"
#include "engine/runtime/Runtime.h"

namespace caldeckfuncdetail {

std::int32_t Order(bool xFirst, bool yFirst) {
    if (xFirst == yFirst) return 0;
    return xFirst ? -1 : 1;
}

// The generator outside a running engine (tools, benchmarks) is a fixed-seed stream of its own.
engine::Rng& Generator() {
    if (engine::Runtime* rt = engine::Runtime::Current()) return rt->Random();
    static engine::Rng fallback;
    return fallback;
}

}  // namespace caldeckfuncdetail

std::int32_t CalDeckFunc::Compare(const CardInfo* x, const CardInfo* y) const {
    using caldeckfuncdetail::Order;
    if (x == y) return 0;
    if (x == nullptr || y == nullptr) return x == nullptr ? -1 : 1;
    const bool xTraining = x->GetCardRarity() == CardRarity::Training;
    const bool yTraining = y->GetCardRarity() == CardRarity::Training;
    // Training is settled before the numeric comparison because its enum value does not follow its
    // rank.
    if (xTraining != yTraining) return xTraining ? 1 : -1;
    const auto xRarity = static_cast<std::int32_t>(x->GetCardRarity());
    const auto yRarity = static_cast<std::int32_t>(y->GetCardRarity());
    if (xRarity != yRarity) return xRarity > yRarity ? -1 : 1;
    const std::int32_t xId = x->GetCardID();
    const std::int32_t yId = y->GetCardID();
    const std::int32_t xBase = xId % CardSystem::TwinkleIDMin;
    const std::int32_t yBase = yId % CardSystem::TwinkleIDMin;
    // Both copies of one card are decided here: ids 1001 and 1001 + TwinkleIDMin share base 1001,
    // and the larger id goes first.
    if (xBase == yBase) {
        if (xId == yId) return 0;
        return xId > yId ? -1 : 1;
    }
    // The later keys are read per base card, so that both copies of a card rank alike against every
    // other card and the order stays transitive.
    if (const auto& save = Player::SaveData) {
        const std::int32_t byNew = Order(HoldsCard(save->NewCards, xBase), HoldsCard(save->NewCards, yBase));
        if (byNew != 0) return byNew;
    }
    const auto& preferred = CardControlTool::tempList;
    if (!preferred.empty()) {
        const std::int32_t byDeck = Order(HoldsCard(preferred, xBase), HoldsCard(preferred, yBase));
        if (byDeck != 0) return byDeck;
    }
    const auto xKey = keys_.find(xBase);
    const auto yKey = keys_.find(yBase);
    // A card without a drawn key counts as 0, so Compare also works before any Draw. Equal keys
    // fall to the lower base id, which keeps different cards from comparing equal.
    const std::uint32_t xk = xKey == keys_.end() ? 0 : xKey->second;
    const std::uint32_t yk = yKey == keys_.end() ? 0 : yKey->second;
    if (xk != yk) return xk < yk ? -1 : 1;
    return xBase < yBase ? -1 : 1;
}

bool CalDeckFunc::HoldsCard(const std::vector<std::int32_t>& list, std::int32_t baseId) {
    return std::any_of(list.begin(), list.end(), [baseId](std::int32_t id) { return id % CardSystem::TwinkleIDMin == baseId; });
}

void CalDeckFunc::Draw(const std::vector<std::shared_ptr<CardInfo>>& candidates) {
    keys_.clear();
    engine::Rng& rng = caldeckfuncdetail::Generator();
    for (const auto& c : candidates) {
        if (!c) continue;
        const std::int32_t base = c->GetCardID() % CardSystem::TwinkleIDMin;
        // Draws once per base card in candidate order, so three copies get no better chance than
        // one, and the same seed with the same list yields the same keys.
        if (keys_.find(base) == keys_.end()) keys_[base] = rng.Next();
    }
}

void CalDeckFunc::Sort(std::vector<std::shared_ptr<CardInfo>>& candidates) {
    Draw(candidates);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [this](const auto& a, const auto& b) { return Compare(a.get(), b.get()) < 0; });
}

std::int32_t CalDeckTwinkle::Compare(const CardInfo* x, const CardInfo* y) const {
    if (x == nullptr || y == nullptr) {
        if (x == y) return 0;
        return x == nullptr ? -1 : 1;
    }
    const std::int32_t xId = x->GetCardID();
    const std::int32_t yId = y->GetCardID();
    if (xId == yId) return 0;
    return xId < yId ? -1 : 1;
}
