/*
 * Maps screen points onto the plane of a UI rect in a chain: a ray from the camera, its crossing
 * with the rect's plane, that point in local space, and last a containment test. A missing or dead
 * camera falls back to overlay coordinates. A failure in an earlier step passes up as false, with
 * the output point left at zero.
 */
#include "engine/physics/RectUtility.h"

#include <cmath>

#include "engine/math/Rect.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"

namespace engine {

Ray RectUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera && camera->IsAlive()) return camera->ScreenPointToRay(screenPoint);
    // For an unturned rect at z = 0 the crossing is 100 units along; one at z = -100 or below is
    // not met.
    return Ray({screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward);
}

Vector2 RectUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera && camera->IsAlive()) {
        const Vector3 s = camera->WorldToScreenPoint(worldPoint);
        return {s.x, s.y};
    }
    return {worldPoint.x, worldPoint.y};
}

bool RectUtility::ScreenPointToWorldPointInRectangle(const UiRect& rect, Vector2 screenPoint, const Camera* camera,
                                                     Vector3& worldPoint) {
    worldPoint = Vector3::zero;
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Vector3 normal = (rect.Rotation() * Vector3::back).normalized();
    const float along = Vector3::Dot(ray.direction(), normal);
    // A turned rect's normal carries rounding noise: treat a ray within a hair of its plane as parallel.
    if (std::fabs(along) < 1e-6f) return false;
    // Solves (origin + enter * direction - position) . normal = 0. Flipping the normal changes
    // both signs, so a rect seen from behind is met too.
    const float enter = Vector3::Dot(rect.Position() - ray.origin(), normal) / along;
    if (enter <= 0) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectUtility::ScreenPointToLocalPointInRect(const UiRect& rect, Vector2 screenPoint, const Camera* camera,
                                                Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // The point lies in the rect's plane, so its local z is about zero and can be dropped.
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectUtility::RectContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRect(rect, screenPoint, camera, local)) return false;
    return rect.GetRect().Contains(local);
}

}  // namespace engine
