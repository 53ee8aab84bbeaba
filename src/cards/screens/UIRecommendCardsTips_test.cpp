/*
 * Tests the recommended-deck tip on a template built in code: counting, the slide out and back,
 * the arrow, the button and the sprites. SetUp adds recommendation row 5, wires the tip's fields
 * and runs one frame. The tests then call the tip's entries and step frames by hand, each a
 * thirtieth of a second, to check where the panel stands. Several checks depend on state left by
 * earlier calls in the same test, above all CurDeckNum, isPlace and the slide that is built once.
 */
#include "cards/screens/UIRecommendCardsTips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "ui/tool/UITool.h"

namespace UIRecommendCardsTips_test {

// Lies away from the slide targets checked here, -17, 0 and 258, so a panel that has returned
// can't be mistaken for one that is out.
constexpr float kRestY = -200.0f;

class UIRecommendCardsTipsTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        cardstest::RegisterCards({{1001}, {1002}, {1003}});
        // Type 1 selects the second background and label. The third entry has no needed count,
        // which must not keep 1003 from being counted.
        recommend->Row(5, 1, "[1]", "[[1001,2],[1002,3],[1003]]", "Five");
        row = CardSystem::RecommendRow(5);
        ASSERT_TRUE(row);
        engine::TemplateBuilder b("Templates/UI/CardManager/UIRecommendCardsTipsTest");
        engine::TemplateRect rest;
        rest.anchoredPosition = engine::Vector2(0, kRestY);
        auto root = b.Root("UIRecommendCardsTips").Rect(rest);
        for (const char* image : {"Bg", "RecomBg", "Icon", "Label", "Arrow"}) root.Child(image).Add("Image");
        root.Child("Name").Add("Text");
        root.Child("Count").Add("Text");
        root.Child("Button").Add("Image");
        root.Child("Button").Add("Button");
        root.Child("Slider").Add("Slider");
        root.Add("UIRecommendCardsTips")
            .Ref("Bg", "Bg", "Image").Ref("RecomBg", "RecomBg", "Image").Ref("RecomIcon", "Icon", "Image")
            .Ref("RecomTips", "Label", "Image").Ref("AttackValue", "Arrow", "Image").Ref("mName", "Name", "Text")
            .Ref("AttackString", "Count", "Text").Ref("RecommendBut", "Button", "Button")
            .Ref("NumSlider", "Slider", "Slider");
        engine::SceneObject* screen = engine::SceneObject::CreateUi("RecommendRoot");
        made = UITool::CreateObject(b.Build(), screen->GetTransform());
        ASSERT_NE(made, nullptr);
        tips = made->GetComponent<UIRecommendCardsTips>();
        ASSERT_NE(tips, nullptr);
        // Puts the panel at its rest position before any slide is built, since the return is
        // checked against this Y.
        made->GetTransform()->AsUiRect()->SetAnchoredPosition(engine::Vector2(0, kRestY));
        // Lets the tip start before a test fills it. OnStarted sets CurDeckNum to 0 and hides the
        // arrow, which would undo a SetRecommendInfo made earlier, and it also connects the
        // button.
        Frames(1);
    }

    std::shared_ptr<DeckRecord> Deck(std::vector<std::int32_t> ids) {
        auto deck = std::make_shared<DeckRecord>();
        deck->Deck = std::move(ids);
        return deck;
    }
    float Y() const { return made->GetTransform()->AsUiRect()->AnchoredPosition().y; }
    std::string CountText() const { return tips->AttackString.TryGet()->GetText(); }
    // Reads 1 for a shown arrow and 0 for a hidden one, as the tip hides it by scale.
    float ArrowScale() const { return tips->AttackValue.TryGet()->Owner()->GetTransform()->LocalScale().x; }
    std::string Arrow() const { return SpriteOf(tips->AttackValue.TryGet()); }
    float Bar() const { return tips->NumSlider.TryGet()->GetValue(); }

    std::shared_ptr<T_cardRecommendResolve> row;
    engine::SceneObject* made = nullptr;
    UIRecommendCardsTips* tips = nullptr;
};

TEST_F(UIRecommendCardsTipsTest, MatchingCountTakesBaseIdsAndDoesNotCap) {
    struct Case {
        std::vector<std::int32_t> deck;
        std::int32_t count;
    };
    const std::vector<Case> cases = {
        {{}, 0},
        {{1001, 1002, 9999}, 2},
        {{1001, 1001, 1001}, 3},  // more copies than the two recommended all count
        {{1001 + CardSystem::TwinkleIDMin, 1003}, 2},  // a twinkle copy counts as its card; [1003] has no count
    };
    for (const Case& c : cases) {
        auto deck = Deck(c.deck);
        EXPECT_EQ(UIRecommendCardsTips::MatchingCount(deck.get(), *row), c.count);
    }
    EXPECT_EQ(UIRecommendCardsTips::MatchingCount(nullptr, *row), 0);
    // An entry without its card id reads 0 and matches nothing real.
    recommend->Row(6, 0, "[1]", "[[],[1001,1]]");
    auto odd = CardSystem::RecommendRow(6);
    ASSERT_TRUE(odd);
    // 1001 matches the second entry, and the deck's 0 matches the empty entry, whose id reads 0.
    // That makes 2, though no real card has the id 0.
    auto deck = Deck({1001, 0});
    EXPECT_EQ(UIRecommendCardsTips::MatchingCount(deck.get(), *odd), 2);
}

