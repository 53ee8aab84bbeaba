// The guild replies and notices: each reaches its guild operation (the three lists handed over as the
// message's own), the invitations make no call, and the honour change passes only an index inside the
// player's honour list.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/guild/GuildReplyHandlers.h"
#include "support/MailGuildQqTestFakes.h"
#include "support/ConsoleCapture.h"

namespace GuildReplyHandlers_test {

using prototest::Calls;
using prototest::MailGuildQqFakes;
using prototest::RunHandler;

// Neither type can be deduced, so both are named at the call. The message is built when the
// returned function runs, not when the table is filled, so each run has a fresh one. Returning it
// as the base type lets one table hold rows for different message classes.
template <class H, class M>
std::function<std::shared_ptr<Message>()> Runs() {
    return [] {
        auto m = std::make_shared<M>();
        RunHandler<H>(m);
        return std::shared_ptr<Message>(m);
    };
}

// Every reply that hands its whole message over.
TEST(GuildReplyHandlersTest, EachMessageReplyReachesItsOperationWithTheSameMessage) {
    struct Case {
        std::int32_t id;
        std::function<std::shared_ptr<Message>()> run;
        const char* call;
    };
    // Each row ties a message id to a handler and to the one log entry expected of the fake, so a
    // handler wired to the wrong message or the wrong operation fails on its own row.
    const Case cases[] = {
        {136101, Runs<ResGuildsHandler, ResGuildsMessage>(), "ResGuildsMsg"},
        {136102, Runs<ResGuildsOperationResultHandler, ResGuildsOperationResultMessage>(),
         "ResGuildsOperationResult 0"},
        {136104, Runs<ResGuildInfoHandler, ResGuildInfoMessage>(), "GetGuildInfo"},
        {136106, Runs<ResJobChangedHandler, ResJobChangedMessage>(), "RefresJobChanged"},
        {136107, Runs<ResKickedHandler, ResKickedMessage>(), "ResKickedMess"},
        {136108, Runs<ResPlayerGuildInfoHandler, ResPlayerGuildInfoMessage>(), "GetPlayerGuildInfo"},
        {136112, Runs<ResGuildTasksHandler, ResGuildTasksMessage>(), "RefreshWeekTask"},
        {136115, Runs<ResGuildTaskRewardHandler, ResGuildTaskRewardMessage>(), "GetGuildTaskReward"},
        {136116, Runs<ResGuildHonourRewardsHandler, ResGuildHonourRewardsMessage>(), "GetGuildHonorList"},
        {136117, Runs<ResGetHonourRewardHandler, ResGetHonourRewardMessage>(), "GetGuildHonorReward"},
        {136118, Runs<ResGuildLevelChangeHandler, ResGuildLevelChangeMessage>(), "ResGuildLvChangeMsg"},
        {136119, Runs<ResPlayerContributeChangeHandler, ResPlayerContributeChangeMessage>(), "RefreshContibute"},
        {136120, Runs<ResGuildUpdatingHandler, ResGuildUpdatingMessage>(), "GuildUpdatingMessage"},
        {136124, Runs<ResGuildRedPointHandler, ResGuildRedPointMessage>(), "GetGuildRedPoint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // New fakes for each row start with an empty log, and they must exist before the run, as
        // the handler looks up its hook while it acts.
        MailGuildQqFakes f;
        const auto sent = c.run();
        EXPECT_EQ(sent->GetId(), c.id);
        EXPECT_EQ(f.calls, Calls{c.call});
        // Guards the index below: with no message kept, reading element 0 would be out of range. A
        // failure here ends the whole test, so later rows are not tried.
        ASSERT_EQ(f.guildReplies->messages.size(), 1u);
        // Compares pointers, so an equal copy of the message would not pass.
        EXPECT_EQ(f.guildReplies->messages[0], sent);
    }
}

// The lists, the ids and the action notice: what the operation is given is the message's own.
TEST(GuildReplyHandlersTest, ListsIdsAndTheActionNoticeAreHandedOver) {
    // One set of fakes serves all six replies. The list lengths 1, 2 and 3 and the ids 41 and 42
    // all differ, so a swapped handover shows in the log.
    MailGuildQqFakes f;
    auto applications = std::make_shared<ResApplicationsMessage>();
    // Kept apart from the message, because the handler moves the list out and the message can't be
    // asked for it afterwards.
    const auto application = std::make_shared<GuildApplicationInfo>();
    applications->Applications({application});
    RunHandler<ResApplicationsHandler>(applications);
    auto members = std::make_shared<ResMembersInfoMessage>();
    const auto member = std::make_shared<GuildMemberInfo>();
    members->Members({member, std::make_shared<GuildMemberInfo>()});
    RunHandler<ResMembersInfoHandler>(members);
    auto applied = std::make_shared<ResAppliedIdsMessage>();
    applied->AppliedIds({7, 8, 9});
    RunHandler<ResAppliedIdsHandler>(applied);
    auto joined = std::make_shared<ResJoinGuildMessage>();
    joined->GuildId(41);
    RunHandler<ResJoinGuildHandler>(joined);
    auto rejected = std::make_shared<ResRejectedMessage>();
    rejected->GuildId(42);
    RunHandler<ResRejectedHandler>(rejected);
    auto notice = std::make_shared<ResGuildActionNoticeMessage>();
    const auto action = std::make_shared<GuildActionInfo>();
    action->Type(2);
    notice->Action(action);
    RunHandler<ResGuildActionNoticeHandler>(notice);

    // The whole log is compared, so order counts and an extra call fails as well as a missing one.
    EXPECT_EQ(f.calls, (Calls{"RefreshJoinGuild 1", "RefreshMembers 2", "SetAppliedIds 3", "JoinGuild 41",
                              "RejectApply 42", "SetTipsList 2"}));
    ASSERT_EQ(f.guildReplies->applications.size(), 1u);
    EXPECT_EQ(f.guildReplies->applications[0], application);
    ASSERT_EQ(f.guildReplies->members.size(), 2u);
    EXPECT_EQ(f.guildReplies->members[0], member);
    // Ids are plain numbers, so here equal values are the check, where the records above are
    // checked by identity.
    EXPECT_EQ(f.guildReplies->appliedIds, (std::vector<std::int64_t>{7, 8, 9}));
    ASSERT_EQ(f.actionTips->actions.size(), 1u);
    EXPECT_EQ(f.actionTips->actions[0], action);
}

// An empty list replaces the kept one by an empty one: the operation is still called.
TEST(GuildReplyHandlersTest, EmptyListsAreHandedOverToo) {
    MailGuildQqFakes f;
    // The old entry makes the last check tell something: had the handler skipped the empty list,
    // the 1 would still be there.
    f.guildReplies->appliedIds = {1};
    RunHandler<ResApplicationsHandler>(std::make_shared<ResApplicationsMessage>());
    RunHandler<ResMembersInfoHandler>(std::make_shared<ResMembersInfoMessage>());
    RunHandler<ResAppliedIdsHandler>(std::make_shared<ResAppliedIdsMessage>());
    EXPECT_EQ(f.calls, (Calls{"RefreshJoinGuild 0", "RefreshMembers 0", "SetAppliedIds 0"}));
    EXPECT_TRUE(f.guildReplies->appliedIds.empty());
}

TEST(GuildReplyHandlersTest, InvitationsMakeNoCallAndAnotherPlayersJobChangeStillReachesTheGuild) {
    MailGuildQqFakes f;
    auto invitations = std::make_shared<ResInvitationsMessage>();
    invitations->Invitations({std::make_shared<GuildInvitationInfo>(), std::make_shared<GuildInvitationInfo>()});
    // Starts before the handler runs, so that the size check below covers it: dropping the
    // invitations is silent, not logged as a fault.
    engine::test::ConsoleCapture capture;
    RunHandler<ResInvitationsHandler>(invitations);
    EXPECT_EQ(f.calls, Calls{});
    EXPECT_EQ(capture.Size(), 0u);

    auto job = std::make_shared<ResJobChangedMessage>();
    job->PlayerId(777);  // not the player's own id: the job is still taken as the own one
    job->Job(2);
    RunHandler<ResJobChangedHandler>(job);
    // The log was still empty after the invitations, so this single entry can only come from the
    // job change.
    EXPECT_EQ(f.calls, Calls{"RefresJobChanged"});
    ASSERT_EQ(f.guildReplies->messages.size(), 1u);
    EXPECT_EQ(f.guildReplies->messages[0], job);
}

TEST(GuildReplyHandlersTest, AnHonourChangePassesOnlyAnIndexInsideTheHonourList) {
    struct Case {
        std::int32_t type;
        bool passed;
    };
    // With the size of 4 set below, 1 and 4 are the two ends that pass and 0 and 5 their nearest
    // neighbours outside. 99 and -1 lie further out; -1 also shows that the lower bound is tested
    // with signed numbers.
    const Case cases[] = {{1, true}, {4, true}, {0, false}, {5, false}, {99, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MailGuildQqFakes f;
        f.honorPlayer->honorListSize = 4;
        auto m = std::make_shared<ResPlayerHonorChangeMessage>();
        auto honor = std::make_shared<GuildHonorInfo>();
        honor->Type(c.type);
        m->Honor(honor);
        // Opened anew for each row, so the count of entries belongs to this one run.
        engine::test::ConsoleCapture capture;
        RunHandler<ResPlayerHonorChangeHandler>(m);
        if (c.passed) {
            EXPECT_EQ(f.calls, Calls{"RefreshHonor " + std::to_string(c.type)});
            ASSERT_EQ(f.guildReplies->honors.size(), 1u);
            EXPECT_EQ(f.guildReplies->honors[0], honor);
            // A passed change must leave no log entry, just as a dropped one must make no call.
            EXPECT_EQ(capture.Size(), 0u);
        } else {
            EXPECT_EQ(f.calls, Calls{});
            const auto entries = capture.Entries();
            // Exactly one entry is wanted, and the reads of element 0 below rely on it.
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].kind, engine::LogKind::Error);
            // The handler's own wording holds no message id, so this number has to come from the
            // Who() prefix.
            EXPECT_NE(entries[0].text.find("136125"), std::string::npos) << entries[0].text;
            // For type 5 the logged text reads "honour type 5 lies outside the honour list of size
            // 4; dropped", so both this search and the next one find their part.
            EXPECT_NE(entries[0].text.find("type " + std::to_string(c.type)), std::string::npos) << entries[0].text;
            EXPECT_NE(entries[0].text.find("size 4"), std::string::npos) << entries[0].text;
        }
    }
}

}  // namespace GuildReplyHandlers_test
