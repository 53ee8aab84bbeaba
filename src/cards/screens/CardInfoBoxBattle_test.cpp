// The card info box in the generated battle screen: the battle view below this layer holds only the plain
// "CardInfobox" anchor, and the card layer makes the box there from its shipped template on the first
// inspection, drawing the card with the shipped card face.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "battle/BattleScreenRules.h"
#include "battle/BattlefieldUnit.h"
#include "cards/CardsSetup.h"
#include "cards/screens/CardInfoBox.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace CardInfoBoxBattle_test {

using battle::test::BoardBuilder;

constexpr std::int32_t kUnit = 1001;   // attack 2, life 5
constexpr std::int32_t kOther = 1002;  // attack 4, life 3

class CardInfoBoxInBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::UseRepoResources();
        engine::AssetCatalog::Current().AnySprite(true);
        InstallCards();
        BoardBuilder::UnitCard(kUnit, 2, 5);
        BoardBuilder::UnitCard(kOther, 4, 3);
        DBtools::getCardMod = &GameDatas::GetCard;
        uitest::LoadLanguageTable({
            {.key = "brul_Name1001", .cn = "Swordsman", .en = "Swordsman"},
            {.key = "brul_Name1002", .cn = "Archer", .en = "Archer"},
            {.key = "brul_异能简述_先攻", .cn = "first", .en = "first"},
            {.key = "brul_异能简述_协战", .cn = "assist {0}", .en = "assist {0}"},
        });
        LanguageTool::LoadingLanguage();
    }

    BattleUI_Sys& Screen() { return *world.screen; }
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        const engine::Text* t = text.TryGet();
        return t != nullptr ? t->text : "<no text>";
    }
    // The texts of the ability lines shown, top to bottom.
    static std::vector<std::string> Lines(const CardInfoBox& box) {
        std::vector<std::string> shown;
        for (const auto& ref : box.Abis) {
            const BattleCardInfoAbi* abi = ref.TryGet();
            if (abi != nullptr && abi->Owner()->ActiveSelf()) shown.push_back(TextOf(abi->info));
        }
        return shown;
    }
    static int BoxesUnder(engine::Transform* anchor) {
        int n = 0;
        for (int i = 0; i < anchor->ChildCount(); ++i) n += anchor->GetChild(i)->Owner()->GetComponent<CardInfoBox>() ? 1 : 0;
        return n;
    }

    battle_view::test::BattleViewWorld world;
};

TEST_F(CardInfoBoxInBattleTest, TheFirstInspectionMakesTheBoxUnderTheAnchorAndShowsTheCard) {
    engine::Transform* anchor = Screen().CardInfobox.TryGet();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(BoxesUnder(anchor), 0);
    BattlefieldUnit* unit = BattleScreenRules::RespawnUnit(*world.Session().State, RespawnFighter{kUnit, 1, 1, 5, {}, {}});
    ASSERT_NE(unit, nullptr);
    unit->Data.FirstStrike = 1;
    unit->Data.Assist = 2;

    Screen().ShowCardTip(DBtools::GetCardMod(kUnit), engine::Vector3(0, 0, 0), unit);
    CardInfoBox* box = CardInfoBox::Instance.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Owner()->GetTransform()->Parent(), anchor);
    ASSERT_NE(box->CardTran.TryGet(), nullptr);
    EXPECT_TRUE(box->CardTran->ActiveSelf());
    // The shipped card face, drawn with the card's own texts and numbers.
    UICardCommonForm* face = box->Card.TryGet();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(TextOf(face->NameText), "Swordsman");
    EXPECT_EQ(TextOf(face->ATKNumText), "2");
    EXPECT_EQ(TextOf(face->HPNumText), "5");
    EXPECT_EQ(Lines(*box), (std::vector<std::string>{"first", "assist 2"}));
    // The box's own start, in the next frame, leaves the opened box shown.
    world.runtime.Frames(2);
    EXPECT_TRUE(box->CardTran->ActiveSelf());

    Screen().CloseCardTip();
    EXPECT_FALSE(box->CardTran->ActiveSelf());
    // A hand card: the same box, the other card, no lines.
    Screen().ShowCardTip(DBtools::GetCardMod(kOther), engine::Vector3(1, 0, 0), nullptr);
    EXPECT_EQ(CardInfoBox::Instance.Get(), box);
    EXPECT_EQ(BoxesUnder(anchor), 1);
    EXPECT_TRUE(box->CardTran->ActiveSelf());
    EXPECT_EQ(TextOf(face->NameText), "Archer");
    EXPECT_EQ(TextOf(face->ATKNumText), "4");
    EXPECT_TRUE(Lines(*box).empty());
}

TEST_F(CardInfoBoxInBattleTest, ABattleScreenWithoutItsAnchorShowsNothingAndSaysSoOnce) {
    engine::test::ConsoleCapture console;
    FLogger::isWriteLog = true;
    engine::Transform* anchor = Screen().CardInfobox.TryGet();
    ASSERT_NE(anchor, nullptr);
    Screen().CardInfobox = engine::Ref<engine::Transform>();
    Screen().ShowCardTip(DBtools::GetCardMod(kUnit), engine::Vector3(0, 0, 0), nullptr);
    Screen().ShowCardTip(DBtools::GetCardMod(kUnit), engine::Vector3(0, 0, 0), nullptr);
    EXPECT_EQ(CardInfoBox::Instance.Get(), nullptr);
    EXPECT_EQ(BoxesUnder(anchor), 0);
    int said = 0;
    for (const auto& entry : console.Entries()) said += entry.text.find("carries no card info box") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
}

}  // namespace CardInfoBoxBattle_test
