/*
 * Creates the recommend form from its template and drives it through PlayTween, reading back
 * texts, companion cards and the comment slide. Statistics take a round trip: PlayTween sends a
 * request, and the test plays the reply by broadcasting a refresh event through EventManager.
 * Companion and language rows are put into tables made in code, and they have to be there before
 * the PlayTween call that reads them. The slide test advances frames by hand, so it can compare
 * positions part way and at the end.
 */
#include "cards/screens/UICardRecommendForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/Language_UIBean.h"
#include "config/Language_UIContainer.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/cards/screens/CardDetailTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace UICardRecommendForm_test {

// Form() builds a new form under the fixture's parent at each call and yields null when creation
// fails or the component is absent, so the tests assert on it before use.
class UICardRecommendFormTest : public carddetailtest::CardDetailTest {
protected:
    UICardRecommendForm* Form() {
        engine::SceneObject* made = UITool::CreateObject(
            CustomResources::GetTemplateByName("UI/CardManager/UICardRecommendForm"), parent->GetTransform());
        return made != nullptr ? made->GetComponent<UICardRecommendForm>() : nullptr;
    }
    static float CommentX(const UICardRecommendForm* form) { return form->CommentFace->LocalPosition().x; }
};

TEST_F(UICardRecommendFormTest, WinRateHasTwoDecimals) {
    // With no fights the rate must come out as 0.00% and not as a division by zero. 2 of 3 is
    // 66.666..., which rounds up to 66.67%, and whole rates keep both decimals.
    const struct {
        std::int32_t wins, fights;
        const char* text;
    } cases[] = {{0, 0, "0.00%"}, {2, 3, "66.67%"}, {3, 8, "37.50%"}, {5, 5, "100.00%"}};
    for (const auto& c : cases) EXPECT_EQ(UICardRecommendForm::WinRateText(c.wins, c.fights), c.text) << c.wins << "/" << c.fights;
}

TEST_F(UICardRecommendFormTest, StatisticsOfThePresentedCardOnly) {
    UICardRecommendForm* form = Form();
    ASSERT_NE(form, nullptr);
    // Drops whatever was sent while the form was being made, so the comparison below sees just the
    // request of PlayTween.
    sent.clear();
    form->PlayTween(1001);
    EXPECT_EQ(sent, std::vector<std::string>{"send 104207 1001"});
    auto& events = EventManager::Instance();
    events.Broadcast(UIEventDefine::UICardStatistics_Refresh, Stats(1001, 0, 0, 0));
    EXPECT_EQ(TextOf(form->CardBattleCount), "0");
    EXPECT_EQ(TextOf(form->CardWinRate), "0.00%");
    // The values after the card id are fights, wins and hurt: 2 wins in 3 fights give 66.67%.
    events.Broadcast(UIEventDefine::UICardStatistics_Refresh, Stats(1001, 3, 2, 70));
    EXPECT_EQ(TextOf(form->CardBattleCount), "3");
    EXPECT_EQ(TextOf(form->CardWinRate), "66.67%");
    EXPECT_EQ(TextOf(form->CardHurt), "70");
    // Card 1002 would give 3 of 8, that is 37.50%, and a hurt of 5. The form still presents 1001,
    // so both texts must stay as they were.
    events.Broadcast(UIEventDefine::UICardStatistics_Refresh, Stats(1002, 8, 3, 5));
    EXPECT_EQ(TextOf(form->CardWinRate), "66.67%") << "a reply for another card is ignored";
    EXPECT_EQ(TextOf(form->CardHurt), "70");
}

