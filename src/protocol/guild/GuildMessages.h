#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/guild/GuildRecords.h"

// The guild module (136): the requests that list, view, create, join and run guilds, and four notices.

// Asks for the default guild list (`isDefault` 1) or a search by name and join method (`isDefault` 0).
RECORD_MESSAGE(ReqGuildsMessage, 136202,
    (Int, std::int32_t, isDefault, IsDefault)
    (String, std::string, name, Name)
    (Int, std::int32_t, joinMethod, JoinMethod));

// Creates a guild.
RECORD_MESSAGE(ReqCreateGuildMessage, 136203,
    (String, std::string, name, Name)
    (Int, std::int32_t, icon, Icon)
    (String, std::string, introduce, Introduce)
    (Int, std::int32_t, joinMethod, JoinMethod));

// Applies to join a guild.
RECORD_MESSAGE(ReqApplyGuildMessage, 136205, (Id, std::int64_t, guildId, GuildId));

// Invites a player into the own guild.
RECORD_MESSAGE(ReqInviteMessage, 136206, (Id, std::int64_t, playerId, PlayerId));

// Asks for a guild's detail (answered with the guild info refresh).
RECORD_MESSAGE(ReqGuildDetailInfoMessage, 136207, (Id, std::int64_t, guildId, GuildId));

// Gives a member a job: 1 member, 2 administrator, 3 leader.
RECORD_MESSAGE(ReqChangeJobMessage, 136208,
    (Id, std::int64_t, playerId, PlayerId)
    (Int, std::int32_t, job, Job));

// Asks for a guild's member list.
RECORD_MESSAGE(ReqGuildMembersMessage, 136210, (Id, std::int64_t, guildId, GuildId));

// Answers an application: `type` 1 accept, 0 refuse.
RECORD_MESSAGE(ReqAgreeApplicationMessage, 136211,
    (Id, std::int64_t, playerId, PlayerId)
    (Int, std::int32_t, type, Type));

// Asks for the own guild's weekly tasks.
class ReqGuildTasksMessage : public EmptyMessageOf<ReqGuildTasksMessage, 136212> {};

// Asks for the own guild's pending applications.
class ReqGuildApplicationsMessage : public EmptyMessageOf<ReqGuildApplicationsMessage, 136213> {};

// Claims the reward of a weekly task.
RECORD_MESSAGE(ReqGuildTaskRewardMessage, 136215, (Int, std::int32_t, taskId, TaskId));

// Asks for the guild's honour gifts.
class ReqGuildHonourRewardsMessage : public EmptyMessageOf<ReqGuildHonourRewardsMessage, 136216> {};

// Claims the honour gift of an achievement entry.
RECORD_MESSAGE(ReqGetHonourRewardMessage, 136217,
    (Id, std::int64_t, playerId, PlayerId)
    (Id, std::int64_t, honourId, HonourId));

// A new invitation; the client takes no action.
class ResNewInvitationMessage : public EmptyMessageOf<ResNewInvitationMessage, 136111> {};

// A new application; the client takes no action.
class ResNewApplicationMessage : public EmptyMessageOf<ResNewApplicationMessage, 136113> {};

// The member who would lead after the leader leaves; empty when the guild would be dissolved.
RECORD_MESSAGE(ResNewBossNameMessage, 136114, (String, std::string, name, Name));

// The contribution counters' reset: `type` 1 daily, 2 weekly.
RECORD_MESSAGE(ResContributeRefreshMessage, 136122, (Int, std::int32_t, type, Type));

// Registers the messages of this file (with the handlers of its answers).
void RegisterGuildMessages(MessageCatalogue& catalogue);
