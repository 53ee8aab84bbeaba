/*
 * Checks the older links' records from several sides: their declared fields against the generated
 * protobuf schema, the exact bytes they encode to, what decoding gives back, and their log and
 * text forms. Hex shows an encoded body as readable text and Raw builds a body from literal bytes,
 * so expectations can be written as wire bytes. Time values are checked with their unit as well as
 * their number. The last group moves opening times forward and works relative to the current time,
 * so it holds no fixed dates.
 */
#include "net/older/OlderLinkRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "foundation/FLogger.h"

#include "engine/console/ConsoleHub.h"
#include "engine/runtime/Clock.h"
#include "foundation/FieldLogForm.h"
#include "foundation/ProtoFields.h"
#include "net/older/OlderCodec.h"
#include "net/proto/OlderLinkRecords.pb.h"
#include "net/proto/OlderLinkValues.pb.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace OlderLinkRecords_test {

using Bytes = std::vector<std::uint8_t>;

// Upper-case pairs with one space between them, so 0xB4 followed by 0x01 gives "B4 01", and an
// empty body gives an empty string. The loop variable is unsigned because a signed char of 0x80 or
// more would turn negative and index before the digit table.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Takes ints so that letters and values above 0x7F can share one list without a narrowing error.
// Bytes are appended singly, so a zero byte is kept instead of ending the string.
std::string Raw(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out += static_cast<char>(b);
    return out;
}

using AllRecords = std::tuple<
    VornNet::IPaddress,
    toPcMsg,
    Notice,
    MailData,
    LampMsg,
    GSLocal,
    ServerStatusReport,
    GmGiveItems,
    GmCommandResult,
    GsLoginResult,
    LeaderboardEntry,
    LeaderboardUnit,
    OpenTime,
    ChallengeRecord,
    LimitedMatchMagicBoxResult,
    GmPlayerView,
    MsgG2MMatchInfo,
    MsgIosOrderDeliveryRequest,
    MsgL2SChallengeResult,
    MsgM2GMatchOpponentResult,
    MsgPvpOpenTime,
    MsgS2LAcceptChallenge,
    MsgS2LChallenge,
    MsgTempAddMoney,
    MsgOrderRequest,
    MsgPaidOrderResult,
    MsgTaskProgressUpdate,
    MsgSaveDeckInfoResult,
    MsgSaveCurrentDeck,
    MsgRenameDeck,
    MsgCreateRoleResult,
    MsgRefreshShopGoods,
    MsgRefreshShopGoodsList,
    MsgRefreshShopGoodsResult,
    MsgRefreshBlackMarketResult,
    MsgMatchOpponent,
    MsgMatchOpponentResult,
    MsgCardComment,
    MsgCombineShardsResult,
    MsgWeeklyMatchBattleResult,
    MsgWeeklyMatchRankReward,
    MsgWeeklyMatchLeaderboardInit,
    MsgShopInfoResult,
    MsgFriendInfoChanged,
    MsgFriendAddVerify,
    MsgFriendAddVerifyByName,
    MsgFriendAddVerifyResult,
    MsgFriendVerify,
    MsgFriendVerifyResult,
    MsgTesmirPlatformLogin,
    MsgPasswordChangeResult,
    MsgPasswordChangeRequest,
    MsgAcceptChallenge,
    MsgWeChatOrder,
    MsgHeartbeat,
    MsgPreBattleReadyDone,
    MsgPreBattleReady,
    MsgInBattleMessage,
    MsgChallenge,
    MsgLeaderboard,
    MsgPushBroadcast,
    MsgPushPlayerStatus,
    MsgServerRegister,
    MsgServerRegisterResult,
    MsgViewPrivateChat,
    MsgQueryPvpOpenTimeResult,
    MsgQueryRefreshDiamondResult,
    MsgQueryLeaderboard,
    MsgQueryLeaderboardResult,
    MsgQueryPlayerData,
    MsgDailyTaskRefresh,
    MsgActivateAvatar,
    MsgLoginNotice,
    MsgPointsMatchLeaderboardInit,
    MsgPointsMatchGiftInfo,
    MsgPointsMatchResult,
    MsgSignInInfo,
    MsgVictoryReward,
    MsgRewardGained,
    MsgMarqueeBroadcastRequest,
    MsgChallengeStageRequest,
    MsgChallengeStageResult,
    MsgChallengeStarSeaExpeditionResult,
    MsgEnterStarSeaExpeditionResult,
    MsgAccountRegister,
    MsgAccountLogin,
    MsgBuySingleCard,
    MsgBuySingleCardResult,
    MsgBuyCardPack,
    MsgBuyCardPackResult,
    MsgBuyCardPackRequest,
    MsgBuyProduct,
    MsgBuyShopGoods,
    MsgBuyShopGoodsResult,
    MsgBuyLevelGiftResult,
    MsgEventVictoryReward,
    MsgActivityInfo,
    MsgActivityRewardInfo,
    MsgEnterCardPackShop,
    MsgEnterCardPackShopResult,
    MsgEnterBlackMarketResult,
    MsgStarSeaExpeditionResult,
    MsgReconnectHandshake,
    MsgReconnectHandshakeResult,
    MsgClaimTaskReward,
    MsgClaimTaskRewardResult,
    MsgClaimTaskResult,
    MsgClaimGiftResult,
    MsgClaimPointsGift,
    MsgClaimPointsGiftResult,
    MsgClaimPointsMatchGiftResult,
    MsgClaimMailAttachmentResult,
    MsgVerifyIosOrder>;

