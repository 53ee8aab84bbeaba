/*
 * Checks the lookups in three states: before GameDatas::Init, after it, and after a static reset.
 * The tests fill the static dictionaries of GameDatas directly and read them back through DBtools,
 * so they depend on static state shared by the whole process.
 */
#include "config/DBtools.h"

#include <gtest/gtest.h>

#include "config/GameDatas.h"
#include "config/dCard_Unit.h"
#include "engine/runtime/StaticResets.h"
#include "support/ConsoleCapture.h"

namespace DBtools_test {

TEST(DBtools, BeforeInitEveryLookupGivesNothing) {
    auto card = std::make_shared<dCard_Unit>();
    card->ID = 1001;
    // The card is in the dictionary, so a null from GetCardMod(1001) shows that the missing
    // registration decides, not missing data.
    GameDatas::Cards_Dic.emplace(1001, card);
    engine::test::ConsoleCapture console;
    EXPECT_TRUE(DBtools::NotInitialized);
    EXPECT_EQ(DBtools::GetCardMod(1001), nullptr);
    EXPECT_EQ(DBtools::GetBuffMod(1), nullptr);
    EXPECT_EQ(DBtools::GetEventMod("E"), nullptr);
    EXPECT_EQ(console.Size(), 0u);
}

TEST(DBtools, InitRegistersTheGameDataLookupsOnce) {
    auto card = std::make_shared<dCard_Unit>();
    card->ID = 1001;
    GameDatas::Cards_Dic.emplace(1001, card);
    auto buff = std::make_shared<UnitBuffMod>();
    GameDatas::Buffs_Dic.emplace(3, buff);
    auto event = std::make_shared<EventMod>();
    GameDatas::Events_Dic.emplace("E", event);
    GameDatas::Init();
    EXPECT_FALSE(DBtools::NotInitialized);
    EXPECT_EQ(DBtools::GetCardMod(1001), card);
    EXPECT_EQ(DBtools::GetBuffMod(3), buff);
    EXPECT_EQ(DBtools::GetEventMod("E"), event);
    engine::test::ConsoleCapture console;
    // Id 0 gives null silently, while the absent id 5 also logs; 0 goes first because the console
    // must still be empty.
    EXPECT_EQ(DBtools::GetCardMod(0), nullptr);
    EXPECT_EQ(console.Size(), 0u);
    EXPECT_EQ(DBtools::GetCardMod(5), nullptr);
    EXPECT_TRUE(console.Contains("没有配置ID为5的card"));

    // A second Init leaves the registered lookups alone.
    DBtools::getCardMod = [](std::int32_t) { return std::shared_ptr<const dCard>(); };
    GameDatas::Init();
    // Card 1001 is still in Cards_Dic, so null proves the replacement lookup survived.
    EXPECT_EQ(DBtools::GetCardMod(1001), nullptr);
}

TEST(DBtools, TheStaticResetUndoesInit) {
    GameDatas::Init();
    GameDatas::Cards_Dic.emplace(1, std::make_shared<dCard_Unit>());
    engine::StaticResets::ResetAll();
    EXPECT_TRUE(DBtools::NotInitialized);
    EXPECT_EQ(DBtools::getCardMod, nullptr);
    EXPECT_TRUE(GameDatas::Cards_Dic.empty());
}

}  // namespace DBtools_test
