/*
 * Tests one card line of a recommended deck: the card face it makes for itself, and its count of
 * owned against needed copies. SetUp registers the cards, adds recommendation row 5 and builds a
 * small template whose references are wired to the line's fields. Each test then calls RefreshShow
 * with an entry of card id and needed count, and reads the label and the mark.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cards/screens/UICardCommonForm.h"
#include "cards/screens/UIRecommendCardsTips.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "ui/tool/UITool.h"

namespace UIRecomCard_test {

class UIRecomCardTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        RegisterCardFace();
        cardstest::RegisterCards({{1001}, {1002}});
        // The row must exist before RecommendRow(5) looks it up. Its id matters later too, since
        // the line passes it on when it counts owned cards.
        recommend->Row(5, 0, "[1]", "[[1001,2],[1002,2]]", "Five");
        row = CardSystem::RecommendRow(5);
        ASSERT_TRUE(row);
        engine::TemplateBuilder b("Templates/UI/CardManager/UIRecomCardTest");
        auto root = b.Root("UIRecomCard").Rect(engine::TemplateRect{});
        root.Child("Card");
        root.Child("Num").Add("Text");
        root.Child("All").Add("Image");
        // _UICardCommon is left unwired, which makes OnCreated build the card face itself.
        root.Add("UIRecomCard").Ref("CardTran", "Card", "UiRect").Ref("cardNum", "Num", "Text")
            .Ref("allImage", "All", "Image");
        engine::SceneObject* list = engine::SceneObject::CreateUi("CardList");
        engine::SceneObject* made = UITool::CreateObject(b.Build(), list->GetTransform());
        ASSERT_NE(made, nullptr);
        line = made->GetComponent<UIRecomCard>();
        ASSERT_NE(line, nullptr);
    }
    std::string Num() const { return line->cardNum.TryGet()->GetText(); }
    bool Marked() const { return line->allImage.TryGet()->Owner()->ActiveSelf(); }

    std::shared_ptr<T_cardRecommendResolve> row;
    UIRecomCard* line = nullptr;
};

TEST_F(UIRecomCardTest, MakesItsCardFaceAndShowsIt) {
    // The face is already there before any RefreshShow, because it is made at creation.
    UICardCommonForm* face = line->_UICardCommon.TryGet();
    ASSERT_NE(face, nullptr) << "a line without a card view makes one under CardTran";
    EXPECT_EQ(face->Owner()->GetTransform()->Parent(), line->CardTran.TryGet());
    line->RefreshShow({1002, 2}, row);
    EXPECT_EQ(line->mcfg, row);
    EXPECT_EQ(face->cardInfo ? face->cardInfo->GetCardID() : -1, 1002);
    EXPECT_FLOAT_EQ(line->allImage.TryGet()->Owner()->GetTransform()->LocalScale().y, 0.65f);
}

TEST_F(UIRecomCardTest, OwnedCountAgainstTheNeed) {
    struct Case {
        std::vector<std::int32_t> owned;
        std::vector<std::int32_t> entry;
        const char* text;
        bool mark;
    };
    // Reaching the need prints the needed number twice in one colour, so three owned copies
    // against a need of 2 still read 2/2. Below the need just the owned number is coloured. A
    // twinkle copy and a plain copy of 1001 together make 2.
    const std::vector<Case> cases = {
        {{1001, 1001}, {1001, 2}, "<Color=#56FF81FF>2/2</Color>", true},
        {{1001, 1001, 1001}, {1001, 2}, "<Color=#56FF81FF>2/2</Color>", true},
        {{1001}, {1001, 2}, "<Color=#FF8585FF>1</Color>/2", false},
        {{}, {1001, 2}, "<Color=#FF8585FF>0</Color>/2", false},
        {{1001 + CardSystem::TwinkleIDMin, 1001}, {1001, 2}, "<Color=#56FF81FF>2/2</Color>", true},
        // A misshapen entry reads its missing elements as 0: nothing drawn, nothing needed.
        {{1001}, {}, "<Color=#56FF81FF>0/0</Color>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The owned cards are set before RefreshShow, which counts them at the moment of the call
        // and doesn't update itself later.
        OwnAndRefresh(c.owned);
        line->RefreshShow(c.entry, row);
        EXPECT_EQ(Num(), c.text);
        EXPECT_EQ(Marked(), c.mark);
    }
}

}  // namespace UIRecomCard_test
