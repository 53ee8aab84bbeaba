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
#define ReqGuildsMessage_FIELDS(F)               \
    F(Int, std::int32_t, isDefault, IsDefault)   \
    F(String, std::string, name, Name)           \
    F(Int, std::int32_t, joinMethod, JoinMethod)
class ReqGuildsMessage : public MessageOf<ReqGuildsMessage, 136202> {
    RECORD_FIELDS(ReqGuildsMessage_FIELDS)
};
#undef ReqGuildsMessage_FIELDS

// Creates a guild.
#define ReqCreateGuildMessage_FIELDS(F)          \
    F(String, std::string, name, Name)           \
    F(Int, std::int32_t, icon, Icon)             \
    F(String, std::string, introduce, Introduce) \
    F(Int, std::int32_t, joinMethod, JoinMethod)
class ReqCreateGuildMessage : public MessageOf<ReqCreateGuildMessage, 136203> {
    RECORD_FIELDS(ReqCreateGuildMessage_FIELDS)
};
#undef ReqCreateGuildMessage_FIELDS

// Applies to join a guild.
#define ReqApplyGuildMessage_FIELDS(F)    \
    F(Id, std::int64_t, guildId, GuildId)
class ReqApplyGuildMessage : public MessageOf<ReqApplyGuildMessage, 136205> {
    RECORD_FIELDS(ReqApplyGuildMessage_FIELDS)
};
#undef ReqApplyGuildMessage_FIELDS

// Invites a player into the own guild.
#define ReqInviteMessage_FIELDS(F)          \
    F(Id, std::int64_t, playerId, PlayerId)
class ReqInviteMessage : public MessageOf<ReqInviteMessage, 136206> {
    RECORD_FIELDS(ReqInviteMessage_FIELDS)
};
#undef ReqInviteMessage_FIELDS

// Asks for a guild's detail (answered with the guild info refresh).
#define ReqGuildDetailInfoMessage_FIELDS(F) \
    F(Id, std::int64_t, guildId, GuildId)
class ReqGuildDetailInfoMessage : public MessageOf<ReqGuildDetailInfoMessage, 136207> {
    RECORD_FIELDS(ReqGuildDetailInfoMessage_FIELDS)
};
#undef ReqGuildDetailInfoMessage_FIELDS

// Gives a member a job: 1 member, 2 administrator, 3 leader.
#define ReqChangeJobMessage_FIELDS(F)       \
    F(Id, std::int64_t, playerId, PlayerId) \
    F(Int, std::int32_t, job, Job)
class ReqChangeJobMessage : public MessageOf<ReqChangeJobMessage, 136208> {
    RECORD_FIELDS(ReqChangeJobMessage_FIELDS)
};
#undef ReqChangeJobMessage_FIELDS

// Asks for a guild's member list.
#define ReqGuildMembersMessage_FIELDS(F)  \
    F(Id, std::int64_t, guildId, GuildId)
class ReqGuildMembersMessage : public MessageOf<ReqGuildMembersMessage, 136210> {
    RECORD_FIELDS(ReqGuildMembersMessage_FIELDS)
};
#undef ReqGuildMembersMessage_FIELDS

// Answers an application: `type` 1 accept, 0 refuse.
#define ReqAgreeApplicationMessage_FIELDS(F) \
    F(Id, std::int64_t, playerId, PlayerId) \
    F(Int, std::int32_t, type, Type)
class ReqAgreeApplicationMessage : public MessageOf<ReqAgreeApplicationMessage, 136211> {
    RECORD_FIELDS(ReqAgreeApplicationMessage_FIELDS)
};
#undef ReqAgreeApplicationMessage_FIELDS

// Asks for the own guild's weekly tasks.
class ReqGuildTasksMessage : public EmptyMessageOf<ReqGuildTasksMessage, 136212> {};

// Asks for the own guild's pending applications.
class ReqGuildApplicationsMessage : public EmptyMessageOf<ReqGuildApplicationsMessage, 136213> {};

// Claims the reward of a weekly task.
#define ReqGuildTaskRewardMessage_FIELDS(F) \
    F(Int, std::int32_t, taskId, TaskId)
class ReqGuildTaskRewardMessage : public MessageOf<ReqGuildTaskRewardMessage, 136215> {
    RECORD_FIELDS(ReqGuildTaskRewardMessage_FIELDS)
};
#undef ReqGuildTaskRewardMessage_FIELDS

// Asks for the guild's honour gifts.
class ReqGuildHonourRewardsMessage : public EmptyMessageOf<ReqGuildHonourRewardsMessage, 136216> {};

// Claims the honour gift of an achievement entry.
#define ReqGetHonourRewardMessage_FIELDS(F) \
    F(Id, std::int64_t, playerId, PlayerId) \
    F(Id, std::int64_t, honourId, HonourId)
class ReqGetHonourRewardMessage : public MessageOf<ReqGetHonourRewardMessage, 136217> {
    RECORD_FIELDS(ReqGetHonourRewardMessage_FIELDS)
};
#undef ReqGetHonourRewardMessage_FIELDS

// A new invitation; the client takes no action.
class ResNewInvitationMessage : public EmptyMessageOf<ResNewInvitationMessage, 136111> {};

// A new application; the client takes no action.
class ResNewApplicationMessage : public EmptyMessageOf<ResNewApplicationMessage, 136113> {};

// The member who would lead after the leader leaves; empty when the guild would be dissolved.
#define ResNewBossNameMessage_FIELDS(F) \
    F(String, std::string, name, Name)
class ResNewBossNameMessage : public MessageOf<ResNewBossNameMessage, 136114> {
    RECORD_FIELDS(ResNewBossNameMessage_FIELDS)
};
#undef ResNewBossNameMessage_FIELDS

// The contribution counters' reset: `type` 1 daily, 2 weekly.
#define ResContributeRefreshMessage_FIELDS(F) \
    F(Int, std::int32_t, type, Type)
class ResContributeRefreshMessage : public MessageOf<ResContributeRefreshMessage, 136122> {
    RECORD_FIELDS(ResContributeRefreshMessage_FIELDS)
};
#undef ResContributeRefreshMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterGuildMessages(MessageCatalogue& catalogue);
