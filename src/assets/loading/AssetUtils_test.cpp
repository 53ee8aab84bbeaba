/*
 * Checks the two naming functions of AssetUtils with tables of cases, each row giving the
 * arguments and the exact text expected. Rows are independent because the functions keep no state,
 * and EXPECT_EQ lets the remaining rows run after one fails.
 */
#include "assets/loading/AssetUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AssetUtils_test {

TEST(AssetUtilsTest, TheNamePatterns) {
    struct Case {
        ModelTypeCode type;
        int code;
        int index;
        const char* expected;
    };
    // 22 and -1 lie one step outside the kinds on either side and must take the pattern of None.
    // Codes 0 and -3 are rejected before any formatting, whatever the kind.
    const std::vector<Case> cases = {
        {ModelTypeCode::UIVFX, 5, 2, "tpl_fx_ui_005_2"},
        {ModelTypeCode::OtherVFX, 12, 0, "tpl_fx_public_012_0"},
        {ModelTypeCode::Player, 1234, 0, "tpl_player_1234"},  // more than three digits in full
        {ModelTypeCode::Player, 0, 0, ""},
        {ModelTypeCode::Player, -3, 0, ""},
        {ModelTypeCode::UIVFX, -3, 1, ""},
        {ModelTypeCode::None, 7, 0, "tpl_m_007"},
        {static_cast<ModelTypeCode>(22), 7, 0, "tpl_m_007"},
        {static_cast<ModelTypeCode>(-1), 7, 0, "tpl_m_007"},
        {ModelTypeCode::Monster, 7, 0, "tpl_m_007"},
        {ModelTypeCode::BodyVFX, 31, 0, "tpl_e_body_031"},
        {ModelTypeCode::StrengthenVfx, 31, 0, "tpl_e_body_031"},
        {ModelTypeCode::Collection, 1, 0, "tpl_obj_001"},
        {ModelTypeCode::Wing, 100, 0, "tpl_wing_100"},
    };
    for (const Case& c : cases) {
        // Prints kind and code on failure, as the rows have no names.
        EXPECT_EQ(AssetUtils::GetModelAssetPath(c.type, c.code, c.index), c.expected)
            << static_cast<int>(c.type) << " " << c.code;
    }

    struct AudioCase {
        std::string name;
        AudioTypeCode code;
        const char* expected;
    };
    // 6 is the first kind above the accepted range; an empty name stays empty even for an accepted
    // kind.
    const std::vector<AudioCase> audio = {
        {"x", AudioTypeCode::None, ""},
        {"Sound/UI/x", AudioTypeCode::UI, "Sound/UI/x"},
        {"Sound/Music/Title", AudioTypeCode::Music, "Sound/Music/Title"},
        {"a", AudioTypeCode::Ambient, "a"},
        {"a", static_cast<AudioTypeCode>(6), ""},
        {"", AudioTypeCode::Sfx, ""},
    };
    for (const AudioCase& c : audio) EXPECT_EQ(AssetUtils::GetAudioFilePath(c.name, c.code), c.expected) << c.name;
    EXPECT_EQ(AssetConstDefine::Empty_Sound, "empty_sound");
    EXPECT_EQ(AnimConstDefine::Deat, "deat");
}

}  // namespace AssetUtils_test
