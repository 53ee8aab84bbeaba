#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class T_gemStoreResolve;

// The recharge goods that the shop screens treat apart, recognised by their full product id: the common
// prefix and one suffix each.
namespace RechargeGoods {

inline constexpr std::string_view kPrefix = "com.quorvan.galdrenvoke.";

enum class Special : std::int32_t { MonthCard, WeekCard, MiraFortune, MiraGemBox, WeekBox, Balloon, Wish, Count };

inline constexpr std::array<std::string_view, static_cast<std::size_t>(Special::Count)> kSuffixes = {
    "newmonthcard", "weekcard", "mila", "newmila", "weekbox", "ballon", "wish"};
static_assert(kSuffixes[static_cast<std::size_t>(Special::Wish)] == "wish", "the suffixes follow the enum");

// The buffs the month card and the week card grant.
inline constexpr std::int32_t kMonthCardBuff = 4;
inline constexpr std::int32_t kWeekCardBuff = 5;
// The shop type of plain diamond goods.
inline constexpr std::int32_t kDiamondShop = 4;
// The reward kinds read here.
inline constexpr std::int32_t kRewardCard = 2;
inline constexpr std::int32_t kRewardDiamond = 13;
inline constexpr std::int32_t kRewardRandomCard = 23;

std::string Id(Special goods);
bool Is(std::string_view productId, Special goods);
bool Is(const T_gemStoreResolve& row, Special goods);

// The part of a product id after its last "." (the whole id without one).
std::string Suffix(const std::string& productId);

// The goods counts as bought: its id is a key of the recharge records.
bool IsBought(const T_gemStoreResolve& row);

// A regional price text shown as a number: the exact decimal with at most 7 significant digits, without
// trailing zeros ("35", "0.99", "149000"); none when the text is no decimal.
std::optional<std::string> ShortPriceText(const std::string& price);

// The currency symbol of an ISO code, through the platform bridge.
std::string CurrencySymbol(const std::string& code);

// A whole-number JSON array cell ("[3,5]"); an unreadable cell is empty (and logged by the caller's check).
std::vector<std::int32_t> IntArrayCell(const std::string& cell);
// Element `index` of a cell read above; a missing one is 0, with one warning naming `what`.
std::int32_t CellAt(const std::vector<std::int32_t>& cell, std::size_t index, const char* what);

// The t_gemStore row of a product id; none without the table or the row.
std::shared_ptr<T_gemStoreResolve> Row(const std::string& productId);

// Asset names built from table cells: logical names only (no "..", no leading "/", no backslash, no NUL).
bool IsSafeCell(std::string_view name);

// The t_global row's whole value; 0 without it.
std::int32_t GlobalInt(std::int32_t id);

// MiscGameData.MiraFortuneUnlockPacks; none when unset or not positive (the fortune is then not for sale).
std::optional<std::int32_t> MiraUnlockPacks();

}  // namespace RechargeGoods
