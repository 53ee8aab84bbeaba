#include "protocol/gift/GiftHandlers.h"
#include "net/hooks/GiftHook.h"

void ResGiftsHandler::Action() {
    const auto& gifts = Msg().Gifts();
    if (gifts.empty()) return;
    auto giftSystem = Require<GiftHook>();
    if (!giftSystem) return;
    for (const auto& info : gifts) {
        if (info) giftSystem->GetGiftMap(info);
    }
}

void ResGiftHandler::Action() {
    const auto& info = Msg().Gifts();
    if (!info) return;
    if (auto giftSystem = Require<GiftHook>()) giftSystem->GetGiftMap(info);
}