// Adds its findings to the shared list instead of asserting, so one run reports the mismatches of
// every record. Each entry starts with the message name, since the list mixes all records.
template <class T>
void CheckOne(std::vector<std::string>& problems) {
    const google::protobuf::Descriptor* descriptor =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(T::ProtoName);
    // Without a descriptor there is nothing to compare the fields with, so this record ends here
    // and the fold goes on to the next one.
    if (descriptor == nullptr) {
        problems.push_back(std::string(T::ProtoName) + ": no such message");
        return;
    }
    for (const std::string& p : CheckProtoFields<T>(*descriptor)) problems.push_back(std::string(T::ProtoName) + ": " + p);
}

TEST(OlderLinkRecordsTest, EveryRecordMatchesItsSchemaByNumberNameAndKind) {
    // Linked in through a symbol of the generated records.
    ASSERT_NE(olderlink::Notice::descriptor(), nullptr);
    std::vector<std::string> problems;
    // The tuple's values are thrown away; only their types matter, each picking one CheckOne
    // instance. Building AllRecords{} does require every listed record to be default
    // constructible.
    std::apply([&](auto... records) { (CheckOne<decltype(records)>(problems), ...); }, AllRecords{});
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // Adding a record to the tuple or dropping one means changing this number too.
    EXPECT_EQ(std::tuple_size_v<AllRecords>, 113u);
}

TEST(OlderLinkRecordsTest, GoldenBodiesLeaveOutDefaults) {
    auto address = std::make_shared<VornNet::IPaddress>();
    address->address = "a";
    GSLocal local(address, 7);
    // Read as: 0A 03 is field 1 with a 3-byte sub-message, 0A 01 61 inside it is the address "a",
    // and 18 07 is field 3 with the value 7. Port and region still hold their defaults and so take
    // no bytes.
    EXPECT_EQ(Hex(VornNet::Encode(local)), "0A 03 0A 01 61 18 07");
    // A port other than its default of 1111 does travel.
    address->port = 80;
    // The record holds the same address object, so changes made through this pointer show in the
    // next encoding of `local`. The sub-message grows from 3 to 7 bytes: 10 50 is port 80 and 18
    // 01 the region.
    address->Region = ServerRegion::US;
    EXPECT_EQ(Hex(VornNet::Encode(local)), "0A 07 0A 01 61 10 50 18 01 18 07");
    // A bare number travels as a message with the number in field 1. Zero is the default, so its
    // body is empty, just like that of an untouched record.
    EXPECT_EQ(Hex(VornNet::Encode(std::int32_t{1})), "08 01");
    EXPECT_EQ(Hex(VornNet::Encode(std::int32_t{0})), "");
    EXPECT_EQ(Hex(VornNet::Encode(MsgTempAddMoney{})), "");
}

