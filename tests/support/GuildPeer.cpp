/*
 * Plays the guild side of a game server for tests: the constructor registers a handler for each
 * request type, and the test's own calls set up the same in-memory model or act for other members.
 * A request comes in through Answer(), which notes its connection; the handler then checks and
 * changes the model under mutex_ and replies. Notices for one other player go through SendTo(),
 * those for a whole guild through ToGuild(). Both take mutex_ themselves and it is not recursive,
 * so they are called only after the caller's lock is released. InfoOf(), NewChallenge() and
 * GuildOfLocked() take no lock and rely on the caller's.
 */
#include "support/GuildPeer.h"

#include <algorithm>
#include <ctime>

#include "foundation/Fields.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/guild/GuildReplyMessages.h"

namespace guildpeer_detail {

// Shows each player as online and names it by NameOf(), so player 7 appears as "player7". Nothing
// else is filled in; a caller that needs more, such as the guild id on a chat line, sets it on the
// returned record, which is new on each call.
std::shared_ptr<ShowInfo> Face(std::int64_t player) {
    auto face = std::make_shared<ShowInfo>();
    face->Name(GuildPeer::NameOf(player));
    face->Online(1);
    return face;
}

// `type` says which operation is answered and `result` how it went. Across the handlers 0 is
// success, 1 means the guild or the applicant was not found, 3 that the client is in no guild and
// 7 that the named player is not a member of it; the other refusals have constants below.
void Result(LocalGameServer::Connection& c, std::int32_t type, std::int32_t result) {
    ResGuildsOperationResultMessage reply;
    reply.Type(type);
    reply.Result(result);
    c.Send(reply);
}

// Seconds in 32 bits, as the chat and challenge records take them. A caller that multiplies or
// adds must widen to 64 bits first.
std::int32_t NowSeconds() { return static_cast<std::int32_t>(std::time(nullptr)); }

// Gives every nested record of a record an empty one, so that it can be written out whole.
class EmptyBeans : public FieldVisitor<EmptyBeans> {
public:
    // Every kind of field is let through; Field() itself sorts out the nested records at compile
    // time, so the other kinds cost nothing.
    static constexpr bool Accepts(FieldKind) { return true; }
    template <FieldKind K, class T>
    void Field(const FieldInfo&, T& value) {
        // The test must be `if constexpr`: for a plain number or string the body, which makes an
        // element of a shared pointer, would not compile.
        if constexpr (K == FieldKind::Bean) {
            // A record that is already set is left as it is and not descended into, so an empty
            // record nested inside it stays empty.
            if (!value) {
                value = std::make_shared<typename fieldsdetail::IsShared<T>::element>();
                // The new record may hold nested records of its own, so it is visited in turn.
                // This ends only because the types do not nest themselves; a record type holding
                // its own type would recurse without end.
                VisitFields(*value, *this);
            }
        }
    }
    // Lists stay as they are: an empty list can be written out without any element.
    template <FieldKind E, class T>
    void ListField(const FieldInfo&, std::vector<T>&) {}
};

// kGuildChat and kGuildChallenge are kinds that a request carries and a handler filters on; the
// others are result codes for refusals. kHonourGiftError is also used as the operation type of the
// message that follows a refused gift claim.
constexpr std::int32_t kPermissionDenied = 8;
constexpr std::int32_t kNameTaken = 6;
constexpr std::int32_t kCannotPay = 16;
constexpr std::int32_t kGuildChat = 4;
constexpr std::int32_t kGuildChallenge = 3;
constexpr std::int32_t kNoSuchTask = 12;
constexpr std::int32_t kTaskNotFinished = 13;
constexpr std::int32_t kHonourGiftError = 19;

// Copies, so that what the model holds never changes under a reply being written or a test reading it.
template <class T>
std::vector<std::shared_ptr<T>> Copies(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& item : list) {
        // Null entries are dropped, so the result may be shorter than the input. The loops over
        // tasks_ and honours_ rely on this and dereference each entry without a test.
        if (item) out.push_back(std::make_shared<T>(*item));
    }
    return out;
}

}  // namespace guildpeer_detail

namespace gpd = guildpeer_detail;

// Wraps a typed answer into the handler the server calls. The answer is copied into the handler,
// which also holds `this`, so the peer must stay alive for as long as the server can still deliver
// requests.
template <class Req, class F>
void GuildPeer::Answer(F answer) {
    server_.On(Req::ID, [this, answer](LocalGameServer::Connection& c, const ServerRequest& r) {
        // Comes before the answer, so that a Push() or a guild notice set off by this request
        // already finds the connection. Remember() has released mutex_ again when the answer runs
        // and locks it itself.
        Remember(c);
        // A message of another type, or none at all, is dropped without a reply.
        if (auto* request = dynamic_cast<const Req*>(r.message.get())) answer(c, *request);
    });
}

std::string GuildPeer::NameOf(std::int64_t player) { return "player" + std::to_string(player); }

