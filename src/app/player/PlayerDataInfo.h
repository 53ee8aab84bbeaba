#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/player/SaveRecords.h"
#include "config/DeckRecord.h"
#include "hashmap/Map.h"
#include "protocol/records/PlayerRecords.h"

// A friend as the social system keeps it; defined by the social layer.
class FriendInfo;

// Tiers laid end to end, `span` of a row wide and in row order: the id of the row whose running total
// first passes `value` (a 64-bit sum: the spans come from a file), past the last the last row's id, and
// `none` without rows.
template <class Rows, class Span>
std::int32_t TierOfRunningSum(const Rows& rows, std::int64_t value, Span span, std::int32_t none) {
    std::int64_t sum = 0;
    for (const auto& row : rows) {
        if (!row) continue;
        sum += span(*row);
        if (value < sum) return row->Id();
    }
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it) return (*it)->Id();
    }
    return none;
}

// The player's account record as the server sends it: currencies, decks, cards, counters, guild. A plain
// record; main thread only.
class PlayerDataInfo {
public:
    std::string PlayerAccount;
    std::int64_t PlayerId = 0;
    std::int32_t Country = 0;
    std::int32_t Head = 0;
    std::int32_t Gold = 0;
    std::int32_t Diamonds = 0;
    std::int32_t Dust = 0;
    std::int32_t Vitality = 0;
    std::int32_t Points = 0;
    std::int32_t PackageNumber = 0;
    std::int32_t PVE_TotalNum = 0;
    std::int32_t TodayBuyEnergyCount = 0;
    std::int32_t WeekLiveness = 0;
    std::int32_t PVE_SuccessNum = 0;
    std::int32_t PVEUnLockNum = 0;
    std::vector<std::int32_t> UnlockedRecommendGroups;
    std::vector<std::shared_ptr<DeckRecord>> DeckList;
    std::vector<std::int32_t> HaveCardList;
    std::vector<std::shared_ptr<PlayerCampaignRecord>> CampaignLogList;
    std::int32_t PVP_NewbieWin = 0;
    std::int32_t PVP_RankWin = 0;
    std::int32_t PVP_DanBest = 0;
    std::int32_t PVP_DanIntegral = 0;
    std::int32_t HistoryRank = 0;
    std::int32_t RewardTimes = 0;
    Map<std::int64_t, std::shared_ptr<FriendInfo>> FriendMap;
    std::int32_t treasuryCompleteVictoryCount = 0;
    std::shared_ptr<PlayerBriefInfo> playerHonor;
    std::int32_t ChangeNameCount = 0;
    bool isJoinGuild = false;
    std::int64_t joinGuildID = 0;
    std::int32_t guildIcon = 0;
    std::int32_t playerGuildHonorValue = 0;
    // Role creation time, in server seconds.
    std::int32_t PlayerCreatTime = 0;
    std::int32_t YuLeWinTime = 0;
    std::int32_t MaxPower = 0;
    // The tutorial step the player has reached.
    std::int32_t GuideId = 0;
    std::vector<std::int32_t> UnLockList;
    std::vector<std::shared_ptr<GuildHonorInfo>> PlayerHonorList;

    // The fun-match level of YuLeWinTime, from the rows of t_funMatch.
    std::int32_t YuLeLevel() const;

    // The reset at logout: empties this record and puts a fresh one, carrying this one's GuideId, into
    // Player.PlayerData. Whoever still holds this record sees it emptied.
    void ClearInof();

    // The player has left the guild or was removed from it.
    void QuitGuild();
};