TEST_F(UICardRecommendFormTest, CompanionsRarityAndText) {
    // The last three values are companion card ids, and 0 leaves a slot without a card. 1001
    // therefore fills one slot and 1002 fills all three. 1003 gets no row on purpose.
    show->Row(1001, "[]", "", "", 1002, 0, 0);
    show->Row(1002, "[]", "", "", 1003, 1004, 1005);
    UICardRecommendForm* form = Form();
    ASSERT_NE(form, nullptr);
    form->PlayTween(1001);
    ASSERT_NE(form->UICardCommonFormArray[0].TryGet(), nullptr);
    EXPECT_TRUE(form->UICardCommonFormArray[0]->Owner()->ActiveSelf());
    EXPECT_EQ(Drawn(form->UICardCommonFormArray[0]), 1002);
    EXPECT_FALSE(form->UICardCommonFormArray[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(form->UICardCommonFormArray[2]->Owner()->ActiveSelf());
    EXPECT_EQ(TextOf(form->CardRarity), LanguageTool::GetTextByKey("brul_普通卡"));
    EXPECT_EQ(TextOf(form->CardAttackValue), "10");

    // The same form is used again, so the two slots hidden for 1001 must come back. Slot i has to
    // draw 1003 + i, which also checks the order of the companions.
    form->PlayTween(1002);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(form->UICardCommonFormArray[i]->Owner()->ActiveSelf()) << i;
        EXPECT_EQ(Drawn(form->UICardCommonFormArray[i]), 1003 + static_cast<std::int32_t>(i));
    }
    EXPECT_EQ(TextOf(form->CardRarity), LanguageTool::GetTextByKey("brul_稀有卡"));
    EXPECT_EQ(TextOf(form->CardAttackValue), "20");

    // Slots filled for 1002 must be switched off again, or the old companions would stay beside a
    // card that has none.
    form->PlayTween(1003);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(form->UICardCommonFormArray[i]->Owner()->ActiveSelf()) << "no row: no companions " << i;
    }
}

// A language table made in code: every language column holds the text.
class LanguageRows : public Language_UIContainer {
public:
    void Row(const std::string& key, const std::string& text) {
        auto row = std::make_shared<Language_UIBean>();
        row->SetKey(key);
        // Fills every language setter with one text, so the result doesn't depend on which
        // language is selected while the test runs.
        for (auto set : {&Language_UIBean::SetCn, &Language_UIBean::SetEn, &Language_UIBean::SetFr, &Language_UIBean::SetDe,
                         &Language_UIBean::SetRu, &Language_UIBean::SetIta, &Language_UIBean::SetSpanish,
                         &Language_UIBean::SetPortuguese, &Language_UIBean::SetThailand, &Language_UIBean::SetIndonesia,
                         &Language_UIBean::SetTc}) {
            ((*row).*set)(text);
        }
        AddRow(row);
    }
};

TEST_F(UICardRecommendFormTest, ABlankTextFallsBack) {
    // The table is a static shared by other tests, so its pointer is kept here and put back at the
    // end, followed by another load.
    const auto shipped = SrcFactory::t_language_ui;
    auto texts = std::make_shared<LanguageRows>();
    // Spaces and a tab count as blank: card 1001 must show the general text stored under the third
    // key, while 1002 has a text of its own.
    texts->Row("brul_Recommend1001", " \t ");
    texts->Row("brul_Recommend1002", "Pairs with dragons");
    texts->Row("brul_推荐搭配", "Good partners");
    SrcFactory::t_language_ui = texts;
    // Called after the table is swapped, because the load has to take in the new rows before the
    // form asks for a text.
    LanguageTool::LoadingLanguage();
    UICardRecommendForm* form = Form();
    ASSERT_NE(form, nullptr);
    form->PlayTween(1001);
    EXPECT_EQ(TextOf(form->RecommendText), "Good partners");
    form->PlayTween(1002);
    EXPECT_EQ(TextOf(form->RecommendText), "Pairs with dragons");
    SrcFactory::t_language_ui = shipped;
    LanguageTool::LoadingLanguage();
}

TEST_F(UICardRecommendFormTest, ASecondCardReplaysTheSlideFromItsStart) {
    UICardRecommendForm* form = Form();
    ASSERT_NE(form, nullptr);
    const float start = CommentX(form);
    form->PlayTween(1001);
    Frames(30);
    EXPECT_FLOAT_EQ(CommentX(form), UICardRecommendForm::kCommentX) << "the slide ends at its mark";
    // Kept to compare identity: the second PlayTween must replay this very tween and not build
    // another.
    const auto tween = form->CommentTweener;
    form->PlayTween(1002);
    EXPECT_EQ(form->CommentTweener, tween) << "made once";
    // One frame is enough to tell a replay from a slide left at its end: x must be back below the
    // mark, and the later frames must bring it there again.
    Frames(1);
    EXPECT_LT(CommentX(form) - start, UICardRecommendForm::kCommentX - start) << "restarted from its beginning";
    EXPECT_NE(CommentX(form), UICardRecommendForm::kCommentX);
    Frames(30);
    EXPECT_FLOAT_EQ(CommentX(form), UICardRecommendForm::kCommentX);
}

}  // namespace UICardRecommendForm_test
