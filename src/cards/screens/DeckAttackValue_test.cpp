#include "cards/screens/DeckAttackValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/screens/DeckDetail.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/math/Color32.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/tween/TweenClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/cards/CardsTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace DeckAttackValue_test {

class DeckAttackValueTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        engine::RegisterTweenClipTypes();
        engine::AssetCatalog::Current().AnySprite(true);
        // The display as the deck editor's template carries it: the amount, the arrow, and two clips of
        // which the shorter one (first in the list) ends the display.
        engine::TemplateBuilder b("Templates/UI/CardControl/AttackValueTextTest");
        auto root = b.Root("AttackValueText");
        root.Child("Value").Add("Text");
        root.Child("Arrow").Add("Image");
        root.Child("Rise").Add("TweenClip").Set("kind", "Scale").Set("endValueV3", engine::Vector3(2, 2, 2))
            .Set("duration", 0.5f).Set("autoPlay", false).Set("autoKill", false);
        root.Child("Fade").Add("TweenClip").Set("kind", "Scale").Set("endValueV3", engine::Vector3(3, 3, 3))
            .Set("duration", 1.0f).Set("autoPlay", false).Set("autoKill", false);
        root.Add("DeckAttackValue")
            .Ref("attackValueText", "Value", "Text")
            .Ref("Icon", "Arrow", "Image")
            .Raw("AttackAnim", engine::Json::array({engine::Json{{"ref", "Rise"}, {"component", "TweenClip"}},
                                                    engine::Json{{"ref", "Fade"}, {"component", "TweenClip"}}}));
        engine::SceneObject* panel = engine::SceneObject::CreateUi("AttackContent");
        made = UITool::CreateObject(b.Build(), panel->GetTransform());
        ASSERT_NE(made, nullptr);
        display = made->GetComponent<DeckAttackValue>();
        ASSERT_NE(display, nullptr);
        Frames(1);
    }

    std::string Text() const { return display->attackValueText.TryGet()->GetText(); }
    engine::Image* Arrow() const { return display->Icon.TryGet(); }
    float RiseScale() const { return made->GetTransform()->Find("Rise")->LocalScale().x; }

    engine::SceneObject* made = nullptr;
    DeckAttackValue* display = nullptr;
};

TEST_F(DeckAttackValueTest, AmountColourArrowAndPlace) {
    struct Case {
        int change;
        const char* text;
        engine::Color32 colour;
        float y;
        const char* arrow;  // none: hidden
    };
    const std::vector<Case> cases = {
        {30, "+30", {5, 255, 81, 255}, 35, "Sprites/UI/CardControl/arrow_up"},
        {-60, "-60", {255, 0, 0, 255}, -35, "Sprites/UI/CardControl/arrow_down"},
        {0, "0", {255, 0, 0, 255}, -35, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        display->Init(1000, c.change);
        EXPECT_TRUE(made->ActiveSelf());
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(engine::Color32(display->attackValueText.TryGet()->color), c.colour);
        EXPECT_FLOAT_EQ(made->GetTransform()->LocalPosition().y, c.y);
        if (c.arrow == nullptr) {
            EXPECT_FALSE(Arrow()->Owner()->ActiveSelf());
        } else {
            ASSERT_TRUE(Arrow()->Owner()->ActiveSelf());
            ASSERT_NE(Arrow()->sprite, nullptr);
            EXPECT_EQ(Arrow()->sprite->Path(), c.arrow);
        }
    }
}

TEST_F(DeckAttackValueTest, FirstClipClosesAndAnInitRestartsTheClips) {
    display->Init(100, 30);
    Frames(9);  // 0.3 s: the first clip runs
    EXPECT_TRUE(made->ActiveSelf());
    const float midway = RiseScale();
    EXPECT_GT(midway, 1.0f);
    display->Init(100, -5);  // a new change while running starts the clips over
    EXPECT_LT(RiseScale(), midway);
    EXPECT_EQ(Text(), "-5");
    Frames(20);  // past the first clip's 0.5 s
    EXPECT_FALSE(made->ActiveSelf()) << "the first clip's end closes the display";
    // Shown again by the next change, and closed again once: one Close per completion, not one per Init.
    display->Init(100, 12);
    EXPECT_TRUE(made->ActiveSelf());
    EXPECT_EQ(Text(), "+12");
    engine::TweenClip* first = display->AttackAnim.front().TryGet();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->onComplete.ListenerCount(), 1u);
    Frames(20);
    EXPECT_FALSE(made->ActiveSelf());
}

// The shipped display carries its clips: shown by a change, it goes by itself once its first clip ends.
TEST_F(DeckAttackValueTest, TheShippedDisplayGoesByItselfAfterItsClip) {
    engine::SceneObject* panel = engine::SceneObject::CreateUi("AttackContent");
    engine::SceneObject* shipped =
        UITool::CreateObject(CustomResources::GetTemplateByName(DeckDetail::kAttackValueTemplate), panel->GetTransform());
    ASSERT_NE(shipped, nullptr);
    DeckAttackValue* value = shipped->GetComponent<DeckAttackValue>();
    ASSERT_NE(value, nullptr);
    ASSERT_FALSE(value->AttackAnim.empty());
    Frames(1);
    value->Init(100, 30);
    Frames(15);  // half a second: still shown
    EXPECT_TRUE(shipped->ActiveSelf());
    Frames(30);  // past the first clip's second
    EXPECT_FALSE(shipped->ActiveSelf());
}

}  // namespace DeckAttackValue_test
