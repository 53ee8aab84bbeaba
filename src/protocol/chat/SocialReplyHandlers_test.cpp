// The friend, chat and duel replies reach the social system's operation with the same message object.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/challenge/ChallengeHandlers.h"
#include "protocol/chat/ChatHandlers.h"
#include "protocol/friend/FriendHandlers.h"
#include "support/MailGuildQqTestFakes.h"

namespace SocialReplyHandlers_test {

using prototest::Calls;
using prototest::MailGuildQqFakes;
using prototest::RunHandler;

// Runs handler H on `m` and gives the message back.
template <class H, class M>
std::function<std::shared_ptr<Message>()> Runs(std::function<void(M&)> fill = {}) {
    // `fill` is captured by value because the returned function runs after this parameter is gone.
    return [fill] {
        auto m = std::make_shared<M>();
        // Rows without a `fill` leave it empty, and calling an empty std::function throws.
        if (fill) fill(*m);
        RunHandler<H>(m);
        return std::shared_ptr<Message>(m);
    };
}

// Makes a filler that puts `n` blank lines into the history answer. Their content does not matter,
// as the fake records only how many there are.
std::function<void(ResReadMoreChatsMessage&)> Lines(std::size_t n) {
    return [n](ResReadMoreChatsMessage& m) {
        std::vector<std::shared_ptr<ClientChatInfo>> lines;
        for (std::size_t i = 0; i < n; ++i) lines.push_back(std::make_shared<ClientChatInfo>());
        m.Chats(std::move(lines));
    };
}

TEST(SocialReplyHandlersTest, EachReplyReachesItsOperationWithTheSameMessage) {
    struct Case {
        std::int32_t id;
        std::function<std::shared_ptr<Message>()> run;
        const char* call;
    };
    // The three 131103 rows differ only in the number of lines, which ends the recorded call: 20,
    // 19 and 0, so an empty batch is delivered too. The 132103 row carries reason 4, outside the 1
    // to 3 described for that message, and is expected to pass like the others.
    const Case cases[] = {
        {130101, Runs<ResFriendsHandler, ResFriendsMessage>(), "OnFriendInfo"},
        {130102, Runs<ResAddFriendHandler, ResAddFriendMessage>([](auto& m) { m.Reason(2); }), "OnAddFriendResult"},
        {130104, Runs<ResFriendInfoHandler, ResFriendInfoMessage>(), "OnFriendInfoChange"},
        {131103, Runs<ResReadMoreChatsHandler, ResReadMoreChatsMessage>(Lines(20)), "OnReadMoreChatMsg 20"},
        {131103, Runs<ResReadMoreChatsHandler, ResReadMoreChatsMessage>(Lines(19)), "OnReadMoreChatMsg 19"},
        {131103, Runs<ResReadMoreChatsHandler, ResReadMoreChatsMessage>(Lines(0)), "OnReadMoreChatMsg 0"},
        {132103, Runs<ResRespondsChallengeErrorHandler, ResRespondsChallengeErrorMessage>([](auto& m) { m.Reason(4); }),
         "OnRespondsChallengeError"},
        {132105, Runs<ResRefuseChallengeHandler, ResRefuseChallengeMessage>([](auto& m) { m.Reason(1); }),
         "OnChallengeRefuse"},
        {132106, Runs<ResCancelChallengeHandler, ResCancelChallengeMessage>(), "OnChallengeCancel"},
    };
    for (const Case& c : cases) {
        // Names the call and not the id, since three rows share 131103 and the id would not tell
        // which one failed.
        SCOPED_TRACE(c.call);
        // Set up before `run`, which is where the handler looks for its hooks.
        MailGuildQqFakes f;
        const auto sent = c.run();
        EXPECT_EQ(sent->GetId(), c.id);
        EXPECT_EQ(f.calls, Calls{c.call});
        ASSERT_EQ(f.socialReplies->messages.size(), 1u);
        // The very object that was sent has to arrive, not a copy of it.
        EXPECT_EQ(f.socialReplies->messages[0], sent);
    }
}

}  // namespace SocialReplyHandlers_test