TEST_F(UIRecommendCardsTipsTest, OpeningDoesNotSlideAndAChangeSlidesStaysAndReturns) {
    auto deck = Deck({1001, 1002});
    // Both cards are listed, so the baseline is 2. The refresh with the same deck then finds 2
    // again and must leave the tip at rest.
    tips->SetRecommendInfo(deck, row);
    EXPECT_EQ(CountText(), "<Color=#00FF00FF>2/30</Color>");
    EXPECT_FLOAT_EQ(Bar(), 2.0f / 30.0f);
    EXPECT_EQ(tips->mName.TryGet()->GetText(), "brul_Five");
    EXPECT_EQ(SpriteOf(tips->RecomBg.TryGet()), "Sprites/UI/CardControl/recommend_bg_02");
    EXPECT_EQ(SpriteOf(tips->RecomTips.TryGet()), "Sprites/UI/CardControl/recommend_tip_02");
    tips->RefreshRecommendInfo(deck, row);
    EXPECT_FALSE(tips->mTweener) << "an equal count never builds the slide";
    EXPECT_FALSE(tips->isPlace);
    EXPECT_FLOAT_EQ(ArrowScale(), 0.0f);

    // The deck is changed in place and passed again. The tip compares counts and not decks, so 2
    // becoming 3 is what triggers the slide.
    deck->Deck.push_back(1002);
    tips->RefreshRecommendInfo(deck, row);
    EXPECT_TRUE(tips->isPlace);
    EXPECT_EQ(Arrow(), "Sprites/UI/CardControl/arrow_up");
    EXPECT_FLOAT_EQ(ArrowScale(), 1.0f);
    Frames(15);  // 0.5 s: the 0.3 s slide is done
    EXPECT_FLOAT_EQ(Y(), -17.0f);

    // Another change while out: the stay starts over, the slide does not replay.
    Frames(30);  // 1.5 s of the 1.8 s stay
    // Two cards are removed, leaving 1001 alone: the count drops from 3 to 1 and the arrow turns
    // down.
    deck->Deck.pop_back();
    deck->Deck.pop_back();
    tips->RefreshRecommendInfo(deck, row);
    EXPECT_EQ(Arrow(), "Sprites/UI/CardControl/arrow_down");
    EXPECT_FLOAT_EQ(Y(), -17.0f);
    EXPECT_EQ(CountText(), "<Color=#00FF00FF>1/30</Color>");
    Frames(45);  // 1.5 s: still within the restarted stay
    EXPECT_TRUE(tips->isPlace);
    EXPECT_FLOAT_EQ(Y(), -17.0f);
    // Together with the 45 frames before, this makes 70 frames or about 2.33 s, more than the 1.8
    // s stay plus the 0.3 s return.
    Frames(25);  // past the stay and the slide back
    EXPECT_FALSE(tips->isPlace);
    EXPECT_FALSE(tips->isCompTime);
    EXPECT_FLOAT_EQ(Y(), kRestY);
}

