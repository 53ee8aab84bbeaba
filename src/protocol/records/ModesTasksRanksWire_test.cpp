// The wire and log forms of the vitality, task and liveness, campaign progress, ladder, treasury, side-mode
// and leaderboard messages, against bytes written out here.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldEquality.h"
#include "foundation/Hex.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/rank/RankMessages.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/vitality/VitalityMessages.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "protocol/yule/YuleMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"

namespace ModesTasksRanksWire_test {

using prototest::EncodeHex;

// The arguments stand in wire order: Task(208, 3, 1) is written as D0 01 03 01.
std::shared_ptr<TaskInfo> Task(std::int32_t id, std::int32_t rate, std::int32_t reward) {
    auto t = std::make_shared<TaskInfo>();
    t->TaskId(id);
    t->Rate(rate);
    t->Reward(reward);
    return t;
}

// Sets three of the fields and leaves the rest at zero; these are the two closing 00 bytes of the
// ResBattlesMessage row below.
std::shared_ptr<BarrierInfo> Stage(const std::string& id, std::int32_t success, std::int32_t challenges) {
    auto b = std::make_shared<BarrierInfo>();
    b->BarrierId(id);
    b->Success(success);
    b->ChallengeTimes(challenges);
    return b;
}

// An empty stages list is allowed and is written as a count of zero.
std::shared_ptr<BattleInfo> Campaign(std::int32_t id, std::int32_t enter,
                                     std::vector<std::shared_ptr<BarrierInfo>> stages) {
    auto c = std::make_shared<BattleInfo>();
    c->BattleId(id);
    c->Enter(enter);
    c->Barriers(std::move(stages));
    return c;
}

// A record, its bytes, and the comparison of the record with the same bytes read into a fresh one.
struct Golden {
    // The record is held as its base class, so readBack carries the knowledge of which concrete
    // class to read the bytes into.
    const char* name;
    std::shared_ptr<Bean> record;
    const char* hex;
    std::function<std::string(const Bean&, const std::string&)> readBack;
};

// Fields that fill doesn't touch keep their defaults and are still written, which is why many of
// the rows contain 00 bytes.
template <class T>
std::shared_ptr<Bean> Made(const std::function<void(T&)>& fill) {
    auto r = std::make_shared<T>();
    fill(*r);
    return r;
}

// Returns an empty string when everything agrees. Leftover bytes are reported before the fields
// are compared, since a reader that stops early may still have got the fields it read right. The
// reference cast throws if the record is of another class.
template <class T>
std::string ReadBackDiff(const Bean& original, const std::string& hex) {
    T read;
    ByteBuffer buf = ByteBuffer::Wrap(hex::FromHex(hex));
    read.ReadBuff(buf);
    if (buf.Remain() != 0) return std::to_string(buf.Remain()) + " bytes left over";
    return FieldDiff(dynamic_cast<const T&>(original), read);
}

// Uses one T for making the record and for reading it back, so the two can't drift apart. It has
// to be named because a generic lambda gives the compiler nothing to deduce it from.
template <class T>
Golden Case(const char* name, const std::function<void(T&)>& fill, const char* hex) {
    return {name, Made<T>(fill), hex, ReadBackDiff<T>};
}

// Integers are varints, low seven bits first, with the top bit set on all bytes but the last. D0
// 01 is 0x50 + 1 * 128 = 208, and AC 02 is 0x2C + 2 * 128 = 300. Lists are a count followed by
// their entries.
TEST(ModesTasksRanksWireRoundTripTest, GoldenBodies) {
    const std::vector<Golden> rows = {
        Case<ResVitalityChangeMessage>(
            "ResVitalityChangeMessage {40, 1700000000, 5, 49}",
            [](auto& m) {
                m.Vitality(40);
                m.RecoverVitalityTime(1700000000);
                m.ChangeNumber(5);
                m.Reason(49);
            },
            "28 80 E2 CF AA 06 05 31"),
        Case<ResVitalityBalloonMessage>(
            "ResVitalityBalloonMessage {0, 1700000000}", [](auto& m) { m.RecoverVitalityBalloonTime(1700000000); },
            "00 80 E2 CF AA 06"),
        Case<ResBuyVitalityMessage>(
            "ResBuyVitalityMessage {2, 3}",
            [](auto& m) {
                m.Result(2);
                m.BuyNum(3);
            },
            "02 03"),
        Case<ReqTaskRewardMessage>(
            "ReqTaskRewardMessage {208}", [](auto& m) { m.TaskId(208); }, "D0 01"),
        // The task is nested inline: no count, no marker.
        Case<ResTaskChangeMessage>(
            "ResTaskChangeMessage {{208, 3, 1}}", [](auto& m) { m.Task(Task(208, 3, 1)); }, "D0 01 03 01"),
        Case<ResLivenessMessage>(
            "ResLivenessMessage {5, 120, [{1, 1}]}",
            [](auto& m) {
                m.DayLiveness(5);
                m.WeekLiveness(120);
                auto box = std::make_shared<LivenessRewardInfo>();
                box->RewardId(1);
                box->Reward(1);
                m.Rewards({box});
            },
            "05 78 01 01 01"),
        Case<ResBattlesMessage>(
            "ResBattlesMessage {[{3, 1, [{3_12, 1, 2, 0, 0}]}]}",
            [](auto& m) { m.Battles({Campaign(3, 1, {Stage("3_12", 1, 2)})}); },
            "01 03 01 01 04 33 5F 31 32 01 02 00 00"),
        Case<BattleInfo>(
            "BattleInfo {7, 1, []}",
            [](auto& b) {
                b.BattleId(7);
                b.Enter(1);
            },
            "07 01 00"),
        Case<ResBuyChallengeTimesResultMessage>(
            "ResBuyChallengeTimesResultMessage {0, 3_12}", [](auto& m) { m.TranspointId("3_12"); },
            "00 04 33 5F 31 32"),
        // Ladder points are a 64-bit varint: 2^32 + 5 takes five bytes.
        Case<ResJifenScoreMessage>(
            "ResJifenScoreMessage {2^32 + 5, 3, 0, 2, 0}",
            [](auto& m) {
                // 85 carries the low bits, 5, and the final 10 is 16 shifted left by 28, which is
                // 2^32. MaxGrade and ContinuousWinTimes are separated by a field left at 0, so
                // swapped neighbours would show.
                m.Score((std::int64_t{1} << 32) + 5);
                m.MaxGrade(3);
                m.ContinuousWinTimes(2);
            },
            "85 80 80 80 10 03 00 02 00"),
        // A negative long is ten bytes; the empty reward list is its zero count.
        Case<ResJifenRewardMessage>(
            "ResJifenRewardMessage {-20, 0, 0, [], 3, 0}",
            [](auto& m) {
                // The low seven bits of -20 are 6C, written as EC with the continuation bit. Sign
                // bits fill the eight FF bytes, and the tenth byte holds the one bit left of 64.
                m.ChangeScore(-20);
                m.MaxGrade(3);
            },
            "EC FF FF FF FF FF FF FF FF 01 00 00 00 03 00"),
        Case<ResJifenInfoMessage>(
            "ResJifenInfoMessage {[2, 5, 6]}",
            [](auto& m) {
                m.LuckyRaces({2, 5, 6});
            },
            "03 02 05 06"),
        Case<ResJinkuRewardMessage>(
            "ResJinkuRewardMessage {1, 0, 1, 15, 2, 50, 1, [100], [gold 100]}",
            [](auto& m) {
                // Seven plain numbers come first, the second of them unset. Then 01 64 is the
                // history list with its single 100, and 01 00 00 64 00 is one reward of four
                // fields whose number stands third.
                m.WinTimes(1);
                m.Win(1);
                m.RewardAddition(15);
                m.RewardTimes(2);
                m.DiamondCost(50);
                m.RaceAddition(1);
                m.HistoryReward({100});
                auto gold = std::make_shared<Reward>();
                gold->RewardNumber(100);
                m.Rewards({gold});
            },
            "01 00 01 0F 02 32 01 01 64 01 00 00 64 00"),
        Case<ReqMoheOpenMessage>(
            "ReqMoheOpenMessage {3, 2, 0}",
            [](auto& m) {
                m.OpenType(3);
                m.OpenTimes(2);
            },
            "03 02 00"),
        Case<ReqMoheSaveMessage>(
            "ReqMoheSaveMessage {[], []}", [](auto&) {}, "00 00"),
        Case<ReqMoheSaveMessage>(
            "ReqMoheSaveMessage {[7], [300, 1]}",
            [](auto& m) {
                // Two lists back to back with nothing between them: 01 07 is one card to remove,
                // 02 AC 02 01 is two cards to add, 300 and 1. A wrong count in the first would
                // shift the second.
                m.RemoveCards({7});
                m.AddCards({300, 1});
            },
            "01 07 02 AC 02 01"),
        Case<ReqRanksMessage>(
            "ReqRanksMessage {1, 0, 99}",
            [](auto& m) {
                // RankStart is not set, yet its 00 stands between the type and the end, 99 being
                // 63 in hex.
                m.RankType(1);
                m.RankEnd(99);
            },
            "01 00 63"),
        Case<ResRecordsMessage>(
            "ResRecordsMessage {3, [], 1700000000}",
            [](auto& m) {
                m.RecordType(3);
                m.NextTime(1700000000);
            },
            "03 00 80 E2 CF AA 06"),
    };
    for (const Golden& row : rows) {
        SCOPED_TRACE(row.name);
        // Writing and reading are each held against the bytes in the table. A plain round trip
        // would miss a mistake made the same way in both directions.
        EXPECT_EQ(EncodeHex(*row.record), row.hex);
        EXPECT_EQ(row.readBack(*row.record, row.hex), "");
    }
}

// Two campaigns in one list: the one without stages reads back with a list of its own, empty, and the
// other keeps its stage.
TEST(ModesTasksRanksWireRoundTripTest, ACampaignWithoutStagesKeepsItsOwnEmptyList) {
    ResBattlesMessage sent;
    // The stage belongs to the first campaign and the empty list to the second, so a reader that
    // carried stages over from one entry to the next would give the second a stage it never had.
    sent.Battles({Campaign(3, 1, {Stage("3_12", 1, 2)}), Campaign(4, 0, {})});
    ResBattlesMessage read;
    ByteBuffer buf = ByteBuffer::Wrap(hex::FromHex(EncodeHex(sent)));
    read.ReadBuff(buf);
    EXPECT_EQ(buf.Remain(), 0);
    ASSERT_EQ(read.Battles().size(), 2u);
    ASSERT_EQ(read.Battles()[0]->Barriers().size(), 1u);
    EXPECT_EQ(read.Battles()[0]->Barriers()[0]->BarrierId(), "3_12");
    EXPECT_TRUE(read.Battles()[1]->Barriers().empty());
    // Compares the pointers: the two entries must be separate objects, not one object reused for
    // each entry.
    EXPECT_NE(read.Battles()[0], read.Battles()[1]);
    EXPECT_EQ(FieldDiff(sent, read), "");
}

// A list count read as zero or below gives an empty list, and the next field is read straight after it.
TEST(ModesTasksRanksWireRoundTripTest, ANegativeListCountGivesAnEmptyList) {
    ResTaskInfoMessage read;
    // Puts a task in beforehand, so the empty list at the end shows that reading replaces old
    // content and doesn't just leave an untouched list.
    read.Tasks({Task(1, 1, 1)});
    // count -1 as a 32-bit varint, then taskRace 4
    ByteBuffer buf = ByteBuffer::Wrap(hex::FromHex("FF FF FF FF 0F 04"));
    // Four FF bytes give 28 one-bits and 0F the top four, together 0xFFFFFFFF, or -1. The reader
    // has to consume exactly these five bytes and no task, or the 04 would not end up in TaskRace.
    read.ReadBuff(buf);
    EXPECT_EQ(buf.Remain(), 0);
    EXPECT_TRUE(read.Tasks().empty());
    EXPECT_EQ(read.TaskRace(), 4);
}

// A request without fields is the send header alone: the length word 12, a check word, the id and 0.
TEST(ModesTasksRanksWireRoundTripTest, EmptyRequestsAreTheHeaderAlone) {
    // Stands in for the outgoing queue and keeps each posted frame, so the exact bytes can be
    // examined without a connection.
    class Frames : public SendQueue {
    public:
        void Post(std::vector<std::uint8_t> frame) override { frames.push_back(std::move(frame)); }
        std::vector<std::vector<std::uint8_t>> frames;
    };
    const std::vector<std::shared_ptr<Message>> requests = {
        std::make_shared<ReqLivenessMessage>(),         std::make_shared<ReqYuleWinTimesMessage>(),
        std::make_shared<ReqJinkuWinTimesMessage>(),    std::make_shared<ReqZhousaiWinTimesMessage>(),
        std::make_shared<ReqMoheWinTimesMessage>(),     std::make_shared<ReqMoheDrawMessage>(),
        std::make_shared<ReqXinghaiEnterInfoMessage>(),
    };
    // Matched with the requests by position, so both lists have to be changed together; the size
    // check guards the indexing below.
    const std::vector<std::int32_t> ids = {107202, 125201, 126201, 127201, 128201, 128203, 129203};
    ASSERT_EQ(requests.size(), ids.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(requests[i]->GetId(), ids[i]);
        EXPECT_EQ(EncodeHex(*requests[i]), "");
        // A new queue and a restarted counter for each request, so no pass depends on how many
        // frames were sent before it.
        auto queue = std::make_shared<Frames>();
        Networker& net = Networker::Instance();
        net.SetSendQueue(queue);
        net.ReInitSocketCounter();
        ASSERT_TRUE(net.SendMessage(*requests[i], requests[i]->GetId()));
        ASSERT_EQ(queue->frames.size(), 1u);
        const std::vector<std::uint8_t>& frame = queue->frames[0];
        // Four words of four bytes. The length word counts what follows it, 12, which makes 16 in
        // all. The check word in bytes 4 to 7 is left uncompared.
        ASSERT_EQ(frame.size(), 16u);
        EXPECT_EQ(hex::ToHex(std::vector<std::uint8_t>(frame.begin(), frame.begin() + 4)), "00 00 00 0C");
        // The id is stored with its high byte first: 107202 is 00 01 A2 C2. Each byte is widened
        // to unsigned 32 bits before the shift, as a shift in plain int could run into the sign
        // bit.
        const std::uint32_t id = (std::uint32_t{frame[8]} << 24) | (std::uint32_t{frame[9]} << 16) |
                                 (std::uint32_t{frame[10]} << 8) | frame[11];
        EXPECT_EQ(id, static_cast<std::uint32_t>(ids[i]));
        EXPECT_EQ(hex::ToHex(std::vector<std::uint8_t>(frame.begin() + 12, frame.end())), "00 00 00 00");
    }
}

TEST(ModesTasksRanksWireRoundTripTest, LogForms) {
    ReqRanksMessage ranks;
    ranks.RankType(1);
    ranks.RankEnd(99);
    BattleInfo campaign;
    campaign.BattleId(7);
    campaign.Enter(1);
    struct Row {
        std::string got;
        const char* want;
    };
    // An empty list prints as {} and a message without fields as []. The unset rankStart is still
    // printed, as 0. The loopback tests compare these same ToString texts with the server's log,
    // so a change of form affects them too.
    const Row rows[] = {
        {campaign.ToString(), "[battleId:7,enter:1,barriers:{}]"},
        {Task(208, 3, 1)->ToString(), "[taskId:208,rate:3,reward:1]"},
        {ranks.ToString(), "[rankType:1,rankStart:0,rankEnd:99]"},
        {ReqLivenessMessage().ToString(), "[]"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.got, row.want);
}

}  // namespace ModesTasksRanksWire_test
