#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace engine {

class CanvasScale;
class UiRect;

enum class RenderMode { ScreenOverlay, ScreenCamera, World };

class Camera;

// What a canvas needs of the camera that shows it: a ray through a screen point, the screen point of a
// world point, and the camera's depth for ordering.
struct CanvasView {
    Vector3 position;  // the camera's world position
    Quaternion rotation = Quaternion::identity;
    float depth = 0;
    std::function<Ray(Vector2)> screenPointToRay;
    std::function<Vector3(Vector3)> worldToScreenPoint;  // z = distance along the view
};

// The root of a UI tree: how it is shown (over the screen, in front of a camera, or in the world), its
// scale, and its sorting. Nested canvases with overrideSorting sort by their own key.
class Canvas : public Script {
public:
    RenderMode renderMode = RenderMode::ScreenOverlay;
    // Without one, ScreenCamera canvases behave as overlays (as the toolkit does).
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;
    int sortingOrder = 0;
    int sortingLayer = 0;
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;

    bool IsRoot() const;
    Canvas* RootCanvas();
    // The canvas whose sorting key this one uses: itself when root or overriding, else its parent's.
    const Canvas* SortingCanvas() const;
    int EffectiveSortingOrder() const { return SortingCanvas()->sortingOrder; }
    int EffectiveSortingLayer() const { return SortingCanvas()->sortingLayer; }
    // The render mode and camera of the root.
    RenderMode EffectiveRenderMode() const;
    std::optional<CanvasView> View() const;

    UiRect* RectTransform() const;

    // Screen pixel <-> world point on this canvas' plane (through the camera for the camera modes). False
    // when the ray misses the plane.
    bool ScreenToWorld(Vector2 screen, const UiRect& plane, Vector3& world) const;
    Vector2 WorldToScreen(Vector3 world) const;

    // Sizes and places a root canvas for the current screen (overlay and camera modes).
    void UpdateRootRect();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The scaler GetComponent<CanvasScale> finds on this object. A root canvas is sized every frame, so
    // the answer is kept: looked up again once it is being destroyed, or when a scaler has been created
    // anywhere since (the UI system counts them).
    CanvasScale* Scaler();

    Ref<CanvasScale> scaler_;
    std::uint64_t scalerSeen_ = 0;
};

// The nearest enabled canvas on the object or above it; null when none.
Canvas* GetComponentInParentCanvas(const SceneObject* object);
// The axis-aligned bounds of a rect in its root canvas' local space.
Rect RectInCanvasSpace(UiRect* rect);

// The world point where the screen point's ray (through the view, or straight into the screen without one)
// meets the rect's plane; false when it misses.
bool ScreenToPlane(const CanvasView* view, Vector2 screen, const UiRect& plane, Vector3& world);

// The view of a live, enabled camera; none otherwise.
std::optional<CanvasView> CanvasViewOf(const Camera* camera);

// The canvas' scale: a constant factor, or one that follows the screen against a reference resolution,
// matched by width (0), height (1) or in between on a log scale.
class CanvasScale : public Script {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
    Mode uiScaleMode = Mode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    float ComputeScale(float screenWidth, float screenHeight) const;
    void Apply();
    void OnCreated() override;
    void OnEnabled() override { Apply(); }
};

// Without one on its canvas, a canvas takes no pointer input.
class UiHitTester : public Script {
public:
    bool ignoreReversedGraphics = true;
};

// Alpha and input gating for a subtree.
class FadeGroup : public Script {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
    bool ignoreParentGroups = false;

    // Products and ands of the enabled groups from the object up, stopping after one that ignores its
    // parents.
    static float AlphaOf(const SceneObject* object);
    static bool BlocksPointerOf(const SceneObject* object);
    static bool InteractableOf(const SceneObject* object);
};

// Clips the graphics of a subtree to this object's rect: a rect mask, or a graphic mask whose own graphic
// may be hidden. Hit tests outside it miss.
class ClipRect : public Script {
public:
    enum class Kind { RectMask, GraphicMask };
    Kind kind = Kind::RectMask;
    bool showMaskGraphic = true;

    // The rect in the canvas' space (the root canvas' local coordinates).
    Rect CanvasRect() const;
    bool ContainsScreenPoint(Vector2 screen) const;

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
