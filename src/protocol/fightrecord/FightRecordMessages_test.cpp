#include "protocol/fightrecord/FightRecordMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/Hex.h"
#include "support/ProtocolTestSupport.h"

namespace FightRecordMessages_test {

using prototest::Decode;
using prototest::Encode;

// A recorded battle as the server writes it: the nested messages carry their fields only.
constexpr const char* kRecording =
    "00 00 00 00 00 00 03 E9 "  // fightId 1001
    // boxerInfo: boxer1 (id 1, face "a", races 2 and 3, 4 cards, all gold)
    "00 00 00 00 00 00 00 01  01 61 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  00 00 02 03 04 00 01 "
    // boxer2 (id 2, face "b", random draw -1, played by the computer)
    "00 00 00 00 00 00 00 02  01 62 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  FF FF FF FF 0F 00 01 02 03 "
    "01 00 "
    "00 "  // liuXing
    "03 "  // three round snapshots: rounds 1 to 3
    "00  00 00 00 19 02  00 00 00 19 02  32 0A 01 05 00 "
    "00  00 00 00 18 03  00 00 00 17 03  32 0B 02 09 00 "
    "00  00 00 00 10 04  00 00 00 0C 04  32 0C 03 0D 00 "
    "02 "                                        // two operations
    "00 0A 01 E8 07  E9 07 07 01 01 00 01  00 "  // player 0 uses card 1001 at 1 s of round 1
    "01 0B 02 D0 0F  D5 0F 09 02 64 00 00  03 "  // player 1 burns card 2005 at 2 s of round 2
    "02 01";                                     // result: hit points zero, player 1 won

TEST(FightRecordMessagesTest, ARecordedBattleDecodesFromItsBytes) {
    const auto bytes = hex::FromHex(kRecording);
    RecordingInfo r;
    ASSERT_EQ(Decode(bytes, r), 0);
    EXPECT_EQ(r.FightId(), 1001);
    ASSERT_NE(r.BoxerInfo(), nullptr);
    ASSERT_NE(r.BoxerInfo()->Boxer1(), nullptr);
    ASSERT_NE(r.BoxerInfo()->Boxer2(), nullptr);
    EXPECT_EQ(r.BoxerInfo()->Boxer1()->BoxerId(), 1);
    EXPECT_EQ(r.BoxerInfo()->Boxer1()->ShowInfo()->Name(), "a");
    EXPECT_EQ(r.BoxerInfo()->Boxer1()->Race2(), 3);
    EXPECT_EQ(r.BoxerInfo()->Boxer1()->AllGold(), 1);
    EXPECT_EQ(r.BoxerInfo()->Boxer2()->ShowInfo()->Name(), "b");
    EXPECT_EQ(r.BoxerInfo()->Boxer2()->Random(), -1);
    EXPECT_EQ(r.BoxerInfo()->Boxer2()->Ai(), 1);

    ASSERT_EQ(r.RoundInfos().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.RoundInfos()[i]->Round(), static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(r.RoundInfos()[i]->FightStep(), 50);
        EXPECT_EQ(r.RoundInfos()[i]->Seed(), static_cast<std::int64_t>(10 + i));
    }
    EXPECT_EQ(r.RoundInfos()[2]->Boxer2()->Hp(), 12);
    EXPECT_EQ(r.RoundInfos()[2]->Index(), 13);

    ASSERT_EQ(r.OperateInfos().size(), 2u);
    const OperateInfo& burn = *r.OperateInfos()[1];
    EXPECT_EQ(burn.BoxerIndex(), 1);
    EXPECT_EQ(burn.DurationRoundTime(), 2000);
    EXPECT_EQ(burn.OperateType(), static_cast<std::int32_t>(PlayerOperationType::BurnCard));
    ASSERT_NE(burn.Deploy(), nullptr);
    EXPECT_EQ(burn.Deploy()->CardId(), 2005);
    EXPECT_EQ(burn.Deploy()->X(), 100);
    EXPECT_EQ(r.OperateInfos()[0]->Deploy()->ToString(), "[cardId:1001,guid:7,round:1,x:1,y:0,fighter:1]");

    ASSERT_NE(r.ResultInfo(), nullptr);
    EXPECT_EQ(r.ResultInfo()->Reason(), 2);
    EXPECT_EQ(r.ResultInfo()->Vectory(), 1);

    // Written again, the record gives the same bytes.
    EXPECT_EQ(Encode(r), bytes);
}

TEST(FightRecordMessagesTest, Requests) {
    ReqFightRecordMessage ask;
    ask.FightId(1001);
    ask.FightType(7);
    EXPECT_EQ(prototest::EncodeHex(ask), "00 00 00 00 00 00 03 E9 07");
    ReqFightRecordListMessage list;
    list.FightType(5);
    EXPECT_EQ(prototest::EncodeHex(list), "05");
}

}  // namespace FightRecordMessages_test
