#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "foundation/FLogger.h"

// The shop layer as tests of its callers see it: no shop screen unless the test says so, the screen
// calls recorded in the call log, and the stores' state is what the test puts in the fields.
class RecordingShopHooks : public ShopHooks {
public:
    // The double the test installed in the slot; a test that reads its fields without installing it fails.
    static RecordingShopHooks& Current() {
        auto* installed = dynamic_cast<RecordingShopHooks*>(AppHook<ShopHooks>::Installed());
        if (installed == nullptr) throw std::logic_error("no RecordingShopHooks is installed");
        return *installed;
    }

    bool ShopExists() override { return shopExists; }
    bool IsHaveNewPlayer() override { return haveNewPlayer; }
    void Show(std::int32_t type) override { CallLog::Add("ShopControl.Show " + std::to_string(type)); }
    void EnterType(std::int32_t type) override {
        enterType = type;
        CallLog::Add("ShopControl.EnterType " + std::to_string(type));
    }
    void ShowShopSection(std::int32_t index) override {
        CallLog::Add("ShopControl.ShowShopSection " + std::to_string(index));
    }
    void PayShow() override { CallLog::Add("ShopControl.PayShow"); }
    void FinishOpenPack() override { CallLog::Add("ShopControl.FinishOpenPack"); }
    void HideShopCanvas() override { CallLog::Add("ShopControl.ShopCanvas.SetActive false"); }
    void HideCardDesObj() override { CallLog::Add("ShopControl.cardDesObj.SetActive false"); }
    bool isRequesting() override { return requesting; }
    void isRequesting(bool pending) override { requesting = pending; }
    // A slot not listed in boughtGoods reads bought, as the shop answers for a slot it does not hold.
    bool BuyGoods(PurchaseLocation location, std::int32_t index) override {
        const auto found = boughtGoods.find({static_cast<std::int32_t>(location), index});
        if (found == boughtGoods.end()) {
            FLogger::LogWarning("no goods slot " + std::to_string(index) + " in store " +
                                std::to_string(static_cast<std::int32_t>(location)) + "; taken as bought");
            return true;
        }
        return found->second;
    }
    std::int32_t GetPlayerCurrency(std::int32_t kind) override {
        const auto found = currencies.find(kind);
        return found != currencies.end() ? found->second : 0;
    }
    std::shared_ptr<T_cardshopResolve> CurrentPurchasePack() override {
        CallLog::Add("ShopControl.CurrentPurchasePack");
        return nullptr;
    }
    bool ShopCanvasActive() override { return shopExists && shopCanvasActive; }
    void BackOnClick() override { CallLog::Add("ShopControl.BackOnClick"); }
    Map<std::int32_t, std::int32_t>& PackTimes() override { return packTimes; }
    Map<std::string, std::int32_t>& MapRecharge() override { return mapRecharge; }
    std::int32_t PackNum() override {
        std::uint32_t sum = 0;
        for (const auto& pair : PackTimes()) sum += static_cast<std::uint32_t>(pair.Value);
        return static_cast<std::int32_t>(sum);
    }
    void OnPayCallback(std::int32_t code) override { CallLog::Add("ShopControl.OnPayCallback " + std::to_string(code)); }
    void OnPayListCallback(std::int32_t code, const std::string&) override {
        CallLog::Add("ShopControl.OnPayListCallback " + std::to_string(code));
    }
    void OnGetProductCallback(std::int32_t code, const std::string&) override {
        CallLog::Add("ShopControl.OnGetProductCallback " + std::to_string(code));
    }
    Map<std::int32_t, std::shared_ptr<GiftInfo>>& MapGifts() override { return mapGifts; }
    std::vector<PackOffer> PackStrucs() override { return packStrucs; }
    std::shared_ptr<SumRechargeInfo> SumInfo() override { return sumInfo; }
    std::vector<std::int32_t> RewardIDs() override { return rewardIDs; }

    bool shopExists = false;
    bool shopCanvasActive = false;
    bool haveNewPlayer = false;
    std::int32_t enterType = -1;
    bool requesting = false;
    // Location and index to whether that slot was bought; a slot not listed reads bought.
    std::map<std::pair<std::int32_t, std::int32_t>, bool> boughtGoods;
    std::map<std::int32_t, std::int32_t> currencies;
    Map<std::int32_t, std::int32_t> packTimes;
    Map<std::string, std::int32_t> mapRecharge;
    Map<std::int32_t, std::shared_ptr<GiftInfo>> mapGifts;
    std::vector<PackOffer> packStrucs;
    std::shared_ptr<SumRechargeInfo> sumInfo;
    std::vector<std::int32_t> rewardIDs;
};
