/*
 * Runs the match handlers against recording fakes and checks the hook calls they make, their order
 * and that the very message object arrives. Loops build a new Fakes for each case, so calls
 * recorded for one case can't satisfy the next.
 */
#include "protocol/match/MatchHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ProtocolTestSupport.h"
#include "support/ConsoleCapture.h"

namespace MatchHandlers_test {

using prototest::Fakes;
using prototest::RunHandler;

TEST(MatchHandlersTest, SearchStatesOfTheMatchModesArePassedOn) {
    // Runs past both ends of the accepted range: types 0 to 2 and 8 to 10 must leave the call list
    // empty.
    for (std::int32_t type = 0; type <= 10; ++type) {
        Fakes f;
        auto m = std::make_shared<ResMatchPvpMessage>();
        m->FightType(type);
        m->Result(13);
        RunHandler<ResMatchPvpHandler>(m);
        const bool matchMode = type >= 3 && type <= 7;
        EXPECT_EQ(f.calls, matchMode ? prototest::Calls{"ResMatchPVP"} : prototest::Calls{}) << "fight type " << type;
        if (matchMode) {
            ASSERT_EQ(f.pvp->messages.size(), 1u);
            // Compares pointers, so an equal copy of the message would not pass.
            EXPECT_EQ(f.pvp->messages[0], m);
        }
    }
}

TEST(MatchHandlersTest, AnOpponentFoundIsLoggedThenPassedOn) {
    struct Case {
        std::int32_t type;
        const char* name;
        const char* line;
    };
    // Type 12 has no mode name, so its number stands in the line; an empty opponent name still
    // keeps the spaces around it.
    const Case cases[] = {
        {3, "对手", "返回匹配结果 ==   PvpTreasury    ==  ==   对手  "},
        {7, "", "返回匹配结果 ==   PvpMeteorBout    ==  ==     "},
        {12, "x", "返回匹配结果 ==   12    ==  ==   x  "},
    };
    for (const Case& c : cases) {
        Fakes f;
        auto m = std::make_shared<ResMatchMessage>();
        m->FightType(c.type);
        m->TargetShow(std::make_shared<ShowInfo>());
        m->TargetShow()->Name(c.name);
        engine::test::ConsoleCapture capture;
        RunHandler<ResMatchHandler>(m);
        const auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 1u) << c.type;
        EXPECT_EQ(entries[0].kind, engine::LogKind::Error);
        EXPECT_EQ(entries[0].text, c.line);
        EXPECT_EQ(f.calls, prototest::Calls{"onResMatchHandler"});
        EXPECT_EQ(f.pvp->messages.at(0), m);
    }
}

TEST(MatchHandlersTest, FailuresGoToTheirOwners) {
    Fakes f;
    auto failed = std::make_shared<ResMatchFailedMessage>();
    failed->Reason(3);
    RunHandler<ResMatchFailedHandler>(failed);
    auto join = std::make_shared<ResJoinFailedMessage>();
    RunHandler<ResJoinFailedHandler>(join);
    // Each failure reaches one hook, and the list shows them in the order the handlers ran.
    EXPECT_EQ(f.calls, (prototest::Calls{"onResMatchFailedHandler", "OnJoinFailed"}));
    EXPECT_EQ(f.pvp->messages.at(0), failed);
    EXPECT_EQ(f.battle->messages.at(0), join);
}

}  // namespace MatchHandlers_test
