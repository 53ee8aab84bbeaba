#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class UiRect;

// Screen points against UI rects. A null camera stands for an overlay canvas, where screen pixels are
// world units: the ray then runs straight into the screen (+z) from 100 units in front of it.
class RectUtility {
public:
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // The screen pixel of a world point; a null camera gives the point's x and y.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // Where the ray through the screen point meets the rect's plane; false when it runs along the plane or
    // meets it behind its start.
    static bool ScreenPointToWorldPointInRectangle(const UiRect& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    // The same point in the rect's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRect(const UiRect& rect, Vector2 screenPoint, const Camera* camera,
                                              Vector2& localPoint);
    // Whether the screen point falls on the rect (its lower and left edges in, upper and right edges out).
    static bool RectContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, const Camera* camera = nullptr);
};

}  // namespace engine