// Field numbers of 16 and up need a key of two bytes: 204 with wire type 2 is 204 * 8 + 2 = 1634,
// written as E2 0C. In the same way A2 06 is field 100 and CA 0C is field 201.
TEST(OlderLinkRecordsTest, NoticeFieldsOutOfNumberOrderDecodeByNumber) {
    // 204, 7, 100, 1, 5, 201, 4 in that order.
    const std::string body = Raw({0xE2, 0x0C, 0x01, 'g', 0x38, 0x01, 0xA2, 0x06, 0x01, 'c', 0x08, 0x2A, 0x28, 0x03,
                                  0xCA, 0x0C, 0x01, 'e', 0x20, 0x02});
    auto notice = VornNet::Decode<std::shared_ptr<Notice>>(body);
    EXPECT_EQ(notice->GermanContent, "g");
    EXPECT_TRUE(notice->Expired);
    EXPECT_EQ(notice->ChineseTitle, "c");
    EXPECT_EQ(notice->ID, 42);
    EXPECT_EQ(notice->PrizeCount, 3);
    EXPECT_EQ(notice->EnglishContent, "e");
    EXPECT_EQ(notice->PrizeKind, NoticePrizeKind::Dust);
    // No key for this field is in the body, so it keeps its empty start value.
    EXPECT_TRUE(notice->EnglishTitle.empty());
    // The list form of the announcement board's update.
    const std::string list = VornNet::Encode(std::vector<std::shared_ptr<Notice>>{notice, std::make_shared<Notice>()});
    const auto back = VornNet::Decode<std::vector<std::shared_ptr<Notice>>>(list);
    // The second notice is all defaults and has no bytes of its own, yet it must still count as an
    // element; dropping it would shift whatever follows in a list.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->GermanContent, "g");
    EXPECT_EQ(back[1]->ID, 0);
}

TEST(OlderLinkRecordsTest, WeChatOrderRoundTripsAndSkipsAnUnknownField) {
    MsgWeChatOrder order;
    order.MerchantId = "m";
    order.PrepayId = "p";
    order.NonceString = "n";
    order.Signature = "s";
    order.PayerAccount = "a";
    order.Timestamp = "t";
    const std::string body = VornNet::Encode(order);
    // The keys 0A, 12, 22, 32, 3A and 42 are fields 1, 2, 4, 6, 7 and 8, each a string of length
    // 1. The numbers 3 and 5 are not used by this record.
    EXPECT_EQ(Hex(body), "0A 01 6D 12 01 70 22 01 6E 32 01 73 3A 01 61 42 01 74");
    const auto back = VornNet::Decode<MsgWeChatOrder>(body);
    EXPECT_EQ(back.MerchantId, "m");
    EXPECT_EQ(back.NonceString, "n");
    EXPECT_EQ(back.Signature, "s");
    EXPECT_EQ(back.Timestamp, "t");
    // Field 3 is no field of the record: skipped, the rest read.
    const auto skipped = VornNet::Decode<MsgWeChatOrder>(Raw({0x0A, 0x01, 'm', 0x1A, 0x02, 'x', 'y', 0x22, 0x01, 'n'}));
    EXPECT_EQ(skipped.MerchantId, "m");
    EXPECT_EQ(skipped.NonceString, "n");
    EXPECT_TRUE(skipped.PrepayId.empty());
}

// Both fields are given non-default values first, since a default would be left out anyway and
// prove nothing.
TEST(OlderLinkRecordsTest, FieldsNotOnTheWireAreNeverWritten) {
    MsgLeaderboard board;
    board.LeaderboardVersion = 9;
    EXPECT_EQ(Hex(VornNet::Encode(board)), "");
    MsgAccountLogin login;
    login.IP = "10.0.0.1";
    login.Account = "x";
    // Just the account is written: field 1, length 1, 'x'. The address set above leaves no trace,
    // so the decoded record below has it empty.
    EXPECT_EQ(Hex(VornNet::Encode(login)), "0A 01 78");
    const auto back = VornNet::Decode<MsgAccountLogin>(VornNet::Encode(login));
    EXPECT_TRUE(back.IP.empty());
}

// The inner bytes are 08 96 01 (field 1, value 150) and 12 02 'h' 'i' (field 2), 7 bytes in all.
// The test compares them as raw bytes, so a save record can pass through without its layout being
// known here.
TEST(OlderLinkRecordsTest, LoginResultKeepsTheSaveRecordBytesExactly) {
    // Field 3 holds a sub-message (here fields 1 and 2 of a save record), kept undecoded.
    const std::string inner = Raw({0x08, 0x96, 0x01, 0x12, 0x02, 'h', 'i'});
    // The cast is needed because a size_t inside a braced list of ints would be a narrowing error.
    // The length must stay below 128, as it is written as a single varint byte.
    std::string body = Raw({0x08, 0x0B, 0x1A, static_cast<int>(inner.size())}) + inner + Raw({0x22, 0x01, 'T'});
    const auto result = VornNet::Decode<GsLoginResult>(body);
    EXPECT_EQ(result.Result, AccountLoginResult::NewPlayer);
    EXPECT_EQ(std::string(result.Data.begin(), result.Data.end()), inner);
    EXPECT_EQ(result.TOKEN, "T");
    // The body lists its fields in ascending order, 1, 3 and 4, which is the order Encode writes,
    // so the whole text can be compared byte for byte.
    EXPECT_EQ(VornNet::Encode(result), body);
}

