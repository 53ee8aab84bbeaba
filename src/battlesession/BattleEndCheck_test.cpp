/*
 * Runs the end-of-battle check against a fake battle and reads back what it logged, uploaded and
 * showed. Each table row sets the server's lives, the local lives and the upload mark, calls the
 * check twice, and compares the recorded calls, the decoded upload and the in-memory log. A
 * separate test holds the result back for a few frames to show that the check stays idle until it
 * arrives. The fake and the check share one log, so the uploaded text shows what had been logged
 * by the time the upload was asked for.
 */
#include "battlesession/BattleEndCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battlesession/BattleLogUpload.h"
#include "engine/runtime/Boxed.h"

namespace BattleEndCheck_test {

// The session, rules and screen around the check, recording what the check asks of them. Its upload is
// the real one, so a test reads back what the server would get.
class FakeParties : public BattleEndParties {
public:
    explicit FakeParties(BattleLog& log) : log_(log) {}

    bool IsResultApplied() const override { return resultApplied; }
    std::int32_t LocalPlayerIndex() const override { return localIndex; }
    std::int32_t LocalLife() const override { return localLife; }
    std::int32_t OpponentLife() const override { return opponentLife; }
    std::int32_t HP1() const override { return hp1; }
    std::int32_t HP2() const override { return hp2; }
    // Zeroes the lives for real, so a second comparison against non-zero local lives would find a
    // difference and show up in the test.
    void ClearServerLives() override { hp1 = hp2 = 0; }
    void HideSettlementWaiting() override { calls.push_back("hide waiting"); }
    bool IsAutoErrorLog() const override { return autoErrorLog; }
    void SetAutoErrorLog() override { autoErrorLog = true; }
    bool IsVictorious() const override { return victorious; }
    bool IsDefeated() const override { return defeated; }
    void ShowVictory() override { calls.push_back("victory"); }
    void ShowDefeat() override { calls.push_back("defeat"); }
    void SendLog() override {
        calls.push_back("upload");
        std::vector<ReqSaveFightLogMessage> pieces;
        BattleLogUpload::SendLog(log_, 31, [&](const ReqSaveFightLogMessage& m) { pieces.push_back(m); });
        // An upload that cannot be decoded is still recorded, so it fails the text comparison
        // instead of vanishing from the count.
        uploads.push_back(BattleLogUpload::ReadPieces(pieces).value_or("<unreadable>"));
    }

