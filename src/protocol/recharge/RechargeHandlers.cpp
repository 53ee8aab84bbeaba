/*
 * Routes payment answers: a granted product goes to the SDK or the shop, and the recharge list is
 * split between the shop and the player data. Missing hooks are handled one by one, so the
 * player's figures are set even without a shop.
 */
#include "protocol/recharge/RechargeHandlers.h"

#include <string_view>

#include "foundation/FLogger.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/SdkHook.h"
#include "net/hooks/ShopHook.h"

namespace {

// The product id of the QQ membership in t_gemStore.
constexpr std::string_view kQQMembershipGoodsId = "190016";

}  // namespace

void ResRechargeHandler::Action() {
    auto m = SharedMsg();
    if (m->GoodsId() == kQQMembershipGoodsId) {
        FLogger::Log("获得QQ充值会员");
        if (auto sdk = Require<SdkHook>()) sdk->ChangeQQStaus();
        return;
    }
    if (auto shop = Require<ShopHook>()) shop->ResBuyProductOrder(m);
}

void ResRechargesHandler::Action() {
    auto& m = Msg();
    // The move empties the message's list, so nothing below may read it; the plain number fields
    // stay valid.
    if (auto shop = Require<ShopHook>()) shop->SetRechargeInfo(std::move(m.Recharges()));
    auto player = Require<PlayerHook>();
    if (!player) return;
    if (player->HasSaveData()) {
        player->SetRechargedDiamonds(m.RechargeDiamond());
        player->SetPayAmount(m.RechargeMoney());
    } else {
        FLogger::LogWarning(
            "ResRechargesMessage: no save record yet; the recharged diamonds and the amount paid wait for the "
            "next recharge list");
    }
    // These four figures need no save record, so they are set after either branch.
    player->SetMiraGemBoxOpenableCount(m.MilaCanBuyTimes());
    player->SetMiraGemBoxLastCardCount(m.NextMilaAblePackageCount());
    player->SetPlayerFirstCharge(m.WeekFirstGradeHonor());
    player->SetPlayerSecondCharge(m.WeekSecondGradeHonor());
}

