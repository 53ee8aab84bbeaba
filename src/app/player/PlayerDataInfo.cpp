/*
 * Finds the fun-match level from running sums over the table rows and resets the player's record.
 * The full reset also swaps Player.PlayerData for a fresh record, so a pointer taken before it no
 * longer leads to the current one.
 */
#include "app/player/PlayerDataInfo.h"

#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "foundation/FLogger.h"

std::int32_t PlayerDataInfo::YuLeLevel() const {
    if (YuLeWinTime < 1) return 1;
    const auto& table = SrcFactory::t_funMatchContainer;
    // Without rows there is no last level to answer: the first.
    if (!table) return 1;
    // With upgrades of 3, 5 and 5, 2 wins are in the first row and 3 wins already in the second,
    // as a row ends just before its running sum.
    return TierOfRunningSum(table->GetList(), YuLeWinTime, [](const auto& row) { return row.Upgrade(); }, 1);
}

void PlayerDataInfo::ClearInof() {
    PlayerAccount.clear();
    PVE_SuccessNum = 0;
    PlayerId = 0;
    Country = Head = Gold = Diamonds = Dust = Vitality = Points = PackageNumber = PVE_TotalNum = 0;
    DeckList.clear();
    UnlockedRecommendGroups.clear();
    HaveCardList.clear();
    CampaignLogList.clear();
    PVP_NewbieWin = PVP_RankWin = PVP_DanBest = PVP_DanIntegral = HistoryRank = RewardTimes = 0;
    FriendMap.Clear();
    treasuryCompleteVictoryCount = 0;
    YuLeWinTime = 0;
    MaxPower = 0;
    ChangeNameCount = 0;
    UnLockList.clear();

    // Read before the swap, because the fresh record starts at step 0.
    const std::int32_t guide = GuideId;
    // Keeps this record alive while it is replaced, as it may be Player.PlayerData itself.
    std::shared_ptr<PlayerDataInfo> previous = Player::PlayerData;
    Player::PlayerData = std::make_shared<PlayerDataInfo>();
    Player::PlayerData->GuideId = guide;

    PlayerHonorList.clear();
    FLogger::LogError("此处清空玩家数据");
}

void PlayerDataInfo::QuitGuild() {
    isJoinGuild = false;
    joinGuildID = 0;
    guildIcon = 0;
}
