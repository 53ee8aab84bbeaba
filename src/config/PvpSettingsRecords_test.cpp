// The PvP settings records inside the game data file: the arrays a file leaves out, and members read by
// their numbers whatever their order in the file.

#include <gtest/gtest.h>

#include <string>

#include "config/GameDataMessages.h"
#include "config/MiscGameData.h"
#include "foundation/FieldEquality.h"
#include "support/config/GameDataTestFiles.h"

namespace PvpSettingsRecords_test {

using gamedatatest::Bytes;
using gamedatatest::Decode;

TEST(PvpSettingsRecords, AFileWithoutTheArraysLeavesThemAbsent) {
    const MiscGameData settings = Decode<MiscGameData>(Bytes({0xD8, 0x01, 0x03}));  // ConfigVersion only
    EXPECT_FALSE(settings.ExperienceRankSettings.has_value());
    EXPECT_FALSE(settings.WeeklyMatchAiMatchRules.has_value());
    EXPECT_FALSE(settings.WeeklyMatchRankRewards.has_value());
    EXPECT_FALSE(settings.WeeklyMatchNewcomerRankRewards.has_value());
}

TEST(PvpSettingsRecords, ARankRewardReadsTheSameInAnyMemberOrder) {
    WeeklyMatchRankReward expected;
    expected.LowestPlace = 10;
    expected.Gold = 1000;
    expected.Dust = 50;
    expected.OrangeCards = 1;
    expected.PurpleCards = 2;
    gamedata::WeeklyMatchRankReward written;
    WriteProtoFields(expected, written);

    // Field 104 holding one record, its members in number order, as the data generator writes them.
    const std::string inOrder =
        Bytes({0xC2, 0x06, 0x0B, 0x08, 0x0A, 0x10, 0xE8, 0x07, 0x18, 0x32, 0x20, 0x01, 0x28, 0x02});
    EXPECT_EQ(Bytes({0xC2, 0x06, 0x0B}) + written.SerializeAsString(), inOrder);
    // The same members, last to first.
    const std::string reversed =
        Bytes({0xC2, 0x06, 0x0B, 0x28, 0x02, 0x20, 0x01, 0x18, 0x32, 0x10, 0xE8, 0x07, 0x08, 0x0A});

    for (const std::string* bytes : {&inOrder, &reversed}) {
        const MiscGameData read = Decode<MiscGameData>(*bytes);
        ASSERT_TRUE(read.WeeklyMatchRankRewards.has_value());
        ASSERT_EQ(read.WeeklyMatchRankRewards->size(), 1u);
        EXPECT_EQ(FieldDiff(*read.WeeklyMatchRankRewards->front(), expected), "");
        EXPECT_FALSE(read.WeeklyMatchNewcomerRankRewards.has_value());
    }
}

}  // namespace PvpSettingsRecords_test
