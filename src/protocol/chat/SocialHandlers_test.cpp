// The challenge, friend and chat answers reach the social system with the same message object.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/challenge/ChallengeHandlers.h"
#include "protocol/chat/ChatHandlers.h"
#include "protocol/friend/FriendHandlers.h"
#include "support/SocialCardsTestFakes.h"

namespace SocialHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using prototest::SocialCardsFakes;

// Gives back a function instead of running H at once: the case table is built before the fakes of
// a case exist, and the handler may run only after them. The message is returned as its base type,
// so that one table can hold all kinds and the test can compare the pointer.
template <class H, class M>
std::function<std::shared_ptr<Message>()> Runs() {
    return [] {
        auto m = std::make_shared<M>();
        RunHandler<H>(m);
        return std::shared_ptr<Message>(m);
    };
}

TEST(SocialHandlersTest, EachAnswerReachesItsOperationWithTheSameMessage) {
    struct Case {
        std::int32_t id;
        std::function<std::shared_ptr<Message>()> run;
        const char* operation;
    };
    const Case cases[] = {
        {132101, Runs<ResChallengeHandler, ResChallengeMessage>(), "OnChallengeRequest"},
        {132102, Runs<ResChallengeErrorHandler, ResChallengeErrorMessage>(), "OnChallengeError"},
        {132104, Runs<ResChallengeResultHandler, ResChallengeResultMessage>(), "OnChallengeAccept"},
        {132107, Runs<ResChallengeOverdueHandler, ResChallengeOverdueMessage>(), "OnChallengeTimeOut"},
        {132108, Runs<ResChallengeFightResultHandler, ResChallengeFightResultMessage>(), "OnChallengeFightResult"},
        {130103, Runs<ResDelFriendHandler, ResDelFriendMessage>(), "OnDelFriend"},
        {131101, Runs<ResChatsHandler, ResChatsMessage>(), "OnFriendChatHistory"},
        {131102, Runs<ResChatHandler, ResChatMessage>(), "OnReceiveChatMsg"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that exactly one call and one message are expected below.
        SocialCardsFakes f;
        const auto sent = c.run();
        // Ties the message type to its number on the wire, read through the base class.
        EXPECT_EQ(sent->GetId(), c.id);
        EXPECT_EQ(f.calls, Calls{c.operation}) << c.id;
        // Stops the test before `messages[0]` would read past the end of an empty list.
        ASSERT_EQ(f.social->messages.size(), 1u) << c.id;
        // Pointer equality: a copy with the same fields would fail.
        EXPECT_EQ(f.social->messages[0], sent) << c.id;
    }
}

// Another player's text is handed on as it came: nothing here formats it.
TEST(SocialHandlersTest, ChatTextWithFormatMarksIsPassedOnUntouched) {
    SocialCardsFakes f;
    auto m = std::make_shared<ResChatMessage>();
    auto line = std::make_shared<ClientChatInfo>();
    // The text sits two levels down, so the inner record has to be set before its content can be.
    line->Chat(std::make_shared<ChatInfo>());
    // Placeholders and a doubled brace: a formatter would replace, shorten or reject them, so a
    // single pass through one would show.
    line->Chat()->Content("{0} {1:D2} {{ &09");
    m->Chat(line);
    RunHandler<ResChatHandler>(m);
    ASSERT_EQ(f.social->messages.size(), 1u);
    // The fake keeps messages by their base type; the cast gives the chat fields back and is null
    // for any other kind.
    auto got = std::dynamic_pointer_cast<ResChatMessage>(f.social->messages[0]);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Chat()->Chat()->Content(), "{0} {1:D2} {{ &09");
}

}  // namespace SocialHandlers_test