// Keeps the server by reference, so the server must outlive the peer. The guilds start empty; a
// test fills them with AddGuild().
GuildPeer::GuildPeer(LocalGameServer& server, std::int64_t self) : server_(server), self_(self) {
    InstallGuildAnswers();
    InstallMemberAnswers();
    InstallChatAndChallenges();
    InstallTasksAndHonours();
}

// Claims are checked and marked under one lock, so two claims of the same task or gift at the same
// time cannot both be granted. Rewards are copied out in that same step, and the reply is sent
// after the lock is released.
void GuildPeer::InstallTasksAndHonours() {
    using Connection = LocalGameServer::Connection;
    Answer<ReqGuildTasksMessage>([this](Connection& c, const ReqGuildTasksMessage&) {
        ResGuildTasksMessage reply;
        {
            std::lock_guard lock(mutex_);
            reply.Tasks(gpd::Copies(tasks_));
            reply.LevelBonus(taskLevelBonus_);
            reply.NumBonus(taskNumBonus_);
        }
        c.Send(reply);
    });
    Answer<ReqGuildTaskRewardMessage>([this](Connection& c, const ReqGuildTaskRewardMessage& request) {
        ResGuildTaskRewardMessage reply;
        {
            std::lock_guard lock(mutex_);
            // Searches by task id alone, and the first match decides if a test has set the same id
            // twice.
            const auto task = std::find_if(tasks_.begin(), tasks_.end(),
                                           [&](const auto& t) { return t->TaskId() == request.TaskId(); });
            if (task == tasks_.end()) {
                reply.Result(gpd::kNoSuchTask);
            } else if ((*task)->RewardGot() != 0 || (*task)->TaskRare() < (*task)->TaskQuest()) {
                // One code covers both refusals. With TaskRare() 3 and TaskQuest() 5 the claim is
                // refused; with 5 and 5 it is granted once, and RewardGot() 1 then refuses the
                // next one.
                reply.Result(gpd::kTaskNotFinished);
            } else {
                (*task)->RewardGot(1);
                // The claim rewards are not used up: each granted claim hands out the same list
                // until SetClaimRewards() replaces it.
                reply.Rewards(gpd::Copies(claimRewards_));
            }
        }
        c.Send(reply);
        // Sent after the reward reply and only for a grant. A granted claim never sets Result(),
        // so the reply's initial value is what this test reads.
        if (reply.Result() == 0) gpd::Result(c, 8, 0);
    });
    Answer<ReqGuildHonourRewardsMessage>([this](Connection& c, const ReqGuildHonourRewardsMessage&) {
        ResGuildHonourRewardsMessage reply;
        {
            std::lock_guard lock(mutex_);
            reply.HonourRewards(gpd::Copies(honours_));
        }
        c.Send(reply);
    });
    Answer<ReqGetHonourRewardMessage>([this](Connection& c, const ReqGetHonourRewardMessage& request) {
        ResGetHonourRewardMessage reply;
        {
            std::lock_guard lock(mutex_);
            // The gift id alone is not enough: several members can have earned the same gift, each
            // with an entry and counters of its own.
            const auto gift = std::find_if(honours_.begin(), honours_.end(), [&](const auto& h) {
                return h->Id() == request.HonourId() && h->PlayerId() == request.PlayerId();
            });
            // -1 claims: as many as the members like, once each.
            const bool usedUp =
                gift != honours_.end() && (*gift)->CanGetTimes() != -1 && (*gift)->GotTimes() >= (*gift)->CanGetTimes();
            // `usedUp` tests for the end itself because it is worked out before this line. With
            // CanGetTimes() 2 and GotTimes() 2 the gift is used up; with -1 the count never
            // matters, and only Got() stops a second claim.
            if (gift == honours_.end() || (*gift)->Got() != 0 || usedUp) {
                reply.Result(gpd::kHonourGiftError);
            } else {
                (*gift)->Got(1);
                (*gift)->GotTimes((*gift)->GotTimes() + 1);
                reply.Rewards(gpd::Copies(claimRewards_));
            }
        }
        c.Send(reply);
        // The outcome is in the type here, 9 or 19, while the result is 0 in both cases.
        gpd::Result(c, reply.Result() == 0 ? 9 : gpd::kHonourGiftError, 0);
    });
}

