/*
 * Assembles a switch in code and checks which parts it finds, which label shows and which sprite
 * its image carries. The sprites have to be registered before a Switch is built, because the
 * component looks them up when it is created. One test covers the state after start for both
 * initial values; the other follows a single switch through changes made by code and by taps.
 */
#include "ui/widgets/UISwitchToggleForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/input/InputDriver.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"
#include "support/ui/UiTestFixtures.h"

namespace UISwitchToggleForm_test {

// The two switch sprites in the resources, registered once per test (the loader keeps what it loaded).
struct Sprites {
    // Blank sprites are enough, since the tests compare pointers and not pictures.
    std::shared_ptr<engine::Sprite> on = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> off = std::make_shared<engine::Sprite>();

    Sprites() {
        auto& catalog = engine::AssetCatalog::Current();
        // The catalog keys carry a "Sprites/" prefix that the names the component asks for do not
        // have.
        catalog.Register("Sprites/" + std::string(UISwitchToggleForm::kOnSprite), on);
        catalog.Register("Sprites/" + std::string(UISwitchToggleForm::kOffSprite), off);
    }
};

// The switch as its template builds it: an image on the switch object and the two labels as children.
struct Switch {
    std::shared_ptr<engine::Sprite> on, off;
    // Differs from both switch sprites, so a picture replaced too early would be noticed.
    std::shared_ptr<engine::Sprite> templatePicture = std::make_shared<engine::Sprite>();
    engine::Image* image = nullptr;
    engine::Text* onText = nullptr;
    engine::Text* offText = nullptr;
    UISwitchToggleForm* toggle = nullptr;

    // Copies the sprite pointers, so a temporary Sprites will do, as in the second test.
    Switch(bool startsOn, const Sprites& sprites) : on(sprites.on), off(sprites.off) {
        uitest::LoadLanguageTable({{"brul_on", "开", "On"}});
        engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
        engine::uitest::MakeEventSystem();
        engine::UiRect* r = engine::uitest::MakeRect(canvas->Owner(), "Switch", {0, 0}, {120, 40});
        image = r->Owner()->AddComponent<engine::Image>();
        image->SetSprite(templatePicture);
        onText = engine::uitest::MakeRect(r->Owner(), "OnText", {-30, 0}, {40, 30})->Owner()->AddComponent<engine::Text>();
        offText = engine::uitest::MakeRect(r->Owner(), "OffText", {30, 0}, {40, 30})->Owner()->AddComponent<engine::Text>();
        // Placeholder texts, so a label that start never wrote to would be noticed.
        onText->SetText("template on");
        offText->SetText("template off");
        // The toggle joins an inactive object, which leaves time to set its initial value before
        // it starts.
        r->Owner()->SetActive(false);
        toggle = r->Owner()->AddComponent<UISwitchToggleForm>();
        // Assigned as a field and not through SetIsOn, so onValueChanged does not fire and the
        // picture is left alone.
        toggle->isOn = startsOn;
        r->Owner()->SetActive(true);
        // One frame, so that the component has started before a test looks at it.
        engine::Runtime::Current()->Step(1.0 / 30);
    }
};

TEST(UISwitchToggleFormTest, CreationFindsItsPartsAndStartShowsTheMatchingLabel) {
    const Sprites sprites;
    for (bool startsOn : {true, false}) {
        Switch s(startsOn, sprites);
        EXPECT_EQ(s.toggle->switchIcon, s.image);
        EXPECT_EQ(s.toggle->switchOnSp, s.on);
        EXPECT_EQ(s.toggle->switchOffSp, s.off);
        EXPECT_EQ(s.toggle->OnText, s.onText);
        EXPECT_EQ(s.toggle->OffText, s.offText);
        EXPECT_EQ(s.onText->Enabled(), startsOn);
        EXPECT_EQ(s.offText->Enabled(), !startsOn);
        // The labels take the empty key's text, which is empty; the picture stays the template's.
        EXPECT_EQ(s.onText->GetText(), "");
        EXPECT_EQ(s.offText->GetText(), "");
        EXPECT_EQ(s.image->sprite, s.templatePicture);
        // The next round creates roots with the same names, so both are removed first.
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("Canvas"));
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("EventSystem"));
    }
}

TEST(UISwitchToggleFormTest, EachChangeShowsItsSpriteAndOnlyItsLabel) {
    Switch s(false, Sprites());
    struct Step {
        const char* name;
        bool tap;  // a tap on the switch, else the screen sets it on
        // The state expected after the step, not an input: the branch without a tap sets the
        // switch on regardless.
        bool on;
    };
    // The steps build on each other from a switch that starts off: on, off, on. Each is therefore
    // a real change.
    const Step steps[] = {{"set on by the screen", false, true}, {"tapped off", true, false}, {"tapped on", true, true}};
    engine::InputDriver driver(*engine::Runtime::Current());
    for (const Step& step : steps) {
        if (step.tap) {
            // Stops the test if the tap does not land, as the checks below would then look at the
            // state of the step before.
            ASSERT_TRUE(driver.Tap("Canvas/Switch")) << step.name;
        } else {
            s.toggle->SetIsOn(true);
        }
        EXPECT_EQ(s.toggle->isOn, step.on) << step.name;
        EXPECT_EQ(s.image->sprite, step.on ? s.on : s.off) << step.name;
        EXPECT_EQ(s.onText->Enabled(), step.on) << step.name;
        EXPECT_EQ(s.offText->Enabled(), !step.on) << step.name;
    }
}

}  // namespace UISwitchToggleForm_test
