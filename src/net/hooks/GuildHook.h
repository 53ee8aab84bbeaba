#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class GuildApplicationInfo;
class GuildHonorInfo;
class GuildMemberInfo;
class ResContributeRefreshMessage;
class ResGetHonourRewardMessage;
class ResGuildHonourRewardsMessage;
class ResGuildInfoMessage;
class ResGuildLevelChangeMessage;
class ResGuildRedPointMessage;
class ResGuildTaskRewardMessage;
class ResGuildTasksMessage;
class ResGuildUpdatingMessage;
class ResGuildUpdatingsMessage;
class ResGuildsMessage;
class ResGuildsOperationResultMessage;
class ResJobChangedMessage;
class ResKickedMessage;
class ResPlayerContributeChangeMessage;
class ResPlayerGuildInfoMessage;

// The guild system (LabourUnionSystem) as the protocol's handlers reach it; the lobby's view of the guild
// is the app's GuildHooks.
class GuildHook {
public:
    virtual ~GuildHook() = default;
    virtual void ClearContributeRefresh(std::shared_ptr<ResContributeRefreshMessage> message) = 0;
    // The name of the guild being viewed (nowGuildInfo); none when no guild is viewed.
    virtual std::optional<std::string> NowGuildName() = 0;
    // The info screen's LeaveGuild; false when there is no info screen.
    virtual bool LeaveGuild() = 0;
    // The guild replies and notices. Lists are handed over (moved): the guild system keeps them.
    virtual void GetGuildUpdatingsMessage(std::shared_ptr<ResGuildUpdatingsMessage>) = 0;
    virtual void ResGuildsMsg(std::shared_ptr<ResGuildsMessage>) = 0;
    virtual void ResGuildsOperationResult(std::shared_ptr<ResGuildsOperationResultMessage>) = 0;
    virtual void GetGuildInfo(std::shared_ptr<ResGuildInfoMessage>) = 0;
    virtual void RefreshJoinGuild(std::vector<std::shared_ptr<GuildApplicationInfo>>) = 0;
    // Takes `job` as the player's own job whatever `playerId` says; the server enforces guild rights.
    virtual void RefresJobChanged(std::shared_ptr<ResJobChangedMessage>) = 0;
    virtual void ResKickedMess(std::shared_ptr<ResKickedMessage>) = 0;
    virtual void GetPlayerGuildInfo(std::shared_ptr<ResPlayerGuildInfoMessage>) = 0;
    virtual void RefreshMembers(std::vector<std::shared_ptr<GuildMemberInfo>>) = 0;
    virtual void JoinGuild(std::int64_t /*guildId*/) = 0;
    // LabourUnionSystem.AppliedIds = the list.
    virtual void SetAppliedIds(std::vector<std::int64_t>) = 0;
    virtual void RejectApply(std::int64_t /*guildId*/) = 0;
    virtual void RefreshWeekTask(std::shared_ptr<ResGuildTasksMessage>) = 0;
    virtual void GetGuildTaskReward(std::shared_ptr<ResGuildTaskRewardMessage>) = 0;
    virtual void GetGuildHonorList(std::shared_ptr<ResGuildHonourRewardsMessage>) = 0;
    virtual void GetGuildHonorReward(std::shared_ptr<ResGetHonourRewardMessage>) = 0;
    virtual void ResGuildLvChangeMsg(std::shared_ptr<ResGuildLevelChangeMessage>) = 0;
    virtual void RefreshContibute(std::shared_ptr<ResPlayerContributeChangeMessage>) = 0;
    virtual void GuildUpdatingMessage(std::shared_ptr<ResGuildUpdatingMessage>) = 0;
    virtual void GetGuildRedPoint(std::shared_ptr<ResGuildRedPointMessage>) = 0;
    // Replaces entry `type - 1` of the player's honour list. The handler passes only a record whose `type`
    // lies in 1..PlayerHook::HonorListSize(), so the index is always inside the list.
    virtual void RefreshHonor(std::shared_ptr<GuildHonorInfo>) = 0;
};
