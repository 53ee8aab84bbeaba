/*
 * Tests the card info box of the battle screen against a template built in code with five ability
 * lines. The set-up registers a card face, language rows and two cards, creates the box from the
 * template and gives it sprites whose names can be read back. Tests of the ability lines make a
 * unit with chosen values, open the box on it and compare the visible lines as strings. Opening
 * and closing through the card hooks is tested too, both with a live box and after it has been
 * destroyed.
 */
#include "cards/screens/CardInfoBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "battle/BattlefieldUnit.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace CardInfoBox_test {

class CardInfoBoxTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        RegisterCardFace();
        // Only five abilities have a row here. A line whose key has no row shows the key itself,
        // which is why some expected lines below contain a raw key. The {0} is replaced by the
        // value the line shows.
        uitest::LoadLanguageTable({
            {.key = "brul_异能简述_先攻", .cn = "first", .en = "first"},
            {.key = "brul_异能简述_协战", .cn = "assist {0}", .en = "assist {0}"},
            {.key = "brul_异能简述_守军", .cn = "garrison", .en = "garrison"},
            {.key = "brul_异能简述_护甲", .cn = "armor {0}", .en = "armor {0}"},
            {.key = "brul_异能简述_连击", .cn = "combo {0}", .en = "combo {0}"},
        });
        LanguageTool::LoadingLanguage();
        cardstest::RegisterCards({{1001}, {3001, CardRarity::Rare, RaceEnum::Empire, CardType::Support}});
        engine::TemplateBuilder b("Templates/UI/Battle/CardInfoBoxTest");
        auto root = b.Root("CardInfoBox");
        root.Child("CardTran");
        engine::Json abis = engine::Json::array();
        // Makes the slots Abi0 to Abi4. The component of a slot is bound to children by path, so
        // the bg, icon and info children are added before the references that name them.
        for (int i = 0; i < 5; ++i) {
            const std::string path = "CardTran/Abi" + std::to_string(i);
            root.Child(path + "/bg").Add("Image");
            root.Child(path + "/icon").Add("Image");
            root.Child(path + "/info").Add("Text");
            root.Child(path)
                .Add("BattleCardInfoAbi")
                .Ref("bg", path + "/bg", "Image")
                .Ref("icon", path + "/icon", "Image")
                .Ref("info", path + "/info", "Text");
            // The array order becomes the order of box->Abis, and Lines() relies on it to report
            // from top to bottom.
            abis.push_back(engine::Json{{"ref", path}, {"component", "BattleCardInfoAbi"}});
        }
        root.Add("CardInfoBox").Ref("CardTran", "CardTran").Raw("Abis", abis);
        made = UITool::CreateObject(b.Build(), engine::SceneObject::CreateUi("Battle")->GetTransform());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use made and
        // box without checking them again.
        ASSERT_NE(made, nullptr);
        box = made->GetComponent<CardInfoBox>();
        ASSERT_NE(box, nullptr);
        // Each ability's icon names itself, so a line shows which one it drew.
        for (const auto& ref : box->Abis) {
            BattleCardInfoAbi* abi = ref.TryGet();
            ASSERT_NE(abi, nullptr);
            for (const auto& [name, field] : Icons()) abi->*field = CustomResources::GetSpriteByName("icon/" + name);
        }
        // Lines() cuts these names down to "red" and "green", the last part of an expected line.
        box->redAbi = CustomResources::GetSpriteByName("bg/red");
        box->greanAbi = CustomResources::GetSpriteByName("bg/green");
        // The first test runs no frame of its own, so the hidden box and the card view it looks
        // for must be there once this frame is over.
        Frames(1);
    }

    // Pairs a sprite name with a pointer to the member that holds it, so one table can fill the
    // fields of all five slots in a loop.
    static std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite> BattleCardInfoAbi::*>> Icons() {
        using L = BattleCardInfoAbi;
        return {{"FirstStrike", &L::FirstStrikeSprite}, {"Trample", &L::TrampleSprite}, {"Armor", &L::ArmorSprite},
                {"Ward", &L::WardSprite},               {"Revive", &L::ReviveSprite},   {"Silence", &L::SilenceSprite},
                {"Combo", &L::ComboSprite},             {"Assist", &L::AssistSprite},   {"Garrison", &L::GarrisonSprite},
                {"Inherit", &L::InheritSprite},         {"Veil", &L::VeilSprite}};
    }

    // The shown lines as "icon|text|background", top to bottom.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& ref : box->Abis) {
            BattleCardInfoAbi* abi = ref.TryGet();
            // Slots that are switched off are left out, so an empty result means that no line is
            // visible, not that the slots are gone.
            if (abi == nullptr || !abi->Owner()->ActiveSelf()) continue;
            // The prefix is cut by length: "Sprites/icon/Armor" gives "Armor". A sprite name
            // shorter than the prefix makes substr throw std::out_of_range, which fails the test.
            out.push_back(SpriteOf(abi->icon.TryGet()).substr(std::string("Sprites/icon/").size()) + "|" +
                          abi->info->GetText() + "|" + SpriteOf(abi->bg.TryGet()).substr(std::string("Sprites/bg/").size()));
        }
        return out;
    }

    std::unique_ptr<BattlefieldUnit> Unit(std::function<void(UnitData&)> set) {
        auto unit = std::make_unique<BattlefieldUnit>(DBtools::GetCardMod(1001), 0, 0);
        // Drops whatever the constructor took from card 1001, so only the abilities that the test
        // sets can give a line. The caller owns the unit and must keep it alive while the box is
        // given its raw pointer.
        unit->Data = UnitData();
        set(unit->Data);
        return unit;
    }

    // Plain pointers into the scene, which do not own anything. Once the last test destroys made,
    // neither may be followed, so that test asks CardInfoBox::Instance instead.
    engine::SceneObject* made = nullptr;
    CardInfoBox* box = nullptr;
};

