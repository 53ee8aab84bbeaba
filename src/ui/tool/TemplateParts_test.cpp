/*
 * Runs the template-part writes against real UI objects and reads the results back from the
 * objects themselves. The tests cover a handle with a live target, handles that are empty or whose
 * target was destroyed, and a sprite set with and without native sizing.
 */
#include "ui/tool/TemplateParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TemplateParts_test {

// A part the template gave: each write reaches it.
TEST(TemplatePartsTest, WritesReachAPartThatIsThere) {
    engine::SceneObject* o = engine::SceneObject::CreateUi("Part");
    engine::Text* text = o->AddComponent<engine::Text>();
    uiparts::SetText(engine::Ref<engine::Text>(text), "ten");
    EXPECT_EQ(text->GetText(), "ten");

    // Hidden through the object, then shown through its text: the second check passes only if
    // ShowOwner reached the same object.
    uiparts::Show(engine::Ref<engine::SceneObject>(o), false);
    EXPECT_FALSE(o->ActiveSelf());
    uiparts::ShowOwner(engine::Ref<engine::Text>(text), true);
    EXPECT_TRUE(o->ActiveSelf());

    uiparts::Enable(engine::Ref<engine::Text>(text), false);
    EXPECT_FALSE(text->Enabled());
    uiparts::Enable(engine::Ref<engine::Text>(text), true);
    EXPECT_TRUE(text->Enabled());
}

// A part the template lacks, or one destroyed since, is passed over.
TEST(TemplatePartsTest, MissingOrDestroyedPartsArePassedOver) {
    engine::SceneObject* o = engine::SceneObject::CreateUi("Gone");
    engine::Text* text = o->AddComponent<engine::Text>();
    engine::Ref<engine::Text> heldText(text);
    engine::Ref<engine::SceneObject> heldObject(o);
    engine::SceneObject::DestroyImmediate(o);
    // The loop below relies on this handle being dead, so the test stops here if it still
    // resolves.
    ASSERT_EQ(heldText.TryGet(), nullptr);

    // A handle can be empty from the start or lose its target later. Passing means each write
    // returns without touching a part.
    for (const engine::Ref<engine::Text>& part : {engine::Ref<engine::Text>(), heldText}) {
        uiparts::SetText(part, "x");
        uiparts::ShowOwner(part, false);
        uiparts::Enable(part, false);
    }
    uiparts::Show(engine::Ref<engine::SceneObject>(), true);
    uiparts::Show(heldObject, true);
    // Native sizing is requested too, so the null check must come before both image calls.
    uiparts::SetSprite(engine::Ref<engine::Image>(), std::make_shared<engine::Sprite>(), true);
    EXPECT_EQ(heldObject.TryGet(), nullptr);
}

// The sprite is set; the image takes its size only when asked, as the image's own native sizing does.
TEST(TemplatePartsTest, SpriteTakesItsNativeSizeOnlyWhenAsked) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = engine::Rect(0, 0, 40, 20);
    auto makeImage = [](const char* name) {
        engine::Image* image = engine::SceneObject::CreateUi(name)->AddComponent<engine::Image>();
        // 7 by 9 differs from the sprite's 40 by 20 on both axes, so any resize shows.
        image->RectTransform()->SetSizeDelta({7, 9});
        return image;
    };

    engine::Image* plain = makeImage("Plain");
    uiparts::SetSprite(engine::Ref<engine::Image>(plain), sprite);
    EXPECT_EQ(plain->sprite, sprite);
    EXPECT_EQ(plain->RectTransform()->SizeDelta().x, 7);
    EXPECT_EQ(plain->RectTransform()->SizeDelta().y, 9);

    engine::Image* native = makeImage("Native");
    uiparts::SetSprite(engine::Ref<engine::Image>(native), sprite, true);
    // The expected size comes from the image's own calls, so the test assumes no particular sizing
    // formula.
    engine::Image* expected = makeImage("Expected");
    expected->SetSprite(sprite);
    expected->SetNativeSize();
    EXPECT_EQ(native->sprite, sprite);
    EXPECT_EQ(native->RectTransform()->SizeDelta().x, expected->RectTransform()->SizeDelta().x);
    EXPECT_EQ(native->RectTransform()->SizeDelta().y, expected->RectTransform()->SizeDelta().y);
    // If native sizing did nothing, both images would stay at 7 and the comparisons above would
    // still pass.
    EXPECT_NE(native->RectTransform()->SizeDelta().x, 7);
}

}  // namespace TemplateParts_test
