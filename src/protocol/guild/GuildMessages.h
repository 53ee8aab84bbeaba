#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/guild/GuildRecords.h"

// The guild module (136): the requests that list, view, create, join and run guilds, and four notices.

// Asks for the default guild list (`isDefault` 1) or a search by name and join method (`isDefault` 0).
class ReqGuildsMessage : public MessageOf<ReqGuildsMessage, 136202> {
public:
    std::int32_t IsDefault() const { return isDefault; }
    void IsDefault(std::int32_t in) { isDefault = in; }
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }
    std::int32_t JoinMethod() const { return joinMethod; }
    void JoinMethod(std::int32_t in) { joinMethod = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("isDefault", isDefault);
        v.String("name", name);
        v.Int("joinMethod", joinMethod);
    }

    std::int32_t isDefault = 0;
    std::string name;
    std::int32_t joinMethod = 0;
};

// Creates a guild.
class ReqCreateGuildMessage : public MessageOf<ReqCreateGuildMessage, 136203> {
public:
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }
    std::int32_t Icon() const { return icon; }
    void Icon(std::int32_t in) { icon = in; }
    const std::string& Introduce() const { return introduce; }
    void Introduce(std::string in) { introduce = std::move(in); }
    std::int32_t JoinMethod() const { return joinMethod; }
    void JoinMethod(std::int32_t in) { joinMethod = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("name", name);
        v.Int("icon", icon);
        v.String("introduce", introduce);
        v.Int("joinMethod", joinMethod);
    }

    std::string name;
    std::int32_t icon = 0;
    std::string introduce;
    std::int32_t joinMethod = 0;
};

// Applies to join a guild.
class ReqApplyGuildMessage : public MessageOf<ReqApplyGuildMessage, 136205> {
public:
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("guildId", guildId);
    }

    std::int64_t guildId = 0;
};

// Invites a player into the own guild.
class ReqInviteMessage : public MessageOf<ReqInviteMessage, 136206> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
    }

    std::int64_t playerId = 0;
};

// Asks for a guild's detail (answered with the guild info refresh).
class ReqGuildDetailInfoMessage : public MessageOf<ReqGuildDetailInfoMessage, 136207> {
public:
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("guildId", guildId);
    }

    std::int64_t guildId = 0;
};

// Gives a member a job: 1 member, 2 administrator, 3 leader.
class ReqChangeJobMessage : public MessageOf<ReqChangeJobMessage, 136208> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int32_t Job() const { return job; }
    void Job(std::int32_t in) { job = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Int("job", job);
    }

    std::int64_t playerId = 0;
    std::int32_t job = 0;
};

// Asks for a guild's member list.
class ReqGuildMembersMessage : public MessageOf<ReqGuildMembersMessage, 136210> {
public:
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("guildId", guildId);
    }

    std::int64_t guildId = 0;
};

// Answers an application: `type` 1 accept, 0 refuse.
class ReqAgreeApplicationMessage : public MessageOf<ReqAgreeApplicationMessage, 136211> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int32_t Type() const { return type; }
    void Type(std::int32_t in) { type = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Int("type", type);
    }

    std::int64_t playerId = 0;
    std::int32_t type = 0;
};

// Asks for the own guild's weekly tasks.
class ReqGuildTasksMessage : public MessageOf<ReqGuildTasksMessage, 136212> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Asks for the own guild's pending applications.
class ReqGuildApplicationsMessage : public MessageOf<ReqGuildApplicationsMessage, 136213> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Claims the reward of a weekly task.
class ReqGuildTaskRewardMessage : public MessageOf<ReqGuildTaskRewardMessage, 136215> {
public:
    std::int32_t TaskId() const { return taskId; }
    void TaskId(std::int32_t in) { taskId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("taskId", taskId);
    }

    std::int32_t taskId = 0;
};

// Asks for the guild's honour gifts.
class ReqGuildHonourRewardsMessage : public MessageOf<ReqGuildHonourRewardsMessage, 136216> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Claims the honour gift of an achievement entry.
class ReqGetHonourRewardMessage : public MessageOf<ReqGetHonourRewardMessage, 136217> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int64_t HonourId() const { return honourId; }
    void HonourId(std::int64_t in) { honourId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Id("honourId", honourId);
    }

    std::int64_t playerId = 0;
    std::int64_t honourId = 0;
};

// A new invitation; the client takes no action.
class ResNewInvitationMessage : public MessageOf<ResNewInvitationMessage, 136111> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// A new application; the client takes no action.
class ResNewApplicationMessage : public MessageOf<ResNewApplicationMessage, 136113> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// The member who would lead after the leader leaves; empty when the guild would be dissolved.
class ResNewBossNameMessage : public MessageOf<ResNewBossNameMessage, 136114> {
public:
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("name", name);
    }

    std::string name;
};

// The contribution counters' reset: `type` 1 daily, 2 weekly.
class ResContributeRefreshMessage : public MessageOf<ResContributeRefreshMessage, 136122> {
public:
    std::int32_t Type() const { return type; }
    void Type(std::int32_t in) { type = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("type", type);
    }

    std::int32_t type = 0;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterGuildMessages(MessageCatalogue& catalogue);
