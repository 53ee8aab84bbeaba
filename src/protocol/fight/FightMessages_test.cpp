/*
 * Pins the wire bytes and the log text of the fight messages and their records. Encode and
 * EncodeHex give the fields alone, without id or header, and Decode reads them back, with 0 as its
 * good result. Fields follow one another in the order of their declaration with no tags between
 * them, so reordering a RECORD_MESSAGE or RECORD_BEAN changes these bytes. The edge cases are a
 * missing nested record, a list count that is negative or zero, and the largest log piece.
 */
#include "protocol/fight/FightMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Hex.h"
#include "net/WireWriter.h"
#include "protocol/fight/FightType.h"
#include "support/ProtocolTestSupport.h"

namespace FightMessages_test {

using prototest::Decode;
using prototest::Encode;
using prototest::EncodeHex;

// Takes its arguments in the wire order of Deploy, so a call reads like the expected bytes.
std::shared_ptr<Deploy> MakeDeploy(std::int32_t cardId, std::int32_t guid, std::int32_t round, std::int32_t x,
                                   std::int32_t y, std::int32_t fighter) {
    auto d = std::make_shared<Deploy>();
    d->CardId(cardId);
    d->Guid(guid);
    d->Round(round);
    d->X(x);
    d->Y(y);
    d->Fighter(fighter);
    return d;
}

std::shared_ptr<Card> MakeCard(std::int32_t id, std::int32_t guid) {
    auto c = std::make_shared<Card>();
    c->Id(id);
    c->Guid(guid);
    return c;
}

// Shared by the byte test and the log test. The hand and the deck stay empty on purpose, to show
// how empty lists look in both forms.
BoxerRoundInfo RoundOfElevenAndTwelve() {
    BoxerRoundInfo r;
    r.CardsInLib({11, 12});
    r.Hp(25);
    r.Mana(2);
    return r;
}

// An Id takes eight bytes with the high byte first. Int, Long and list counts are varints, seven
// bits to a byte with the low group first: 1001 is 7 * 128 + 105, which gives E9 07.
TEST(FightMessagesTest, GoldenBytes) {
    struct Case {
        const char* name;
        std::function<std::string()> encode;
        const char* bytes;
    };
    // Worth tracing: the log size 20000 becomes A0 9C 01, while the log bytes 78 DA stand as they
    // are. Life -1 takes five bytes, FF FF FF FF 0F, as negative ints are not folded into small
    // numbers. In the deploy info, six zeros follow the first deploy: the empty second list and
    // the five fields of the blank card. The round info is 16 zeros: one for the units, five for
    // each participant and five for the rest.
    const Case cases[] = {
        {"deploy request",
         [] {
             ReqDeployMessage m;
             m.Deploys({MakeDeploy(1001, 7, 2, 1, 0, 1)});
             return EncodeHex(m);
         },
         "01 E9 07 07 02 01 00 01"},
        {"empty deploy request", [] { return EncodeHex(ReqDeployMessage()); }, "00"},
        {"log piece",
         [] {
             ReqSaveFightLogMessage m;
             m.FightId(1);
             m.LogSize(20000);
             m.Logs({static_cast<std::int8_t>(0x78), static_cast<std::int8_t>(0xDA)});
             return EncodeHex(m);
         },
         "00 00 00 00 00 00 00 01 A0 9C 01 02 78 DA"},
        {"fight result",
         [] {
             ResFightResultMessage m;
             m.Vectory(5);
             m.Reason(4);
             m.Hp1(-1);
             m.Hp2(0);
             return EncodeHex(m);
         },
         "05 04 FF FF FF FF 0F 00"},
        {"card change info",
         [] {
             ResChangeCardInfoMessage m;
             m.Changes1({3});
             m.BoxerId(2);
             return EncodeHex(m);
         },
         "01 03 00 00 00 00 00 00 00 00 02"},
        {"enter fight",
         [] {
             ResEnterFightMessage m;
             m.FightId(7);
             m.FightType(5);
             return EncodeHex(m);
         },
         "00 00 00 00 00 00 00 07 05 00"},
        {"fight step",
         [] {
             ResFightStepMessage m;
             m.FightStep(50);
             m.DurationTime(12000);
             return EncodeHex(m);
         },
         "32 E0 5D 00"},
        {"deploy info",
         [] {
             ResDeployInfoMessage m;
             m.Seed(123456789);
             m.Round(3);
             m.Deploys1({MakeDeploy(1001, 7, 3, 1, 0, 1)});
             m.ManaCard1(std::make_shared<Card>());
             m.ManaCard2(MakeCard(2005, 9));
             return EncodeHex(m);
         },
         "95 9A EF 3A 03 01 E9 07 07 03 01 00 01 00 00 00 00 00 00 D5 0F 09 00 00 00"},
        {"participant at a round", [] { return EncodeHex(RoundOfElevenAndTwelve()); }, "00 02 0B 0C 00 19 02"},
        {"round info without areas",
         [] {
             ResRoundInfoMessage m;
             m.Boxer1(std::make_shared<BoxerRoundInfo>());
             m.Boxer2(std::make_shared<BoxerRoundInfo>());
             return EncodeHex(m);
         },
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"empty requests",
         [] {
             return EncodeHex(ReqSurrenderMessage()) + EncodeHex(ReqPlayFinishMessage()) +
                    EncodeHex(ReqFightLoadFinishMessage()) + EncodeHex(ReqOpponentSurrenderMessage());
         },
         ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.encode(), c.bytes) << c.name;
}

TEST(FightMessagesTest, ALargestLogPieceWritesItsCountAsTwoBytes) {
    ReqSaveFightLogMessage m;
    // 0x9C is negative as an int8 and has its high bit set, so it shows that log bytes are written
    // raw, one byte each, and not as varints.
    m.Logs(std::vector<std::int8_t>(9216, static_cast<std::int8_t>(0x9C)));
    const std::vector<std::uint8_t> bytes = Encode(m);
    // id (8 bytes), logSize 0, then the count 9 216 as a varint.
    ASSERT_EQ(bytes.size(), 8u + 1u + 2u + 9216u);
    // The count starts at offset 9, after the id and the one-byte log size. 9216 is 72 * 128 + 0,
    // so the low group is 80 and the high group 48.
    EXPECT_EQ(hex::ToHex(std::vector<std::uint8_t>(bytes.begin() + 9, bytes.begin() + 11)), "80 48");
    EXPECT_EQ(bytes[11], 0x9C);
    EXPECT_EQ(bytes.back(), 0x9C);
    ReqSaveFightLogMessage read;
    EXPECT_EQ(Decode(bytes, read), 0);
    EXPECT_EQ(read.Logs(), m.Logs());
}

// An absent nested record is left out of the text, so a message without boxers shows only liuXing,
// whereas an empty list is still printed as {}.
TEST(FightMessagesTest, LogForms) {
    ResBoxerInfoMessage noBoxers;
    ResChangeCardInfoMessage change;
    change.Changes1({3, 4});
    change.BoxerId(2);
    struct Case {
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {RoundOfElevenAndTwelve().ToString(), "[cardsInHand:{},cardsInLib:{11,12},cards:{},hp:25,mana:2]"},
        {noBoxers.ToString(), "[liuXing:0]"},
        {ResStartDeployMessage().ToString(), "[]"},
        {change.ToString(), "[changes1:{3,4},changes2:{},boxerId:2]"},
        {MakeDeploy(1001, 7, 2, 1, 0, 1)->ToString(), "[cardId:1001,guid:7,round:2,x:1,y:0,fighter:1]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Writing and reading differ here: a null face makes WriteBuff throw and name the field, but a
// decoded participant has a face even when all its bytes are zero.
TEST(FightMessagesTest, AParticipantCannotBeWrittenWithoutItsFace) {
    BoxerInfo boxer;
    ByteBuffer buf(16);
    try {
        boxer.WriteBuff(buf);
        // Reached only if nothing was thrown; without it the test would pass in silence.
        FAIL() << "a participant without showInfo was written";
    } catch (const BeanEncodeError& e) {
        EXPECT_EQ(e.Field(), "showInfo");
    }
    // Reading always makes the face, however empty.
    std::vector<std::uint8_t> bytes(8, 0);
    // After the eight id bytes come 19 zeros for an empty face and one for each of the seven ints
    // from `random` to `allGold`.
    bytes.insert(bytes.end(), 19 + 7, 0);
    BoxerInfo read;
    EXPECT_EQ(Decode(bytes, read), 0);
    ASSERT_NE(read.ShowInfo(), nullptr);
    EXPECT_EQ(read.ShowInfo()->Name(), "");
}

TEST(FightMessagesTest, ANegativeOrZeroListCountReadsAsEmpty) {
    // changes1 with count 0x8000 (read as a negative short), changes2 with count 0, then boxerId.
    const auto bytes = hex::FromHex("80 80 02 00 00 00 00 00 00 00 00 09");
    ResChangeCardInfoMessage m;
    EXPECT_EQ(Decode(bytes, m), 0);
    EXPECT_TRUE(m.Changes1().empty());
    EXPECT_TRUE(m.Changes2().empty());
    // Getting 9 shows that neither count consumed any element bytes; otherwise the id would be
    // read from the wrong place.
    EXPECT_EQ(m.BoxerId(), 9);
}

// Uses both overloads, and tests the values just outside the table, 10 and -1, which come back as
// digits.
TEST(FightTypeTest, MemberNamesForLogLines) {
    EXPECT_EQ(FightTypeName(FightType::None), "None");
    EXPECT_EQ(FightTypeName(3), "PvpTreasury");
    EXPECT_EQ(FightTypeName(7), "PvpMeteorBout");
    EXPECT_EQ(FightTypeName(9), "PvpGuild");
    EXPECT_EQ(FightTypeName(10), "10");
    EXPECT_EQ(FightTypeName(-1), "-1");
}

}  // namespace FightMessages_test