    bool resultApplied = true;
    std::int32_t localIndex = 0;
    std::int32_t localLife = 0;
    std::int32_t opponentLife = 0;
    std::int32_t hp1 = 0;
    std::int32_t hp2 = 0;
    bool autoErrorLog = false;
    bool victorious = false;
    bool defeated = false;
    // Screen calls and uploads share one list so that their order can be compared. Clearing the
    // lives and setting the upload mark are seen through the fields instead.
    std::vector<std::string> calls;
    std::vector<std::string> uploads;

private:
    // Must be the log that the test also hands to the check, or the upload would lack the mismatch
    // line.
    BattleLog& log_;
};

// Spelled out here instead of taken from BattleEndCheck's constants, so a changed constant fails
// the test.
const std::string kOwn = "错误: 战斗结束 本地玩家数据与服务器血量不匹配 == 服务器血量 ==  ";
const std::string kOpp = "错误: 战斗结束 敌对玩家数据与服务器血量不匹配 == 服务器血量 ==  ";

struct EndCase {
    const char* name;
    std::int32_t localIndex;
    std::int32_t hp1, hp2;
    std::int32_t localLife, opponentLife;
    bool autoErrorLogBefore;
    bool victorious;
    // The line the one upload ends with; none: no upload.
    std::optional<std::string> mismatchLine;
    const char* display;
};

class BattleEndCheckTest : public testing::TestWithParam<EndCase> {};

TEST_P(BattleEndCheckTest, ComparesTheServerLivesOnceAndShowsTheServersVerdict) {
    const EndCase& c = GetParam();
    BattleLog log("5", nullptr);
    log.Logdebug({engine::Boxed("开始部署")});
    FakeParties parties(log);
    parties.localIndex = c.localIndex;
    parties.hp1 = c.hp1;
    parties.hp2 = c.hp2;
    parties.localLife = c.localLife;
    parties.opponentLife = c.opponentLife;
    parties.autoErrorLog = c.autoErrorLogBefore;
    parties.victorious = c.victorious;
    // Exactly one verdict flag is set, so each row expects exactly one display call.
    parties.defeated = !c.victorious;

    BattleEndCheck check;
    EXPECT_TRUE(check.HandleBattleEndPhase(parties, log));
    if (c.mismatchLine) {
        ASSERT_EQ(parties.uploads.size(), 1u);
        EXPECT_EQ(parties.uploads[0], "开始部署  \n" + *c.mismatchLine + "\n");
        // The mismatch has to be the last line in memory, with nothing logged after it.
        EXPECT_EQ(log.strLog.back(), *c.mismatchLine);
        EXPECT_EQ(parties.calls, (std::vector<std::string>{"hide waiting", "upload", c.display}));
        EXPECT_TRUE(parties.autoErrorLog);
    } else {
        EXPECT_TRUE(parties.uploads.empty());
        EXPECT_EQ(log.strLog.size(), 1u);
        EXPECT_EQ(parties.calls, (std::vector<std::string>{"hide waiting", c.display}));
        EXPECT_EQ(parties.autoErrorLog, c.autoErrorLogBefore);
    }
    EXPECT_EQ(parties.hp1, 0);
    EXPECT_EQ(parties.hp2, 0);

    // Later frames of phase 90 (no display took the phase on) neither compare nor upload again.
    EXPECT_FALSE(check.HandleBattleEndPhase(parties, log));
    EXPECT_EQ(parties.uploads.size(), c.mismatchLine ? 1u : 0u);
}

// In OwnDiffers the server's 5 is joined to the text and the label, and the local 7 is a part of
// its own. The three spaces before 7 are the label's own space and the two that follow each part.
// With local index 1 the sides swap: SecondPlayerOwnIsHP2 compares HP2 4 with the local 4, which
// match, then HP1 10 with the opponent's 9, which gives the opponent line.
INSTANTIATE_TEST_SUITE_P(
    Lives, BattleEndCheckTest,
    testing::Values(
        EndCase{"AllMatch", 0, 12, 0, 12, 0, false, true, std::nullopt, "victory"},
        EndCase{"OwnDiffers", 0, 5, 3, 7, 3, false, false, kOwn + "5本地玩家血量 ==   7  ", "defeat"},
        EndCase{"BothDifferOwnLineOnly", 0, 5, 9, 7, 3, false, true, kOwn + "5本地玩家血量 ==   7  ", "victory"},
        EndCase{"OpponentDiffers", 0, 7, 9, 7, 3, false, true, kOpp + "9敌对玩家血量 ==   3  ", "victory"},
        EndCase{"SecondPlayerOwnIsHP2", 1, 10, 4, 4, 9, false, false, kOpp + "10敌对玩家血量 ==   9  ", "defeat"},
        EndCase{"SecondPlayerOwnDiffers", 1, 10, 4, 6, 10, false, true, kOwn + "4本地玩家血量 ==   6  ", "victory"},
        EndCase{"AutomaticUploadAlreadyUsed", 0, 5, 9, 7, 3, true, false, std::nullopt, "defeat"}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// The local life is 14 while the server's reads 0, so a check that did not wait would log a
// mismatch on the first frame.
TEST(BattleEndCheckWaitTest, PhaseNinetyBeforeTheResultWaitsForIt) {
    BattleLog log("5", nullptr);
    FakeParties parties(log);
    parties.resultApplied = false;
    parties.localLife = 14;
    parties.opponentLife = 0;
    BattleEndCheck check;
    // The rules ended the battle; the result is still in the battle queue, the server lives read 0.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(check.HandleBattleEndPhase(parties, log));
    EXPECT_TRUE(parties.calls.empty());
    EXPECT_FALSE(parties.autoErrorLog);

    // hp2 keeps its 0, which equals the opponent's life, so once the result is in both sides match
    // and nothing is uploaded.
    parties.resultApplied = true;
    parties.hp1 = 14;
    parties.victorious = true;
    EXPECT_TRUE(check.HandleBattleEndPhase(parties, log));
    EXPECT_TRUE(parties.uploads.empty());
    EXPECT_EQ(parties.calls, (std::vector<std::string>{"hide waiting", "victory"}));
    EXPECT_TRUE(check.HasRun());
}

}  // namespace BattleEndCheck_test
