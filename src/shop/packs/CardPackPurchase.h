#pragma once

#include <cstdint>
#include <functional>

struct PackStruc;

// Currency kinds of a pack purchase, as the request carries them.
namespace PackCurrency {
constexpr std::int32_t Gold = 0;
constexpr std::int32_t Dust = 1;
constexpr std::int32_t Diamond = 13;
}  // namespace PackCurrency

// The one purchase of a card pack, shared by every screen that buys one: the currency check, the loading
// overlay, the hub's pack being bought, the request and the currency it was bought with. While a purchase
// is in flight (`isOpening`, set once the request is sent) further purchases do nothing, so a double tap
// cannot send two; the reply clears it, and so does the end of the overlay without a reply.
class CardPackPurchase {
public:
    // How long the overlay waits for the reply, in seconds.
    static constexpr std::int32_t kOverlaySeconds = 3;

    static inline bool isOpening = false;
    // Engine time (unscaled) when the pending request was sent.
    static inline double openedAt = 0;

    // Whether a purchase is in flight; an overlay that ran out without a reply clears it.
    static bool IsOpening();
    // Every purchase reply ends the wait.
    static void ReplyArrived() { isOpening = false; }
    static void ResetStatics() {
        isOpening = false;
        openedAt = 0;
    }

    // Buys `pack` with `currency` at the shown `price`; `ownSteps` runs last, after a send. Answers
    // whether the request was sent: not while a purchase is in flight, not when the player holds too
    // little (the warning box shows instead).
    static bool Buy(const PackStruc& pack, std::int32_t currency, std::int32_t price,
                    const std::function<void()>& ownSteps = {});

    // The opening screen's buy-again of `pack`: the same overlay, request and currency record, without the
    // currency check (its buttons are disabled when the player is short) and without the new-card clear.
    // Answers whether the request was sent (not while a purchase is in flight).
    static bool BuyAgain(const PackStruc& pack, std::int32_t currency);

    // The gold purchase's own step: a guiding tutorial moves on.
    static void GoldTutorialStep();
    // The diamond purchase's own step from a store item: the advert discount of that pack is spent.
    static void SpendAdvertDiscount(std::int32_t packId);
};
