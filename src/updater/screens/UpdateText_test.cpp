/*
 * Checks the updater's texts from the outside: how a language number is picked and stored, that a
 * changed number swaps the set, and that each language's set is complete and exact. The lookup
 * tests work through two inputs, the device language and the stored "systemLanguage" number, and
 * then ask for a text, since that lookup is what picks the set. The completeness test skips this
 * path and builds the five sets directly.
 */
#include "updater/screens/UpdateText.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DeviceProfile.h"
#include "engine/prefs/Prefs.h"
#include "support/ScopedRuntime.h"

namespace UpdateText_test {

using namespace Quorvan::Update;

// One row of the language table: the device and the stored number go in, the number stored
// afterwards and one text come out.
struct LanguageCase {
    const char* name;
    engine::SystemLanguage device;
    std::optional<std::int32_t> stored;  // none: "systemLanguage" unset
    std::int32_t expectedStored;
    const char* expectedSure;  // the set answering, told by its `Sure` text
};

// Adds nothing of its own; TEST_P needs a fixture class that carries the parameter type.
class UpdateTextLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(UpdateTextLanguage, TheStoredNumberOrTheDeviceChoosesTheSet) {
    const LanguageCase& c = GetParam();
    engine::test::CurrentTestRuntime().Device().language = c.device;
    // An unset number and a stored 0 are separate starting points, though the German rows expect 4
    // from both.
    if (c.stored) engine::Prefs::SetInt("systemLanguage", *c.stored);
    // The lookup has to come first: it stores the number and builds the set, and before it
    // Language() is still 0.
    EXPECT_EQ(UpdateText::GetText(UpdataTextKey::Sure), c.expectedSure);
    EXPECT_EQ(engine::Prefs::GetInt("systemLanguage"), c.expectedStored);
    EXPECT_EQ(UpdateText::Language(), c.expectedStored);
}

// A stored number other than 0 wins over the device: 3 on a German device stays 3 and answers in
// French. Numbers 6 to 11 and 42 stay stored as they are but answer with the Chinese text, and a
// device of unknown language gets 2, English.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateTextLanguage,
    ::testing::Values(
        LanguageCase{"GermanDeviceUnset", engine::SystemLanguage::German, {}, 4, "Bestätigen"},
        LanguageCase{"GermanDeviceStoredZero", engine::SystemLanguage::German, 0, 4, "Bestätigen"},
        LanguageCase{"UnknownDeviceUnset", engine::SystemLanguage::Unknown, {}, 2, "Sure"},
        LanguageCase{"TraditionalChineseDeviceUnset", engine::SystemLanguage::ChineseTraditional, {}, 11, "确定"},
        LanguageCase{"RussianDeviceUnset", engine::SystemLanguage::Russian, {}, 5, "Ок"},
        LanguageCase{"StoredFrenchOnGermanDevice", engine::SystemLanguage::German, 3, 3, "Confirmer"},
        LanguageCase{"StoredThai", engine::SystemLanguage::English, 6, 6, "确定"},
        LanguageCase{"StoredSpanish", engine::SystemLanguage::English, 7, 7, "确定"},
        LanguageCase{"StoredPortuguese", engine::SystemLanguage::English, 8, 8, "确定"},
        LanguageCase{"StoredItalian", engine::SystemLanguage::English, 9, 9, "确定"},
        LanguageCase{"StoredIndonesian", engine::SystemLanguage::English, 10, 10, "确定"},
        LanguageCase{"StoredTraditionalChinese", engine::SystemLanguage::English, 11, 11, "确定"},
        LanguageCase{"StoredOutsideTheNumbers", engine::SystemLanguage::English, 42, 42, "确定"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(UpdateTextSwitch, AChangedStoredNumberTakesEffectAtTheNextLookup) {
    engine::Prefs::SetInt("systemLanguage", 2);
    EXPECT_EQ(UpdateText::GetText(UpdataTextKey::Retry), "Retry");
    // No reset is called in between; the lookup itself must notice that 3 is not the 2 its set was
    // built for.
    engine::Prefs::SetInt("systemLanguage", 3);
    EXPECT_EQ(UpdateText::GetText(UpdataTextKey::Retry), "Réessayer");
    EXPECT_EQ(UpdateText::Language(), 3);
}

TEST(UpdateTextSets, EverySetHoldsEveryKeyAndNothingElse) {
    std::vector<std::unique_ptr<TextBase>> sets;
    sets.push_back(std::make_unique<CN>());
    sets.push_back(std::make_unique<EN>());
    sets.push_back(std::make_unique<DE>());
    sets.push_back(std::make_unique<FR>());
    sets.push_back(std::make_unique<RU>());
    for (std::size_t s = 0; s < sets.size(); ++s) {
        for (int key = 1; key <= 36; ++key)
            EXPECT_FALSE(sets[s]->GetText(static_cast<UpdataTextKey>(key)).empty()) << "set " << s << " key " << key;
        // 0 and 37 lie just outside the keys 1 to 36; the enum's fixed underlying type makes such
        // casts valid.
        EXPECT_EQ(sets[s]->GetText(static_cast<UpdataTextKey>(0)), "") << s;
        EXPECT_EQ(sets[s]->GetText(static_cast<UpdataTextKey>(37)), "") << s;
    }
    // Within one set no two keys share a text, so a row cannot have slipped onto its neighbour's key.
    for (const auto& set : sets) {
        // Starting b at a + 1 compares each pair once and no key with itself, 630 pairs for each
        // set.
        for (int a = 1; a <= 36; ++a)
            for (int b = a + 1; b <= 36; ++b)
                EXPECT_NE(set->GetText(static_cast<UpdataTextKey>(a)), set->GetText(static_cast<UpdataTextKey>(b)))
                    << a << " " << b;
    }
}

// Compares whole strings, so a trimmed trailing space, a lost bracket mark or a changed
// placeholder such as {0:F1} fails.
TEST(UpdateTextSets, TextsKeepTheirMarksSpacesAndPlaceholders) {
    struct Case {
        std::int32_t language;
        UpdataTextKey key;
        const char* text;
    };
    const Case cases[] = {
        {4, UpdataTextKey::UpdateApp, "Clientversion aktualisieren "},
        {2, UpdataTextKey::TipNoWifi1, "([ff0000]It's not WIFI network currently, please pay attention to traffic[-])"},
        {1, UpdataTextKey::TipMB, "游戏过程中需要下载{0:F1}MB资源"},
        {5, UpdataTextKey::ResInitFail, "Инициализация ресурса не удалась ({0})"},
        {2, UpdataTextKey::NoNet, "Network unavailable, please check your network"},
        {3, UpdataTextKey::ResInit, "Initialisation des ressources"},
        {5, UpdataTextKey::ResInit, "Инициализация ресурсов"},
        {5, UpdataTextKey::CheckRes, "Проверка ресурсов"},
        {1, UpdataTextKey::NetAbnormal, "网络异常"},
        {2, UpdataTextKey::Go, "Go"},
        {3, UpdataTextKey::QuitGame, "Quitter le jeu ?"},
    };
    for (const Case& c : cases) {
        engine::Prefs::SetInt("systemLanguage", c.language);
        EXPECT_EQ(UpdateText::GetText(c.key), c.text) << c.language << " " << UpdateText::KeyName(c.key);
    }
}

}  // namespace UpdateText_test
