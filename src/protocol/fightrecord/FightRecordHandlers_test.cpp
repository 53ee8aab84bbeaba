/*
 * Runs both replay handlers on one set of fakes and checks that the calls arrive in order with
 * their messages.
 */
#include "protocol/fightrecord/FightRecordHandlers.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/ProtocolTestSupport.h"

namespace FightRecordHandlers_test {

TEST(FightRecordHandlersTest, BothAnswersReachTheReplaySystem) {
    prototest::Fakes f;
    auto record = std::make_shared<ResFightRecordMessage>();
    record->Result(1);
    auto list = std::make_shared<ResFightRecordListMessage>();
    prototest::RunHandler<ResFightRecordHandler>(record);
    prototest::RunHandler<ResFightRecordListHandler>(list);
    EXPECT_EQ(f.calls, (prototest::Calls{"OnFightRecord", "OnFightRecordList"}));
    ASSERT_EQ(f.replay->messages.size(), 2u);
    // Compares pointers, not contents: the replay system must receive the same object, not a copy.
    EXPECT_EQ(f.replay->messages[0], record);
    EXPECT_EQ(f.replay->messages[1], list);
}

}  // namespace FightRecordHandlers_test