// Each handler that puts the client into a guild first takes it out of all the others.
// GuildOfLocked() returns the first guild that lists a player, so a second membership would make
// the later requests act on the wrong guild.
void GuildPeer::InstallGuildAnswers() {
    using Connection = LocalGameServer::Connection;
    Answer<ReqGuildDetailInfoMessage>([this](Connection& c, const ReqGuildDetailInfoMessage& request) {
        ResGuildInfoMessage reply;
        {
            std::lock_guard lock(mutex_);
            const auto found = guilds_.find(request.GuildId());
            if (found == guilds_.end()) {
                // An unknown guild gets an operation result in place of the detail record, and
                // nothing else.
                gpd::Result(c, 0, 1);
                return;
            }
            reply.Info(InfoOf(found->first, found->second));
        }
        c.Send(reply);
    });
    Answer<ReqGuildsMessage>([this](Connection& c, const ReqGuildsMessage& request) {
        ResGuildsMessage reply;
        std::lock_guard lock(mutex_);
        // The invitations first, in the order they came, then every guild whose name holds the text asked
        // for (all guilds for the default list) and whose join method matches (any for 0).
        for (std::int64_t invited : invitations_) {
            const auto found = guilds_.find(invited);
            // An invitation to a guild the model does not hold is passed over but kept, and shows
            // up once AddGuild() adds that guild.
            if (found == guilds_.end()) continue;
            auto entry = std::make_shared<GuildSearchResultInfo>();
            entry->Type(0);
            entry->GuildBriefInfo(InfoOf(found->first, found->second)->GuildBriefInfo());
            reply.Guilds().push_back(entry);
        }
        for (const auto& [id, guild] : guilds_) {
            // The default list ignores both filters. Otherwise the name matches anywhere in the
            // guild's name, with case counting: "olf" finds "Wolfpack", "wolf" does not.
            const bool named = request.IsDefault() != 0 || guild.name.find(request.Name()) != std::string::npos;
            const bool method = request.IsDefault() != 0 || request.JoinMethod() == 0 || request.JoinMethod() == guild.joinMethod;
            if (!named || !method) continue;
            auto entry = std::make_shared<GuildSearchResultInfo>();
            entry->Type(1);
            entry->GuildBriefInfo(InfoOf(id, guild)->GuildBriefInfo());
            reply.Guilds().push_back(entry);
        }
        c.Send(reply);
    });
    Answer<ReqCreateGuildMessage>([this](Connection& c, const ReqCreateGuildMessage& request) {
        std::int32_t result = 0;
        std::shared_ptr<GuildInfo> made;
        {
            std::lock_guard lock(mutex_);
            // Only an exactly equal name counts as taken. This check comes before the payment, so
            // a player who cannot pay and picks a taken name gets result 6, not 16.
            const bool taken = std::any_of(guilds_.begin(), guilds_.end(),
                                           [&](const auto& entry) { return entry.second.name == request.Name(); });
            if (taken) {
                result = gpd::kNameTaken;
            } else if (!canPayCreation_) {
                result = gpd::kCannotPay;
            } else {
                for (auto& [other, guild] : guilds_) guild.members.erase(self_);
                Guild guild;
                guild.name = request.Name();
                guild.icon = request.Icon();
                guild.introduce = request.Introduce();
                guild.joinMethod = request.JoinMethod();
                guild.members[self_] = 3;
                // Raised before use, so the first created guild is 9001. The assignment below
                // replaces whatever holds that id, so a test's own guilds should keep clear of the
                // numbers above 9000.
                const std::int64_t id = ++nextGuildId_;
                guilds_[id] = guild;
                // Built from the stored guild while the lock is held, so the message sent later
                // shows the guild as it was at its creation, with the client as leader.
                made = InfoOf(id, guilds_[id]);
            }
        }
        // The result goes first and the new guild's details follow, only on success; `made` stays
        // null on each refusal.
        gpd::Result(c, 0, result);
        if (made) {
            ResPlayerGuildInfoMessage info;
            info.Info(made);
            info.Job(3);
            c.Send(info);
        }
    });
    Answer<ReqUpdateGuildInfoMessage>([this](Connection& c, const ReqUpdateGuildInfoMessage& request) {
        std::int32_t result = 0;
        {
            std::lock_guard lock(mutex_);
            // Looks up the guild named in the request, not the client's own, so the membership
            // test below is needed.
            auto guild = guilds_.find(request.GuildId());
            if (guild == guilds_.end()) {
                // The count() test that follows must come before members[self_]: operator[] would
                // otherwise add the client to the guild with job 0.
                result = 1;
            } else if (guild->second.members.count(self_) == 0 || guild->second.members[self_] < 2) {
                result = gpd::kPermissionDenied;
            } else {
                guild->second.name = request.Name();
                guild->second.icon = request.Icon();
                guild->second.notice = request.Notice();
                guild->second.introduce = request.Introduce();
                guild->second.joinMethod = request.JoinMethod();
            }
        }
        gpd::Result(c, 1, result);
    });
    Answer<ReqApplyGuildMessage>([this](Connection& c, const ReqApplyGuildMessage& request) {
        bool joined = false;
        {
            std::lock_guard lock(mutex_);
            const auto found = guilds_.find(request.GuildId());
            if (found == guilds_.end()) {
                gpd::Result(c, 3, 1);
                return;
            }
            if (found->second.joinMethod == 0) {
                // The loop also covers the guild being joined, so the new membership has to be set
                // after it.
                for (auto& [other, guild] : guilds_) guild.members.erase(self_);
                found->second.members[self_] = 1;
                joined = true;
            } else {
                // Keyed by player, so applying again leaves a single entry. The client keeps its
                // present guild until the application is accepted.
                found->second.applicants[self_] = NameOf(self_);
            }
        }
        if (joined) {
            // A free entry is confirmed by this message alone; the operation result is sent only
            // when the application has to wait.
            ResJoinGuildMessage reply;
            reply.GuildId(request.GuildId());
            c.Send(reply);
        } else {
            gpd::Result(c, 3, 0);
        }
    });
}

