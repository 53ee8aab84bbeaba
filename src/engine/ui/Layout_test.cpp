/*
 * Checks UI geometry against places worked out by hand: rects from anchors and pivots, screen
 * points through the canvas modes, canvas scaling, layout groups, fitters, the frame's layout
 * stage and size queries. The group, grid and fitter tests build a group, set the component's
 * fields, run Layout::ForceRebuild or a Runtime step, and compare through ExpectPlaced. Expected
 * places are in the group's local space with y up, so a 300 x 100 group spans x -150 to 150 and y
 * -50 to 50, and a child against the top edge has y = 50 minus its height.
 */
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "support/engine/math/MathTestSupport.h"
#include "support/engine/ui/UiTestSupport.h"

namespace engine {
namespace Layout_test {

using namespace uitest;

// ---- rects in their parent ----

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect parentRelative;  // the child's rect in the parent's local space (parent is 400 x 200, pivot centre)
};

// The parent spans -200 to 200 by -100 to 100, so anchor (1, 1) is the point (200, 100); position
// (-5, -5) moves the pivot to (195, 95), and pivot (1, 1) puts the lower left of a 30 x 40 rect at
// (165, 55). Where the anchors differ on an axis, size is added to the span between them: 400 - 20
// = 380 wide for stretch_both_with_margins.
const RectCase kRectCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
    {"bottom_left_anchor_and_pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80, 100, 50}},
    {"top_right_anchor_pivot_one", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 40}, {165, 55, 30, 40}},
    {"stretch_both_with_margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}},
    {"stretch_x_top_strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, 70, 400, 30}},
    {"stretch_y_offset_pivot", {0.25f, 0}, {0.25f, 1}, {0, 0.5f}, {10, 0}, {50, 0}, {-90, -100, 50, 200}},
};

class RectTableTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTableTest, ChildRectFollowsAnchorsPivotAndSizeDelta) {
    const RectCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    UiRect* parent = MakeRect(canvas->Owner(), "Parent", {0, 0}, {400, 200});
    UiRect* child = MakeRect(parent->Owner(), "Child", c.position, c.size, c.anchorMin, c.anchorMax, c.pivot);
    // GetRect is measured from the child's own pivot, so the pivot's local position is added to
    // carry the rect into the parent's space.
    Rect local = child->GetRect();
    Vector3 lp = child->LocalPosition();
    Rect inParent(local.x + lp.x, local.y + lp.y, local.width, local.height);
    EXPECT_NEAR(inParent.x, c.parentRelative.x, 1e-3f);
    EXPECT_NEAR(inParent.y, c.parentRelative.y, 1e-3f);
    EXPECT_NEAR(inParent.width, c.parentRelative.width, 1e-3f);
    EXPECT_NEAR(inParent.height, c.parentRelative.height, 1e-3f);
    // Overlay canvases map canvas units to pixels around the screen centre.
    auto corners = child->GetWorldCorners();
    // The parent sits at the canvas centre, pixel (400, 300), so the centred case's left edge of
    // -50 is expected at pixel 350.
    EXPECT_NEAR(corners[0].x, c.parentRelative.x + 400, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.parentRelative.y + 300, 1e-3f);
}

// googletest builds test names from this string, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rects, RectTableTest, ::testing::ValuesIn(kRectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- screen <-> canvas in the three modes ----

struct ModeCase {
    const char* name;
    RenderMode mode;
    // Read only when a camera is made, so it has no effect on the overlay case.
    bool perspective;
};

class CanvasModeTest : public ::testing::TestWithParam<ModeCase> {};

// Goes both ways: screen points to the panel's plane and back, then the panel's centre to the
// screen and back to local (0, 0). The mode, camera and world placement are set before
// UpdateRootRect, and the panel is created after it, under a root that already has its final rect.
TEST_P(CanvasModeTest, ScreenPointsRoundTripThroughTheCanvas) {
    const ModeCase& m = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    Camera* cam = nullptr;
    if (m.mode != RenderMode::ScreenOverlay) {
        SceneObject* co = SceneObject::Create("Camera");
        co->GetTransform()->SetPosition({0, 0, -10});
        cam = co->AddComponent<Camera>();
        cam->orthographic = !m.perspective;
        cam->orthographicSize = 3;
        canvas->renderMode = m.mode;
        canvas->worldCamera = cam;
        canvas->planeDistance = 20;
    }
    // Only the World case sizes and places the root by hand. At scale 0.01 its 400 x 300 units
    // cover 4 x 3 world units, 15 units along z from the camera.
    if (m.mode == RenderMode::World) {
        UiRect* root = canvas->RectTransform();
        root->SetSizeDelta({400, 300});
        root->SetLocalPosition({1, 2, 5});
        root->SetLocalScale({0.01f, 0.01f, 0.01f});
    }
    canvas->UpdateRootRect();
    UiRect* panel = MakeRect(canvas->Owner(), "Panel", {30, -20}, {200, 100});

    for (Vector2 screen : {Vector2(400, 300), Vector2(410, 280), Vector2(380, 310), Vector2(450, 260)}) {
        Vector3 world;
        // An ASSERT, because the checks below need the world point that a successful call fills
        // in.
        ASSERT_TRUE(canvas->ScreenToWorld(screen, *panel, world)) << screen.x << "," << screen.y;
        Vector2 back = canvas->WorldToScreen(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        // The world point lies on the panel's plane.
        EXPECT_NEAR(panel->InverseTransformPoint(world).z, 0, 1e-3f);
    }
    // The panel's centre seen on screen and hit back through the canvas.
    Vector2 centre = canvas->WorldToScreen(panel->TransformPoint({0, 0, 0}));
    Vector3 world;
    ASSERT_TRUE(canvas->ScreenToWorld(centre, *panel, world));
    Vector3 local = panel->InverseTransformPoint(world);
    EXPECT_NEAR(local.x, 0, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);
    // The panel is at (30, -20) from the centre, so 400 + 30 and 300 - 20. The World case gets
    // only the round trip, as its canvas units are not pixels.
    if (m.mode == RenderMode::ScreenOverlay) {
        EXPECT_NEAR(centre.x, 430, 1e-3f);
        EXPECT_NEAR(centre.y, 280, 1e-3f);
    }
    if (m.mode == RenderMode::ScreenCamera) {
        // The canvas fills the view at planeDistance, so canvas units still map to pixels.
        EXPECT_NEAR(centre.x, 430, 1e-2f);
        EXPECT_NEAR(centre.y, 280, 1e-2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CanvasModeTest,
                         ::testing::Values(ModeCase{"overlay", RenderMode::ScreenOverlay, false},
                                           ModeCase{"camera_ortho", RenderMode::ScreenCamera, false},
                                           ModeCase{"camera_perspective", RenderMode::ScreenCamera, true},
                                           ModeCase{"world_perspective", RenderMode::World, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScaleTest, ScaleWithScreenSizeMatchesWidthHeightOrBetween) {
    struct Case {
        float match, expected;
    };
    // 800 x 600 against 400 x 600: width says 2, height says 1; halfway is the geometric mean.
    for (Case c : {Case{0, 2}, Case{1, 1}, Case{0.5f, 1.41421356f}}) {
        Canvas* canvas = MakeCanvas("Canvas");
        auto* scale = canvas->Owner()->AddComponent<CanvasScale>();
        scale->uiScaleMode = CanvasScale::Mode::ScaleWithScreenSize;
        scale->referenceResolution = {400, 600};
        scale->matchWidthOrHeight = c.match;
        canvas->UpdateRootRect();
        EXPECT_NEAR(canvas->scaleFactor, c.expected, 1e-4f) << c.match;
        // The root shrinks as the scale grows, so their product stays at the 800 pixel width: 400
        // units at scale 2, 800 units at scale 1.
        EXPECT_NEAR(canvas->RectTransform()->Size().x * canvas->scaleFactor, 800, 1e-2f);
    }
}

// ---- groups, grids and fitters ----

struct Placed {
    float x, y, w, h;  // child rect in the group's local space: left, bottom, width, height
};

// Adds the pivot's place in the parent to the pivot-relative rect: a 40 x 20 child with its centre
// pivot at (0, 0) gives {-20, -10, 40, 20}.
Placed PlacedOf(UiRect* child) {
    Rect r = child->GetRect();
    Vector3 p = child->LocalPosition();
    return {r.x + p.x, r.y + p.y, r.width, r.height};
}

void ExpectPlaced(UiRect* child, Placed want, const char* label) {
    Placed got = PlacedOf(child);
    EXPECT_NEAR(got.x, want.x, 1e-3f) << label << " x";
    EXPECT_NEAR(got.y, want.y, 1e-3f) << label << " y";
    EXPECT_NEAR(got.w, want.w, 1e-3f) << label << " w";
    EXPECT_NEAR(got.h, want.h, 1e-3f) << label << " h";
}

// A 300 x 100 group (pivot centre: x from -150, top at 50) with children of 40 x 20, 60 x 30, 80 x 10.
struct GroupFixture {
    UiRect* group;
    std::vector<UiRect*> children;
};

GroupFixture MakeGroup(Canvas* canvas, const char* name) {
    GroupFixture f;
    f.group = MakeRect(canvas->Owner(), name, {0, 0}, {300, 100});
    Vector2 sizes[] = {{40, 20}, {60, 30}, {80, 10}};
    for (int i = 0; i < 3; ++i) f.children.push_back(MakeRect(f.group->Owner(), "C" + std::to_string(i), {0, 0}, sizes[i]));
    return f;
}

// In fixed_sizes_upper_left x starts at -150 + 10 = -140, and each later child starts 5 past the
// previous right edge: -140 + 40 + 5 = -95, then -95 + 60 + 5 = -30. The top line is 50 - 5 = 45,
// which gives bottoms of 25, 15 and 35. In fixed_sizes_middle_center the inner band runs from 45
// down to -35 with its middle at 5, so the child 20 high sits at 5 - 10 = -5.
TEST(LayoutGroupTest, HorizontalRowsMatchHandComputedPlaces) {
    Canvas* canvas = MakeCanvas("Canvas");
    struct Case {
        const char* name;
        bool control, expand, reverse;
        TextAnchor align;
        Placed want[3];
    };
    // Padding left 10, right 20, top 5, bottom 15; spacing 5. Inner width 270, inner height 80.
    const Case cases[] = {
        {"fixed_sizes_upper_left", false, false, false, TextAnchor::UpperLeft,
         {{-140, 25, 40, 20}, {-95, 15, 60, 30}, {-30, 35, 80, 10}}},
        {"fixed_sizes_middle_center", false, false, false, TextAnchor::MiddleCenter,
         // content 190 wide centred in 270: starts at 10 + 40; each child centred in the 80 below 5.
         {{-100, -5, 40, 20}, {-55, -10, 60, 30}, {10, 0, 80, 10}}},
        {"controlled_force_expand", true, true, false, TextAnchor::UpperLeft,
         // no layout elements: preferred 0, all flexible 1 -> (270 - 10) / 3 each, full inner height.
         {{-140, -35, 86.6667f, 80}, {-48.3333f, -35, 86.6667f, 80}, {43.3333f, -35, 86.6667f, 80}}},
        {"reversed", false, false, true, TextAnchor::UpperLeft,
         // the last child comes first from the left.
         {{10, 25, 40, 20}, {-55, 15, 60, 30}, {-140, 35, 80, 10}}},
    };
    for (const Case& c : cases) {
        GroupFixture f = MakeGroup(canvas, c.name);
        auto* h = f.group->Owner()->AddComponent<HorizontalLayout>();
        h->padding = {10, 20, 5, 15};
        h->spacing = 5;
        h->childControlWidth = h->childControlHeight = c.control;
        h->childForceExpandWidth = h->childForceExpandHeight = c.expand;
        h->reverseArrangement = c.reverse;
        h->childAlignment = c.align;
        Layout::ForceRebuild(f.group);
        for (int i = 0; i < 3; ++i) ExpectPlaced(f.children[static_cast<std::size_t>(i)], c.want[i], c.name);
    }
}

TEST(LayoutGroupTest, VerticalColumnUsesPreferredSizesOfHints) {
    Canvas* canvas = MakeCanvas("Canvas");
    GroupFixture f = MakeGroup(canvas, "Column");
    auto* v = f.group->Owner()->AddComponent<VerticalLayout>();
    v->spacing = 10;
    // Controlled sizes come from layout elements, not from the rects the children had, so the two
    // children without hints shrink to 0 x 0.
    v->childControlWidth = v->childControlHeight = true;
    v->childForceExpandWidth = v->childForceExpandHeight = false;
    auto* hint = f.children[1]->Owner()->AddComponent<LayoutHints>();
    hint->preferredHeight = 40;
    hint->minWidth = 50;
    Layout::ForceRebuild(f.group);
    // Heights 0, 40, 0 from the top (50); widths: preferred 0 but at least the min, clamped to the inner width.
    ExpectPlaced(f.children[0], {-150, 50, 0, 0}, "first");
    // The first child takes no height at 50; 10 of spacing and 40 of height bring the second
    // child's bottom to 0, and 10 more put the third at -10.
    ExpectPlaced(f.children[1], {-150, 0, 50, 40}, "second");
    ExpectPlaced(f.children[2], {-150, -10, 0, 0}, "third");
    // Along the column the sizes add up with the spacing, 0 + 10 + 40 + 10 + 0 = 60; across it the
    // largest child decides, here the hint's 50.
    EXPECT_FLOAT_EQ(Layout::PreferredHeight(f.group), 60);
    EXPECT_FLOAT_EQ(Layout::MinWidth(f.group), 50);
}

TEST(LayoutGroupTest, IgnoredAndInactiveChildrenAreLeftOut) {
    Canvas* canvas = MakeCanvas("Canvas");
    GroupFixture f = MakeGroup(canvas, "Row");
    auto* h = f.group->Owner()->AddComponent<HorizontalLayout>();
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    f.children[0]->Owner()->AddComponent<LayoutHints>()->ignoreLayout = true;
    f.children[1]->Owner()->SetActive(false);
    Layout::ForceRebuild(f.group);
    // The remaining child starts at the left edge as if it were the first, with its bottom at 50 -
    // 10 = 40, and the group's preferred width counts its 80 alone.
    ExpectPlaced(f.children[2], {-150, 40, 80, 10}, "only child");
    EXPECT_FLOAT_EQ(Layout::PreferredWidth(f.group), 80);
}

// A step is 50 + 10 = 60 across and 20 + 5 = 25 down. In flexible_rows the five cells need 5 * 50
// + 4 * 10 = 290 of the 300, so one row holds them. In two_columns_from_lower_right they make
// three rows: the first cell lands at (60, 50) and the fifth is alone in the top row, while the
// 110 x 70 block itself stays at the group's top left.
TEST(GridLayoutTest, CornersAxesAndConstraintsMatchHandComputedCells) {
    Canvas* canvas = MakeCanvas("Canvas");
    struct Case {
        const char* name;
        GridLayout::Corner corner;
        GridLayout::Axis axis;
        GridLayout::Constraint constraint;
        int count;
        Vector2 cellOf[5];  // left-top of each cell relative to the group's top-left
    };
    // Group 300 x 100; cells 50 x 20, spacing 10 x 5; 5 children.
    const Case cases[] = {
        {"flexible_rows", GridLayout::Corner::UpperLeft, GridLayout::Axis::Horizontal, GridLayout::Constraint::Flexible, 0,
         {{0, 0}, {60, 0}, {120, 0}, {180, 0}, {240, 0}}},
        {"two_columns", GridLayout::Corner::UpperLeft, GridLayout::Axis::Horizontal,
         GridLayout::Constraint::FixedColumnCount, 2, {{0, 0}, {60, 0}, {0, 25}, {60, 25}, {0, 50}}},
        {"two_rows_vertical_axis", GridLayout::Corner::UpperLeft, GridLayout::Axis::Vertical,
         GridLayout::Constraint::FixedRowCount, 2, {{0, 0}, {0, 25}, {60, 0}, {60, 25}, {120, 0}}},
        {"two_columns_from_lower_right", GridLayout::Corner::LowerRight, GridLayout::Axis::Horizontal,
         GridLayout::Constraint::FixedColumnCount, 2, {{60, 50}, {0, 50}, {60, 25}, {0, 25}, {60, 0}}},
    };
    for (const Case& c : cases) {
        UiRect* group = MakeRect(canvas->Owner(), c.name, {0, 0}, {300, 100});
        std::vector<UiRect*> kids;
        for (int i = 0; i < 5; ++i) kids.push_back(MakeRect(group->Owner(), "Cell" + std::to_string(i), {0, 0}, {1, 1}));
        auto* g = group->Owner()->AddComponent<GridLayout>();
        g->cellSize = {50, 20};
        g->spacing = {10, 5};
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        Layout::ForceRebuild(group);
        for (int i = 0; i < 5; ++i) {
            Vector2 at = c.cellOf[i];
            // cellOf counts down from the top left, while Placed holds the bottom edge with y up:
            // {60, 50} becomes x = -150 + 60 = -90 and y = 50 - 50 - 20 = -20.
            ExpectPlaced(kids[static_cast<std::size_t>(i)], {-150 + at.x, 50 - at.y - 20, 50, 20}, c.name);
        }
    }
}

TEST(SizeFitterTest, FitsPreferredAndMinSizesOfItsContent) {
    Canvas* canvas = MakeCanvas("Canvas");
    GroupFixture f = MakeGroup(canvas, "Fitted");
    auto* h = f.group->Owner()->AddComponent<HorizontalLayout>();
    h->padding = {4, 6, 0, 0};
    h->spacing = 2;
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    // The fitter shares the object with the row: the row reports the sizes of its content, and the
    // fitter applies them to the same rect.
    auto* fit = f.group->Owner()->AddComponent<SizeFitter>();
    fit->horizontalFit = SizeFitter::FitMode::PreferredSize;
    fit->verticalFit = SizeFitter::FitMode::MinSize;
    Layout::ForceRebuild(f.group);
    // 4 + 40 + 2 + 60 + 2 + 80 + 6 = 194 wide; min height is the tallest child, 30.
    EXPECT_FLOAT_EQ(f.group->Size().x, 194);
    EXPECT_FLOAT_EQ(f.group->Size().y, 30);
    // Around its centre pivot the fitted rect spans x -97 to 97 and y -15 to 15, so the child
    // starts at -97 + 4 = -93 with its bottom at 15 - 20 = -5. Placement against the old width of
    // 300 would give x = -146.
    ExpectPlaced(f.children[0], {-93, -5, 40, 20}, "first in fitted row");
}

TEST(LayoutStageTest, FrameEndRebuildMatchesForceRebuildAndShowsNextFrame) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto build = [&](const char* name) {
        GroupFixture f = MakeGroup(canvas, name);
        auto* v = f.group->Owner()->AddComponent<VerticalLayout>();
        v->spacing = 3;
        v->childAlignment = TextAnchor::LowerRight;
        v->childForceExpandWidth = v->childForceExpandHeight = false;
        return f;
    };
    GroupFixture forced = build("Forced");
    GroupFixture staged = build("Staged");
    Layout::ForceRebuild(forced.group);
    Placed before = PlacedOf(staged.children[0]);
    EXPECT_FLOAT_EQ(before.x, -20);  // untouched until the layout stage
    Runtime::Current()->Step(1.0 / 30);
    for (std::size_t i = 0; i < 3; ++i) {
        Placed a = PlacedOf(forced.children[i]), b = PlacedOf(staged.children[i]);
        EXPECT_FLOAT_EQ(a.x, b.x);
        EXPECT_FLOAT_EQ(a.y, b.y);
        EXPECT_FLOAT_EQ(a.w, b.w);
        EXPECT_FLOAT_EQ(a.h, b.h);
    }
    // A child added later is placed at the next layout stage.
    UiRect* late = MakeRect(staged.group->Owner(), "Late", {0, 0}, {10, 10});
    // Nothing marks the group by hand here; adding the child has to be enough for the stage to lay
    // it out again.
    Runtime::Current()->Step(1.0 / 30);
    // The late child is last in the column, and LowerRight puts the last one on the bottom edge: x
    // = 150 - 10 = 140, y = -50.
    ExpectPlaced(late, {140, -50, 10, 10}, "late child at the bottom right");
}

// In wider_first_pushes_the_rest the second child moves from -105 to -150 + 70 + 5 = -75 and the
// third to -75 + 60 + 5 = -10. In controlled_size_is_restored the width returns to (300 - 2 * 5) /
// 3 = 96.6667.
TEST(LayoutStageTest, AChildsSizeChangeRelaysItsGroupNextFrame) {
    Canvas* canvas = MakeCanvas("Canvas");
    struct Case {
        const char* name;
        bool control;
        int child;
        Vector2 size;
        Placed want[3];
    };
    // A row from x = -150, spacing 5, upper left; the children carry no scripts of their own.
    const Case cases[] = {
        {"wider_first_pushes_the_rest", false, 0, {70, 20}, {{-150, 30, 70, 20}, {-75, 20, 60, 30}, {-10, 40, 80, 10}}},
        {"taller_middle_stays_at_the_top", false, 1, {60, 50}, {{-150, 30, 40, 20}, {-105, 0, 60, 50}, {-40, 40, 80, 10}}},
        {"narrower_last_moves_nothing_else", false, 2, {20, 10}, {{-150, 30, 40, 20}, {-105, 20, 60, 30}, {-40, 40, 20, 10}}},
        // A group that sizes its children puts a changed size back.
        {"controlled_size_is_restored", true, 0, {10, 10},
         {{-150, -50, 96.6667f, 100}, {-48.3333f, -50, 96.6667f, 100}, {53.3333f, -50, 96.6667f, 100}}},
    };
    for (const Case& c : cases) {
        GroupFixture f = MakeGroup(canvas, c.name);
        auto* h = f.group->Owner()->AddComponent<HorizontalLayout>();
        h->spacing = 5;
        h->childControlWidth = h->childControlHeight = c.control;
        h->childForceExpandWidth = h->childForceExpandHeight = c.control;
        // Settles the row first, so that what the next step does follows from the size change
        // alone.
        Runtime::Current()->Step(1.0 / 30);
        f.children[static_cast<std::size_t>(c.child)]->SetSizeDelta(c.size);
        Runtime::Current()->Step(1.0 / 30);
        for (int i = 0; i < 3; ++i) ExpectPlaced(f.children[static_cast<std::size_t>(i)], c.want[i], c.name);
        // Settled: a further frame changes nothing.
        Runtime::Current()->Step(1.0 / 30);
        for (int i = 0; i < 3; ++i) ExpectPlaced(f.children[static_cast<std::size_t>(i)], c.want[i], c.name);
    }
}

// A controller that lays out another layout at once from inside the stage, as a script sizing itself from
// a list elsewhere does.
class ForcesRebuildOf : public Script, public LayoutController {
public:
    // Must be set before a layout pass reaches this controller; the test does so right after
    // adding it.
    UiRect* other = nullptr;
    // Runs a complete rebuild of the other layout, both axes, while the stage is still in the
    // horizontal pass of this one.
    void SetLayoutHorizontal() override { Layout::ForceRebuild(other); }
    void SetLayoutVertical() override {}
};

TEST(LayoutStageTest, ARebuildForcedFromInsideTheStageLeavesTheStagesWalkWhole) {
    Canvas* canvas = MakeCanvas("Canvas");
    GroupFixture outer = MakeGroup(canvas, "Outer");
    auto* row = outer.group->Owner()->AddComponent<HorizontalLayout>();
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // The other layout walks more rects than the outer one, so a walk that shared its storage would move.
    GroupFixture other = MakeGroup(canvas, "Other");
    // The extra children come after the three that are checked, so they lengthen the walk without
    // moving those places.
    for (int i = 0; i < 40; ++i) MakeRect(other.group->Owner(), "Extra" + std::to_string(i), {0, 0}, {1, 1});
    auto* column = other.group->Owner()->AddComponent<VerticalLayout>();
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    outer.group->Owner()->AddComponent<ForcesRebuildOf>()->other = other.group;
    Runtime::Current()->Step(1.0 / 30);
    // The outer row got both its passes: places along x and, after the nested rebuild, along y.
    ExpectPlaced(outer.children[0], {-150, 30, 40, 20}, "outer first");
    // With no spacing the row runs -150, -150 + 40 = -110, -110 + 60 = -50; the bottom is 50 - 30
    // = 20.
    ExpectPlaced(outer.children[1], {-110, 20, 60, 30}, "outer second");
    ExpectPlaced(outer.children[2], {-50, 40, 80, 10}, "outer third");
    ExpectPlaced(other.children[0], {-150, 30, 40, 20}, "other first");
    ExpectPlaced(other.children[1], {-150, 0, 60, 30}, "other second");
    ExpectPlaced(other.children[2], {-150, -10, 80, 10}, "other third");
}

TEST(LayoutQueryTest, HighestPriorityWinsAndTiesTakeTheLargest) {
    Canvas* canvas = MakeCanvas("Canvas");
    UiRect* r = MakeRect(canvas->Owner(), "Label", {0, 0}, {200, 50});
    auto* text = r->Owner()->AddComponent<Text>();
    text->SetText("abcd");  // 4 units * 0.5 * 14
    EXPECT_FLOAT_EQ(Layout::PreferredWidth(r), 28);
    auto* hint = r->Owner()->AddComponent<LayoutHints>();
    hint->preferredWidth = 10;  // priority 1 beats the text's 0
    EXPECT_FLOAT_EQ(Layout::PreferredWidth(r), 10);
    EXPECT_EQ(Layout::Priority(r), 1);
    hint->layoutPriority = 0;  // a tie: the larger value
    EXPECT_FLOAT_EQ(Layout::PreferredWidth(r), 28);
    // With -1 the hint gives up its say on preferred width. Flexible width is combined separately,
    // so the hint still decides that one.
    hint->preferredWidth = -1;
    hint->flexibleWidth = 2;
    EXPECT_FLOAT_EQ(Layout::FlexibleWidth(r), 2);
}

}  // namespace Layout_test
}  // namespace engine
