/*
 * Exercises the deck picker and its BattleDeck rows, from drawing one row to confirming a choice.
 * Tests that open the picker first put decks into Player::PlayerData, because the rows are filled
 * from there during the opening. Open creates the picker if there is none and shows it through the
 * card hooks; the tests then read texts, sprites, materials and active flags off the objects.
 * Clicks come from pressing the buttons, and the back key from broadcasting the close event.
 */
#include "cards/screens/DeckSelect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/player/Player.h"
#include "cards/CardsSetup.h"
#include "cards/model/DeckTools.h"
#include "cards/screens/BattleDeck.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/StaticResets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace DeckSelect_test {

class DeckSelectTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        content = engine::SceneObject::CreateUi("Content");
    }

    // A row from the shipped row template, shown once so that it has started.
    BattleDeck* Row(engine::SceneObject* parent = nullptr) {
        auto tmpl = CustomResources::GetTemplateByName("UI/Deck/BattleDeck");
        EXPECT_NE(tmpl, nullptr);
        engine::SceneObject* made = UITool::CreateObject(tmpl, (parent ? parent : content)->GetTransform());
        return made != nullptr ? made->GetComponent<BattleDeck>() : nullptr;
    }
    // The shipped picker, opened through the card layer as the lobby opens it.
    DeckSelect* Open(Callback<> confirm = {}) {
        CardHooks& cards = AppHook<CardHooks>::Current();
        // The picker is created only while no instance exists. A second call goes straight to
        // ShowDeckList, which is how the reuse test gets the same object back.
        if (cards.DeckSelectInstance() == nullptr) {
            UITool::CreateObject(CustomResources::GetTemplateByName("UI/Deck/DeckSelect"), content->GetTransform());
        }
        EXPECT_NE(cards.DeckSelectInstance(), nullptr);
        cards.ShowDeckList(content->GetTransform(), std::move(confirm));
        Frames(1);
        return DeckSelect::Instance.Get();
    }
    static void Decks(std::vector<std::shared_ptr<DeckRecord>> decks) { Player::PlayerData->DeckList = std::move(decks); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t.TryGet()->GetText(); }
    static bool Shown(const engine::Ref<engine::Image>& image) { return image.TryGet()->Owner()->ActiveSelf(); }
    // Reads the image's own enabled flag, where Shown reads the active flag of the object that
    // carries it.
    static bool Lit(const BattleDeck* row) { return row->imageHightlight.TryGet()->Enabled(); }

    engine::SceneObject* content = nullptr;
};