void GuildPeer::InstallMemberAnswers() {
    using Connection = LocalGameServer::Connection;
    // An unknown guild gives an empty list, not an error. Members come in order of player id, the
    // order of the map.
    Answer<ReqGuildMembersMessage>([this](Connection& c, const ReqGuildMembersMessage& request) {
        ResMembersInfoMessage reply;
        std::vector<std::shared_ptr<GuildMemberInfo>> members;
        {
            std::lock_guard lock(mutex_);
            const auto found = guilds_.find(request.GuildId());
            if (found != guilds_.end()) {
                for (const auto& [player, job] : found->second.members) {
                    auto member = std::make_shared<GuildMemberInfo>();
                    member->PlayerId(player);
                    member->Job(job);
                    member->Info(gpd::Face(player));
                    members.push_back(member);
                }
            }
        }
        reply.Members(std::move(members));
        c.Send(reply);
    });
    Answer<ReqGuildApplicationsMessage>([this](Connection& c, const ReqGuildApplicationsMessage&) {
        ResApplicationsMessage reply;
        std::vector<std::shared_ptr<GuildApplicationInfo>> applications;
        {
            std::lock_guard lock(mutex_);
            auto guild = GuildOfLocked(self_);
            if (guild != guilds_.end()) {
                for (const auto& [player, name] : guild->second.applicants) {
                    auto application = std::make_shared<GuildApplicationInfo>();
                    application->PlayerId(player);
                    // The applicant's stored name replaces the generated one, so a test can give
                    // an applicant any name through Guild::applicants.
                    auto face = gpd::Face(player);
                    face->Name(name);
                    application->Info(face);
                    // In milliseconds, widened before the multiplication: 1,700,000,000 seconds
                    // times 1000 does not fit 32 bits. The model keeps no time of application, so
                    // each listing carries the current time.
                    application->Time(static_cast<std::int64_t>(gpd::NowSeconds()) * 1000);
                    applications.push_back(application);
                }
            }
        }
        reply.Applications(std::move(applications));
        c.Send(reply);
    });
    // Accepting and refusing share one path: the application is removed in both cases, and only
    // type 1 goes on to make the player a member.
    Answer<ReqAgreeApplicationMessage>([this](Connection& c, const ReqAgreeApplicationMessage& request) {
        std::int32_t result = 0;
        {
            std::lock_guard lock(mutex_);
            auto guild = GuildOfLocked(self_);
            if (guild == guilds_.end()) {
                // Past this test the client is known to be a member, so members[self_] reads an
                // existing job and adds nothing.
                result = 3;
            } else if (guild->second.members[self_] < 2) {
                result = gpd::kPermissionDenied;
            } else if (guild->second.applicants.erase(request.PlayerId()) == 0) {
                // erase() is lookup and removal in one: 0 means there was no such applicant. It
                // comes after the rights check, so a refused request leaves the application in
                // place.
                result = 1;
            } else if (request.Type() == 1) {
                // The applicant may have joined another guild while waiting, so it leaves that one
                // first.
                for (auto& [other, g] : guilds_) g.members.erase(request.PlayerId());
                guild->second.members[request.PlayerId()] = 1;
            }
        }
        gpd::Result(c, 7, result);
    });
    Answer<ReqChangeJobMessage>([this](Connection& c, const ReqChangeJobMessage& request) {
        std::int32_t result = 0;
        {
            std::lock_guard lock(mutex_);
            auto guild = GuildOfLocked(self_);
            if (guild == guilds_.end()) {
                result = 3;
            } else if (guild->second.members.count(request.PlayerId()) == 0) {
                result = 7;
            } else if (guild->second.members[self_] != 3 || request.Job() < 1 || request.Job() > 3) {
                // Only the leader changes jobs, and only to 1, 2 or 3. The membership test before
                // this keeps the assignment below from adding a stranger to the guild.
                result = gpd::kPermissionDenied;
            } else {
                // Handing the lead over makes the old leader a plain member.
                if (request.Job() == 3) guild->second.members[self_] = 1;
                // Must follow the line above. If leader 5 gives job 3 to member 7, 5 becomes 1 and
                // 7 becomes 3; if 5 names itself, it drops to 1 and is put back to 3 here.
                guild->second.members[request.PlayerId()] = request.Job();
            }
        }
        gpd::Result(c, 5, result);
        // The member whose job changed is told on its own connection.
        if (result == 0) {
            ResJobChangedMessage changed;
            changed.PlayerId(request.PlayerId());
            changed.Job(request.Job());
            // Called outside the lock, which SendTo() takes itself. A member without an attached
            // connection is simply not told.
            SendTo(request.PlayerId(), changed);
        }
    });
    Answer<ReqNewBossNameMessage>([this](Connection& c, const ReqNewBossNameMessage&) {
        ResNewBossNameMessage reply;
        {
            // The successor: the administrator, else the member, who joined first (lowest id); none alone.
            std::lock_guard lock(mutex_);
            auto guild = GuildOfLocked(self_);
            std::int64_t successor = 0;
            std::int32_t best = 0;
            if (guild != guilds_.end()) {
                for (const auto& [player, job] : guild->second.members) {
                    // The strict comparison keeps the first of equals, and the map runs by rising
                    // id. With members 4 (job 1), 7 (job 2) and 9 (job 2) beside the client, 4 is
                    // taken first, 7 replaces it and 9 does not.
                    if (player != self_ && job > best) {
                        best = job;
                        successor = player;
                    }
                }
            }
            reply.Name(successor != 0 ? NameOf(successor) : "");
        }
        c.Send(reply);
    });
    Answer<ReqQuitGuildMessage>([this](Connection& c, const ReqQuitGuildMessage& request) {
        // Target 0 and the client's own id both mean leaving, which needs no rights.
        const std::int64_t target = request.TargetId() == 0 ? self_ : request.TargetId();
        // The type decides more than the reply: 2 skips the membership and rights checks below,
        // which apply to a removal only.
        std::int32_t type = target == self_ ? 2 : 6;
        std::int32_t result = 0;
        bool removed = false;
        {
            std::lock_guard lock(mutex_);
            auto guild = GuildOfLocked(self_);
            if (guild == guilds_.end()) {
                result = 3;
            } else if (type == 6 && guild->second.members.count(target) == 0) {
                // Tested before members[target] is read below, which would add an unknown player
                // with job 0.
                result = 7;
            } else if (type == 6 && (guild->second.members[self_] < 2 ||
                                     guild->second.members[target] >= guild->second.members[self_])) {
                // Only a leader or an administrator removes, and only someone of a lower job.
                result = gpd::kPermissionDenied;
            } else {
                // Serves both cases. For a removal the jobs have been compared by now: an
                // administrator (2) can remove a member (1), but not another administrator or the
                // leader.
                guild->second.members.erase(target);
                removed = type == 6;
            }
        }
        gpd::Result(c, type, result);
        if (removed) {
            ResKickedMessage kicked;
            kicked.PlayerId(target);
            // In seconds, one day from now, unlike the application time above, which is in
            // milliseconds.
            kicked.CanJoinTime(static_cast<std::int64_t>(gpd::NowSeconds()) + 86400);
            SendTo(target, kicked);
        }
    });
}

