/*
 * Spreads card-pack answers over the pack, player and integral systems. Each system is looked up
 * when the answer arrives and its calls are skipped if it is absent, so one missing system does
 * not hold back the others' share. Where an answer carries card points, they are set before the
 * rest is passed on.
 */
#include "protocol/cardpack/CardPackHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/CardPackHook.h"
#include "net/hooks/IntegralHook.h"
#include "net/hooks/PlayerHook.h"

void ResCardPackagesHandler::Action() {
    auto m = SharedMsg();
    auto packs = Require<CardPackHook>();
    if (!packs) return;
    auto player = Require<PlayerHook>();
    packs->SetPackages(m->Packages());
    packs->SetAdSalePackageId(m->AdSalePackageId());
    for (const auto& info : m->Packages()) {
        if (!info) continue;
        // Without a player system only the total is left out; the pack's count and record are
        // still passed on.
        if (player) player->AddPackageNumber(info->Number());
        packs->InitCardPack(info->PackageId(), info->Number());
        packs->InitCardPackinfo(info);
    }
    for (const auto& info : m->OtherPackages()) {
        if (info) packs->InitCanBuyinfo(info);
    }
}

void ResCardPackageTimesHandler::Action() {
    if (auto packs = Require<CardPackHook>()) {
        for (const auto& info : Msg().Packages()) {
            if (info) packs->GetPackPayTimes(info->PackageId(), info->PayTimes());
        }
    }
    // Sent even when the list is empty or the pack system is absent.
    EventManager::Instance().Broadcast(UIEventDefine::UICardPackage_Refresh);
}

void ResCardPointRewardsHandler::Action() {
    auto m = SharedMsg();
    if (auto player = Require<PlayerHook>()) player->SetPoints(m->Points());
    if (auto integral = Require<IntegralHook>()) integral->SetIntegralRewards(m->Rewards());
}

// ---- pack purchases, half-price packages and purchases left ----

void ResBuyCardPackageHandler::Action() {
    auto m = SharedMsg();
    if (auto player = Require<PlayerHook>()) player->SetPoints(m->Points());
    if (auto packs = Require<CardPackHook>()) packs->BuyPackCallback(m);
}

void ResHalfPackageHandler::Action() {
    // The list is given up here, so don't read the message's ids after this call.
    if (auto packs = Require<CardPackHook>()) packs->GeHalfPackage(std::move(Msg().PackageIds()));
}

