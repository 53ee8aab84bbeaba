/*
 * Turns the server's answers about account binding, member rewards and adverts into calls on the
 * SDK, message box, lobby and pack-shop hooks. Each handler reads its message, checks the result
 * where there is one, and looks hooks up with Require at the moment of use. The handlers keep no
 * state of their own; the bound flag and the current advert are passed to the SDK hook.
 */
#include "protocol/qq/QQHandlers.h"

#include <string>

#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PackShopHook.h"
#include "net/hooks/SdkHook.h"

namespace qqhandlers {

// PlayAdsPosP: no current advert, and the card-pack store's position.
constexpr std::int32_t kAdsPosNone = 0;
constexpr std::int32_t kAdsPosCardPackStore = 4;
constexpr std::int32_t kNoAdsPack = -1;

}  // namespace qqhandlers

void ResFaceBookInfoHandler::Action() {
    if (auto sdk = Require<SdkHook>()) sdk->isBindChannel(Msg().Bind() == 1);
}

void ResFaceBookBindResultHandler::Action() {
    auto m = SharedMsg();
    if (m->Result() != 0) {
        if (auto box = Require<MessageBoxHook>()) {
            box->ShowMessage("brul_提示", "brul_UI_MessageBox_AccountAlreadyBind", false, 1, {}, {}, "", "");
        }
        return;
    }
    // The three hooks are looked up separately, so a missing message box does not keep the SDK or
    // the lobby from being updated. The flag is set before the lobby refreshes.
    if (auto box = Require<MessageBoxHook>()) box->ShowReward(m->Rewards(), {}, {}, true);
    if (auto sdk = Require<SdkHook>()) sdk->isBindChannel(true);
    if (auto lobby = Require<LobbyHook>()) lobby->RefreshAccountStatus();
}

void ResQQVipAwardResultHandler::Action() {
    auto m = SharedMsg();
    if (m->Result() != 0) {
        FLogger::LogWarning(Who() + ": the member reward claim failed with result " + std::to_string(m->Result()) +
                            "; the reward stays on offer");
        return;
    }
    auto box = Require<MessageBoxHook>();
    auto sdk = Require<SdkHook>();
    // Both hooks are needed before either is called, so a reward is never shown without being
    // recorded, nor recorded without being shown.
    if (!box || !sdk) return;
    box->ShowReward(m->Rewards(), {}, {}, false);
    sdk->GetVipReward(m);
}

void ResAdvertisementRefreshHandler::Action() {
    if (auto sdk = Require<SdkHook>()) sdk->RefreshAdvertisementPos(Msg().Pos(), Msg().CardpackageId());
}

void ResAdvertisementInfoHandler::Action() {
    const auto& m = Msg();
    if (m.HaveAD() != 1) return;
    if (auto sdk = Require<SdkHook>()) sdk->RefreshAdvertisementPos(m.Pos(), m.CardpackageId());
}

void ResReadADResultHandler::Action() {
    const auto& m = Msg();
    auto sdk = Require<SdkHook>();
    if (!sdk) return;
    if (m.Result() >= 1) {
        sdk->ReportAdsError(m.Result());
    } else if (m.Pos() == qqhandlers::kAdsPosCardPackStore) {
        auto packShop = Require<PackShopHook>();
        if (!packShop) return;
        packShop->RefreshAdSaleDiscount(m.CardpackageId());
    } else {
        auto box = Require<MessageBoxHook>();
        if (!box) return;
        box->ShowReward(m.Rewards(), {}, {}, false);
    }
    // Shared by the failure, discount and reward branches; the clearing call comes before the
    // broadcast that closes the adverts.
    sdk->SetNowAds(qqhandlers::kAdsPosNone, qqhandlers::kNoAdsPack);
    EventManager::Instance().Broadcast(UIEventDefine::CloseAds);
}