// The chat and challenge handlers have no reply of their own: the client sees the outcome as the
// notice sent to its whole guild. A request that does not apply is dropped silently.
void GuildPeer::InstallChatAndChallenges() {
    using Connection = LocalGameServer::Connection;
    Answer<ReqChatMessage>([this](Connection&, const ReqChatMessage& request) {
        if (request.ChatType() != gpd::kGuildChat) return;
        // The same path as a line written by another member, so the client gets its own line back
        // as an echo. A client in no guild gets nothing.
        MemberSays(self_, request.Content());
    });
    Answer<ReqChallengeMessage>([this](Connection&, const ReqChallengeMessage& request) {
        if (request.ChallengeType() != gpd::kGuildChallenge) return;
        MemberChallenges(self_);
    });
    Answer<ReqRespondsChallengeMessage>([this](Connection&, const ReqRespondsChallengeMessage& request) {
        std::shared_ptr<ClientChallengeInfo> accepted;
        std::int64_t guildId = 0;
        {
            std::lock_guard lock(mutex_);
            // Only one challenge is pending at a time; an answer to an earlier one that has been
            // replaced carries another id and is ignored.
            if (!pending_ || pending_->Challenge()->ChallengeId() != request.ChallengeId()) return;
            pending_->Challenge()->Receiver()->PlayerId(self_);
            pending_->ReceiverShowInfo(gpd::Face(self_));
            // The accepted challenge stays pending, so that ChallengeTimesOut() or
            // ChallengeFought() can still end it.
            accepted = pending_;
            auto guild = GuildOfLocked(self_);
            // 0 stands for no guild, and ToGuild() then finds nobody to send to.
            guildId = guild != guilds_.end() ? guild->first : 0;
        }
        ResChallengeResultMessage reply;
        reply.Challenge(accepted);
        ToGuild(guildId, reply);
    });
    Answer<ReqCancelChallengeMessage>([this](Connection&, const ReqCancelChallengeMessage&) {
        std::shared_ptr<ClientChallengeInfo> cancelled;
        std::int64_t guildId = 0;
        {
            std::lock_guard lock(mutex_);
            // Only the challenger withdraws; anything else is nothing to cancel.
            if (!pending_ || pending_->Challenge()->Sender()->PlayerId() != self_) return;
            cancelled = pending_;
            // Cleared under the same lock as the check, so a withdrawn challenge cannot also time
            // out or be fought. The local pointer keeps it alive for the notice.
            pending_.reset();
            auto guild = GuildOfLocked(self_);
            guildId = guild != guilds_.end() ? guild->first : 0;
        }
        ResCancelChallengeMessage reply;
        reply.Challenge(cancelled);
        ToGuild(guildId, reply);
    });
    Answer<ReqFightRecordMessage>([this](Connection& c, const ReqFightRecordMessage& request) {
        ResFightRecordMessage reply;
        reply.FightId(request.FightId());
        {
            std::lock_guard lock(mutex_);
            reply.Result(replayResult_);
        }
        // The wire carries the recording either way; an expired one is empty.
        gpd::EmptyBeans beans;
        // Must run before the next line, which writes into the nested record that this call
        // creates.
        VisitFields(reply, beans);
        // The id inside the recording is set only when the record exists; for an expired one just
        // the outer id is filled in.
        if (reply.Result() == 0) reply.Record()->FightId(request.FightId());
        c.Send(reply);
    });
}

