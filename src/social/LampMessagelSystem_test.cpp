/*
 * Feeds hand-built records to the marquee system and checks the queued lines, the refresh count
 * and the guild news text. The fixture fills a small language table and an honour table, then
 * registers a handler that counts UILamp_Refresh, so a test can tell a dropped record from a
 * queued one. Expected lines depend on the language slot, which the fixture sets to English.
 */
#include "social/LampMessagelSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/hooks/RecordingAppUiHooks.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace LampMessagelSystem_test {

const std::string kRate2 = "跑马灯_魔盒对决_胜率第2";
const std::string kHonour = "honour_key";

std::shared_ptr<LampMessageInfo> Lamp(std::int32_t model, std::string content, std::string params = "") {
    auto info = std::make_shared<LampMessageInfo>();
    info->LampModel(model);
    info->LampContent(std::move(content));
    info->LampParameter(std::move(params));
    return info;
}

std::shared_ptr<ResLampMessage> Message(std::shared_ptr<LampMessageInfo> info) {
    auto m = std::make_shared<ResLampMessage>();
    m->Lamp(std::move(info));
    return m;
}

class LampMessagelSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::LoadLanguageTable({
            {.key = "brul_" + kRate2, .cn = "{0} 第二 {1}", .en = "{0} second with {1}"},
            {.key = "brul_plain", .cn = "平", .en = "Plain {0}"},
            {.key = "brul_hero", .cn = "英雄", .en = "Hero"},
            {.key = "brul_" + kHonour, .cn = "荣", .en = "Honoured {0}"},
            {.key = "brul_" + std::string(LampMessagelSystem::kTwelveWinsKey), .cn = "十二", .en = "{0} x{1}"},
            {.key = LampMessagelSystem::kHonourTitleKey, .cn = "礼", .en = "Guild honour"},
        });
        LanguageTool::LoadingLanguage();
        RecordingAppUiHooks::InSlot().language = LanguageEnum::Language_EN;
        auto honours = std::make_shared<playertest::RowsOf<T_honorShowContainer>>();
        // The honour key has two rows, first with flag 0 and then with 1, so a lookup that stopped
        // at the first matching key would fail the guild news test.
        std::int32_t id = 1;
        for (const auto& [key, honour] : std::vector<std::pair<std::string, int>>{
                 {"other", 1}, {kHonour, 0}, {kHonour, 1}, {LampMessagelSystem::kTwelveWinsKey, 1}}) {
            auto row = std::make_shared<T_honorShowBean>();
            row->SetId(id++);
            row->SetKey(key);
            row->SetWhether_honor(honour);
            honours->Put(row);
        }
        SrcFactory::t_honorShowContainer = honours;
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UILamp_Refresh, Callback<>([this] { ++refreshes; }));
    }
    // The handler captures this fixture, so it has to go before the fixture is destroyed.
    void TearDown() override { EventManager::Instance().UnRegisterType(UIEventDefine::UILamp_Refresh); }

    engine::test::ScopedRuntime runtime;
    engine::test::ConsoleCapture console;
    LampMessagelSystem system;
    int refreshes = 0;
};

