/*
 * Checks the small cells that show a card together with the shipped templates they are made from.
 * The template test looks for the children and references their code reads, and the rest make a
 * cell from its template, call its show method and compare widgets and logged calls. PickCellTest
 * supplies the common ground: registered card faces, two known cards and a parent object for
 * whatever is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "cards/screens/CardBoxItem.h"
#include "cards/screens/CardInfoBox.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "cards/screens/TemplateSignItem.h"
#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateChecks.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingTaskHooks.h"
#include "app/hooks/AppHook.h"

namespace CardPickCells_test {

class PickCellTest : public cardwidgetstest::CardWidgetsTest {
protected:
    // The card face type and cards 1001 and 1002 are registered before any test makes a cell,
    // since the cells build card views and look those ids up.
    void SetUp() override {
        CardWidgetsTest::SetUp();
        RegisterCardFace();
        cardstest::RegisterCards({{1001}, {1002}});
        parent = engine::SceneObject::CreateUi("Form");
    }
    template <class T>
    T* Make(const char* path) {
        // A failed creation is reported here with its path, yet the test goes on and gets null, so
        // callers must assert on the result before using it.
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(path), parent->GetTransform());
        EXPECT_NE(made, nullptr) << path;
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    // Returns 0 both for a missing face and for a face without a card, so a caller that needs to
    // tell them apart must check the face itself.
    static std::int32_t ShownCard(const UICardCommonForm* face) {
        return face != nullptr && face->cardInfo ? face->cardInfo->GetCardID() : 0;
    }
    engine::SceneObject* parent = nullptr;
};

// The three empty classes share one fixture and give each widget its own suite name.
class CardInfoBoxTemplatesTest : public PickCellTest {};
class CardBoxItemTest : public PickCellTest {};
class TemplateSignItemTest : public PickCellTest {};

TEST_F(CardInfoBoxTemplatesTest, TheShippedTemplatesCarryWhatTheirCodeReads) {
    for (const char* path : {"UI/Battle/CardInfoBox", "UI/CardManager/CardBoxItem", "UI/CardManager/TemplateSignItem",
                             "UI/CardReveal/NewCardCt", "UI/CardReveal/NewCardAward", "UI/CardInfoMessbox"}) {
        SCOPED_TRACE(path);
        auto t = CustomResources::GetTemplateByName(path);
        ASSERT_NE(t, nullptr);
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the paths that are missing.
        EXPECT_EQ(engine::TemplateChecks::MissingChildPaths(*t), std::vector<std::string>{});
    }
    CardInfoBox* box = Make<CardInfoBox>("UI/Battle/CardInfoBox");
    ASSERT_NE(box, nullptr);
    // The box can fill up to kMaxLines lines, so the template must bring at least that many, each
    // with its text, icon and background bound.
    ASSERT_GE(box->Abis.size(), CardInfoBox::kMaxLines);
    for (const auto& abi : box->Abis) {
        ASSERT_NE(abi.TryGet(), nullptr);
        EXPECT_NE(abi->info.TryGet(), nullptr);
        EXPECT_NE(abi->icon.TryGet(), nullptr);
        EXPECT_NE(abi->bg.TryGet(), nullptr);
    }
    EXPECT_NE(box->CardTran.TryGet(), nullptr);
    // The popup's children the card layer binds.
    engine::SceneObject* popup = UITool::CreateObject(CustomResources::GetTemplateByName("UI/CardInfoMessbox"),
                                                      parent->GetTransform());
    ASSERT_NE(popup, nullptr);
    for (const char* child : {"Panel/Card", "Panel/CardPiece", "Panel/title", "Panel/content", "Panel/CardInfo", "Panel/OkBtn"}) {
        EXPECT_NE(popup->GetTransform()->Find(child), nullptr) << child;
    }
}

TEST_F(CardBoxItemTest, ACardBoxShowsItsCardAndCountWithOrWithoutTheCheckBox) {
    CardBoxItem* cell = Make<CardBoxItem>("UI/CardManager/CardBoxItem");
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->mUICardCommonForm.TryGet(), nullptr);
    ASSERT_NE(cell->textBg.TryGet(), nullptr);
    EXPECT_EQ(cell->textBg->GetTransform()->Parent(), cell->mUICardCommonForm->Owner()->GetTransform())
        << "the count's backing moves under the card view";
    EXPECT_EQ(cell->textBg->GetTransform()->LocalPosition(), engine::Vector3(0, CardBoxItem::kTextBgY, 0));
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check);
        // The second argument is the count, so 3 reads X3, and the last is the index kept in
        // mindex. The same cell is shown twice with different cards, so the second pass also
        // proves that a redraw replaces the first card.
        cell->ShowCard(2, 3, check ? 1002 : 1001, check, 4);
        EXPECT_EQ(cell->CardCheckBox->Owner()->ActiveSelf(), check);
        EXPECT_EQ(cell->cardNum->GetText(), "X3");
        EXPECT_EQ(ShownCard(cell->mUICardCommonForm.TryGet()), check ? 1002 : 1001);
        EXPECT_EQ(cell->mCardId, check ? 1002 : 1001);
        EXPECT_EQ(cell->mindex, 4);
    }
}

TEST_F(CardBoxItemTest, APickReportsTheCellsIndexToThePointsPage) {
    // The points page is the rewards layer's, a later library: its recording double hears the pick.
    AppHook<TaskHooks>::Set(std::make_shared<RecordingTaskHooks>());
    CardBoxItem* cell = Make<CardBoxItem>("UI/CardManager/CardBoxItem");
    ASSERT_NE(cell, nullptr);
    cell->ShowCard(2, 1, 1001, true, 2);
    // Cleared after ShowCard, so the log holds only what the toggle causes. The reported 2 is the
    // index passed last above.
    CallLog::Clear();
    cell->CardCheckBox->SetIsOn(true);
    EXPECT_TRUE(cell->CardCheckBox->isOn);
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"UIIntegrationForm.UpdateToogle 2"}));
    // Turning it off picks it again: a pick is never undone from the cell.
    cell->CardCheckBox->SetIsOn(false);
    EXPECT_TRUE(cell->CardCheckBox->isOn);
    // Two entries for two changes: when the cell puts its box back on, that does not report a
    // third pick.
    EXPECT_EQ(CallLog::Entries().size(), 2u);
}

TEST_F(CardBoxItemTest, ATapOnTheCardOpensTheDetailFromNoPage) {
    // The click writes to this global, which the fixture does not supply here, so the test makes
    // one and releases it at the end.
    GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
    // Starts on another page, so None afterwards must come from the click.
    GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::CardPackage;
    CardBoxItem* cell = Make<CardBoxItem>("UI/CardManager/CardBoxItem");
    ASSERT_NE(cell, nullptr);
    cell->ShowCard(2, 1, 1001, true, 0);
    cell->ClickCard();
    EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::None);
    GameCenter::gameMainSystem.reset();
}

TEST_F(TemplateSignItemTest, EachCardIdAddsOneViewAndZeroLeavesItEmpty) {
    TemplateSignItem* cell = Make<TemplateSignItem>("UI/CardManager/TemplateSignItem");
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->CardItem, nullptr) << "the card view template by default";
    engine::Transform* views = cell->CardTran.TryGet();
    ASSERT_NE(views, nullptr);
    // Zero still adds a view, only without a card, so the child count becomes 1.
    cell->ShowCardID(0);
    ASSERT_EQ(views->ChildCount(), 1);
    EXPECT_EQ(ShownCard(views->GetChild(0)->Owner()->GetComponent<UICardCommonForm>()), 0);
    // A second call adds beside the first view and does not replace it, hence two children, with
    // the new one last.
    cell->ShowCardID(1002);
    ASSERT_EQ(views->ChildCount(), 2);
    engine::Transform* second = views->GetChild(1);
    EXPECT_EQ(ShownCard(second->Owner()->GetComponent<UICardCommonForm>()), 1002);
    ASSERT_NE(second->AsUiRect(), nullptr);
    EXPECT_EQ(second->AsUiRect()->AnchoredPosition(), engine::Vector2(0, 60));
    EXPECT_EQ(second->LocalScale().x, 1.0f);
    EXPECT_EQ(second->LocalScale().y, 1.0f);
}

}  // namespace CardPickCells_test
