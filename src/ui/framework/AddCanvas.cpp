/*
 * Adds a hit tester, then takes the object's existing canvas or adds one, so an object that
 * already carries a canvas does not get a second.
 */
#include "ui/framework/AddCanvas.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"

void AddCanvas::OnCreated() {
    engine::SceneObject* owner = Owner();
    owner->AddComponent<engine::UiHitTester>();
    engine::Canvas* own = owner->GetComponent<engine::Canvas>();
    if (own == nullptr) own = owner->AddComponent<engine::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = Sorting;
    canvas = own;
}
