// Player's function-unlock rules and the shared player queries: ladder tiers, currencies and their bonus
// texts, buffs, card points, the Mira counters and the tutorial progress.

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerRulesHooks.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "foundation/UIEventDefine.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/lang/LanguageTool.h"

namespace {

// Both ids are keys of the shop's recharge map and must match its entries exactly, or the week
// card's unlock stays shut and the Mira purchases count as 0.
constexpr const char* kWeekCardProduct = "com.quorvan.galdrenvoke.weekcard";
constexpr const char* kMiraProduct = "com.quorvan.galdrenvoke.mila";
constexpr const char* kBonusOpen = "<color=#00922EFF>(+";
constexpr const char* kBonusClose = ")</color>";
constexpr std::int64_t kDaySeconds = 86400;

PlayerRulesHooks& Rules() { return AppHook<PlayerRulesHooks>::Current(); }
ShopHooks& Shop() { return AppHook<ShopHooks>::Current(); }

// Currency sums wrap as the game's 32-bit fields do, without signed overflow.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

// The ratio is in percent and the bonus loses its fraction: 255 at 10 gives 255 + 25 = 280. The
// 64-bit product cannot overflow; Wrap cuts the final sum to 32 bits.
std::int64_t WithBonus(std::int32_t amount, std::int32_t ratio) {
    return static_cast<std::int64_t>(amount) + static_cast<std::int64_t>(amount) * ratio / 100;
}

std::int32_t PackNum() { return Shop().PackNum(); }

// The pack-times count of `kind`; false when the map has no entry for it.
bool PackTimes(std::int32_t kind, std::int32_t& count) { return Shop().PackTimes().TryGetValue(kind, count); }

// The entry's presence decides, whatever number of the buff it holds.
bool HasBuff(std::int32_t id) { return Rules().BuffMap().ContainsKey(id); }

std::shared_ptr<T_functionBean> FunctionRow(std::int32_t id) {
    const auto& table = SrcFactory::t_functionContainer;
    return table ? table->GetBean(id) : nullptr;
}

// The race count of kinds 11 to 17.
std::int32_t RaceCountOfType(std::int32_t type) {
    // Indexed by type - 11, so the caller must have checked that the type is 11 to 17: type 14
    // reads index 3, which is race 1.
    static constexpr std::int32_t kRaceOfType[] = {6, 4, 2, 1, 3, 0, 5};
    const auto race = static_cast<std::size_t>(kRaceOfType[type - 11]);
    // A list shorter than the race's index, such as an empty one, counts as 0.
    return race < Player::RaceCardCounts.size() ? Player::RaceCardCounts[race] : 0;
}

// The compared quantity of the threshold kinds; false when the kind has none or its source is missing
// (no save record, no pack-times entry).
bool ThresholdValue(std::int32_t type, double& value) {
    const PlayerDataInfo* data = Player::PlayerData.get();
    const PlayerSaveData* save = Player::SaveData.get();
    std::int32_t count = 0;
    switch (type) {
        // Reads the stored total, so both callers refresh it from PackNum() before coming here.
        case 1: value = Player::TotalPacksOpened; return true;
        // Without an account record the quantity is 0, which still meets a threshold of 0. The
        // kinds that need the save record return false instead and fail even that.
        case 2: value = data ? data->MaxPower : 0; return true;
        // Carries a fraction of a day, which is why the compared value is a double.
        case 3: value = Player::DaysPlayed(); return true;
        case 4: value = data ? static_cast<double>(data->HaveCardList.size()) : 0; return true;
        case 5:
            if (!save) return false;
            value = save->Level;
            return true;
        case 11: case 12: case 13: case 14: case 15: case 16: case 17:
            value = RaceCountOfType(type);
            return true;
        case 18: case 19: case 20:
            // Kinds 18, 19 and 20 read pack kinds 1, 2 and 3. An absent entry fails a threshold of
            // 0, unlike an entry that holds 0.
            if (!PackTimes(type - 17, count)) return false;
            value = count;
            return true;
        case 22:
            if (!save) return false;
            value = save->PayAmount;
            return true;
        case 23:
            if (!save) return false;
            value = save->RechargedDiamonds;
            return true;
        default: return false;
    }
}

// Must name the same kinds as the switch in ThresholdValue: one listed only here would never
// unlock, and one listed only there would be treated as having no threshold.
bool IsThresholdType(std::int32_t type) {
    return (type >= 1 && type <= 5) || (type >= 11 && type <= 20) || type == 22 || type == 23;
}

std::shared_ptr<T_arenaRankResolve> RankRow(std::int32_t id) {
    const auto& table = SrcFactory::t_arenaRankContainer;
    return table ? table->GetBean(id) : nullptr;
}

// The shown bonus is at least 1: 5 gold at 10 percent reads (+1), although AddGold credits no
// bonus for it after the division.
std::string BonusText(std::int64_t shown, std::int64_t bonus) {
    return "+" + std::to_string(shown) + kBonusOpen + std::to_string(std::max<std::int64_t>(bonus, 1)) + kBonusClose;
}

}  // namespace

