/*
 * Tests the widgets through their public calls and through simulated input. A test builds a small
 * canvas, hooks a Recorder to a widget's signal, then sets values or drives taps, presses and
 * typing with an InputDriver, and compares both the widget's state and the exact list of
 * notifications. Tests that use the driver call MakeEventSystem first. The last two check the text
 * dump of a small object tree and the lookup of widgets and fields by registered name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DumpTree.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "support/engine/ui/UiTestSupport.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace Widgets_test {

using namespace uitest;

// Keeps every value a signal sends, in order, so a test can check how often it fired as well as
// what it sent.
template <class T>
struct Recorder {
    std::vector<T> values;
    // The closure holds a pointer to this recorder, so the recorder must stay where it is and
    // outlive any later firing of the signal.
    typename Signal<T>::Listener Listener() {
        return Signal<T>::Listener::FromClosure([this](T v) { values.push_back(v); });
    }
};

TEST(ToggleTest, SettingNotifiesOnlyOnChangeAndGroupsKeepOneOn) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* t = MakeImage(canvas->Owner(), "T", {0, 0}, {40, 40})->Owner()->AddComponent<Toggle>();
    Recorder<bool> rec;
    t->onValueChanged.AddPersistentListener(rec.Listener());
    struct Step {
        bool set, notify;
    };
    // The fifth step is heard only because the silent fourth one really turned the toggle on. If
    // SetIsOnWithoutNotify did nothing, the list would hold a single false.
    for (Step s : {Step{true, true}, Step{false, true}, Step{false, true}, Step{true, false}, Step{false, true}}) {
        if (s.notify) t->SetIsOn(s.set);
        else t->SetIsOnWithoutNotify(s.set);
    }
    // Starts on: the first and third sets change nothing; the silent one is not heard.
    EXPECT_EQ(rec.values, (std::vector<bool>{false, false}));
    EXPECT_FALSE(t->isOn);

    MakeEventSystem();
    auto* group = SceneObject::Create("Group")->AddComponent<ToggleGroup>();
    auto* a = MakeImage(canvas->Owner(), "A", {-100, 0}, {40, 40})->Owner()->AddComponent<Toggle>();
    auto* b = MakeImage(canvas->Owner(), "B", {100, 0}, {40, 40})->Owner()->AddComponent<Toggle>();
    // A new toggle starts on, so b is turned off before it joins and the group begins with only a
    // on.
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    Recorder<bool> ra;
    a->onValueChanged.AddPersistentListener(ra.Listener());
    InputDriver driver(*Runtime::Current());
    driver.Tap("Canvas/B");
    EXPECT_TRUE(b->isOn);
    EXPECT_FALSE(a->isOn);
    // The group switches a off with a notification, not silently, and does so once.
    EXPECT_EQ(ra.values, (std::vector<bool>{false}));
    driver.Tap("Canvas/B");  // the last one on stays on
    EXPECT_TRUE(b->isOn);
    // The same tap that was refused a moment ago now turns off the last toggle that is on.
    group->allowSwitchOff = true;
    driver.Tap("Canvas/B");
    EXPECT_FALSE(b->isOn);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(SliderTest, ValuesClampRoundAndNotifyOnlyOnChange) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* s = MakeRect(canvas->Owner(), "S", {0, 0}, {200, 20})->Owner()->AddComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 10;
    Recorder<float> rec;
    s->onValueChanged.AddPersistentListener(rec.Listener());
    struct Case {
        bool whole;
        float set, value;
        bool notified;
    };
    // The rows build on each other, since each starts from the value the last one left. Clamping
    // and rounding come before the comparison: 99 becomes 10, which is already set, so nothing is
    // sent. Halves round to the even number, 2.5 to 2 and 3.5 to 4, and 4.4 then gives 4 again and
    // stays silent.
    const Case cases[] = {
        {false, 3.25f, 3.25f, true}, {false, 3.25f, 3.25f, false}, {false, -4, 0, true},   {false, 12, 10, true},
        {false, 99, 10, false},      {true, 2.5f, 2, true},        {true, 3.5f, 4, true}, {true, 4.4f, 4, false},
    };
    for (const Case& c : cases) {
        s->wholeNumbers = c.whole;
        std::size_t before = rec.values.size();
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value, c.value) << c.set;
        EXPECT_EQ(rec.values.size(), before + (c.notified ? 1 : 0)) << c.set;
    }
    // Rounding has to be off here, or 0.25 of the range 0 to 10 would land on 2 and not on 2.5.
    s->wholeNumbers = false;
    s->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(s->value, 2.5f);
    EXPECT_FLOAT_EQ(s->NormalizedValue(), 0.25f);
    s->SetValueWithoutNotify(7);
    // The last value heard is still 2.5, which shows that the change to 7 was not sent.
    EXPECT_FLOAT_EQ(rec.values.back(), 2.5f);
}

TEST(SliderTest, PressingAlongTheBarSetsTheValueAndMovesTheFill) {
    Canvas* canvas = MakeCanvas("Canvas");
    UiRect* bar = MakeRect(canvas->Owner(), "Bar", {0, 0}, {200, 20});
    bar->Owner()->AddComponent<Image>();
    UiRect* area = MakeRect(bar->Owner(), "Fill Area", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    UiRect* fill = MakeRect(area->Owner(), "Fill", {0, 0}, {0, 0});
    auto* s = bar->Owner()->AddComponent<Slider>();
    s->fillRect = fill;
    s->maxValue = 100;
    MakeEventSystem();
    InputDriver driver(*Runtime::Current());
    // The bar is 200 wide and centred on 0, so x = -50 lies 50 from its left end, a quarter of the
    // way: 25 of 100. Measured from the right it is three quarters, 75.
    for (auto [dir, x, expected] : {std::tuple{SliderDirection::LeftToRight, -50.0f, 25.0f},
                                    std::tuple{SliderDirection::RightToLeft, -50.0f, 75.0f}}) {
        s->direction = dir;
        driver.Press(ScreenOf({x, 0}));
        driver.Release();
        EXPECT_NEAR(s->value, expected, 1e-3f);
    }
    // Inverted bar: the fill covers the right quarter.
    EXPECT_NEAR(fill->AnchorMin().x, 0.25f, 1e-5f);
    // The loop ends on RightToLeft with the value 75, so the fill spans 0.25 to 1 of its area,
    // anchored at the right end.
    EXPECT_NEAR(fill->AnchorMax().x, 1, 1e-5f);
}

TEST(DropdownTest, ValueClampsToTheOptionsAndRefreshesTheCaption) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* d = MakeImage(canvas->Owner(), "D", {0, 0}, {160, 30})->Owner()->AddComponent<Dropdown>();
    auto* caption = MakeRect(d->Owner(), "Label", {0, 0}, {160, 30})->Owner()->AddComponent<Text>();
    d->captionText = caption;
    d->AddOptions(std::vector<std::string>{"Low", "Mid", "High"});
    // Adding options refreshes the caption at once, with no value set first.
    EXPECT_EQ(caption->text, "Low");
    Recorder<int> rec;
    d->onValueChanged.AddPersistentListener(rec.Listener());
    struct Case {
        int set, value;
        bool notified;
    };
    // With three options the valid range is 0 to 2. Setting 7 clamps to 2, which is already
    // chosen, so it is silent; -3 clamps to 0 and is sent. Three of the five rows notify, the
    // count checked again below.
    for (Case c : {Case{2, 2, true}, Case{2, 2, false}, Case{7, 2, false}, Case{-3, 0, true}, Case{1, 1, true}}) {
        std::size_t before = rec.values.size();
        d->SetValue(c.set);
        EXPECT_EQ(d->value, c.value) << c.set;
        EXPECT_EQ(rec.values.size(), before + (c.notified ? 1 : 0)) << c.set;
    }
    EXPECT_EQ(caption->text, "Mid");
    // A silent set skips the listeners but still refreshes the caption.
    d->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text, "Low");
    EXPECT_EQ(rec.values.size(), 3u);
    d->ClearOptions();
    EXPECT_EQ(d->value, 0);
    EXPECT_EQ(caption->text, "");
}

// One typing run: what is typed and what the field should hold after it. A limit of 0 means no
// limit, and name becomes part of the test's name.
struct InputCase {
    const char* name;
    TextInput::ContentType type;
    int limit;
    const char* typed;
    const char* result;
};

// The limit counts UTF-16 units, and the emoji takes two. With a limit of 3, "a" and the emoji
// fill it and "bc" is dropped; with 2, one unit is left after "a", so the emoji is left out whole.
// The literal is split before "bc" because a hex escape would take those letters as digits. In the
// pin row the "a" is filtered out and uses up none of the limit, so four digits remain.
const InputCase kInputCases[] = {
    {"standard", TextInput::ContentType::Standard, 0, "Hi there", "Hi there"},
    {"limit_in_utf16_units", TextInput::ContentType::Standard, 3, "a\xF0\x9F\x98\x80" "bc", "a\xF0\x9F\x98\x80"},
    {"astral_not_split_at_the_limit", TextInput::ContentType::Standard, 2, "a\xF0\x9F\x98\x80", "a"},
    {"integer_takes_a_leading_minus", TextInput::ContentType::IntegerNumber, 0, "-12a-3", "-123"},
    {"decimal_takes_one_point", TextInput::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
    {"alphanumeric", TextInput::ContentType::Alphanumeric, 0, "a_b-1 2", "ab12"},
    {"pin_digits_only", TextInput::ContentType::Pin, 4, "12a345", "1234"},
};

class TextInputTypingTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(TextInputTypingTest, TypingFiltersByContentTypeAndLimit) {
    const InputCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    MakeEventSystem();
    auto* field = MakeImage(canvas->Owner(), "Field", {0, 0}, {200, 40})->Owner()->AddComponent<TextInput>();
    field->contentType = c.type;
    field->characterLimit = c.limit;
    Recorder<std::string> changes, ends;
    field->onValueChanged.AddPersistentListener(changes.Listener());
    field->onEndEdit.AddPersistentListener(ends.Listener());
    InputDriver driver(*Runtime::Current());
    ASSERT_TRUE(driver.Type("Canvas/Field", c.typed));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->text, c.result);
    // The typed string raises one change, which already carries the filtered text, and not one
    // change for each character.
    EXPECT_EQ(changes.values, (std::vector<std::string>{c.result}));
    driver.Submit("Canvas/Field");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends.values, (std::vector<std::string>{c.result}));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so a new case must follow that.
INSTANTIATE_TEST_SUITE_P(Typing, TextInputTypingTest, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextInputTest, SettingTextCutsToTheLimitAndNotifiesOnce) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* field = MakeImage(canvas->Owner(), "Field", {0, 0}, {200, 40})->Owner()->AddComponent<TextInput>();
    auto* label = MakeRect(field->Owner(), "Text", {0, 0}, {200, 40})->Owner()->AddComponent<Text>();
    auto* hint = MakeImage(field->Owner(), "Placeholder", {0, 0}, {200, 40});
    field->textComponent = label;
    field->placeholder = hint;
    field->characterLimit = 4;
    Recorder<std::string> changes;
    field->onValueChanged.AddPersistentListener(changes.Listener());
    // Each character is three bytes in UTF-8 but one UTF-16 unit, so a limit of 4 keeps four
    // characters, 12 of the 15 bytes.
    field->SetText("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6\xE4\xB8\xB2");  // five units
    EXPECT_EQ(field->text, "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6");
    field->SetText("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6\xE4\xB8\xB2");  // the same after the cut
    EXPECT_EQ(changes.values.size(), 1u);
    EXPECT_EQ(label->text, field->text);
    EXPECT_FALSE(hint->Enabled());
    field->contentType = TextInput::ContentType::Password;
    // The content type was assigned directly, so the label is refreshed by hand. The mask shows
    // one star for each of the four characters.
    field->ForceLabelUpdate();
    EXPECT_EQ(label->text, "****");
    field->SetText("");
    EXPECT_TRUE(hint->Enabled());
    // Focus ends with an edit-end even without Return.
    Recorder<std::string> ends;
    field->onEndEdit.AddPersistentListener(ends.Listener());
    field->Activate();
    // The first call ends the edit and reports the current text, which is empty. The second finds
    // no edit to end, so only one entry is recorded.
    field->Deactivate();
    field->Deactivate();
    EXPECT_EQ(ends.values, (std::vector<std::string>{""}));
}

TEST(DumpTreeTest, ASmallFormMatchesItsGoldenText) {
    Canvas* canvas = MakeCanvas("Form");
    UiRect* bg = MakeRect(canvas->Owner(), "Bg", {0, 10}, {400, 300});
    auto* img = bg->Owner()->AddComponent<Image>();
    img->color = Color(1, 0.5f, 0, 1);
    auto* title = MakeRect(bg->Owner(), "Title", {0, 120}, {300, 40})->Owner()->AddComponent<Text>();
    title->SetText("Settings");
    title->color = Color::white;
    UiRect* ok = MakeRect(bg->Owner(), "Ok", {-60, -110}, {100, 40});
    ok->Owner()->AddComponent<Image>();
    ok->Owner()->AddComponent<Button>();
    UiRect* hidden = MakeRect(bg->Owner(), "Hidden", {0, 0}, {10, 10});
    hidden->Owner()->SetActive(false);
    // A parent comes before its children, and siblings follow the order they were made in. An
    // inactive object is still listed, marked off, and the Button on Ok adds nothing to its line.
    const char* golden =
        "Form [on] pos=(400,300)\n"
        "Form/Bg [on] sprite=none color=(1,0.5,0,1) pos=(0,10)\n"
        "Form/Bg/Title [on] text=\"Settings\" color=(1,1,1,1) pos=(0,120)\n"
        "Form/Bg/Ok [on] sprite=none color=(1,1,1,1) pos=(-60,-110)\n"
        "Form/Bg/Hidden [off] pos=(0,0)\n";
    EXPECT_EQ(DumpTree(canvas->Owner()), golden);
}

}  // namespace Widgets_test
}  // namespace engine

namespace engine {
namespace Widgets_test {

TEST(UiTypesTest, WidgetsAreMadeByTheirRegisteredNames) {
    RegisterUiTypes();
    RegisterUiTypes();  // a second call adds to the same entries
    SceneObject* o = SceneObject::CreateUi("Widget");
    EXPECT_NE(dynamic_cast<Button*>(o->AddComponent("Button")), nullptr);
    EXPECT_NE(dynamic_cast<Image*>(o->AddComponent("Image")), nullptr);
    EXPECT_NE(dynamic_cast<UiInput*>(SceneObject::Create("Events")->AddComponent("UiInput")), nullptr);
    // Only isOn is attached to the type asked for. The spacing and color lookups pass only if
    // FindField follows the base links, to LinearLayout and to Graphic.
    EXPECT_NE(TemplateTypes::FindField(TypeRegistry::Current().Find("Toggle"), "isOn"), nullptr);
    EXPECT_NE(TemplateTypes::FindField(TypeRegistry::Current().Find("HorizontalLayout"), "spacing"), nullptr);
    EXPECT_NE(TemplateTypes::FindField(TypeRegistry::Current().Find("Image"), "color"), nullptr);
}

}  // namespace Widgets_test
}  // namespace engine