// A guild already held under this id is replaced as a whole, with its members and applicants.
void GuildPeer::AddGuild(std::int64_t id, Guild guild) {
    std::lock_guard lock(mutex_);
    guilds_[id] = std::move(guild);
}

std::int64_t GuildPeer::GuildOf(std::int64_t player) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, guild] : guilds_) {
        if (guild.members.count(player) != 0) return id;
    }
    return 0;
}

std::int32_t GuildPeer::JobOf(std::int64_t player) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, guild] : guilds_) {
        const auto found = guild.members.find(player);
        if (found != guild.members.end()) return found->second;
    }
    return 0;
}

GuildPeer::Guild GuildPeer::GuildAt(std::int64_t id) const {
    std::lock_guard lock(mutex_);
    const auto found = guilds_.find(id);
    // The empty guild has level 1 and no members, so a test should look at the name or the members
    // to tell it from a real one.
    return found == guilds_.end() ? Guild{} : found->second;
}

// Walks all guilds by rising id and returns the first that lists the player. The iterator may be
// used only while the lock is held.
std::map<std::int64_t, GuildPeer::Guild>::iterator GuildPeer::GuildOfLocked(std::int64_t player) {
    for (auto it = guilds_.begin(); it != guilds_.end(); ++it) {
        if (it->second.members.count(player) != 0) return it;
    }
    return guilds_.end();
}

// Builds new records on each call, so a reply can be sent after the lock is released. `guild` is
// usually a reference into the model, so the lock must be held during the call.
std::shared_ptr<GuildInfo> GuildPeer::InfoOf(std::int64_t id, const Guild& guild) const {
    auto brief = std::make_shared<GuildBriefInfo>();
    brief->GuildId(id);
    brief->GuildName(guild.name);
    brief->GuildLevel(guild.level);
    brief->JoinMethod(guild.joinMethod);
    brief->Icon(guild.icon);
    // Counted from the member map, so it follows each join and removal without a counter of its
    // own.
    brief->MemberNum(static_cast<std::int32_t>(guild.members.size()));
    for (const auto& [player, job] : guild.members) {
        if (job == 3) {
            brief->BossId(player);
            brief->ShowInfo(gpd::Face(player));
        }
    }
    // A guild without a leader still needs a face in the message; it gets that of player 0, and
    // BossId() is left unset.
    if (!brief->ShowInfo()) brief->ShowInfo(gpd::Face(0));
    auto info = std::make_shared<GuildInfo>();
    info->GuildId(id);
    info->GuildBriefInfo(brief);
    info->Notice(guild.notice);
    info->Introduce(guild.introduce);
    // The wire carries every record holder, so each is present, empty.
    info->MoheAllWinMost(std::make_shared<GuildHonourRecordInfo>());
    info->ZhousaiMostVictory(std::make_shared<GuildHonourRecordInfo>());
    info->JinkuMostGold(std::make_shared<GuildHonourRecordInfo>());
    info->MoheWinRateHighest(std::make_shared<GuildHonourRecordInfo>());
    info->JifenRankHighest(std::make_shared<GuildHonourRecordInfo>());
    info->ContriHighest(std::make_shared<GuildHonourRecordInfo>());
    return info;
}

std::shared_ptr<GuildInfo> GuildPeer::Info(std::int64_t id) const {
    std::lock_guard lock(mutex_);
    const auto found = guilds_.find(id);
    return found == guilds_.end() ? nullptr : InfoOf(found->first, found->second);
}

