// The wire and log forms of the economy, campaign, star-sea and PvP-mode messages, against bytes written
// out here.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldEquality.h"
#include "foundation/Hex.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "protocol/currency/CurrencyMessages.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/pve/PveMessages.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/shop/ShopMessages.h"
#include "protocol/signin/SigninMessages.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"

namespace EconomyWire_test {

using prototest::EncodeHex;

// Sets the type and the number only; the other fields keep their defaults. GoldReward(500) is
// written as 00 00 F4 03 00.
std::shared_ptr<Reward> GoldReward(std::int32_t number) {
    auto r = std::make_shared<Reward>();
    r->RewardType(RewardType::Gold);
    r->RewardNumber(number);
    return r;
}

// One entry of the fail-times list. Portal("3_12", 2) is written as 04 33 5F 31 32 02: the
// string's length, its four characters, then the count.
std::shared_ptr<DungeonFailInfo> Portal(const std::string& id, std::int32_t failTimes) {
    auto d = std::make_shared<DungeonFailInfo>();
    d->PortalId(id);
    d->FailTimes(failTimes);
    return d;
}

// The bytes a record is written as, and the record the same bytes are read back into.
struct GoldenCase {
    const char* name;
    std::function<std::shared_ptr<Message>()> make;
    // Compared as text with the encoder's output, so it must keep that form: upper-case pairs with
    // single spaces between them.
    const char* hex;
};

// Turns a function that fills in fields into a factory of messages. M must be named at the call,
// since it cannot be deduced from the generic lambdas passed in.
template <class M>
std::function<std::shared_ptr<Message>()> Made(std::function<void(M&)> fill) {
    // `fill` is captured by value because the factory runs long after this function has returned.
    // Fields it leaves alone keep their defaults, which is where many of the 00 bytes in the table
    // come from.
    return [fill] {
        auto m = std::make_shared<M>();
        fill(*m);
        return std::shared_ptr<Message>(m);
    };
}

// Reads `hex` into a fresh message of `original`'s class and compares field by field.
template <class M>
std::string ReadBackDiff(const Message& original, const std::string& hex) {
    M read;
    ByteBuffer buf = ByteBuffer::Wrap(hex::FromHex(hex));
    read.ReadBuff(buf);
    // Checked before the fields, because leftovers can hide behind defaults. For the body "00", a
    // reader that consumed nothing would still hold the default 0 and compare equal.
    if (buf.Remain() != 0) return std::to_string(buf.Remain()) + " bytes left over";
    // The cast is to a reference, so a row that pairs one class's factory with another class's
    // reader throws std::bad_cast.
    return FieldDiff(dynamic_cast<const M&>(original), read);
}

TEST(EconomyWireRoundTripTest, GoldenBodies) {
    using D = std::function<std::string(const Message&, const std::string&)>;
    // The reader is stored behind a plain function type because each row reads back into its own
    // message class.
    struct Row {
        GoldenCase c;
        D readBack;
    };
    const std::vector<Row> rows = {
        {{"ReqDealSignMessage {[]}", Made<ReqDealSignMessage>([](auto&) {}), "00"}, ReadBackDiff<ReqDealSignMessage>},
        {{"ReqDealSignMessage {[1001, 2002]}", Made<ReqDealSignMessage>([](auto& m) {
              // A list is its element count followed by the elements. 1001 is 7 * 128 + 105, low
              // seven bits first with the continuation bit set: E9 07. 2002 is 15 * 128 + 82: D2
              // 0F.
              m.Choose({1001, 2002});
          }),
          "02 E9 07 D2 0F"},
         ReadBackDiff<ReqDealSignMessage>},
        {{"ReqBuyGoodsMessage {2, 3, 1001}", Made<ReqBuyGoodsMessage>([](auto& m) {
              m.ShopType(2);
              m.MallIndex(3);
              m.GoodsId(1001);
          }),
          "02 03 E9 07"},
         ReadBackDiff<ReqBuyGoodsMessage>},
        // The change is negative: a 32-bit varint of its two's complement, five bytes.
        {{"ResCurrencyChangeMessage {13, 500, -20, 7}", Made<ResCurrencyChangeMessage>([](auto& m) {
              m.Currency(13);
              m.Number(500);
              // -20 is FFFFFFEC in 32 bits. Its lowest seven bits, 6C, become EC with the
              // continuation bit, three full groups give FF, and the top four bits give 0F.
              m.ChangeNumber(-20);
              m.Reason(7);
          }),
          "0D F4 03 EC FF FF FF 0F 07"},
         ReadBackDiff<ResCurrencyChangeMessage>},
        // The deck id is a long (a varint), not an eight-byte id.
        {{"ReqChallengeBattleMessage {3, \"3_12\", 5}", Made<ReqChallengeBattleMessage>([](auto& m) {
              m.BattleId(3);
              // A string is its length in bytes and then its characters: 04, then 33 5F 31 32.
              m.BarrierId("3_12");
              m.CardGroupId(5);
          }),
          "03 04 33 5F 31 32 05"},
         ReadBackDiff<ReqChallengeBattleMessage>},
        {{"ResChallengeBattleResultMessage {3, \"3_12\", 0, 0, [Reward {0, 0, 500, 0}]}",
          Made<ResChallengeBattleResultMessage>([](auto& m) {
              m.BattleId(3);
              m.BarrierId("3_12");
              // The two 00 bytes after the string are the fields left unset. Then comes 01, the
              // list's count, and the reward's own fields follow directly, with no length or
              // marker before the record.
              m.Rewards({GoldReward(500)});
          }),
          "03 04 33 5F 31 32 00 00 01 00 00 F4 03 00"},
         ReadBackDiff<ResChallengeBattleResultMessage>},
        {{"ResDungeonFailTimesMessage {[{\"3_12\", 2}], 1}", Made<ResDungeonFailTimesMessage>([](auto& m) {
              m.DungeonFailTimes({Portal("3_12", 2)});
              // The last 01 is this field; the first 01 is the count of the list.
              m.ChallengeTimesBuyTimes(1);
          }),
          "01 04 33 5F 31 32 02 01"},
         ReadBackDiff<ResDungeonFailTimesMessage>},
        {{"ReqBuyChallengeTimeMessage {\"3_12\", 2}", Made<ReqBuyChallengeTimeMessage>([](auto& m) {
              m.TranspointId("3_12");
              m.BuyTimes(2);
          }),
          "04 33 5F 31 32 02"},
         ReadBackDiff<ReqBuyChallengeTimeMessage>},
        {{"ResEnterPvpMessage {5, 0, 0, 1000}", Made<ResEnterPvpMessage>([](auto& m) {
              m.FightType(5);
              m.EnterTime(1000);
          }),
          "05 00 00 E8 07"},
         ReadBackDiff<ResEnterPvpMessage>},
        {{"ReqChallengeXinghaiBarrierMessage {1700000000, 7, \"s1\"}",
          Made<ReqChallengeXinghaiBarrierMessage>([](auto& m) {
              // 1700000000 lies above 2^28 - 1, the most that four groups of seven bits can hold,
              // so it takes five bytes.
              m.Date(1700000000);
              m.CardGroupId(7);
              m.ChallengeBarrier("s1");
          }),
          "80 E2 CF AA 06 07 02 73 31"},
         ReadBackDiff<ReqChallengeXinghaiBarrierMessage>},
        {{"ResXinghaiBarriersMessage {3, 1, [\"a\"], [2, 5]}", Made<ResXinghaiBarriersMessage>([](auto& m) {
              m.Date(3);
              m.WinTimes(1);
              // Both counts and lengths show here: 01 01 61 is one string of one byte, and 02 02
              // 05 is two numbers, 2 and 5.
              m.Barriers({"a"});
              m.ForbiddenRaces({2, 5});
          }),
          "03 01 01 01 61 02 02 05"},
         ReadBackDiff<ResXinghaiBarriersMessage>},
        {{"ReqBuyJifenFightTimesMessage {0}", Made<ReqBuyJifenFightTimesMessage>([](auto&) {}), "00"},
         ReadBackDiff<ReqBuyJifenFightTimesMessage>},
        {{"ReqJinkuTurnTimesMessage {50, 2}", Made<ReqJinkuTurnTimesMessage>([](auto& m) {
              m.DiamondCost(50);
              m.RewardTimes(2);
          }),
          "32 02"},
         ReadBackDiff<ReqJinkuTurnTimesMessage>},
        {{"ResZhousaiRewardMessage {3, 1, [2], 11, 0, []}", Made<ResZhousaiRewardMessage>([](auto& m) {
              m.WinTimes(3);
              m.FailTimes(1);
              m.Forbidden({2});
              // The two closing 00 bytes differ in meaning: the first is an unset number, the
              // second the count of an empty list.
              m.Relive(11);
          }),
          "03 01 01 02 0B 00 00"},
         ReadBackDiff<ResZhousaiRewardMessage>},
        {{"ResOpenMoheFailMessage {0, 5}", Made<ResOpenMoheFailMessage>([](auto& m) { m.Reason(5); }), "00 05"},
         ReadBackDiff<ResOpenMoheFailMessage>},
        {{"default ResMoheWinTimesMessage", Made<ResMoheWinTimesMessage>([](auto&) {}),
          "00 00 00 00 00 00 00 00 00 00 00 00 00"},
         ReadBackDiff<ResMoheWinTimesMessage>},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.c.name);
        const std::shared_ptr<Message> m = row.c.make();
        // Writing and reading are each held to the same literal. A round trip alone would miss a
        // mistake made alike on both sides, such as two swapped fields.
        EXPECT_EQ(EncodeHex(*m), row.c.hex);
        EXPECT_EQ(row.readBack(*m, row.c.hex), "");
    }
}