TEST_F(CardInfoBoxTest, StartHidesTheBoxAndMakesItsCardView) {
    EXPECT_FALSE(box->CardTran->ActiveSelf());
    // The view is not part of the template built in SetUp, so finding one here shows that the box
    // made it itself, under CardTran.
    UICardCommonForm* face = box->Card.TryGet();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Owner()->GetTransform()->Parent(), box->CardTran->GetTransform());
    EXPECT_FLOAT_EQ(face->Owner()->GetTransform()->LocalScale().x, 1.1f);
    EXPECT_EQ(face->Owner()->GetTransform()->LocalPosition(), engine::Vector3(-16, 108, 0));
    EXPECT_EQ(CardInfoBox::Instance.Get(), box);
}

TEST_F(CardInfoBoxTest, AbilityLinesFollowTheTableAndStopAtFive) {
    struct Case {
        const char* name;
        std::function<void(UnitData&)> set;
        std::vector<std::string> lines;
    };
    // The expected order is the box's own, not the order in which a case sets its values. Garrison
    // and silence are drawn on red, the other abilities on green.
    const std::vector<Case> cases = {
        {"four in order, garrison red",
         [](UnitData& d) {
             d.FirstStrike = 1;
             d.Assist = 2;
             d.Garrison = 1;
             d.AttackArmor = 1;
         },
         {"FirstStrike|first|green", "Assist|assist 2|green", "Garrison|garrison|red", "Armor|armor 1|green"}},
        {"six abilities give five, trample left out",
         [](UnitData& d) {
             // Six values compete for five slots. Trample comes last in the box's order and falls
             // off; Lifelink is the one drawn with the Revive icon.
             d.FirstStrike = d.Assist = d.Lifelink = d.Garrison = d.AttackArmor = d.Trample = 1;
         },
         {"FirstStrike|first|green", "Assist|assist 1|green", "Revive|brul_异能简述_回命|green", "Garrison|garrison|red",
          "Armor|armor 1|green"}},
        {"extra attack 1 is a combo of 2", [](UnitData& d) { d.ExtraAttackCount = 1; }, {"Combo|combo 2|green"}},
        {"silence red, veil with its value",
         [](UnitData& d) {
             d.Silence = 1;
             d.Veil = 3;
         },
         {"Silence|brul_异能简述_沉默|red", "Veil|brul_异能简述_帷幕|green"}},
        {"all zero: no line", [](UnitData&) {}, {}},
    };
    // The same box is opened again for each case without closing it, so a line left over from the
    // case before would show up. The last case has no abilities and must therefore clear the two
    // lines of the silence case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto unit = Unit(c.set);
        box->Open(DBtools::GetCardMod(1001), engine::Vector3(0, 0, 0), unit.get());
        EXPECT_TRUE(box->CardTran->ActiveSelf());
        EXPECT_EQ(box->Card->cardInfo ? box->Card->cardInfo->GetCardID() : 0, 1001);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(CardInfoBoxTest, TheBoxNeverShowsMoreLinesThanItsTemplateHolds) {
    // Three abilities are set but only two slots are left in the list, so the box has to stop at
    // the size of Abis and not at a fixed five.
    box->Abis.resize(2);
    auto unit = Unit([](UnitData& d) { d.FirstStrike = d.Assist = d.Garrison = 1; });
    box->Open(DBtools::GetCardMod(1001), engine::Vector3(0, 0, 0), unit.get());
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(CardInfoBoxTest, ASpellLooksTheSameFromEitherSideAndThroughTheHooks) {
    auto unit = Unit([](UnitData& d) { d.FirstStrike = 1; });
    // Puts one line on screen first; without it, the check below that a card opened with no unit
    // shows no lines would prove nothing.
    box->Open(DBtools::GetCardMod(1001), engine::Vector3(0, 0, 0), unit.get());
    ASSERT_EQ(Lines().size(), 1u);
    for (const engine::Vector3 side : {engine::Vector3(-1, 0, 0), engine::Vector3(1, 0, 0), engine::Vector3(0, 0, 0)}) {
        SCOPED_TRACE(side.x);
        // The battle screen opens and closes the box through the card hooks.
        AppHook<CardHooks>::Current().OpenCardInfoBox(DBtools::GetCardMod(3001), side, nullptr);
        EXPECT_TRUE(box->CardTran->ActiveSelf());
        EXPECT_EQ(box->Card->cardInfo->GetCardID(), 3001);
        EXPECT_TRUE(Lines().empty()) << "the lines of the unit before are hidden";
        // Lets two frames pass to show that the box stays open until it is told to close.
        Frames(2);
        EXPECT_TRUE(box->CardTran->ActiveSelf());
        AppHook<CardHooks>::Current().CloseCardInfoBox();
        EXPECT_FALSE(box->CardTran->ActiveSelf());
    }
}

TEST_F(CardInfoBoxTest, WithoutABoxTheHooksWarnAndDoNothing) {
    engine::SceneObject::Destroy(made);
    // The frame lets the destruction finish before the instance is looked up.
    Frames(1);
    EXPECT_EQ(CardInfoBox::Instance.Get(), nullptr);
    for (int i = 0; i < 3; ++i) {
        AppHook<CardHooks>::Current().OpenCardInfoBox(DBtools::GetCardMod(1001), engine::Vector3(0, 0, 0), nullptr);
        AppHook<CardHooks>::Current().CloseCardInfoBox();
    }
    // The loop makes six hook calls without a box, yet the warning may appear in the log only
    // once.
    EXPECT_EQ(LoggedCount("carries no card info box"), 1) << "said once";
}

}  // namespace CardInfoBox_test
