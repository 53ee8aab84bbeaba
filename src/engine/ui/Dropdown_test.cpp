/*
 * Drives a dropdown through real taps on a small canvas and checks the list it opens, the value
 * and caption it ends with, and the notifications sent. DropdownForm builds the scene and records
 * each notified value. The tests open the list with a tap on the dropdown's path, then read the
 * shown items or tap a canvas point. The expected positions all follow from the form's geometry,
 * so changing its rects means reworking the tap points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"

namespace engine {
namespace Dropdown_test {

using namespace uitest;

// Canvas/D at (0, 100), 160 x 30, with a caption. Its hidden template sits below it and holds one item
// (a toggle with a label) at the template's top: shown items land at canvas y = 70, 40, 10.
struct DropdownForm {
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    SceneObject* templ = nullptr;
    // Values passed to onValueChanged, in order; empty means that nothing was notified.
    std::vector<int> heard;

    DropdownForm() {
        Canvas* canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        SceneObject* d = MakeImage(canvas->Owner(), "D", {0, 100}, {160, 30})->Owner();
        dropdown = d->AddComponent<Dropdown>();
        caption = MakeRect(d, "Label", {0, 0}, {160, 30})->Owner()->AddComponent<Text>();
        // The label covers the whole dropdown, so it is taken out of hit testing and taps reach
        // the image beneath it.
        caption->raycastTarget = false;
        // The centre is at canvas y = 100 - 75 = 25, so the list spans -35 to 85. The item's 45
        // above that gives 70 for the first row.
        templ = MakeRect(d, "Template", {0, -75}, {160, 120})->Owner();
        SceneObject* item = MakeImage(templ, "Item", {0, 45}, {160, 30})->Owner();
        item->AddComponent<Toggle>();
        auto* label = MakeRect(item, "ItemLabel", {0, 0}, {160, 30})->Owner()->AddComponent<Text>();
        label->raycastTarget = false;
        templ->SetActive(false);
        dropdown->captionText = caption;
        dropdown->templateRect = templ->GetTransform()->AsUiRect();
        dropdown->itemText = label;
        dropdown->AddOptions(std::vector<std::string>{"Low", "Mid", "High"});
        // The listener captures this, so the form has to stay where it was built while the
        // dropdown can still notify.
        dropdown->onValueChanged.AddPersistentListener(
            Signal<int>::Listener::FromClosure([this](int v) { heard.push_back(v); }));
    }
};

// Taps a place instead of a named object, so whatever is on top there receives it, the blocker
// included.
void TapAt(InputDriver& driver, Vector2 canvasPoint) {
    driver.Press(ScreenOf(canvasPoint));
    driver.Release();
}

TEST(DropdownListTest, ShowingCopiesTheTemplateItemPerOptionWithTheCurrentOneOn) {
    DropdownForm f;
    // Set without notifying, so that the final check for an empty record covers the opening of the
    // list alone.
    f.dropdown->SetValueWithoutNotify(1);
    InputDriver driver(*Runtime::Current());
    ASSERT_TRUE(driver.Tap("Canvas/D"));
    ASSERT_TRUE(f.dropdown->IsExpanded());
    EXPECT_FALSE(f.templ->ActiveSelf());  // the template itself stays hidden
    std::vector<Toggle*> items = f.dropdown->ShownItems();
    ASSERT_EQ(items.size(), 3u);
    const char* texts[] = {"Low", "Mid", "High"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->isOn, i == 1);
        EXPECT_TRUE(items[i]->Owner()->ActiveInHierarchy());
        auto* label = items[i]->Owner()->GetComponentInChildren<Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, texts[i]);
        Rect r = items[i]->Owner()->GetTransform()->AsUiRect()->GetRect();
        EXPECT_FLOAT_EQ(r.height, 30);
        auto p = InputDriver::ScreenPointOf(items[i]->Owner()->Path());
        ASSERT_TRUE(p.has_value());
        // Rows are one item height apart, so the centres are expected at 70, 40 and 10.
        EXPECT_NEAR(p->y, ScreenOf({0, 70 - 30.0f * static_cast<float>(i)}).y, 1e-3f);
    }
    // A second show while open does not stack a second list.
    f.dropdown->Show();
    EXPECT_EQ(f.dropdown->ShownItems().size(), 3u);
    EXPECT_TRUE(f.heard.empty());
}

struct ChoiceCase {
    const char* name;
    Vector2 tap;  // canvas point of the second tap, after the one that opens the list
    int value;
    std::vector<int> heard;
    const char* caption;
};

class DropdownChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// Every case must close the list, whether or not the value changes.
TEST_P(DropdownChoiceTest, ATapChoosesOrClosesAndTheListGoes) {
    const ChoiceCase& c = GetParam();
    DropdownForm f;
    InputDriver driver(*Runtime::Current());
    ASSERT_TRUE(driver.Tap("Canvas/D"));
    ASSERT_TRUE(f.dropdown->IsExpanded());
    TapAt(driver, c.tap);
    EXPECT_FALSE(f.dropdown->IsExpanded());
    EXPECT_EQ(f.dropdown->value, c.value);
    EXPECT_EQ(f.heard, c.heard);
    EXPECT_EQ(f.caption->text, c.caption);
    // Hide only switches the objects off and marks them for destruction, so a frame has to pass
    // before a lookup by path can miss them.
    driver.Key(KeyCode::Space);  // one more frame: the destroyed list is gone from the tree
    EXPECT_EQ(SceneObject::Find("Canvas/D/Dropdown List"), nullptr);
    EXPECT_EQ(SceneObject::Find("Canvas/Blocker"), nullptr);
    // The list opens again afresh.
    ASSERT_TRUE(driver.Tap("Canvas/D"));
    EXPECT_EQ(f.dropdown->ShownItems().size(), 3u);
}

// Row three is centred at 70 - 2 * 30 = 10, and x may be anything within 80 of the centre. Tapping
// the current row flips its toggle, yet the index is unchanged, so nothing is heard. The
// dropdown's own point closes the list without reopening it because the blocker sorts above it. At
// y = -25 the tap is inside the list's rect but under the last row, which ends at -5; the list
// root has no graphic there, so the blocker takes it.
const ChoiceCase kChoiceCases[] = {
    {"LastItem", {0, 10}, 2, {2}, "High"},
    {"MiddleItem", {-60, 40}, 1, {1}, "Mid"},
    {"CurrentItemAgainIsQuiet", {70, 70}, 0, {}, "Low"},
    {"OutsideTheList", {300, -250}, 0, {}, "Low"},
    {"TheDropdownItselfCloses", {0, 100}, 0, {}, "Low"},
    {"InsideTheTemplateButBelowTheItems", {0, -25}, 0, {}, "Low"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DropdownChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tap itself succeeds on a non-interactable dropdown; it is Show that declines.
TEST(DropdownListTest, DisablingClosesAndNonInteractableDoesNotOpen) {
    DropdownForm f;
    InputDriver driver(*Runtime::Current());
    f.dropdown->SetInteractable(false);
    ASSERT_TRUE(driver.Tap("Canvas/D"));
    EXPECT_FALSE(f.dropdown->IsExpanded());
    f.dropdown->SetInteractable(true);
    ASSERT_TRUE(driver.Tap("Canvas/D"));
    ASSERT_TRUE(f.dropdown->IsExpanded());
    f.dropdown->SetEnabled(false);
    // Checked without stepping a frame: disabling runs Hide, which drops the list reference
    // immediately.
    EXPECT_FALSE(f.dropdown->IsExpanded());
    EXPECT_TRUE(f.dropdown->ShownItems().empty());
}

// Show fires its event before it looks for the template, so one tap counts once even though no
// list can be built.
TEST(DropdownListTest, WithoutATemplateOnlyTheShowEventFires) {
    DropdownForm f;
    f.dropdown->templateRect = nullptr;
    int shows = 0;
    f.dropdown->onShow.AddListener(Signal<>::Listener::FromClosure([&shows] { ++shows; })).Release();
    InputDriver driver(*Runtime::Current());
    ASSERT_TRUE(driver.Tap("Canvas/D"));
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(f.dropdown->IsExpanded());
}

}  // namespace Dropdown_test
}  // namespace engine