// ---- function unlocks ----

bool Player::IsFunctionUnlocked(std::int32_t id) {
    // Done before the row is looked up, so the total is refreshed even for a function without a
    // row.
    TotalPacksOpened = PackNum();
    const auto row = FunctionRow(id);
    // No row means no condition, so the function is open. JustReachedUnlock answers false here, as
    // nothing was reached.
    if (!row) return true;
    const std::int32_t type = row->Type();
    const std::int32_t value = row->Value();
    if (IsThresholdType(type)) {
        double current = 0;
        return ThresholdValue(type, current) && current >= value;
    }
    const PlayerDataInfo* data = PlayerData.get();
    switch (type) {
        case 21: return HasBuff(value);
        // The level starts at 1 without any wins, so a value of 1 needs nothing but a record.
        case 24: return data != nullptr && data->YuLeLevel() >= value;
        case 25: {
            if (!data) return false;
            // The higher of the two counts, so a good enough stored best keeps the function open
            // when the points fall. With four tiers of 100, 250 points are tier 3, and a best of 5
            // still passes a value of 4.
            const std::int32_t tier = std::max(GetPlayerRankTier(data->PVP_DanIntegral), data->PVP_DanBest);
            return tier >= value;
        }
        case 26: return GetPVEPassCount(1, true) >= value;
        // An entry under the product's id is enough; neither its count nor the row's value is
        // looked at.
        case 29: return Shop().MapRecharge().ContainsKey(kWeekCardProduct);
        case 30: return data != nullptr && data->PVEUnLockNum >= value;
        case 31: return data != nullptr && data->PVP_NewbieWin >= value;
        case 32: return data != nullptr && data->PVP_RankWin >= value;
        // The asking row's value is not used: IsProtectionTime takes its hours from row 37,
        // whichever row has this kind.
        case 37: return IsGiftUnlocked();
        default: return true;
    }
}

// True only while the quantity equals the threshold: 5 packs against 5 answer true, 6 answer
// false. Nothing is remembered, so repeated calls stay true until the quantity moves. Apart from
// the threshold kinds only a held buff, kind 21, can answer true.
bool Player::JustReachedUnlock(std::int32_t id) {
    TotalPacksOpened = PackNum();
    const auto row = FunctionRow(id);
    if (!row) return false;
    const std::int32_t type = row->Type();
    if (type == 21) return HasBuff(row->Value());
    double current = 0;
    return IsThresholdType(type) && ThresholdValue(type, current) && current == row->Value();
}

bool Player::isUnLockMap(std::int32_t mapID) {
    if (mapID < 2) return true;
    static constexpr std::int32_t kRowOfMap[] = {27, 28, 29, 30, 31, 32, 26};
    // Index 0 is map 2, so map 2 reads row 27 and map 7 row 32. Map 8 and those after it share row
    // 26.
    return IsFunctionUnlocked(mapID <= 8 ? kRowOfMap[mapID - 2] : 26);
}

bool Player::IsGiftUnlocked() { return HasBuff(1) || IsProtectionTime(); }

// Answers true once the guard period is over, not during it. The period lasts to the midnight
// after the creation, or to the one after that when the hours of row 37 run past the first.
bool Player::IsProtectionTime() {
    const std::int64_t c = PlayerData ? PlayerData->PlayerCreatTime : 0;
    const auto row = FunctionRow(37);
    const std::int64_t h = row ? row->Value() : 0;
    const std::int64_t day = c / kDaySeconds * kDaySeconds;
    const std::int64_t next = c - c % kDaySeconds + kDaySeconds;
    // Created at 10:00, 14 hours reach midnight exactly and end there, while 20 hours move the end
    // one day on. Longer spans, such as 72 hours, move it no further.
    const std::int64_t end = c + h * 3600 <= next ? day + kDaySeconds : day + 2 * kDaySeconds;
    return ServerTime() > end;
}

