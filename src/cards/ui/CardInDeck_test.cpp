/*
 * Checks how a deck editor row draws normal and twinkle copies of a card, and which colour each
 * rarity gives its name. Row creates a row from the template, Entry builds the record to draw, and
 * the tests compare the texts, materials and scale that Refresh leaves on the row.
 */
#include "cards/ui/CardInDeck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/ui/CardManagerTestFixture.h"
#include "config/CardInfo.h"
#include "engine/ui/Image.h"

namespace CardInDeck_test {

class CardInDeckTest : public cardmanagertest::CardManagerTest {
protected:
    void SetUp() override {
        CardManagerTest::SetUp();
        // The three material names that the cases below expect to find on a row.
        Materials({"TwinkleStripes_0", "TwinkleStripes_2", "DeckEditorBack2"});
    }
    // A row of the shipped row template.
    CardInDeck* Row() {
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName(DeckDetail::kRowTemplate), root->GetTransform());
        return made != nullptr ? made->GetComponent<CardInDeck>() : nullptr;
    }
    static std::shared_ptr<CardSystem::CardInCardGroup> Entry(std::int32_t id, std::int32_t normal, std::int32_t twinkle) {
        CardInfo card(DBtools::getCardMod(id));
        auto entry = std::make_shared<CardSystem::CardInCardGroup>(card);
        // The total has to include both kinds, as the row's count text shows it: 2 normal and 1
        // twinkle give "3".
        entry->CardNum = normal + twinkle;
        entry->NoTwinkleCount = normal;
        entry->TwinkleCount = twinkle;
        return entry;
    }
};

TEST_F(CardInDeckTest, TwinkleCopiesGiveTheirStripesAndTheRaceBackground) {
    // The stripes' suffix follows the normal copies, 2 and 0 here, while the background is the
    // same for both. Without twinkle copies there is no material and the stripes are scaled to 0.
    const struct {
        const char* name;
        std::int32_t normal, twinkle;
        std::string count, stripes, back;
        float scale;
    } cases[] = {
        {"two normal and one twinkle", 2, 1, "3", "TwinkleStripes_2", "DeckEditorBack2", 1},
        {"twinkle only", 0, 2, "2", "TwinkleStripes_0", "DeckEditorBack2", 1},
        {"normal only", 2, 0, "2", "none", "none", 0},
    };
    CardInDeck* row = nullptr;
    for (const auto& c : cases) {
        row = Row();
        ASSERT_NE(row, nullptr);
        row->Refresh(Entry(2001, c.normal, c.twinkle));
        EXPECT_EQ(TextOf(row->CardNumText), c.count) << c.name;
        EXPECT_EQ(MaterialOf(row->Twinkle.TryGet()), c.stripes) << c.name;
        EXPECT_EQ(MaterialOf(row->TwinkleBack.TryGet()), c.back) << c.name;
        EXPECT_EQ(row->Twinkle->Owner()->GetTransform()->LocalScale().x, c.scale) << c.name;
    }
    // `row` is still the one from the last case; name and cost do not depend on the copies.
    EXPECT_EQ(TextOf(row->CardNameText), "<Color=#12B5E8FF>brul_Name2001</Color>") << "a rare card's name colour";
    EXPECT_EQ(TextOf(row->CardCostText), "1");
}

TEST_F(CardInDeckTest, RarityColoursAreTheTableAndNoneOutsideIt) {
    // 5 and -1 lie just past either end of the table.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "FFFFFFFF"}, {1, "12B5E8FF"}, {2, "A64BDFFF"}, {3, "F98B00FF"}, {4, "B8A88BFF"}, {5, ""}, {-1, ""}};
    for (const auto& [rarity, colour] : cases) EXPECT_EQ(RarityNameColor(rarity), colour) << rarity;
}

}  // namespace CardInDeck_test