// A request without fields is the send header alone: length word 12, the check word, the id, 0.
TEST(EconomyWireRoundTripTest, AnEmptyRequestIsTheHeaderAlone) {
    // Stands in for the sending side: each posted frame is kept as hex text and goes nowhere else.
    class Frames : public SendQueue {
    public:
        void Post(std::vector<std::uint8_t> frame) override { frames.push_back(hex::ToHex(frame)); }
        std::vector<std::string> frames;
    };
    auto queue = std::make_shared<Frames>();
    Networker& net = Networker::Instance();
    net.SetSendQueue(queue);
    // The Networker is shared by the whole process, so its counter is restarted to keep the
    // expected frame independent of what was sent before.
    net.ReInitSocketCounter();
    ReqJifenScoreMessage score;
    ASSERT_TRUE(net.SendMessage(score, score.GetId()));
    ASSERT_EQ(queue->frames.size(), 1u);
    // The frame is 16 bytes and the length word says 12, as it does not count its own four. 00 01
    // D9 71 is the message id, 121201.
    EXPECT_EQ(queue->frames[0], "00 00 00 0C 00 00 00 0C 00 01 D9 71 00 00 00 00");
}

TEST(EconomyWireRoundTripTest, LogForms) {
    ResCurrencyChangeMessage change;
    change.Currency(13);
    change.Number(500);
    change.ChangeNumber(-20);
    change.Reason(7);
    ResDungeonFailTimesMessage fails;
    // A nested record, to show the brackets: the list prints in braces and each record inside it
    // in square brackets, as {[portalId:3_12,failTimes:2]}.
    fails.DungeonFailTimes({Portal("3_12", 2)});
    fails.ChallengeTimesBuyTimes(1);
    struct Case {
        std::string got;
        const char* want;
    };
    // The two forms of nothing are kept apart: an empty list prints as {} after its field name,
    // while a message without fields prints as [].
    const Case cases[] = {
        {ReqDealSignMessage().ToString(), "[choose:{}]"},
        {change.ToString(), "[currency:13,number:500,changeNumber:-20,reason:7]"},
        {fails.ToString(), "[dungeonFailTimes:{[portalId:3_12,failTimes:2]},challengeTimesBuyTimes:1]"},
        {ReqEnterXinghaiMessage().ToString(), "[]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace EconomyWire_test
