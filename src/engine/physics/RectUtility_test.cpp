/*
 * Checks the mapping from screen points to UI rects, first with a null camera, where pixels are
 * world units, then with an orthographic camera at 100 pixels a unit. Tables pair a screen point
 * with its local point and whether it is inside; single cases cover a rect seen edge-on and a
 * tilted one. Both tests build their rects through MakeRect.
 */
#include "engine/physics/RectUtility.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "support/engine/math/MathTestSupport.h"

namespace engine {
namespace RectUtility_test {

using mathtest::Near;

// inside is separate from hits because a point beyond the edges still meets the rect's plane and
// has a local point.
struct ScreenCase {
    const char* name;
    Vector2 screen;
    bool hits;
    Vector2 local;
    bool inside;
};

UiRect* MakeRect(Vector3 position, Vector3 euler, Vector2 size, Vector2 pivot) {
    SceneObject* o = SceneObject::CreateUi("Panel");
    auto* r = o->GetTransform()->AsUiRect();
    r->SetSizeDelta(size);
    r->SetPivot(pivot);
    r->SetPosition(position);
    r->SetEulerAngles(euler);
    return r;
}

TEST(RectUtilityTest, OverlayScreenPointsAreWorldUnits) {
    // With a centred pivot the rect spans x 300 to 500 and y 250 to 350, so (300, 250) is local
    // (-100, -50).
    UiRect* rect = MakeRect({400, 300, 0}, {}, {200, 100}, {0.5f, 0.5f});
    const ScreenCase cases[] = {
        {"centre", {400, 300}, true, {0, 0}, true},
        {"lower_left_corner_is_in", {300, 250}, true, {-100, -50}, true},
        {"upper_right_corner_is_out", {500, 350}, true, {100, 50}, false},
        {"outside", {100, 100}, true, {-300, -200}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 local;
        EXPECT_EQ(RectUtility::ScreenPointToLocalPointInRect(*rect, c.screen, nullptr, local), c.hits);
        EXPECT_TRUE(Near(local, c.local, 1e-3f));
        EXPECT_EQ(RectUtility::RectContainsScreenPoint(*rect, c.screen), c.inside);
    }
    EXPECT_TRUE(Near(RectUtility::WorldToScreenPoint(nullptr, {12, 34, 56}), {12, 34}));
}

TEST(RectUtilityTest, CameraScreenPointsMeetTheRectPlane) {
    // The pixel scale depends on this: 600 pixels over 6 units, with (400, 300) at the world
    // origin. Pixel (550, 350) is then (1.5, 0.5).
    Screen::SetResolution(800, 600);
    SceneObject* camObject = SceneObject::Create("UICamera");
    camObject->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 3;  // 6 units tall: 100 pixels a unit

    // A rect with its pivot at the lower left, 2 x 1 units, at the origin.
    UiRect* rect = MakeRect({0, 0, 0}, {}, {2, 1}, {0, 0});
    const ScreenCase cases[] = {
        {"pivot", {400, 300}, true, {0, 0}, true},
        {"inside", {550, 350}, true, {1.5f, 0.5f}, true},
        {"left_of_it", {350, 350}, true, {-0.5f, 0.5f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 local;
        EXPECT_EQ(RectUtility::ScreenPointToLocalPointInRect(*rect, c.screen, cam, local), c.hits);
        EXPECT_TRUE(Near(local, c.local, 1e-3f));
        EXPECT_EQ(RectUtility::RectContainsScreenPoint(*rect, c.screen, cam), c.inside);
    }
    EXPECT_TRUE(Near(RectUtility::WorldToScreenPoint(cam, {1.5f, 0.5f, 0}), {550, 350}, 1e-3f));

    // Turned edge-on to the camera, the rect's plane is never met.
    UiRect* edgeOn = MakeRect({0, 0, 0}, {0, 90, 0}, {2, 1}, {0, 0});
    // Starts non-zero so that the reset to zero on failure can be seen.
    Vector2 local{7, 7};
    EXPECT_FALSE(RectUtility::ScreenPointToLocalPointInRect(*edgeOn, {400, 300}, cam, local));
    EXPECT_EQ(local, Vector2::zero);
    EXPECT_FALSE(RectUtility::RectContainsScreenPoint(*edgeOn, {400, 300}, cam));

    // A rect tilted back half way: the hit lies further along its local y.
    UiRect* tilted = MakeRect({0, 0, 0}, {60, 0, 0}, {2, 4}, {0, 0});
    // Pixel y 350 is 0.5 units up; the rect is tilted 60 degrees, so the local y is 0.5 / cos 60 =
    // 1.
    ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRect(*tilted, {400, 350}, cam, local));
    EXPECT_TRUE(Near(local, {0, 1.0f}, 1e-3f));
}

}  // namespace RectUtility_test
}  // namespace engine
