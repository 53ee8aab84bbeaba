/*
 * Tests the list order and the way the replay system treats server answers. The order is tried
 * directly on pairs and triples, then through a list answer. Recording answers go through the
 * fixture's fake loading overlay and message boxes, and the tests read the stored state, the
 * messages sent and the count of broadcasts. Handlers are registered and removed inside the test
 * that uses them, because the EventManager is shared.
 */
#include "battle_view/replay/BattleVideoSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/replay/ReplaySortFunc.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/battle_view/replay/ReplayTestFixture.h"

namespace BattleVideoSystem_test {

using namespace replaytest;

// ---- the list order ----

// Over a set with nulls, equal times and equal ids the order is a strict weak ordering: irreflexive,
// asymmetric, transitive, and its incomparability is transitive too (std::sort would be undefined
// otherwise).
TEST(ReplaySortFuncTest, IsAStrictWeakOrderingOverNullsEqualTimesAndEqualIds) {
    // Record takes the id first and the time second. The set mixes two nulls, two separate records
    // with the same id and time, one id at two times (1 at 100 and 300), and times of zero and
    // below.
    const std::vector<std::shared_ptr<FightRecordInfo>> set = {
        nullptr,          nullptr,          Record(1, 100),  Record(2, 100),  Record(3, 100), Record(3, 100),
        Record(1, 300),   Record(9, 50),    Record(4, 300),  Record(5, -10),  Record(6, 0),   Record(6, 100),
    };
    const ReplaySortFunc less;
    for (const auto& a : set) {
        EXPECT_FALSE(less(a, a));
        for (const auto& b : set) {
            if (less(a, b)) {
                EXPECT_FALSE(less(b, a));
            }
            // Neither goes before the other: true for the two nulls and for the two records 3 at
            // 100, and for an element with itself.
            const bool incomparableAB = !less(a, b) && !less(b, a);
            // Twelve elements give 12 * 12 * 12 = 1728 triples, few enough to try them all instead
            // of sampling.
            for (const auto& c : set) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c));
                }
                const bool incomparableBC = !less(b, c) && !less(c, b);
                if (incomparableAB && incomparableBC) {
                    EXPECT_TRUE(!less(a, c) && !less(c, a));
                }
            }
        }
    }
}

// The expected values are exact, so Compare must return -1, 0 or 1 and not just the right sign.
// Record(7, 5) against Record(3, 5) has equal times, so the higher id 7 goes first and the result
// is -1.
TEST(ReplaySortFuncTest, PairsOrderNullsFirstThenNewestThenHighestId) {
    const struct {
        std::shared_ptr<FightRecordInfo> x, y;
        int expected;
    } cases[] = {
        {nullptr, Record(1, 5), -1},     {Record(1, 5), nullptr, 1},       {nullptr, nullptr, 0},
        {Record(1, 9), Record(2, 5), -1}, {Record(2, 5), Record(1, 9), 1},  {Record(7, 5), Record(3, 5), -1},
        {Record(3, 5), Record(7, 5), 1},  {Record(3, 5), Record(3, 5), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaySortFunc::Compare(c.x, c.y), c.expected)
            << (c.x ? std::to_string(c.x->FightId()) : "null") << " vs " << (c.y ? std::to_string(c.y->FightId()) : "null");
    }
}

// ---- the list answer ----

class VideoSystemTest : public ReplayTest {};

TEST_F(VideoSystemTest, TheListIsKeptNewestFirstWithEqualTimesByIdAndAnnounced) {
    // The handler holds the counter through a shared pointer, so the count stays valid for as long
    // as some copy of the callback lives.
    auto announced = std::make_shared<int>(0);
    const Callback<> onList([announced] { ++*announced; });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleVideoList, onList);
    // Three arrival orders must give the same result, which shows that the order comes from the
    // sort and not from the server.
    for (const auto& order : {std::vector<std::int64_t>{1, 2, 3, 4}, std::vector<std::int64_t>{4, 3, 2, 1},
                              std::vector<std::int64_t>{2, 4, 1, 3}}) {
        std::vector<std::shared_ptr<FightRecordInfo>> list;
        // Record 1 alone has time 500 and the others share 100, so 1 leads in spite of having the
        // lowest id, and 4, 3, 2 follow by falling id.
        for (std::int64_t id : order) list.push_back(Record(id, id == 1 ? 500 : 100));
        AnswerList(list);
        std::vector<std::int64_t> ids;
        for (const auto& r : Videos().RecordList) ids.push_back(r->FightId());
        EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 4, 3, 2}));
    }
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBattleVideoList, onList);
    // One broadcast for each of the three answers.
    EXPECT_EQ(*announced, 3);
}

// ---- the recording answer ----