// Replaces the whole list, claimed marks included, so calling it again starts a new week.
void GuildPeer::SetWeekTasks(const std::vector<std::shared_ptr<GuildTaskInfo>>& tasks, std::int32_t levelBonus,
                             std::int32_t numBonus) {
    std::lock_guard lock(mutex_);
    tasks_ = gpd::Copies(tasks);
    taskLevelBonus_ = levelBonus;
    taskNumBonus_ = numBonus;
}

std::shared_ptr<GuildTaskInfo> GuildPeer::TaskAt(std::int32_t taskId) const {
    std::lock_guard lock(mutex_);
    for (const auto& task : tasks_) {
        if (task->TaskId() == taskId) return std::make_shared<GuildTaskInfo>(*task);
    }
    return nullptr;
}

void GuildPeer::SetHonourRewards(const std::vector<std::shared_ptr<GuildAchievementInfo>>& entries) {
    std::lock_guard lock(mutex_);
    honours_ = gpd::Copies(entries);
    // The wire carries the earner's face either way.
    for (auto& entry : honours_) {
        // Set on the model's copy, so the caller's own entry keeps its missing face.
        if (!entry->ShowInfo()) entry->ShowInfo(gpd::Face(entry->PlayerId()));
    }
}

std::shared_ptr<GuildAchievementInfo> GuildPeer::HonourAt(std::int64_t id, std::int64_t playerId) const {
    std::lock_guard lock(mutex_);
    for (const auto& entry : honours_) {
        if (entry->Id() == id && entry->PlayerId() == playerId) return std::make_shared<GuildAchievementInfo>(*entry);
    }
    return nullptr;
}

void GuildPeer::SetClaimRewards(const std::vector<std::shared_ptr<Reward>>& rewards) {
    std::lock_guard lock(mutex_);
    claimRewards_ = gpd::Copies(rewards);
}

void GuildPeer::Invite(std::int64_t guildId) {
    std::lock_guard lock(mutex_);
    // Not checked for duplicates or for a known guild; a guild invited twice is listed twice.
    invitations_.push_back(guildId);
}

void GuildPeer::SetCanPayCreation(bool can) {
    std::lock_guard lock(mutex_);
    canPayCreation_ = can;
}

void GuildPeer::Attach(std::int64_t player, int number) {
    std::lock_guard lock(mutex_);
    // Attaching a player again moves it to the new connection. The number is not checked here but
    // when something is sent, so a player can be attached before it connects.
    attached_[player] = number;
}

void GuildPeer::SetReplayResult(std::int32_t result) {
    std::lock_guard lock(mutex_);
    replayResult_ = result;
}

std::shared_ptr<ClientChallengeInfo> GuildPeer::PendingChallenge() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void GuildPeer::Remember(LocalGameServer::Connection& connection) {
    std::lock_guard lock(mutex_);
    // The latest request wins: with several connections open, whichever asked last counts as the
    // client's.
    connection_ = &connection;
}

// Works in two steps: the members' connection numbers are collected under the lock, and the server
// is asked for the connections after it is released. Holding mutex_ while waiting on the server
// would block the handlers, which all need it.
std::vector<LocalGameServer::Connection*> GuildPeer::MemberConnections(std::int64_t guildId) {
    std::vector<LocalGameServer::Connection*> out;
    std::vector<int> numbers;
    LocalGameServer::Connection* own = nullptr;
    {
        std::lock_guard lock(mutex_);
        const auto guild = guilds_.find(guildId);
        if (guild == guilds_.end()) return out;
        for (const auto& [player, job] : guild->second.members) {
            const auto attached = attached_.find(player);
            if (attached != attached_.end()) {
                // An attached number comes before the remembered connection, for the client too;
                // only an unattached client is reached on the one that last asked.
                numbers.push_back(attached->second);
            } else if (player == self_) {
                own = connection_;
            }
        }
    }
    if (own != nullptr) out.push_back(own);
    const int count = server_.ConnectionCount();
    for (int number : numbers) {
        // Numbers start at 1, and one beyond the present count is skipped rather than waited for:
        // with 2 connections, a member attached to 3 gets nothing.
        if (number < 1 || number > count) continue;
        if (auto connection = server_.WaitForConnection(number)) {
            // Several members may share a connection, and one may also be the client's; each
            // connection is listed once, so a notice does not arrive twice.
            if (std::find(out.begin(), out.end(), connection.get()) == out.end()) out.push_back(connection.get());
        }
    }
    return out;
}

// Reaches attached players only: there is no fallback to the remembered connection, not even for
// the client.
bool GuildPeer::SendTo(std::int64_t player, const Message& message) {
    int number = 0;
    {
        std::lock_guard lock(mutex_);
        const auto attached = attached_.find(player);
        if (attached == attached_.end()) return false;
        number = attached->second;
    }
    if (number < 1 || number > server_.ConnectionCount()) return false;
    auto connection = server_.WaitForConnection(number);
    return connection != nullptr && connection->Send(message);
}