TEST_F(UIRecommendCardsTipsTest, DemonstrationCountsPastThirtyAndLocksTheButton) {
    // 29 copies of one card all count, so the two demonstration steps give 30, where the arrow
    // still shows, and 31, where it is hidden.
    auto deck = Deck(std::vector<std::int32_t>(29, 1001));
    tips->SetRecommendInfo(deck, row);
    tips->OptimizationTips();
    EXPECT_EQ(CountText(), "<Color=#00FF00FF>30/30</Color>");
    EXPECT_FLOAT_EQ(ArrowScale(), 1.0f);
    tips->OptimizationTips();
    EXPECT_EQ(CountText(), "<Color=#00FF00FF>31/30</Color>");
    EXPECT_FLOAT_EQ(ArrowScale(), 0.0f);
    // 31/30 is more than a full bar, and the slider's value is expected to stop at 1.
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "the demonstration's slide ends at 0";

    engine::Button* button = tips->RecommendBut.TryGet();
    // OptimizationTips cleared isAloneOptimization, so the click returns before it touches the
    // timer or the slide.
    button->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(tips->isPlace) << "the button is dead while the demonstration feeds the tip";
    EXPECT_FLOAT_EQ(Y(), 0.0f);

    // The deck now has 30 matching cards against the 31 counted by the demonstration, so this
    // refresh sees a change. The tip is still out, so just its stay starts over. The click that
    // follows is accepted and sends the panel back.
    deck->Deck.push_back(1002);
    tips->RefreshRecommendInfo(deck, row);  // gives the button back (30 -> 31 would be equal; count changes)
    button->onClick.Invoke();
    Frames(15);
    EXPECT_FALSE(tips->isPlace);
    EXPECT_FLOAT_EQ(Y(), kRestY);
    // The slide built by the first showing keeps its end: a later refresh slides to 0 again, not -17.
    deck->Deck.push_back(1002);
    tips->RefreshRecommendInfo(deck, row);
    Frames(15);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

TEST_F(UIRecommendCardsTipsTest, ShopEntryKeepsTheArrowAboveThirty) {
    struct Case {
        bool arrowShownBefore;
        std::int32_t count;
        float arrowScale;
    };
    // The arrow is set by hand before each case because the shop entry leaves it alone above 30:
    // at 31 a hidden arrow stays hidden and a shown one stays shown. 30 is the last count that
    // shows it.
    const std::vector<Case> cases = {{false, 12, 1.0f}, {false, 31, 0.0f}, {true, 31, 1.0f}, {true, 30, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        tips->AttackValue.TryGet()->Owner()->GetTransform()->SetLocalScale(
            c.arrowShownBefore ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0));
        // The first case builds the slide to 258. The later ones find the tip already out and
        // change just the arrow, the count and the stay.
        tips->ShopRecommendTips(row, c.count);
        EXPECT_FLOAT_EQ(ArrowScale(), c.arrowScale);
        EXPECT_EQ(CountText(), "<Color=#00FF00FF>" + std::to_string(c.count) + "/30</Color>");
        EXPECT_EQ(tips->CurDeckNum, c.count);
    }
    Frames(15);  // MoveUpTime 0.2
    EXPECT_FLOAT_EQ(Y(), 258.0f);
    // 10 lies above the 1.8 s stay, so the next frame clears the timer while the panel returns.
    // The return takes 0.2 s, and 10 frames are about 0.33 s.
    tips->SetStartTime(10);
    Frames(10);
    EXPECT_FLOAT_EQ(Y(), kRestY);
    EXPECT_FALSE(tips->isCompTime) << "the stay timer ends at the next frame";
}

TEST_F(UIRecommendCardsTipsTest, SpritesByTypeAndFrame) {
    struct Case {
        std::int32_t type;
        const char* bg;
        const char* tip;
    };
    // Types 3 and -1 lie just outside the three names on either side and must give the bare
    // folder, not an element beyond the array.
    const std::vector<Case> cases = {
        {0, "Sprites/UI/CardControl/recommend_bg_01", "Sprites/UI/CardControl/recommend_tip_01"},
        {2, "Sprites/UI/CardControl/recommend_bg_03", "Sprites/UI/CardControl/recommend_tip_03"},
        {3, "Sprites/UI/CardControl/", "Sprites/UI/CardControl/"},
        {-1, "Sprites/UI/CardControl/", "Sprites/UI/CardControl/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto bg = UIRecommendCardsTips::GetRecomBg(c.type);
        auto tip = UIRecommendCardsTips::GetRecomTipBg(c.type);
        ASSERT_TRUE(bg && tip);
        EXPECT_EQ(bg->Path(), c.bg);
        EXPECT_EQ(tip->Path(), c.tip);
    }
    tips->SetBack(1);
    EXPECT_EQ(SpriteOf(tips->Bg.TryGet()), "Sprites/UI/CardControl/recommend_frame_02");
    // There are two frames, so index 2 is ignored and the picture set by index 1 remains.
    tips->SetBack(2);
    EXPECT_EQ(SpriteOf(tips->Bg.TryGet()), "Sprites/UI/CardControl/recommend_frame_02");
    tips->SetBack(0);
    EXPECT_EQ(SpriteOf(tips->Bg.TryGet()), "Sprites/UI/CardControl/recommend_frame_01");
}

TEST_F(UIRecommendCardsTipsTest, APictureNameThatIsAPathDrawsNothing) {
    for (const char* pic : {"../secret", "/etc/pic", "\\pic"}) {
        SCOPED_TRACE(pic);
        // Works on a copy, so the changed picture name doesn't reach the row that the fixture and
        // the card system may share.
        auto bad = std::make_shared<T_cardRecommendResolve>(*row);
        bad->SetPic(pic);
        tips->SetRecommendInfo(Deck({}), bad);
        EXPECT_EQ(SpriteOf(tips->RecomIcon.TryGet()), "none");
    }
    // A name with slashes inside it is still accepted. Just the forms above, which climb out of
    // the folder or start at a root, draw nothing.
    auto good = std::make_shared<T_cardRecommendResolve>(*row);
    good->SetPic("UI/CardControl/deck_pic");
    tips->SetRecommendInfo(Deck({}), good);
    EXPECT_EQ(SpriteOf(tips->RecomIcon.TryGet()), "Sprites/UI/CardControl/deck_pic");
}

}  // namespace UIRecommendCardsTips_test