double Player::DaysPlayed() {
    // Counted from the role's creation as the server reports it: the save record's own creation stamp is
    // never set on the client.
    const std::int64_t created = PlayerData ? PlayerData->PlayerCreatTime : 0;
    // Widened before subtracting, so a creation time ahead of the server clock gives negative days
    // and cannot overflow.
    return static_cast<double>(static_cast<std::int64_t>(ServerTime()) - created) / static_cast<double>(kDaySeconds);
}

// ---- ladder tiers ----

std::int32_t Player::GetPlayerRankTier(std::int64_t points) {
    // No points or no record is tier 1 without looking at the table, whatever ids its rows have;
    // points without a table give 0.
    if (points <= 0 || !PlayerData) return 1;
    const auto& table = SrcFactory::t_arenaRankContainer;
    if (!table) return 0;
    // With spans of 100 and 200 for rows 11 and 12, 99 points are tier 11, 100 are tier 12, and
    // 300 or more stay there.
    return TierOfRunningSum(table->GetList(), points, [](const auto& row) { return row.Max_exp(); }, 0);
}

std::string Player::GetRankTierName(std::int32_t id) {
    const auto row = RankRow(id);
    return row ? LanguageTool::GetTextByKey("brul_" + row->Rank()) : std::string();
}

std::string Player::GetRankTierNumber(std::int32_t id) {
    const auto row = RankRow(id);
    return row ? LanguageTool::GetTextByKey("brul_" + std::to_string(row->Star())) : std::string();
}

std::int32_t Player::GetRankTierStars(std::int32_t id) {
    const auto row = RankRow(id);
    return row ? row->Star() : 0;
}

// The points at which tier `id` ends: the spans of the rows up to and including its own. Spans of
// 100, 200 and 50 give 300 for the second; an unknown id gives 0.
std::int64_t Player::GetRankTierScoreCap(std::int32_t id) {
    const auto& table = SrcFactory::t_arenaRankContainer;
    if (!table) return 0;
    std::int64_t sum = 0;
    for (const auto& row : table->GetList()) {
        if (!row) continue;
        sum += row->Max_exp();
        if (row->Id() == id) return sum;
    }
    return 0;
}

// ---- currencies ----

void Player::AddGold(std::int32_t amount) {
    if (PlayerData) PlayerData->Gold = Wrap(PlayerData->Gold + WithBonus(amount, GoldIncomeRatio));
    RefreshInfo();
}

void Player::AddDust(std::int32_t amount) {
    if (SaveData) {
        // Counts the amount without the bonus: 21 dust at 50 percent add 21 here and 31 to the
        // balance.
        SaveData->TotalDustIncome = Wrap(static_cast<std::int64_t>(SaveData->TotalDustIncome) + amount);
    } else {
        FLogger::LogWarning("AddDust before the save record arrived: the dust income total is not counted");
    }
    if (PlayerData) PlayerData->Dust = Wrap(PlayerData->Dust + WithBonus(amount, DustIncomeRatio));
    RefreshInfo();
}

void Player::AddDiamonds(std::int32_t amount) {
    if (PlayerData) PlayerData->Diamonds = Wrap(static_cast<std::int64_t>(PlayerData->Diamonds) + amount);
    RefreshInfo();
}

void Player::RefreshInfo() { EventManager::Instance().Broadcast(UIEventDefine::UICurrency_Refresh); }

std::string Player::GoldBonusText(std::int32_t amount) {
    if (GoldIncomeRatio < 1) return "+" + std::to_string(amount);
    // Answered apart, because BonusText would raise the bonus of nothing to (+1).
    if (amount == 0) return "+0<color=#00922EFF>(+0)</color>";
    return BonusText(amount, static_cast<std::int64_t>(amount) * GoldIncomeRatio / 100);
}

std::string Player::DustBonusText(std::int32_t dust, std::int32_t count) {
    const std::int64_t shown = static_cast<std::int64_t>(dust) * count;
    if (DustIncomeRatio < 1) return "+" + std::to_string(shown);
    // The bonus of one unit, whatever the count: the text the reward popups have always shown.
    return BonusText(shown, static_cast<std::int64_t>(dust) * DustIncomeRatio / 100);
}

// ---- buffs ----