bool GuildPeer::ToGuild(std::int64_t guildId, const Message& message) {
    bool any = false;
    // Send() stands before `||` on purpose: the other way round, the first success would skip the
    // sending to all later members. The result is true when at least one send succeeded.
    for (LocalGameServer::Connection* connection : MemberConnections(guildId)) any = connection->Send(message) || any;
    return any;
}

bool GuildPeer::MemberSays(std::int64_t member, const std::string& text) {
    auto chat = std::make_shared<ChatInfo>();
    std::int64_t guildId = 0;
    {
        std::lock_guard lock(mutex_);
        auto guild = GuildOfLocked(member);
        if (guild == guilds_.end()) return false;
        guildId = guild->first;
        // Taken under the lock because the client's handler and the test may both write chat. The
        // first line gets id 40001, and a writer without a guild uses up no id.
        chat->ChatId(++nextChatId_);
    }
    chat->ChatType(gpd::kGuildChat);
    chat->Sender(member);
    chat->Receiver(0);
    chat->Content(text);
    chat->SendTime(gpd::NowSeconds());
    auto line = std::make_shared<ClientChatInfo>();
    line->Chat(chat);
    auto face = gpd::Face(member);
    face->GuildId(guildId);
    line->ShowInfo(face);
    ResChatMessage echo;
    echo.Chat(line);
    return ToGuild(guildId, echo);
}

// The caller holds the lock, as the id counter is shared; the first challenge gets id 8001.
std::shared_ptr<ClientChallengeInfo> GuildPeer::NewChallenge(std::int64_t sender) {
    auto challenge = std::make_shared<ChallengeInfo>();
    challenge->ChallengeId(++nextChallengeId_);
    challenge->ChallengeType(gpd::kGuildChallenge);
    auto from = std::make_shared<ChallengerInfo>();
    from->PlayerId(sender);
    challenge->Sender(from);
    // Present but empty, since accepting the challenge writes the client's id into this record
    // without a null test.
    challenge->Receiver(std::make_shared<ChallengerInfo>());
    challenge->SendTime(gpd::NowSeconds());
    auto info = std::make_shared<ClientChallengeInfo>();
    info->Challenge(challenge);
    info->SenderShowInfo(gpd::Face(sender));
    info->ReceiverShowInfo(std::make_shared<ShowInfo>());
    return info;
}

bool GuildPeer::MemberChallenges(std::int64_t member) {
    std::shared_ptr<ClientChallengeInfo> posted;
    std::int64_t guildId = 0;
    {
        std::lock_guard lock(mutex_);
        auto guild = GuildOfLocked(member);
        if (guild == guilds_.end()) return false;
        guildId = guild->first;
        posted = NewChallenge(member);
        // A new challenge replaces one still pending, and no notice is sent about the old one.
        pending_ = posted;
    }
    ResChallengeMessage m;
    m.Challenge(posted);
    return ToGuild(guildId, m);
}

// Takes the challenge out in one locked step, so it can be ended only once: a second call returns
// null. `guildId` is written only when something was pending, so callers set it to 0 first.
std::shared_ptr<ClientChallengeInfo> GuildPeer::TakePending(std::int64_t& guildId) {
    std::lock_guard lock(mutex_);
    std::shared_ptr<ClientChallengeInfo> taken = std::move(pending_);
    pending_.reset();
    if (taken) {
        // The challenger's guild is looked up now, not when it posted; if it has left since, the
        // id is 0 and nobody is told.
        auto guild = GuildOfLocked(taken->Challenge()->Sender()->PlayerId());
        guildId = guild != guilds_.end() ? guild->first : 0;
    }
    return taken;
}

bool GuildPeer::ChallengeTimesOut() {
    std::int64_t guildId = 0;
    ResChallengeOverdueMessage m;
    m.Challenge(TakePending(guildId));
    // With nothing pending the test stops before ToGuild(), so no message without a challenge is
    // sent.
    return m.Challenge() && ToGuild(guildId, m);
}

// Ends the pending challenge whether or not it was accepted; the winner and the fight id are
// passed on unchecked.
bool GuildPeer::ChallengeFought(std::int32_t winner, std::int64_t fightId) {
    std::int64_t guildId = 0;
    ResChallengeFightResultMessage m;
    m.Challenge(TakePending(guildId));
    m.Winner(winner);
    m.FightId(fightId);
    return m.Challenge() && ToGuild(guildId, m);
}

// The pointer is read under the lock and used after it, so a slow send does not hold up the
// handlers.
bool GuildPeer::Push(const Message& message) {
    LocalGameServer::Connection* connection = nullptr;
    {
        std::lock_guard lock(mutex_);
        connection = connection_;
    }
    if (connection != nullptr) return connection->Send(message);
    const int newest = server_.ConnectionCount();
    // Used when no request has come in yet. With 3 connections the newest is number 3; with none,
    // number 1 is asked for, so the call waits for the first client to connect.
    auto accepted = server_.WaitForConnection(newest > 0 ? newest : 1);
    return accepted != nullptr && accepted->Send(message);
}
