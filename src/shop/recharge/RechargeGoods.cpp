/*
 * Recognises special goods by product id, looks up shop and global table rows, and turns table
 * cells and price texts into plain values. Lookups answer null, 0 or none when their table, row or
 * game data is absent. IntArrayCell and CellAt work as a pair: the first keeps what is readable
 * before a bad element, the second gives 0 for an index beyond that. The functions keep no state
 * of their own.
 */
#include "shop/recharge/RechargeGoods.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "app/hooks/AppHook.h"
#include "app/hooks/Money.h"
#include "app/hooks/SdkHooks.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/tables/ShopTables.h"
#include "engine/json/BoundedJson.h"
#include "foundation/FLogger.h"
#include "shop/ShopHooksImpl.h"
#include "shop/stores/ShopSystem.h"
#include "ui/framework/CustomResources.h"

namespace RechargeGoods {

std::string Id(Special goods) { return std::string(kPrefix) + std::string(kSuffixes[static_cast<std::size_t>(goods)]); }

bool Is(std::string_view productId, Special goods) {
    const std::string_view suffix = kSuffixes[static_cast<std::size_t>(goods)];
    // The size test makes prefix and suffix fill the id exactly. Without it the MiraGemBox id,
    // which ends in "newmila", would also pass for MiraFortune, whose suffix is "mila".
    return productId.size() == kPrefix.size() + suffix.size() && productId.starts_with(kPrefix) &&
           productId.ends_with(suffix);
}

bool Is(const T_gemStoreResolve& row, Special goods) { return Is(row.Id(), goods); }

std::string Suffix(const std::string& productId) {
    const std::size_t dot = productId.rfind('.');
    return dot == std::string::npos ? productId : productId.substr(dot + 1);
}

bool IsBought(const T_gemStoreResolve& row) {
    ShopSystem* shop = shopsystems::Shop();
    // Without a shop system the goods count as not bought.
    return shop != nullptr && shop->MapRecharge().ContainsKey(row.Id());
}

std::optional<std::string> ShortPriceText(const std::string& price) {
    const std::optional<std::int64_t> micros = money::DecimalToMicros(price);
    if (!micros) return std::nullopt;
    // Round to 7 significant digits, half to even, as a single-precision value would keep them.
    std::int64_t value = *micros;
    std::int64_t unit = 1;
    std::int64_t limit = 10000000;
    // Finds the unit of the last digit kept: 123456750 has nine digits, so the loop ends with unit
    // 100.
    while (value >= limit) {
        limit *= 10;
        unit *= 10;
    }
    if (unit > 1) {
        const std::int64_t rest = value % unit;
        value -= rest;
        const std::int64_t half = unit / 2;
        // With unit 100, 123456750 leaves a rest of exactly half; 1234567 is odd, so it goes up to
        // 123456800. 123456850 goes down to the same value, as 1234568 is even.
        if (rest > half || (rest == half && (value / unit) % 2 != 0)) value += unit;
    }
    return money::MicrosToText(value);
}

std::string CurrencySymbol(const std::string& code) { return AppHook<SdkHooks>::Current().GetCurrencyCode(code); }

std::vector<std::int32_t> IntArrayCell(const std::string& cell) {
    std::vector<std::int32_t> out;
    try {
        const nlohmann::json value = engine::safejson::Parse(cell, "recharge goods cell");
        // Valid JSON that is no array gives an empty list without a warning from here.
        if (!value.is_array()) return out;
        for (const auto& e : value) {
            // A nested or non-whole element ends the readable part: later elements count as missing.
            if (!e.is_number_integer()) break;
            const auto n = e.get<std::int64_t>();
            // Reading 64 bits first lets a too large number be noticed instead of cut:
            // [3,5000000000,7] gives [3].
            if (n < INT32_MIN || n > INT32_MAX) break;
            out.push_back(static_cast<std::int32_t>(n));
        }
    } catch (const std::exception& e) {
        FLogger::LogWarning(std::string("recharge: unreadable number list: ") + e.what());
    }
    return out;
}

std::int32_t CellAt(const std::vector<std::int32_t>& cell, std::size_t index, const char* what) {
    if (index < cell.size()) return cell[index];
    FLogger::LogWarning(std::string("recharge: ") + what + " has no element " + std::to_string(index) + "; 0 is used");
    return 0;
}

std::shared_ptr<T_gemStoreResolve> Row(const std::string& productId) {
    const auto& table = SrcFactory::t_gemStoreContainer;
    return table ? table->GetBean(productId) : nullptr;
}

bool IsSafeCell(std::string_view name) { return !name.empty() && CustomResources::IsSafeName(name); }

std::int32_t GlobalInt(std::int32_t id) {
    const auto& table = SrcFactory::t_globalContainer;
    const auto row = table ? table->GetBean(id) : nullptr;
    // A missing row and a row holding 0 look the same to the caller.
    return row ? row->IntValue() : 0;
}

std::optional<std::int32_t> MiraUnlockPacks() {
    const auto& data = GameDatas::clientGameData;
    // Absent game data becomes 0, so it shares the path of a count that is not positive.
    const std::int32_t packs = data ? data->MiraFortuneUnlockPacks : 0;
    if (packs > 0) return packs;
    return std::nullopt;
}

}  // namespace RechargeGoods
