/*
 * Checks conversions, matrices, frustum planes, the choice of main camera and the aspect against
 * fixed numbers, mostly on an 800 by 600 screen. Make turns a CameraSetup into an object with a
 * camera. The conversion table is run in both directions and then again with the camera's own
 * projection set by hand, so both branches of PointAtDistance have to agree.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/device/Device.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "support/engine/math/MathTestSupport.h"

namespace engine {
namespace Camera_test {

using mathtest::Near;

struct CameraSetup {
    bool orthographic;
    // Make stores this as orthographicSize when orthographic is true, and as fieldOfView in
    // degrees otherwise.
    float sizeOrFov;
    Vector3 position;
    Vector3 euler;
    Rect viewport;
};

struct ConversionCase {
    const char* name;
    CameraSetup camera;
    Vector3 world;
    Vector3 screen;  // pixels, z = distance in front of the camera
};

// Size 5 shows 10 units over 600 pixels, so one unit is 60 pixels at any distance. The point (5,
// 2.5) is 300 right of and 150 above the centre (400, 300), which gives (700, 450).
constexpr CameraSetup kOrtho{true, 5, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}};
// At 90 degrees half the view height equals the distance. Ten units ahead one unit is 30 pixels,
// twenty ahead only 15, so x 10 lands at 400 + 150 = 550 there.
constexpr CameraSetup kPerspective{false, 90, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}};
// The pitch of 90 degrees points forward along world -y and screen up along world +z.
constexpr CameraSetup kLookingDown{false, 90, {0, 10, 0}, {90, 0, 0}, {0, 0, 1, 1}};
// The right half is 400 by 600 pixels with aspect 2/3, so half the width is 10/3 units and x 10/3
// falls on the right edge at 800.
constexpr CameraSetup kOrthoRightHalf{true, 5, {0, 0, -10}, {0, 0, 0}, {0.5f, 0, 0.5f, 1}};
// The yaw of 90 degrees makes world +x forward and world -z right, so x 7 is the depth and z -5 is
// 300 pixels to the right.
constexpr CameraSetup kOrthoTurned{true, 5, {0, 0, 0}, {0, 90, 0}, {0, 0, 1, 1}};

// The screen is 800 x 600, so a full-screen camera has the aspect 4/3.
const ConversionCase kCases[] = {
    {"ortho_centre", kOrtho, {0, 0, 0}, {400, 300, 10}},
    {"ortho_off_centre", kOrtho, {5, 2.5f, 0}, {700, 450, 10}},
    {"ortho_bottom_edge_further_away", kOrtho, {-5, -5, 20}, {100, 0, 30}},
    {"ortho_behind_the_camera", kOrtho, {0, 5, -20}, {400, 600, -10}},
    {"persp_centre", kPerspective, {0, 0, 0}, {400, 300, 10}},
    {"persp_top_edge", kPerspective, {0, 10, 0}, {400, 600, 10}},
    {"persp_further_away_shrinks", kPerspective, {10, 0, 10}, {550, 300, 20}},
    {"persp_nearer_grows", kPerspective, {-5, 5, -5}, {100, 600, 5}},
    {"looking_down_centre", kLookingDown, {0, 0, 0}, {400, 300, 10}},
    {"looking_down_world_z_is_screen_up", kLookingDown, {0, 0, 5}, {400, 450, 10}},
    {"looking_down_world_x_is_screen_right", kLookingDown, {4, 0, 0}, {520, 300, 10}},
    {"viewport_rect_offsets_and_narrows", kOrthoRightHalf, {0, 0, 0}, {600, 300, 10}},
    {"viewport_rect_aspect_is_its_own", kOrthoRightHalf, {10.0f / 3.0f, 0, 0}, {800, 300, 10}},
    {"turned_camera_sees_world_x_ahead", kOrthoTurned, {7, 0, 0}, {400, 300, 7}},
    {"turned_camera_world_minus_z_is_right", kOrthoTurned, {7, 0, -5}, {700, 300, 7}},
};

class CameraTest : public ::testing::Test {
protected:
    // The expected pixels hold only for this size, and the aspect test changes it, so it is set
    // before each test.
    void SetUp() override { Screen::SetResolution(800, 600); }

    // The camera belongs to the object created here; a caller that wants it gone destroys
    // cam->Owner().
    static Camera* Make(const CameraSetup& s, const std::string& name = "Cam") {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition(s.position);
        o->GetTransform()->SetEulerAngles(s.euler);
        auto* cam = o->AddComponent<Camera>();
        cam->orthographic = s.orthographic;
        if (s.orthographic) cam->orthographicSize = s.sizeOrFov;
        else cam->fieldOfView = s.sizeOrFov;
        cam->rect = s.viewport;
        return cam;
    }
};

TEST_F(CameraTest, ConversionsFollowTheTable) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Camera* cam = Make(c.camera);
        EXPECT_TRUE(Near(cam->WorldToScreenPoint(c.world), c.screen, 1e-3f));
        EXPECT_TRUE(Near(cam->ScreenToWorldPoint(c.screen), c.world, 1e-3f));
        const Vector3 viewport = cam->WorldToViewportPoint(c.world);
        EXPECT_TRUE(Near(cam->ViewportToScreenPoint(viewport), c.screen, 1e-3f));
        EXPECT_TRUE(Near(cam->ViewportToWorldPoint(viewport), c.world, 1e-3f));

        // Rays run forward from the near plane, so the case with z -10, behind the camera, can't
        // lie on one.
        if (c.screen.z > 0) {
            // The ray starts on the near plane and passes through the world point.
            const Ray ray = cam->ScreenPointToRay({c.screen.x, c.screen.y});
            const Vector3 forward = cam->GetTransform()->Forward();
            EXPECT_NEAR(Vector3::Dot(ray.origin() - c.camera.position, forward), cam->nearClipPlane, 1e-3f);
            // The direction has unit length, so this is the distance along the ray to its point
            // closest to the world point. The two coincide only if the ray passes through it.
            const float along = Vector3::Dot(c.world - ray.origin(), ray.direction());
            EXPECT_GT(along, 0.0f);
            EXPECT_TRUE(Near(ray.GetPoint(along), c.world, 1e-3f));
        }

        // A projection set by hand takes the general road; it must agree with the settings.
        cam->SetProjection(cam->Projection());
        EXPECT_TRUE(Near(cam->WorldToScreenPoint(c.world), c.screen, 1e-3f));
        // This way now inverts the whole world-to-clip matrix, which rounds more than the direct
        // formula, hence the wider tolerance.
        EXPECT_TRUE(Near(cam->ScreenToWorldPoint(c.screen), c.world, 2e-3f));
        SceneObject::DestroyImmediate(cam->Owner());
    }
}

TEST_F(CameraTest, MatricesFollowTheClipConventions) {
    // Near 1 and far 3 give (3 + 1) / (1 - 3) = -2 and 2 * 3 * 1 / (1 - 3) = -3 in the third row.
    const Matrix4x4 p = Camera::Perspective(90, 1, 1, 3);
    Matrix4x4 expected;
    expected(0, 0) = 1;
    expected(1, 1) = 1;
    expected(2, 2) = -2;
    expected(2, 3) = -3;
    expected(3, 2) = -1;
    EXPECT_TRUE(Near(p, expected));

    for (const CameraSetup& setup : {kOrtho, kPerspective, kLookingDown}) {
        Camera* cam = Make(setup);
        cam->nearClipPlane = 1;
        cam->farClipPlane = 50;
        const Vector3 forward = cam->GetTransform()->Forward();
        // Camera space looks down -z: a point ahead has negative camera z.
        EXPECT_NEAR(cam->WorldToCamera().MultiplyPoint(setup.position + forward * 4).z, -4.0f, 1e-4f);
        EXPECT_TRUE(Near(cam->CameraToWorld().GetPosition(), setup.position, 1e-4f));
        // Near and far land on clip depth -1 and 1.
        EXPECT_NEAR(cam->WorldToClip().MultiplyPoint(setup.position + forward * 1).z, -1.0f, 1e-4f);
        EXPECT_NEAR(cam->WorldToClip().MultiplyPoint(setup.position + forward * 50).z, 1.0f, 1e-3f);
    }
}

TEST_F(CameraTest, FrustumPlanesPointInsideTheViewVolume) {
    Camera* cam = Make(kPerspective);
    cam->farClipPlane = 100;
    const auto planes = cam->FrustumPlanes();
    struct Probe {
        const char* name;
        Vector3 point;
        int outside;  // the plane the point is outside of, -1 for inside all
    };
    // Each outside probe fails one plane only, so a wrong order or a flipped normal shows. With
    // the eye at z -10, the near plane is at -9.7 and the far plane at 90, which -9.9 and 95 just
    // miss.
    const Probe probes[] = {
        {"ahead", {0, 0, 0}, -1},
        {"left", {-20, 0, 0}, 0},
        {"right", {20, 0, 0}, 1},
        {"below", {0, -20, 0}, 2},
        {"above", {0, 20, 0}, 3},
        {"between_eye_and_near", {0, 0, -9.9f}, 4},
        {"beyond_far", {0, 0, 95}, 5},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.name);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(planes[i].normal.magnitude(), 1.0f, 1e-5f);
            EXPECT_EQ(planes[i].GetDistanceToPoint(probe.point) < 0, i == probe.outside) << "plane " << i;
        }
    }
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 0}, {1, 1, 1})));
    // A box straddling the left plane still counts as seen; one wholly past it does not.
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({-13, 0, 0}, {2, 2, 2})));
    // Ten units ahead the view reaches 10 * 4/3 = 13.33 to the left, so a box centred at x -13 is
    // cut by the plane and one at -20 is beyond it.
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({-20, 0, 0}, {2, 2, 2})));
    // The side planes of the orthographic volume sit at the view's edges.
    Camera* ortho = Make(kOrtho);
    const auto box = ortho->FrustumPlanes();
    // The top plane is at y 5, one unit above the point; the right plane is at x 5 * 4/3 = 20/3.
    EXPECT_NEAR(box[3].GetDistanceToPoint({0, 4, 0}), 1.0f, 1e-4f);
    EXPECT_NEAR(box[1].GetDistanceToPoint({0, 0, 0}), 20.0f / 3.0f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = Make(kOrtho, "Untagged");
    Camera* disabled = Make(kOrtho, "Disabled");
    disabled->Owner()->SetTag("MainCamera");
    disabled->SetEnabled(false);
    Camera* hidden = Make(kOrtho, "Hidden");
    hidden->Owner()->SetTag("MainCamera");
    hidden->Owner()->SetActive(false);
    // One tagged camera is disabled and the other sits on an inactive object, so neither counts.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = Make(kOrtho, "Main");
    main->Owner()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), main);
    hidden->Owner()->SetActive(true);
    // Hidden was created before Main and is expected to win again once its object is active.
    EXPECT_EQ(Camera::Main(), hidden);

    untagged->depth = 5;
    main->depth = -1;
    const auto all = Camera::AllCameras();
    // The disabled camera is left out. Hidden keeps the default depth 0, so the order is -1, 0, 5.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], main);
    EXPECT_EQ(all[1], hidden);
    EXPECT_EQ(all[2], untagged);
}

TEST_F(CameraTest, AspectFollowsThePixelRectUntilSet) {
    Camera* cam = Make(kOrthoRightHalf);
    EXPECT_EQ(cam->pixelRect(), Rect(400, 0, 400, 600));
    EXPECT_FLOAT_EQ(cam->aspect(), 400.0f / 600.0f);
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // Aspect 2 with size 5 makes half the width 10 units, so x 10 meets the right edge although
    // the pixel rect is still 400 by 600.
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({10, 0, 0}), {800, 300, 10}, 1e-3f));
    cam->ResetAspect();
    Screen::SetResolution(1200, 600);
    // The right half of 1200 by 600 is a square of 600 pixels.
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    cam->SetPixelRect({0, 300, 600, 300});
    EXPECT_EQ(cam->rect, Rect(0, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(cam->pixelWidth(), 600);
    EXPECT_EQ(cam->pixelHeight(), 300);
}

}  // namespace Camera_test
}  // namespace engine
