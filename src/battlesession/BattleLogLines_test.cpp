/*
 * Checks the exact text of each battle-log line. Each case calls one writer on a state that logs
 * into memory, and the single stored line is compared with the expected string, spaces included.
 */
#include "battlesession/BattleLogLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battlesession/BattleLog.h"
#include "support/RecordingBattleState.h"

namespace BattleLogLines_test {

// A rules state whose Logdebug hook writes to a battle log, as the client state's does.
class LoggingState : public battle::test::RecordingBattleState {
public:
    explicit LoggingState(BattleSystemCore& core) : RecordingBattleState(core) {}
    using BattleState::Logdebug;
    // Overriding one Logdebug hides the base's other overloads by name, which is why the
    // using-declaration stands above it.
    void Logdebug(FLogger::Args parts) override { log.Logdebug(parts); }

    BattleLog log{"0", nullptr};
};

struct LineCase {
    const char* name;
    std::function<void(BattleState&)> write;
    std::string line;
};

class BattleLogLinesTest : public testing::TestWithParam<LineCase> {};

TEST_P(BattleLogLinesTest, TheSessionsLinesKeepTheirExactText) {
    BattleSystemCore core;
    LoggingState state(core);
    GetParam().write(state);
    // Stops the test before the index below when nothing was logged, and also rejects a writer
    // that splits its text over two lines.
    ASSERT_EQ(state.log.strLog.size(), 1u);
    EXPECT_EQ(state.log.strLog[0], GetParam().line);
}

// A value has two spaces after it from the joining, plus any spaces in the next literal: 100231 is
// followed by those two and the one that opens the guid text. The two card-use cases pair slot 1
// with local index 1 and slot 2 with index 0, so an index derived from the slot would fail both.
INSTANTIATE_TEST_SUITE_P(
    Lines, BattleLogLinesTest,
    testing::Values(
        LineCase{"RoundInfoLoaded", [](BattleState& s) { BattleLogLines::RoundInfoLoaded(s, 4); },
                 "收到   回合信息   回合数  4  "},
        LineCase{
            "FirstPlayersCardUse",
            [](BattleState& s) { BattleLogLines::CardUseReceived(s, 1, 1, CardUsePlan(100231, 17, 3, 2, 1, true)); },
            "卡牌使用方案1 = 本机玩家编号 =  1   = 卡牌ID =  100231   = 卡牌guID =   17   = 使用回合 =   3   = "
            "位置X =   2   = 位置Y =   1  "},
        LineCase{
            "SecondPlayersCardUse",
            [](BattleState& s) { BattleLogLines::CardUseReceived(s, 2, 0, CardUsePlan(200045, 9, 5, 4, 0, false)); },
            "卡牌使用方案2 = 本机玩家编号 =  0   = 卡牌ID =  200045   = 卡牌guID =   9   = 使用回合 =   5   = "
            "位置X =   4   = 位置Y =   0  "},
        LineCase{"DeployRecordStored", [](BattleState& s) { BattleLogLines::DeployRecordStored(s, 6); },
                 "收到部署记录  ==  回合部署记录.回合数   ==    6  "},
        LineCase{"OpponentUseFound", [](BattleState& s) { BattleLogLines::OpponentUseFound(s, 100007, 23); },
                 "发现对方部署.   卡牌ID  ==    100007   = 卡牌guID =  23  "},
        LineCase{"OwnUseCancelled", [](BattleState& s) { BattleLogLines::OwnUseCancelled(s, 31); },
                 "检测本方部署: 未出拳 确认取消部署 卡牌GUID ==   31  "},
        // The test runtime's clock stands at 2026-01-01 00:00 in UTC.
        LineCase{"DeploymentRejected", [](BattleState& s) { BattleLogLines::DeploymentRejected(s, 3); },
                 "部署出现错误  上传日志 ==============  错误标记  ===    3     上传时间 :   01/01/2026 00:00:00  "}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

}  // namespace BattleLogLines_test
