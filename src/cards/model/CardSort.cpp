/*
 * Compares cards through chains of keys, where the first key that differs decides and later ones
 * are not reached. The results are -1, 0 and 1, and a descending key is written by swapping the
 * two arguments of Ascending. The collection and the deck summary share CommonKeys and part only
 * at the id, while the order of plain ids looks up both definitions and runs its own chain.
 */
#include "cards/model/CardSort.h"

#include "config/CardInfo.h"
#include "config/DBtools.h"

namespace cardsortdetail {

// -1 when a comes first (the smaller by the key), 1 when b does, 0 when equal.
template <class T>
std::int32_t Ascending(const T& a, const T& b) {
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

std::int32_t TrainingLast(CardRarity a, CardRarity b) {
    // false sorts before true, so a training card against any other gives Ascending(true, false) =
    // 1 and goes behind it.
    return Ascending(a == CardRarity::Training, b == CardRarity::Training);
}

// The keys the collection and the deck summary share: cost, training, rarity, race descending.
std::int32_t CommonKeys(const CardInfo& x, const CardInfo& y) {
    if (const auto c = Ascending(x.GetCardCost(), y.GetCardCost())) return c;
    // Training is settled before rarity, so the numeric place of Training in the enum never
    // matters below.
    if (const auto c = TrainingLast(x.GetCardRarity(), y.GetCardRarity())) return c;
    if (const auto c = Ascending(static_cast<std::int32_t>(y.GetCardRarity()), static_cast<std::int32_t>(x.GetCardRarity()))) return c;
    return Ascending(static_cast<std::int32_t>(y.GetCardRace()), static_cast<std::int32_t>(x.GetCardRace()));
}

}  // namespace cardsortdetail

std::int32_t CardSortFunc::Compare(const CardInfo* x, const CardInfo* y) const {
    using cardsortdetail::Ascending;
    // A null x against a card gives Ascending(false, true) = -1, so null goes first; two nulls are
    // equal.
    if (x == nullptr || y == nullptr) return Ascending(x != nullptr, y != nullptr);
    if (const auto c = cardsortdetail::CommonKeys(*x, *y)) return c;
    const std::int32_t xId = x->GetCardID();
    const std::int32_t yId = y->GetCardID();
    // Base ids are compared first, which keeps both copies of a card together; the full id then
    // puts 2008 before 2008 + TwinkleIDMin.
    if (const auto c = Ascending(yId % CardSystem::TwinkleIDMin, xId % CardSystem::TwinkleIDMin)) return c;
    return Ascending(xId, yId);
}

std::int32_t CardTwinkleSortFunc::Compare(const CardSystem::CardInCardGroup* x,
                                          const CardSystem::CardInCardGroup* y) const {
    using cardsortdetail::Ascending;
    if (x == nullptr || y == nullptr) return Ascending(x != nullptr, y != nullptr);
    if (const auto c = cardsortdetail::CommonKeys(*x, *y)) return c;
    // The whole id descends here, so a twinkle id precedes its normal one, the reverse of
    // CardSortFunc.
    return Ascending(y->GetCardID(), x->GetCardID());
}

std::int32_t CardSort::Compare(std::int32_t x, std::int32_t y) const {
    using cardsortdetail::Ascending;
    const auto a = DBtools::GetCardMod(x);
    const auto b = DBtools::GetCardMod(y);
    if (!a || !b) {
        // The id with a definition wins; if neither has one, the higher id goes first, so the
        // order stays total.
        if (a || b) return a ? -1 : 1;
        return Ascending(y, x);
    }
    if (const auto c = cardsortdetail::TrainingLast(a->Rarity, b->Rarity)) return c;
    if (const auto c = Ascending(static_cast<std::int32_t>(b->Rarity), static_cast<std::int32_t>(a->Rarity))) return c;
    if (const auto c = Ascending(static_cast<std::int32_t>(a->Race), static_cast<std::int32_t>(b->Race))) return c;
    if (const auto c = Ascending(static_cast<std::int32_t>(a->Type), static_cast<std::int32_t>(b->Type))) return c;
    if (const auto c = Ascending(a->Cost, b->Cost)) return c;
    return Ascending(y, x);
}
