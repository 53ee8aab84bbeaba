#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class UiRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue (rounded to whole numbers when asked), shown by a fill rect and a
// handle, and set by pressing or dragging along it. Setting a value clamps it; an unchanged value does not
// notify.
class Slider : public Selectable, public InitDragHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    Signal<float> onValueChanged;

    float GetValue() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);
    void UpdateVisuals();

    void OnPointerDown(PointerData& d) override;
    void OnInitializePotentialDrag(PointerData& d) override { d.useDragThreshold = false; }
    void OnDrag(PointerData& d) override;
    void OnEnabled() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void FollowPointer(const PointerData& d);
};

// A scroll position (0..1) and the handle's share of the track (0..1).
class Scrollbar : public Selectable, public InitDragHandler, public DragHandler {
public:
    float value = 0;
    float size = 0.2f;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<UiRect> handleRect;
    Signal<float> onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);
    void UpdateVisuals();

    void OnInitializePotentialDrag(PointerData& d) override { d.useDragThreshold = false; }
    void OnDrag(PointerData& d) override;
};

// The normalised position of a screen point along a rect, in a direction; false when it misses the plane.
bool NormalizedAlong(UiRect* rect, SliderDirection direction, Vector2 screen, float& out);

}  // namespace engine
