#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the scene. Headless nothing is drawn: the camera is its settings, its matrices and the
// conversions between screen pixels, the normalised viewport and world space.
//
// Conventions: camera space looks down -z (the world-to-camera matrix flips z), clip space runs from -1 to
// 1 on every axis, screen pixels start at the bottom left of the screen. A screen or viewport point's z is
// the distance in world units in front of the camera, along its forward axis.
class Camera : public Component {
public:
    bool orthographic = false;
    // Half the view height in world units, for an orthographic camera.
    float orthographicSize = 5;
    // The vertical view angle in degrees, for a perspective camera.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw in rising depth; the canvases of a camera draw with it.
    float depth = 0;
    // Layers the camera draws, one bit per layer.
    std::int32_t cullingMask = -1;
    // Headless nothing is cleared: the flags and the colour are kept for whoever reads them.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192157f, 0.301961f, 0.474510f, 0.0f};
    // The part of the screen the camera draws to, normalised (0..1).
    Rect rect{0, 0, 1, 1};

    // The enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();
    // Every enabled camera on an active object, in rising depth (creation order among equals).
    static std::vector<Camera*> AllCameras();

    // `rect` in screen pixels; setting it sets `rect` from the current screen size.
    Rect pixelRect() const;
    void SetPixelRect(Rect pixels);
    int pixelWidth() const;
    int pixelHeight() const;

    // Width over height: the pixel rect's, unless set. ResetAspect goes back to following the rect.
    float aspect() const;
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_.reset(); }

    // World space to camera space: the inverse of the camera's position and rotation (its scale is left
    // out), with z flipped so the camera looks down -z. May be set; Reset goes back to the transform.
    Matrix4x4 WorldToCamera() const;
    void SetWorldToCamera(const Matrix4x4& matrix) { worldToCamera_ = matrix; }
    void ResetWorldToCamera() { worldToCamera_.reset(); }
    Matrix4x4 CameraToWorld() const { return WorldToCamera().inverse(); }

    // Camera space to clip space, from the projection settings unless set.
    Matrix4x4 Projection() const;
    void SetProjection(const Matrix4x4& matrix) { projection_ = matrix; }
    void ResetProjection() { projection_.reset(); }
    // Projection() * WorldToCamera().
    Matrix4x4 WorldToClip() const { return Projection() * WorldToCamera(); }

    static Matrix4x4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    // The camera's world position and view direction, as its matrices have them.
    Vector3 ViewPosition() const;
    Vector3 ViewForward() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point; the direction is unit length.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    // The six planes of the view volume, normals pointing inside: left, right, bottom, top, near, far.
    std::array<Plane, 6> FrustumPlanes() const;

private:
    // The world point on the line through the viewport point (x, y) at `distance` in front of the camera.
    Vector3 PointAtDistance(Vector2 viewport, float distance) const;

    std::optional<float> aspect_;
    std::optional<Matrix4x4> worldToCamera_;
    std::optional<Matrix4x4> projection_;
};

// Frustum helpers over any world-to-clip matrix.
class GeometryUtility {
public:
    // Inside normals, in the order left, right, bottom, top, near, far.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToClip);
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera) {
        return CalculateFrustumPlanes(camera.WorldToClip());
    }
    // False only when the box lies wholly outside one of the planes (the usual conservative test).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
