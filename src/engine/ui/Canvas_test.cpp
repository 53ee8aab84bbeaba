#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "support/engine/ui/UiTestSupport.h"

namespace engine {
namespace Canvas_test {

using namespace uitest;

void Frame() { Runtime::Current()->Step(1.0 / 30); }

// Canvas/Mask: a 100 x 100 rect clip at the centre; Mask/Inner: a 40 x 40 clip at (40, 40), so the two
// overlap in (20, 20)..(50, 50).
struct ClipForm {
    Canvas* canvas;
    SceneObject* mask;
    SceneObject* inner;

    ClipForm() {
        canvas = MakeCanvas("Canvas");
        mask = MakeImage(canvas->Owner(), "Mask", {0, 0}, {100, 100})->Owner();
        mask->AddComponent<ClipRect>();
        inner = MakeRect(mask, "Inner", {40, 40}, {40, 40})->Owner();
        inner->AddComponent<ClipRect>();
    }
};

struct CullCase {
    const char* name;
    bool underInner;
    Vector2 position, size;
    bool culled;
    Rect clip;  // in canvas space
};

const Rect kOuter(-50, -50, 100, 100);
const Rect kBoth = Rect::MinMaxRect(20, 20, 50, 50);

const CullCase kCullCases[] = {
    {"Inside", false, {0, 0}, {20, 20}, false, kOuter},
    {"Straddling", false, {50, 0}, {40, 40}, false, kOuter},
    {"Outside", false, {100, 0}, {40, 40}, true, kOuter},
    {"FarBelow", false, {0, -300}, {10, 10}, true, kOuter},
    {"NestedInBoth", true, {-5, -5}, {10, 10}, false, kBoth},
    {"NestedOutsideTheOverlap", true, {15, 15}, {4, 4}, true, kBoth},  // in the inner clip only
};

class ClipPassTest : public ::testing::TestWithParam<CullCase> {};

TEST_P(ClipPassTest, GraphicsGetTheClipsAboveThemAndCullOutside) {
    const CullCase& c = GetParam();
    ClipForm f;
    Image* g = MakeImage(c.underInner ? f.inner : f.mask, "G", c.position, c.size);
    Image* mask = f.mask->GetComponent<Image>();
    Frame();
    EXPECT_TRUE(g->ClipEnabled());
    EXPECT_EQ(g->IsCulled(), c.culled);
    Rect clip = g->ClipRectValue();
    EXPECT_NEAR(clip.xMin(), c.clip.xMin(), 1e-4f);
    EXPECT_NEAR(clip.yMin(), c.clip.yMin(), 1e-4f);
    EXPECT_NEAR(clip.xMax(), c.clip.xMax(), 1e-4f);
    EXPECT_NEAR(clip.yMax(), c.clip.yMax(), 1e-4f);
    // The mask's own graphic is not clipped by itself.
    EXPECT_FALSE(mask->ClipEnabled());
    EXPECT_FALSE(mask->IsCulled());

    // Turning the clips off frees the graphic at the next pass.
    f.mask->GetComponent<ClipRect>()->SetEnabled(false);
    f.inner->GetComponent<ClipRect>()->SetEnabled(false);
    Frame();
    EXPECT_FALSE(g->ClipEnabled());
    EXPECT_FALSE(g->IsCulled());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipPassTest, ::testing::ValuesIn(kCullCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClipPassTest, AMovedGraphicIsCulledAgainAtTheNextPass) {
    ClipForm f;
    Image* g = MakeImage(f.mask, "G", {0, 0}, {10, 10});
    Frame();
    EXPECT_FALSE(g->IsCulled());
    g->RectTransform()->SetAnchoredPosition({200, 0});
    Frame();
    EXPECT_TRUE(g->IsCulled());
    // An empty clip hides everything under it.
    f.mask->GetTransform()->AsUiRect()->SetAnchoredPosition({0, 0});
    g->RectTransform()->SetAnchoredPosition({0, 0});
    f.mask->GetTransform()->AsUiRect()->SetSizeDelta({0, 100});
    Frame();
    EXPECT_TRUE(g->IsCulled());
}

// Records a label per frame from OnGui, as a debug overlay does.
class Overlay : public Script {
public:
    int frame = 0;
    void OnGui() override {
        ++frame;
        Gui::Label(Rect(10, 20, 200, 30), "frame " + std::to_string(frame), {18, Color(1, 0, 0, 1)});
        if (frame % 2 == 0) Gui::Label(Rect(0, 0, 50, 10), "even");
    }
};

TEST(GuiTest, LabelsAreRecordedPerFrame) {
    MakeCanvas("Canvas");  // brings up the UI system and its frame hooks
    SceneObject::Create("Overlay")->AddComponent<Overlay>();
    struct Want {
        std::vector<std::string> texts;
    };
    const Want frames[] = {{{"frame 1"}}, {{"frame 2", "even"}}, {{"frame 3"}}};
    for (const Want& w : frames) {
        Frame();
        const auto& labels = Gui::Labels();
        std::vector<std::string> texts;
        for (const auto& l : labels) texts.push_back(l.text);
        EXPECT_EQ(texts, w.texts);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels[0].style.fontSize, 18);
        EXPECT_EQ(labels[0].style.color, Color(1, 0, 0, 1));
        EXPECT_FLOAT_EQ(labels[0].rect.y, 20);
        if (labels.size() > 1) {
            EXPECT_EQ(labels[1].style.fontSize, GuiStyle{}.fontSize);
        }
    }
}

// The canvas keeps the scaler it found between frames; whatever happens to the scalers on its object, the
// next sizing applies the one a fresh lookup would find (the first live one, if enabled), or none.
struct ScalerCase {
    const char* name;
    std::function<void(Canvas*)> change;
    float wantScale;
};

CanvasScale* AddScaler(Canvas* canvas, float factor) {
    auto* s = canvas->Owner()->AddComponent<CanvasScale>();
    s->scaleFactor = factor;
    return s;
}

const ScalerCase kScalerCases[] = {
    {"NoneAtAll", [](Canvas*) {}, 1},
    // A new scaler applies itself when enabled; the factor is put back so that only the sizing can set it.
    {"AddedAfterTheFirstSizing",
     [](Canvas* c) {
         AddScaler(c, 2);
         c->scaleFactor = 1;
     },
     2},
    {"AddedWhileInactive",
     [](Canvas* c) {
         c->Owner()->SetActive(false);
         AddScaler(c, 2);
         c->Owner()->SetActive(true);
         c->scaleFactor = 1;
     },
     2},
    {"DestroyedAfterUse",
     [](Canvas* c) {
         CanvasScale* s = AddScaler(c, 2);
         c->UpdateRootRect();
         SceneObject::Destroy(s);
         Frame();  // the destroy pass ends the frame
         c->scaleFactor = 1;
     },
     1},
    {"DisabledAfterUse",
     [](Canvas* c) {
         CanvasScale* s = AddScaler(c, 2);
         c->UpdateRootRect();
         c->scaleFactor = 1;
         s->SetEnabled(false);
     },
     1},
    {"SecondTakesOverFromADestroyedFirst",
     [](Canvas* c) {
         CanvasScale* first = AddScaler(c, 2);
         AddScaler(c, 3);
         c->UpdateRootRect();
         ASSERT_FLOAT_EQ(c->scaleFactor, 2);
         SceneObject::Destroy(first);
         Frame();
     },
     3},
    {"AddedToAnotherCanvasLeavesThisOne",
     [](Canvas* c) {
         Canvas* other = MakeCanvas("Other");
         AddScaler(other, 4);
         other->UpdateRootRect();
         ASSERT_FLOAT_EQ(other->scaleFactor, 4);
         c->scaleFactor = 1;
     },
     1},
};

class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, SizingAppliesTheScalerALookupWouldFind) {
    Canvas* canvas = MakeCanvas("Canvas");  // sized once, with no scaler yet
    GetParam().change(canvas);
    canvas->UpdateRootRect();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, GetParam().wantScale);
    // The root rect follows the scale: the 800 x 600 screen in canvas units.
    EXPECT_FLOAT_EQ(canvas->RectTransform()->SizeDelta().x, 800 / GetParam().wantScale);
    // And the frame's own sizing agrees.
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, GetParam().wantScale);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScalerTest, ::testing::ValuesIn(kScalerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Hears rect changes on its object.
class RectListener : public Script {
public:
    int heard = 0;
    void OnRectChanged() override { ++heard; }
};

TEST(CanvasRectTest, SizingTellsTheEnabledScriptsOnTheCanvasOnly) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* on = canvas->Owner()->AddComponent<RectListener>();
    auto* off = canvas->Owner()->AddComponent<RectListener>();
    off->SetEnabled(false);
    SceneObject* child = MakeRect(canvas->Owner(), "Child", {0, 0}, {10, 10})->Owner();
    auto* below = child->AddComponent<RectListener>();
    canvas->UpdateRootRect();
    EXPECT_GT(on->heard, 0);
    EXPECT_EQ(off->heard, 0);
    EXPECT_EQ(below->heard, 0);
    const int before = on->heard;
    Frame();
    EXPECT_GT(on->heard, before) << "the frame sizes the root canvas again";
    EXPECT_EQ(off->heard, 0);
}

}  // namespace Canvas_test
}  // namespace engine