TEST_F(LampMessagelSystemTest, RecordsBecomeQueuedLinesEachAnnounced) {
    struct Case {
        std::shared_ptr<LampMessageInfo> info;
        std::string line;
    };
    // Model 2 keeps its braces, as nothing is formatted. For the win rates, "725" in tenths
    // becomes 72.5%, and the JSON number 600 is first turned into text and then shown as 60%,
    // without a decimal. The value "  hero " is trimmed and looked up as brul_hero, whose text
    // fills {0} of the plain template. A key without a table row is shown as the key itself.
    const std::vector<Case> cases = {
        {Lamp(2, "as {0} is"), "as {0} is"},
        {Lamp(0, R"([["english","Only English"]])"), "Only English"},
        {Lamp(0, "not json"), "not json"},
        {Lamp(1, kRate2, R"({"VALUE_0":"Ann","VALUE_1":"725"})"), "Ann second with 72.5%"},
        {Lamp(1, kRate2, R"({"VALUE_0":"Bo","VALUE_1":600})"), "Bo second with 60%"},
        {Lamp(1, "plain", R"({"MODEL_0":"  hero "})"), "Plain Hero"},
        {Lamp(1, "missing_key"), "brul_missing_key"},
    };
    RecordingAppUiHooks::InSlot().language = LanguageEnum::Language_FR;  // the English pair serves every language
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // The switch to English is not undone, so the order of the cases matters: the rows before
        // the first model 1 record run in French, and a row added after it would run in English.
        if (c.info->LampModel() == 1) RecordingAppUiHooks::InSlot().language = LanguageEnum::Language_EN;
        system.SetLampMessageInfo(Message(c.info));
        expected.push_back(c.line);
    }
    EXPECT_EQ(system.LampList, expected);
    // One refresh for each record, not one for the whole batch.
    EXPECT_EQ(refreshes, static_cast<int>(cases.size()));
    system.Initialization();
    EXPECT_TRUE(system.LampList.empty());
}

TEST_F(LampMessagelSystemTest, AWinRateWithoutItsSecondWholeParameterMakesNoLine) {
    // "7.5" fails because number parsing stops at the point and leaves characters over; "x" has no
    // digits at all. Where VALUE_1 is missing, the argument count check rejects the record before
    // any parsing.
    for (const std::string params :
         {R"({"VALUE_0":"Ann"})", R"({"VALUE_0":"Ann","VALUE_1":"7.5"})", R"({"VALUE_0":"Ann","VALUE_1":"x"})", ""}) {
        SCOPED_TRACE(params);
        EXPECT_NO_THROW(system.SetLampMessageInfo(Message(Lamp(1, kRate2, params))));
        // The same record also goes through the guild route, which reports the missing text as an
        // empty string.
        EXPECT_EQ(system.GetGuildMess(*Lamp(1, kRate2, params)), "");
    }
    EXPECT_TRUE(system.LampList.empty());
    EXPECT_EQ(refreshes, 0);
    // A message that carries no record is dropped before any text is made.
    system.SetLampMessageInfo(std::make_shared<ResLampMessage>());
    EXPECT_TRUE(system.LampList.empty());
}

TEST_F(LampMessagelSystemTest, GuildNewsIsBracketedWithTheHonourHeaderForHonourKeys) {
    const std::string header = "<Color=#F6ED72FF>Guild honour</Color>\n";
    const std::string twelve = LampMessagelSystem::kTwelveWinsKey;
    struct Case {
        std::shared_ptr<LampMessageInfo> info;
        std::string line;
    };
    // "other" is an honour key, so its header appears even for a raw model 2 text. For twelve wins
    // the header depends on the second argument: "10" has it and "8" does not. Without that
    // argument the guild route gives no line, and a model 2 record has no arguments to compare, so
    // it is bracketed without a header.
    const std::vector<Case> cases = {
        {Lamp(1, kHonour, R"({"VALUE_0":"Ann"})"), header + "【Honoured Ann】"},
        {Lamp(2, "other"), header + "【other】"},
        {Lamp(2, "news"), "【news】"},
        {Lamp(1, twelve, R"({"VALUE_0":"Ann","VALUE_1":"10"})"), header + "【Ann x10】"},
        {Lamp(1, twelve, R"({"VALUE_0":"Ann","VALUE_1":"8"})"), "【Ann x8】"},
        {Lamp(1, twelve, R"({"VALUE_0":"Ann"})"), ""},
        {Lamp(2, twelve), "【" + twelve + "】"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info->LampContent() + " " + c.info->LampParameter());
        EXPECT_EQ(system.GetGuildMess(*c.info), c.line);
    }
    // Formatting guild news must not put anything in the lobby's queue.
    EXPECT_TRUE(system.LampList.empty());
    EXPECT_FALSE(LampMessagelSystem::GetIsBool("news"));
}

}  // namespace LampMessagelSystem_test
