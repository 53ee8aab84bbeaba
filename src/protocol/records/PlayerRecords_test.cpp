#include "protocol/records/PlayerRecords.h"

#include <gtest/gtest.h>

#include "foundation/Hex.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/records/RewardRecords.h"

namespace PlayerRecords_test {

using prototest::Decode;
using prototest::EncodeHex;

// `n` zero bytes in hex.
std::string Zeros(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += i ? " 00" : "00";
    return out;
}

TEST(PlayerRecordsTest, GoldenBytes) {
    ShowInfo face;
    face.Name("ab");
    // name, five ints, the guild id as eight bytes, two ints, two texts, the last active time.
    EXPECT_EQ(EncodeHex(face), "02 61 62 00 00 00 00 00 " + Zeros(8) + " 00 00 00 00 00");

    PlayerBriefInfo brief;
    brief.PlayerId(0x0102030405060708);
    brief.ShowInfo(std::make_shared<ShowInfo>());
    brief.MoheMaxRate(875);
    // id, serverKey, the empty face (19 bytes), 16 ints, moheMaxRate 875, two ints, and the empty
    // unlockRate as one 00.
    EXPECT_EQ(EncodeHex(brief), "01 02 03 04 05 06 07 08 00 " + Zeros(19) + " " + Zeros(16) + " EB 06 00 00 00");

    RankInfo rank;
    rank.PlayerId(1);
    rank.ShowInfo(std::make_shared<ShowInfo>());
    rank.Parameter1(300);
    EXPECT_EQ(EncodeHex(rank), "00 00 00 00 00 00 00 01 " + Zeros(19) + " AC 02 00 00");

    GuildHonorInfo honor;
    honor.Type(2);
    honor.Value(150);
    honor.Rank(1);
    EXPECT_EQ(EncodeHex(honor), "02 96 01 01");
}

TEST(PlayerRecordsTest, RewardKindsComeFromTheGameData) {
    Reward r;
    r.RewardType(RewardType::Diamond);
    r.RewardNumber(50);
    EXPECT_EQ(EncodeHex(r), "0D 00 32 00");
    Reward read;
    EXPECT_EQ(Decode(hex::FromHex("02 A9 46 01 01"), read), 0);
    EXPECT_EQ(read.RewardType(), RewardType::Card);
    EXPECT_EQ(read.RewardId(), 9001);
    EXPECT_EQ(read.ToString(), "[rewardType:2,rewardId:9001,rewardNumber:1,changeNumber:1]");
}

}  // namespace PlayerRecords_test
