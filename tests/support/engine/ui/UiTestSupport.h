#pragma once

// Builders the UI and input tests share.

#include <string>

#include "engine/device/Device.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::uitest {

// An overlay canvas that takes pointer input; the screen is 800 x 600, so canvas units are pixels with
// (0, 0) at the screen centre.
inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    Screen::SetResolution(800, 600);
    SceneObject* o = SceneObject::CreateUi(name);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    o->AddComponent<UiHitTester>();
    c->UpdateRootRect();
    return c;
}

inline UiRect* MakeRect(SceneObject* parent, const std::string& name, Vector2 position, Vector2 size,
                        Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                        Vector2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = SceneObject::CreateUi(name);
    o->GetTransform()->SetParent(parent->GetTransform(), false);
    UiRect* r = o->GetTransform()->AsUiRect();
    r->SetAnchorMin(anchorMin);
    r->SetAnchorMax(anchorMax);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return r;
}

// A rect with an image that takes hits.
inline Image* MakeImage(SceneObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    return MakeRect(parent, name, position, size)->Owner()->AddComponent<Image>();
}

inline UiInput* MakeEventSystem() { return SceneObject::Create("EventSystem")->AddComponent<UiInput>(); }

// Canvas-centre coordinates to screen pixels on the 800 x 600 screen.
inline Vector2 ScreenOf(Vector2 canvasPoint) { return {canvasPoint.x + 400, canvasPoint.y + 300}; }

}  // namespace engine::uitest