TEST_F(DeckSelectTest, BattleDeckRowDrawsNameCountBadgesAndLook) {
    recommend->Row(7, 0, "[1]", "[]", "烈焰卡组");
    Materials({"BattleRace", "BattleRace_1", "BattleRace0_L", "BattleRace1_L"});
    const std::string sentinel = DeckTools::NewbieDeckName;
    // 29 twinkle copies and one normal card: the deck is large enough for AllTwinkle but fails on
    // its last card, so the whole twinkle look must be absent.
    auto mixed = MakeDeck("mixed", 30, 100001, 0, 1);
    mixed->Deck[29] = 1001;
    struct Case {
        const char* name;
        std::shared_ptr<DeckRecord> deck;
        std::string shownName;
        std::string count;
        bool badge1, badge2;
        // The word none stands for an image without a material; stars is the scale expected of
        // both stars, 0 when they must not be seen.
        std::string back, mat1, mat2;
        float stars;
    };
    // One row is drawn with these cases in turn, so the plain decks after the golden ones also
    // prove that old materials and stars are cleared. A count below 30 is expected inside a colour
    // tag, while a full deck reads a plain 30/30.
    const std::vector<Case> cases = {
        {"newbie", MakeDeck(sentinel, 24, 1001), LanguageTool::GetTextByKey("brul_新手卡组"),
         "<Color=#A40000>24</Color>/30", true, false, "none", "none", "none", 0},
        {"newbie of a recommendation", [&] {
             auto d = MakeDeck(sentinel, 30, 1001);
             d->recommedId = 7;
             return d;
         }(),
         LanguageTool::GetTextByKey("brul_烈焰卡组"), "30/30", true, false, "none", "none", "none", 0},
        {"all twinkle, two races", MakeDeck("gold", 30, 100001, 0, 1), "gold", "30/30", true, true, "BattleRace",
         "BattleRace0_L", "BattleRace1_L", 0.84f},
        {"all twinkle, recommended, one race", [&] {
             // Race 1 is the deck's single race. A row puts it on the first badge and leaves the
             // second without material, unlike a deck tile, which puts a single race on the
             // second.
             auto d = MakeDeck("gold", 30, 100001, 1);
             d->recommedId = 7;
             return d;
         }(),
         "gold", "30/30", true, false, "BattleRace_1", "BattleRace1_L", "none", 0.84f},
        {"one normal copy", mixed, "mixed", "30/30", true, true, "none", "none", "none", 0},
        {"no race", MakeDeck("empty", 0, 1001, -1), "empty", "<Color=#A40000>0</Color>/30", false, false, "none",
         "none", "none", 0},
    };
    BattleDeck* row = Row();
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->Refresh(c.deck, 0, DeckSelectMode::Select);
        EXPECT_EQ(TextOf(row->textName), c.shownName);
        EXPECT_EQ(TextOf(row->textNum), c.count);
        EXPECT_EQ(Shown(row->imageDeckRace1), c.badge1);
        EXPECT_EQ(Shown(row->imageDeckRace2), c.badge2);
        // The sprite is compared only for a shown badge, since ShowBadge sets none when it hides
        // one.
        if (c.badge1) {
            EXPECT_EQ(SpriteOf(row->imageDeckRace1.TryGet()),
                      "Sprites/UI/Common/btn_race_img" + std::to_string(c.deck->Race1) + "_L");
        }
        EXPECT_EQ(MaterialOf(row->TwinkleBack.TryGet()), c.back);
        EXPECT_EQ(MaterialOf(row->imageDeckRace1.TryGet()), c.mat1);
        EXPECT_EQ(MaterialOf(row->imageDeckRace2.TryGet()), c.mat2);
        // One axis per star is enough, because ScaleStar gives all three axes the same value.
        EXPECT_FLOAT_EQ(row->RaceStar1.TryGet()->LocalScale().x, c.stars);
        EXPECT_FLOAT_EQ(row->RaceStar2.TryGet()->LocalScale().y, c.stars);
        EXPECT_EQ(SpriteOf(row->imageDeck.TryGet()),
                  c.deck->recommedId != 0 ? "Sprites/UI/CardControl/card_mode" : "Sprites/UI/CardControl/dm_tittle");
    }
}

TEST_F(DeckSelectTest, ClickHighlightsOnlyThatRowAndRedrawsDisplayRows) {
    Decks({MakeDeck("a", 30, 1001), MakeDeck("b", 30, 1001), MakeDeck("c", 30, 1001)});
    // Set before the picker opens, as the row of the current deck is the one expected to be lit at
    // first.
    Player::CurrentDeckNumber(0);
    BattleDeck* display = Row();
    Frames(1);  // a display row registers for the choice when it starts and shows the current deck
    EXPECT_EQ(TextOf(display->textName), "a");
    DeckSelect* picker = Open();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->deckList.size(), 3u);
    EXPECT_TRUE(Lit(picker->deckList[0].TryGet()));
    // The press must move the choice from 0 to 2, which also puts out row 0 and redraws the
    // separate display row without a new opening.
    picker->deckList[2]->buttonDeck.TryGet()->Press();
    EXPECT_EQ(Player::CurrentDeckNumber(), 2);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Lit(picker->deckList[i].TryGet()), i == 2) << i;
    EXPECT_EQ(TextOf(display->textName), "c") << "display rows follow the choice";
    EXPECT_EQ(display->DeckIndex, -1);
    // A display row ignores clicks.
    display->SelectCurrentDeck();
    EXPECT_EQ(Player::CurrentDeckNumber(), 2);
}