// The first record is checked both ways: the field name must still show, with stars in place of
// the value, and the value itself must be absent. The other two are checked for absence of the
// value.
TEST(OlderLinkRecordsTest, SecretsPrintAsStars) {
    MsgAccountLogin login;
    login.Account = "bob";
    login.Password = "hunter2";
    const std::string text = LogForm(login);
    EXPECT_NE(text.find("Password:***"), std::string::npos) << text;
    EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
    GsLoginResult result;
    result.TOKEN = "tok-123";
    EXPECT_EQ(LogForm(result).find("tok-123"), std::string::npos);
    MsgVerifyIosOrder ios;
    ios.receipt = "rcpt";
    EXPECT_EQ(LogForm(ios).find("rcpt"), std::string::npos);
}

// Neither region nor port is set, so the text shows their defaults, China and 1111. The spacing is
// part of the expected form, and GSLocal puts its number in brackets before the address text.
TEST(OlderLinkRecordsTest, TextForms) {
    auto address = std::make_shared<VornNet::IPaddress>();
    address->address = "h";
    EXPECT_EQ(address->ToString(), "China  h :1111");
    EXPECT_EQ(GSLocal(address, 3).ToString(), "[3]  China  h :1111");
}

// Values are zigzag encoded, so 2 becomes 4 and -1 becomes 1. For 1.5 s the coarsest exact unit is
// the millisecond: 1500 becomes 3000, written B8 17, then 10 04 for the unit. Days are unit 0 and
// take no bytes, which is why "2 days" is just 08 04. The extremes use unit 15 (0F) with 1 or -1.
TEST(OlderLinkRecordsTest, TimeScalesPickTheCoarsestExactUnit) {
    struct Case {
        const char* name;
        std::shared_ptr<OlderTime> time;
        std::string bytes;
    };
    const Case cases[] = {
        {"zero span", OlderTime::FromTimeSpan(TimeSpan(0)), ""},
        {"the epoch", OlderTime::FromDateTime(DateTime::UnixEpoch()), ""},
        {"2 days", OlderTime::FromTimeSpan(TimeSpan(2 * TimeSpan::TicksPerDay)), "08 04"},
        {"90 minutes", OlderTime::FromTimeSpan(TimeSpan(90 * TimeSpan::TicksPerMinute)), "08 B4 01 10 02"},
        {"1.5 s", OlderTime::FromTimeSpan(TimeSpan(15 * TimeSpan::TicksPerSecond / 10)), "08 B8 17 10 04"},
        {"one tick", OlderTime::FromTimeSpan(TimeSpan(1)), "08 02 10 05"},
        {"the largest time", OlderTime::FromDateTime(DateTime(DateTime::MaxTicks)), "08 02 10 0F"},
        {"the smallest time", OlderTime::FromDateTime(DateTime(0)), "08 01 10 0F"},
        {"a day before 1970", OlderTime::FromDateTime(DateTime(DateTime::UnixEpochTicks - TimeSpan::TicksPerDay)), "08 01"},
    };
    for (const Case& c : cases) {
        wire::DateTime message;
        // Compact mode leaves default values out, so a zero span or the epoch gives an empty body.
        WriteProtoFields(*c.time, message, ProtoWriteMode::Compact);
        EXPECT_EQ(Hex(message.SerializeAsString()), c.bytes) << c.name;
        wire::DateTime parsed;
        ASSERT_TRUE(parsed.ParseFromString(message.SerializeAsString()));
        OlderTime back;
        ReadProtoFields(parsed, back);
        // Value and unit are compared apart: 90 minutes returning as 5400 seconds would be the
        // same span but different bytes.
        EXPECT_EQ(back.value, c.time->value) << c.name;
        EXPECT_EQ(back.scale, c.time->scale) << c.name;
    }
    EXPECT_EQ(OlderTime::FromTimeSpan(TimeSpan(90 * TimeSpan::TicksPerMinute))->ToTimeSpan().Ticks(),
              90 * TimeSpan::TicksPerMinute);
    EXPECT_EQ(OlderTime::FromDateTime(DateTime(DateTime::MaxTicks))->ToDateTime().Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(OlderTime::FromDateTime(DateTime(0))->ToDateTime().Ticks(), 0);
    OlderTime bad;
    // No unit has the number 9, so the lookup throws before the value is looked at.
    bad.scale = 9;
    EXPECT_THROW(bad.ToDateTime(), OlderTimeError);
    bad.scale = OlderTime::Days;
    // A billion days lies beyond the largest date, so this is refused by the range check and not
    // by the unit lookup.
    bad.value = 1'000'000'000;
    EXPECT_THROW(bad.ToDateTime(), OlderTimeError);
}

// ---- the opening times ----

class OlderLinkRecordsPvpOpenTimeTest : public ::testing::Test {
protected:
    DateTime Now() { return DateTime::UtcNow(); }
    static std::shared_ptr<OlderTime> At(const DateTime& t) { return OlderTime::FromDateTime(t); }
    static DateTime Of(const MsgPvpOpenTime& m) { return m.LastOpenUtc->ToDateTime(); }
};

// One period is 60 + 120 = 180 minutes and the start lies 550 minutes back. Openings end 60
// minutes after they start, so starts at 550, 370 and 190 minutes ago are over, while the one 10
// minutes ago is still running and stops the walk.
TEST_F(OlderLinkRecordsPvpOpenTimeTest, AStartThreePeriodsAgoAdvancesThreePeriods) {
    MsgPvpOpenTime open;
    open.OpenMinutes = 60;
    open.IntervalMinutes = 120;
    const DateTime now = Now();
    // Three whole periods and ten minutes ago: the fourth opening runs now.
    open.LastOpenUtc = At(now - TimeSpan(3 * 180 * TimeSpan::TicksPerMinute + 10 * TimeSpan::TicksPerMinute));
    open.RecalcNextOpenTime();
    // The result is the old start plus whole periods, so it can be compared to the tick.
    EXPECT_EQ(Of(open).Ticks(), (now - TimeSpan(10 * TimeSpan::TicksPerMinute)).Ticks());
    EXPECT_TRUE(open.IsPvpOpen());
}

// Pins both sides of the boundary: an opening is over at its end instant, but the start moves on
// only when that end lies strictly before now.
TEST_F(OlderLinkRecordsPvpOpenTimeTest, ExactlyAtAnOpeningsEndNothingAdvancesAndItIsClosed) {
    MsgPvpOpenTime open;
    open.OpenMinutes = 60;
    open.IntervalMinutes = 120;
    const DateTime start = Now() - TimeSpan(60 * TimeSpan::TicksPerMinute);
    open.LastOpenUtc = At(start);
    open.RecalcNextOpenTime();
    EXPECT_EQ(Of(open).Ticks(), start.Ticks());
    EXPECT_FALSE(open.IsPvpOpen());
}

// Stepping by a period of zero or less would never reach the present, so the start has to stay as
// it was. The first round uses the record's untouched minutes.
TEST_F(OlderLinkRecordsPvpOpenTimeTest, ANonPositivePeriodAdvancesNothingWithOneWarning) {
    FLogger::isWriteLog = true;  // plain and warning lines are written only while on
    engine::test::ConsoleCapture capture;
    MsgPvpOpenTime open;
    const DateTime start = Now() - TimeSpan(TimeSpan::TicksPerDay);
    open.LastOpenUtc = At(start);
    open.RecalcNextOpenTime();
    EXPECT_EQ(Of(open).Ticks(), start.Ticks());
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 1);
    open.OpenMinutes = 30;
    // 30 + -30 is a period of 0 although the opening length alone is positive, so it is the sum
    // that counts. The capture keeps counting across calls, hence 2 after the second warning.
    open.IntervalMinutes = -30;
    open.RecalcNextOpenTime();
    EXPECT_EQ(Of(open).Ticks(), start.Ticks());
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 2);
}

// The period is 0.5 + 1.25 = 1.75 minutes. After a million steps the start is 7 ticks before now
// and its half-minute opening is still running, so the walk ends there. The odd 7 ticks would
// expose a result rounded to a coarser unit.
TEST_F(OlderLinkRecordsPvpOpenTimeTest, AMillionPeriodsOldStartEqualsTheStepwiseWalk) {
    MsgPvpOpenTime open;
    open.OpenMinutes = 0.5;
    open.IntervalMinutes = 1.25;
    const DateTime now = Now();
    const TimeSpan period = TimeSpan::FromMinutes(open.OpenMinutes + open.IntervalMinutes);
    DateTime stepwise = now - TimeSpan(period.Ticks() * 1'000'000 + 7);
    open.LastOpenUtc = At(stepwise);
    // The walk as the game defines it, run once here.
    while (stepwise + TimeSpan::FromMinutes(open.OpenMinutes) < now) stepwise = stepwise + period;
    open.RecalcNextOpenTime();
    EXPECT_EQ(Of(open).Ticks(), stepwise.Ticks());
}

}  // namespace OlderLinkRecords_test
