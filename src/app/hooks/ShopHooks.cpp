/*
 * Answers the shop requests without driving a screen: screen operations become lines in CallLog,
 * and state questions are read from boughtGoods, currencies and PackTimes(). EnterType also keeps
 * its value in enterType. The payment answers go to FLogger instead and change no shop state.
 */
#include "app/hooks/ShopHooks.h"

#include <cstdint>

#include "app/core/CallLog.h"
#include "foundation/FLogger.h"

void ShopHooks::Show(std::int32_t type) { CallLog::Add("ShopControl.Show " + std::to_string(type)); }

void ShopHooks::EnterType(std::int32_t type) {
    enterType = type;
    CallLog::Add("ShopControl.EnterType " + std::to_string(type));
}

void ShopHooks::ShowShopSection(std::int32_t index) {
    CallLog::Add("ShopControl.ShowShopSection " + std::to_string(index));
}

void ShopHooks::PayShow() { CallLog::Add("ShopControl.PayShow"); }

void ShopHooks::FinishOpenPack() { CallLog::Add("ShopControl.FinishOpenPack"); }

void ShopHooks::HideShopCanvas() { CallLog::Add("ShopControl.ShopCanvas.SetActive false"); }

void ShopHooks::HideCardDesObj() { CallLog::Add("ShopControl.cardDesObj.SetActive false"); }

bool ShopHooks::BuyGoods(PurchaseLocation location, std::int32_t index) {
    // The key pairs the store's number with the slot, so the same index in two stores is two
    // entries. Looking up with find leaves the map unchanged when a slot is missing.
    const auto found = boughtGoods.find({static_cast<std::int32_t>(location), index});
    if (found == boughtGoods.end()) {
        FLogger::LogWarning("no goods slot " + std::to_string(index) + " in store " +
                            std::to_string(static_cast<std::int32_t>(location)) + "; taken as bought");
        return true;
    }
    return found->second;
}

std::int32_t ShopHooks::GetPlayerCurrency(std::int32_t kind) {
    const auto found = currencies.find(kind);
    return found != currencies.end() ? found->second : 0;
}

// The answer is null on every call, which callers must read as no pack being bought.
std::shared_ptr<T_cardshopResolve> ShopHooks::CurrentPurchasePack() {
    CallLog::Add("ShopControl.CurrentPurchasePack");
    return nullptr;
}

std::int32_t ShopHooks::PackNum() {
    // Summing unsigned makes overflow wrap, where signed overflow would be undefined: 2147483647
    // plus 1 comes back as -2147483648.
    std::uint32_t sum = 0;
    for (const auto& pair : PackTimes()) sum += static_cast<std::uint32_t>(pair.Value);
    return static_cast<std::int32_t>(sum);
}

void ShopHooks::OnPayCallback(std::int32_t code) { FLogger::Log("pay answer code " + std::to_string(code)); }

void ShopHooks::OnPayListCallback(std::int32_t code, const std::string& json) {
    // The text's length is enough to tell an empty answer from a filled one without writing its
    // content to the log.
    FLogger::Log("pay list answer code " + std::to_string(code) + ", " + std::to_string(json.size()) + " bytes");
}

void ShopHooks::OnGetProductCallback(std::int32_t code, const std::string& json) {
    FLogger::Log("product list answer code " + std::to_string(code) + ", " + std::to_string(json.size()) + " bytes");
}

void ShopHooks::BackOnClick() { CallLog::Add("ShopControl.BackOnClick"); }