TEST_F(DeckSelectTest, SecondOpeningReusesRowsHidesSurplusAndSizesTheList) {
    Decks({MakeDeck("a", 30, 1001), MakeDeck("b", 3, 1001), MakeDeck("c", 30, 1001), MakeDeck("d", 30, 1001)});
    int confirmed = 0;
    DeckSelect* picker = Open(Callback<>([&confirmed] { ++confirmed; }));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Owner()->GetTransform()->Parent(), content->GetTransform());
    ASSERT_EQ(picker->deckList.size(), 4u);
    for (const auto& row : picker->deckList) EXPECT_FLOAT_EQ(row->Owner()->GetTransform()->LocalScale().x, 0.7f);
    // 4 decks at a row height of 150 give 600.
    EXPECT_FLOAT_EQ(picker->groupDeckTran.TryGet()->SizeDelta().y, 600.0f);
    const std::vector<BattleDeck*> first = {picker->deckList[0].TryGet(), picker->deckList[1].TryGet()};
    Decks({MakeDeck("x", 30, 1001), MakeDeck("y", 30, 1001)});
    // This action adds 10 where the first adds 1, so the final value tells which of them ran: 10
    // means this one alone, 11 would mean both.
    EXPECT_EQ(Open(Callback<>([&confirmed] { confirmed += 10; })), picker) << "one picker";
    ASSERT_EQ(picker->deckList.size(), 4u) << "rows are kept, never destroyed";
    EXPECT_EQ(picker->deckList[0].TryGet(), first[0]);
    EXPECT_EQ(TextOf(picker->deckList[1]->textName), "y");
    EXPECT_TRUE(picker->deckList[1]->Owner()->ActiveSelf());
    // Rows 2 and 3 have no deck in the shorter list. They are hidden but stay in deckList, and the
    // height falls to 2 x 150 = 300.
    EXPECT_FALSE(picker->deckList[2]->Owner()->ActiveSelf());
    EXPECT_FALSE(picker->deckList[3]->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(picker->groupDeckTran.TryGet()->SizeDelta().y, 300.0f);
    EXPECT_TRUE(picker->MaskObj.TryGet()->ActiveSelf());
    EXPECT_FALSE(picker->m_hideToggle.TryGet()->Owner()->ActiveSelf());
    picker->setHideToggle(true);
    EXPECT_TRUE(picker->m_hideToggle.TryGet()->Owner()->ActiveSelf());
    // The confirm button runs the last caller's action and hides the picker.
    engine::Transform* ok = picker->Owner()->GetTransform()->Find(DeckSelect::kConfirmButton);
    ASSERT_NE(ok, nullptr);
    ok->Owner()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(confirmed, 10);
    EXPECT_FALSE(picker->Owner()->ActiveSelf());
}

TEST_F(DeckSelectTest, BackKeyConfirmsTheChoice) {
    std::unique_ptr<UIManagerSystem> local;
    // Builds a manager only when the game has none. The local pointer owns it and keeps it alive
    // past the broadcast, until the test ends.
    if (!GameCenter::uiManagerSystem) {
        local = std::make_unique<UIManagerSystem>();
        local->Initialization();
    }
    Decks({MakeDeck("a", 30, 1001)});
    int confirmed = 0;
    DeckSelect* picker = Open(Callback<>([&confirmed] { ++confirmed; }));
    ASSERT_NE(picker, nullptr);
    // Nothing presses the confirm button here: the action has to run through the open action that
    // OnCreated gave to UIManagement.
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(picker->Owner()->ActiveSelf());
}

TEST_F(DeckSelectTest, InstanceSlotResetsWithTheCardStatics) {
    Decks({MakeDeck("a", 30, 1001)});
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(engine::StaticResets::IsRegistered("cards.widgets"));
    // The test itself never destroys the picker, so a null slot afterwards is the work of the
    // reset.
    ResetCardWidgetStatics();
    EXPECT_EQ(DeckSelect::Instance.Get(), nullptr);
}

}  // namespace DeckSelect_test