void Player::AddBuff(std::int32_t id, std::int32_t count) {
    if (!SaveData) {
        FLogger::LogWarning("AddBuff " + std::to_string(id) + " before the save record arrived: not recorded");
        return;
    }
    const auto& table = SrcFactory::t_toolsbufContainer;
    const auto row = table ? table->GetBean(id) : nullptr;
    if (!row) return;
    auto& buffs = SaveData->BUFFS;
    std::shared_ptr<Buff> held;
    if (buffs.TryGetValue(id, held) && held) {
        if (row->BuffType() == 1) {
            // Extends the stored expiry and leaves the count alone: two additions of 60 minutes
            // end 120 minutes after the first one was made.
            held->ExpireTime = held->ExpireTime.AddMinutes(row->BuffTime());
        } else if (row->BuffType() == 2) {
            held->Count = Wrap(static_cast<std::int64_t>(held->Count) + count);
        }
        buffs[id] = held;
    } else {
        auto buff = std::make_shared<Buff>();
        buff->ID = id;
        buff->Count = count;
        buff->ExpireTime = DateTime::UtcNow().AddMinutes(row->BuffTime());
        // A row of 0 minutes makes the buff permanent whatever its type; its expiry is then just
        // the moment it was added.
        buff->Permanent = row->BuffTime() == 0;
        buffs[id] = buff;
    }
    // Sums the buff system's own map and not the record changed above, so the new entry alone does
    // not alter the ratios.
    RecalcPlayerBuffs();
}

void Player::RecalcPlayerBuffs() {
    // Slot 0 stays unused so that an effect's kind, 1 to 4, is its index. Starting from zero,
    // buffs that are gone drop out of the totals.
    std::int64_t fields[5] = {0, 0, 0, 0, 0};
    const auto& table = SrcFactory::t_toolsbufContainer;
    for (const auto& pair : Rules().BuffMap()) {
        const auto& buff = pair.Value;
        if (!buff) continue;
        const auto row = table ? table->GetBean(buff->BuffId()) : nullptr;
        if (!row) continue;
        for (const auto& effect : row->BuffEffectList()) {
            // An effect is a kind followed by an amount. Shorter ones and other kinds are skipped,
            // which also keeps the index inside the array.
            if (effect.size() < 2 || effect[0] < 1 || effect[0] > 4) continue;
            fields[effect[0]] += static_cast<std::int64_t>(effect[1]) * buff->Num();
        }
    }
    BalloonTransportVitality = Wrap(fields[1]);
    DeckCardLimit = Wrap(fields[2]);
    GoldIncomeRatio = Wrap(fields[3]);
    DustIncomeRatio = Wrap(fields[4]);
}

// ---- card points, Mira offer, tutorial ----

bool Player::HasClaimableReward() {
    const auto& table = SrcFactory::t_integralContainer;
    if (!table || !PlayerData) return false;
    for (const auto& row : table->GetList()) {
        if (row && row->Condition() <= PlayerData->Points && !Rules().IsIntegralRewardClaimed(row->Id())) return true;
    }
    return false;
}

// Gives an index into the table's list, not a row id: the first claimable reward, else the one
// after the last claimed, else 0. With conditions 10, 20 and 30, 15 points and the first claimed,
// the answer is 1.
std::int32_t Player::GetIntegralPage() {
    const auto& table = SrcFactory::t_integralContainer;
    if (!table) return 0;
    const auto& rows = table->GetList();
    const std::int32_t points = PlayerData ? PlayerData->Points : 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (row && row->Condition() <= points && !Rules().IsIntegralRewardClaimed(row->Id())) {
            return static_cast<std::int32_t>(i);
        }
    }
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (rows[i] && Rules().IsIntegralRewardClaimed(rows[i]->Id())) {
            const auto h = static_cast<std::int32_t>(i);
            // With the last row claimed there is no next page, so its own index is the answer.
            return i + 1 == rows.size() ? h : h + 1;
        }
    }
    return 0;
}

void Player::RefreshMiraWealth() {
    MiraPacksOpened = 0;
    MiraPurchaseCount = 0;
    std::int32_t bought = 0;
    if (Shop().MapRecharge().TryGetValue(kMiraProduct, bought)) {
        MiraPurchaseCount = Wrap(static_cast<std::int64_t>(MiraPurchaseCount) + bought);
    }
    MiraPacksOpened = PackNum();
}

void Player::InitGuide(const std::shared_ptr<ResPlayerNewbieInfoMessage>& msg) {
    if (!msg) return;
    // Sorts the message's own list, so the caller finds it reordered afterwards.
    std::vector<std::int32_t>& rates = msg->Rates();
    std::sort(rates.begin(), rates.end());
    if (!PlayerData) PlayerData = std::make_shared<PlayerDataInfo>();
    PlayerData->GuideId = rates.empty() ? 0 : rates.back();
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->IsGetPlayerGuide = true;
    // A lobby that is still loading is not told; the step then just stays in GuideId.
    if (Rules().IsLobbyLoadFinish()) {
        FLogger::Log(" player InitGuide ");
        Rules().LobbyInitGuide();
    }
}
