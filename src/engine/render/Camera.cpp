/*
 * Turns the camera's settings and its object's transform into view and projection matrices, and
 * converts points between world, viewport and screen space. World points go through WorldToCamera
 * and Projection and are then divided by w; the way back goes through PointAtDistance, which works
 * from the settings unless a projection has been set. Set values for aspect, view and projection
 * take precedence over the computed ones. Results are worked out at each call, so a change of
 * transform, rect or screen size shows in the next one.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"
#include "engine/math/Vector4.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// A w of exactly 0 (a point on the camera's own plane) would give NaN for the origin and infinities
// elsewhere; a tiny w keeps every result a number.
float SafeW(float w) { return w == 0.0f ? 1e-30f : w; }

// Reads a row (a, b, c, d) as the plane ax + by + cz + d = 0 and divides all four by the normal's
// length, so distances come out in true units. The row (0, 0, 2, 6) gives the normal (0, 0, 1) and
// the distance 3. A row without a normal returns a default Plane, as there is no length to divide
// by.
Plane PlaneFromRow(Vector4 row) {
    Plane p;
    const Vector3 n{row.x, row.y, row.z};
    const float length = n.magnitude();
    if (length == 0.0f) return p;
    p.normal = n / length;
    p.distance = row.w / length;
    return p;
}

}  // namespace

Camera* Camera::Main() {
    for (SceneObject* o : SceneObject::FindAllWithTag("MainCamera")) {
        for (Camera* c : o->GetComponents<Camera>()) {
            // A tagged object whose cameras are all disabled doesn't end the search; the next
            // tagged object gets its turn.
            if (c->Enabled()) return c;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : SceneObject::FindComponents<Camera>(false)) {
        if (c->Enabled()) out.push_back(c);
    }
    // The stable sort keeps cameras of equal depth in the order they were found; std::sort could
    // swap them.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // The edges are clamped, not the width, so a rect hanging over the screen is cut off: x -0.25
    // and width 0.5 on an 800 pixel wide screen give x 0 and width 200.
    const float x0 = Clamp01(rect.xMin()), x1 = Clamp01(rect.xMax());
    const float y0 = Clamp01(rect.yMin()), y1 = Clamp01(rect.yMax());
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

void Camera::SetPixelRect(Rect pixels) {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // Without a screen size there is nothing to divide by, so rect keeps its old value. The new
    // value is stored unclamped; pixelRect clamps it when read.
    if (w <= 0 || h <= 0) return;
    rect = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

// The float product can fall just below a whole pixel, and a plain cast would then lose one.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCamera() const {
    if (worldToCamera_) return *worldToCamera_;
    const Transform* t = GetTransform();
    const Vector3 position = t ? t->Position() : Vector3::zero;
    const Quaternion rotation = t ? t->Rotation() : Quaternion::identity;
    // Applied right to left: move the camera to the origin, undo its rotation, flip z. For an
    // unturned camera at (0, 0, -10) the world origin becomes (0, 0, 10) and then (0, 0, -10),
    // which is ten units ahead.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(Quaternion::Inverse(rotation)) *
           Matrix4x4::Translate(-position);
}

Matrix4x4 Camera::Projection() const {
    if (projection_) return *projection_;
    const float a = aspect();
    if (orthographic) {
        return Orthographic(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                            nearClipPlane, farClipPlane);
    }
    return Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::Perspective(float fov, float aspect, float nearPlane, float farPlane) {
    // The cotangent of half the vertical angle: 90 degrees gives 1, and a narrower angle gives
    // more and so magnifies.
    const float f = 1.0f / std::tan(fov * kDegToRad * 0.5f);
    const float depthRange = nearPlane - farPlane;
    Matrix4x4 m;
    m(0, 0) = aspect != 0 ? f / aspect : f;
    m(1, 1) = f;
    m(2, 2) = depthRange != 0 ? (farPlane + nearPlane) / depthRange : -1.0f;
    m(2, 3) = depthRange != 0 ? 2.0f * farPlane * nearPlane / depthRange : 0.0f;
    // Makes clip w equal to minus camera z, the distance ahead, so the later divide by w shrinks
    // what is far away.
    m(3, 2) = -1.0f;
    return m;
}

Matrix4x4 Camera::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    // An axis whose two bounds are equal keeps its identity entries, which avoids a division by
    // zero. The last row stays (0, 0, 0, 1), so w is 1 and size doesn't change with distance.
    Matrix4x4 m = Matrix4x4::identity;
    if (right != left) {
        m(0, 0) = 2.0f / (right - left);
        m(0, 3) = -(right + left) / (right - left);
    }
    if (top != bottom) {
        m(1, 1) = 2.0f / (top - bottom);
        m(1, 3) = -(top + bottom) / (top - bottom);
    }
    if (farPlane != nearPlane) {
        m(2, 2) = -2.0f / (farPlane - nearPlane);
        m(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    }
    return m;
}

Vector3 Camera::ViewPosition() const {
    if (!worldToCamera_) {
        const Transform* t = GetTransform();
        return t ? t->Position() : Vector3::zero;
    }
    // A set view matrix need not match the transform, so the eye is taken from the matrix itself.
    return CameraToWorld().GetPosition();
}

Vector3 Camera::ViewForward() const {
    if (!worldToCamera_) {
        const Transform* t = GetTransform();
        return t ? t->Forward() : Vector3::forward;
    }
    return CameraToWorld().MultiplyVector({0, 0, -1}).normalized();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector4 view = WorldToCamera() * Vector4(world, 1.0f);
    const Vector4 clip = Projection() * view;
    const float w = SafeW(clip.w);
    // x and y go from -1..1 to 0..1, so 0.5 becomes 0.75. z is taken from camera space, not from
    // clip depth, which makes it a distance that is negative behind the camera.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    // A rect without width or height maps to 0 on that axis instead of dividing by zero.
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0.0f, r.height != 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return PointAtDistance(viewport, viewport.z); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Takes the viewport point to -1..1 and scales it by half the view size at that distance. In
// perspective this half height grows with distance: at 90 degrees and 10 units it is 10, so
// viewport (0.5, 1) lies 10 units above the axis. An orthographic camera uses orthographicSize at
// every distance.
Vector3 Camera::PointAtDistance(Vector2 viewport, float distance) const {
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    if (!projection_) {
        // The usual case, straight from the settings: fewer roundings than a matrix inverse.
        float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad * 0.5f);
        const Vector3 view{nx * halfHeight * aspect(), ny * halfHeight, -distance};
        if (!worldToCamera_) {
            const Transform* t = GetTransform();
            const Quaternion rotation = t ? t->Rotation() : Quaternion::identity;
            const Vector3 position = t ? t->Position() : Vector3::zero;
            // The transform looks along +z, so the distance is positive here, while camera space
            // above needs it negative.
            return position + rotation * Vector3{view.x, view.y, distance};
        }
        return CameraToWorld().MultiplyPoint(view);
    }
    // A set projection: unproject the near and far points and walk the line between them to the distance.
    const Matrix4x4 clipToWorld = WorldToClip().inverse();
    const Vector3 a = clipToWorld.MultiplyPoint({nx, ny, -1.0f});
    const Vector3 b = clipToWorld.MultiplyPoint({nx, ny, 1.0f});
    const Vector3 eye = ViewPosition();
    const Vector3 forward = ViewForward();
    const float da = Vector3::Dot(a - eye, forward);
    const float db = Vector3::Dot(b - eye, forward);
    if (db == da) return a;
    // da and db are how far ahead a and b lie, and the factor picks the point between them: 1 and
    // 5 with a distance of 4 give 0.75. Distances outside that span extend the line. When da
    // equals db, distance can't tell the points apart and the near one is returned above.
    return a + (b - a) * ((distance - da) / (db - da));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Vector3 nearPoint = PointAtDistance(viewport, nearClipPlane);
    const Vector3 farPoint = PointAtDistance(viewport, farClipPlane);
    Vector3 direction = farPoint - nearPoint;
    // Equal clip planes put both points in one place, leaving no direction to normalise.
    if (direction.sqrMagnitude() == 0.0f) direction = ViewForward();
    return Ray(nearPoint, direction);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

std::array<Plane, 6> Camera::FrustumPlanes() const { return GeometryUtility::CalculateFrustumPlanes(WorldToClip()); }

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& c) {
    // A clip point is inside while x, y and z each lie between -w and w. The left side is
    // therefore w + x >= 0, which is row 3 plus row 0 applied to the world point, and the right
    // side is w - x >= 0. Callers index the result, so its order has to stay.
    const Vector4 r0 = c.GetRow(0), r1 = c.GetRow(1), r2 = c.GetRow(2), r3 = c.GetRow(3);
    return {PlaneFromRow(r3 + r0), PlaneFromRow(r3 - r0), PlaneFromRow(r3 + r1),
            PlaneFromRow(r3 - r1), PlaneFromRow(r3 + r2), PlaneFromRow(r3 - r2)};
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The corner furthest along the normal; when even it is outside, the whole box is.
        const Vector3 corner{bounds.center.x + (p.normal.x >= 0 ? bounds.extents.x : -bounds.extents.x),
                             bounds.center.y + (p.normal.y >= 0 ? bounds.extents.y : -bounds.extents.y),
                             bounds.center.z + (p.normal.z >= 0 ? bounds.extents.z : -bounds.extents.z)};
        // A box that just touches a plane passes. So can one lying outside near a corner of the
        // volume, when no single plane has all of it on the outer side.
        if (p.GetDistanceToPoint(corner) < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
