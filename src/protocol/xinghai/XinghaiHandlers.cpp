/*
 * Turns the answer to a ticket purchase into what the player sees. Each handled result takes its
 * own path: entry through the tournament scene, or a message box that says why there is none. A
 * path asks for a hook only when it needs it and stops if that hook is missing. The currency in
 * the not-enough text comes from the ticket panel at that moment, since the message carries only
 * the result.
 */
#include "protocol/xinghai/XinghaiHandlers.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/console/Console.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PurchaseHook.h"
#include "net/hooks/TournamentHook.h"

namespace {

constexpr const char* kXinghaiTitleKey = "brul_提示";
constexpr const char* kXinghaiWeekSpentKey = "brul_本周无法再挑战";
constexpr std::int32_t kXinghaiOkButton = 1;

// The not-enough text of a ticket currency; none for a currency the ticket never costs.
const char* XinghaiShortOfKey(std::int32_t currency) {
    switch (currency) {
        case 0:
            return "brul_您的金币不足，无法购买";
        case 1:
            return "brul_您的粉尘不足，无法购买";
        case 13:
            return "brul_您的钻石不足，无法购买";
        default:
            return nullptr;
    }
}

}  // namespace

void ResXinghaiEnterResultHandler::Action() {
    const std::string who = Who();
    switch (Msg().Result()) {
        case 0: {
            auto tournament = Require<TournamentHook>();
            if (!tournament) return;
            // The answer may come after the player has left the tournament scene.
            if (!tournament->SendEnterStarSea()) {
                engine::Console::Warning(who + ": no tournament scene to enter the star sea from");
            }
            return;
        }
        case 1: {
            auto purchase = Require<PurchaseHook>();
            if (!purchase) return;
            const std::optional<std::int32_t> currency = purchase->CurrencyType();
            // The optional itself is tested, not its value, because currency 0 is a real one
            // (gold).
            if (!currency) {
                engine::Console::Warning(who + ": no ticket panel, so no ticket currency to name");
                return;
            }
            const char* text = XinghaiShortOfKey(*currency);
            // A currency such as 5 has no text, so the handler ends here before it asks for a
            // message box.
            if (text == nullptr) return;
            auto box = Require<MessageBoxHook>();
            if (!box) return;
            box->ShowMessage(kXinghaiTitleKey, text, false, kXinghaiOkButton, Callback<>(), Callback<>(), "", "");
            return;
        }
        case 2: {
            auto box = Require<MessageBoxHook>();
            if (!box) return;
            box->ShowMessage(kXinghaiTitleKey, kXinghaiWeekSpentKey, false, kXinghaiOkButton, Callback<>(),
                             Callback<>(), "", "");
            return;
        }
        default:
            return;
    }
}