TEST_F(VideoSystemTest, ASoundRecordingIsKeptAndLetsTheLobbyEnterTheBattle) {
    auto counter = std::make_shared<int>(0);
    const Callback<> onVideo([counter] { ++*counter; });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleVideo, onVideo);
    // A card use at (5, 2) and a cancel at (0, 0) sit in opposite corners of the board, so both
    // ends of both ranges must be accepted.
    auto recording = Recording({Operation(0, 1, 1, 2500, 7, 5, 2), Operation(7, 0, 1, 3000, 7, 0, 0)});
    AnswerRecording(recording);
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBattleVideo, onVideo);
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(Videos().BattleVideoInfo, recording);
    // The loading overlay ends once on success too; the refusals are covered by the next test.
    EXPECT_EQ(overlay->ends, 1);
    EXPECT_TRUE(boxes->boxes.empty());
    // An accepted recording must not ask for the list again.
    EXPECT_TRUE(SentOf(119201).empty());
}

// An expired recording and every recording playback cannot trust are refused alike: the expiry box, the
// list of the last kind asked for again, nothing kept and no battle entered.
TEST_F(VideoSystemTest, ExpiredAndUntrustworthyRecordingsAreRefusedAndTheListAskedForAgain) {
    // Applies one edit to an otherwise sound recording, so that the missing part is the sole
    // reason for the refusal.
    const auto without = [](auto edit) {
        auto r = Recording();
        edit(*r);
        return r;
    };
    // The first case carries a sound recording with result 3, so the result code alone must refuse
    // it. In the others the result is 0 and the content is at fault.
    const struct {
        const char* name;
        std::shared_ptr<RecordingInfo> recording;
        std::int32_t result;
    } cases[] = {
        {"expired", Recording(), 3},
        {"no record", nullptr, 0},
        {"boxer index 2", Recording({Operation(3, 2, 1, 0, 5)}), 0},
        {"boxer index -1", Recording({Operation(4, -1, 1, 0)}), 0},
        {"no round records", Recording({}, 0), 0},
        {"use at x 9", Recording({Operation(0, 0, 1, 100, 5, 9, 1)}), 0},
        {"cancel at y 3", Recording({Operation(7, 1, 1, 100, 5, 2, 3)}), 0},
        {"use at x -1", Recording({Operation(0, 0, 1, 100, 5, -1, 0)}), 0},
        {"no second boxer", without([](RecordingInfo& r) { r.BoxerInfo()->Boxer2(nullptr); }), 0},
        {"no boxers", without([](RecordingInfo& r) { r.BoxerInfo(nullptr); }), 0},
    };
    auto counter = std::make_shared<int>(0);
    const Callback<> onVideo([counter] { ++*counter; });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleVideo, onVideo);
    std::int32_t kind = 7;
    for (const auto& c : cases) {
        boxes->boxes.clear();
        Videos().ReplayType = kind;
        // Sent messages pile up over the cases, so each case compares with the count taken just
        // before its answer.
        const std::size_t before = SentOf(119201).size();
        AnswerRecording(c.recording, c.result);
        // Stops the test here if there is no box, since the next lines index the first one.
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes->boxes[0].title, "错误") << c.name;
        EXPECT_EQ(boxes->boxes[0].text, "录像已过期，无法观看") << c.name;
        EXPECT_EQ(boxes->boxes[0].mode, 1) << c.name;
        const auto lists = SentOf(119201);
        ASSERT_EQ(lists.size(), before + 1) << c.name;
        EXPECT_EQ(lists.back().As<ReqFightRecordListMessage>()->FightType(), kind) << c.name;
        EXPECT_EQ(Videos().BattleVideoInfo, nullptr) << c.name;
        // Switching between 7 and 4 makes a request with a fixed or stale kind fail in the
        // following case.
        kind = kind == 7 ? 4 : 7;
    }
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBattleVideo, onVideo);
    EXPECT_EQ(*counter, 0);
}

// Only card uses and cancels name a cell: a burn or a change request with any cell is sound.
TEST_F(VideoSystemTest, OnlyCardUsesAndCancelsAreCheckedForTheirCell) {
    // Types 3 and 1 with cells (40, 40) and (-3, 9) lie far off the board, yet the check passes
    // over them.
    EXPECT_EQ(BattleVideoSystem::CheckRecording(*Recording({Operation(3, 0, 1, 0, 5, 40, 40),
                                                            Operation(1, 1, 0, 0, 6, -3, 9)})),
              std::nullopt);
    // X 5 is the last column and passes; X 6 is the first one outside. The sound operation placed
    // before it shows that the text carries the index of the faulty one.
    EXPECT_EQ(BattleVideoSystem::CheckRecording(*Recording({Operation(0, 0, 1, 0, 5, 5, 2),
                                                            Operation(0, 1, 1, 0, 5, 6, 2)})),
              "OperateInfos[1].Deploy.X: 6");
}

// Both answers are given first, so the empty state at the end comes from UnInitialization and not
// from a system that never held anything.
TEST_F(VideoSystemTest, StoppingTheSystemForgetsTheRecordingAndTheList) {
    AnswerList({Record(1, 1)});
    AnswerRecording(Recording());
    Videos().UnInitialization();
    EXPECT_EQ(Videos().BattleVideoInfo, nullptr);
    EXPECT_TRUE(Videos().RecordList.empty());
}

}  // namespace BattleVideoSystem_test
