/*
 * Records the rectangle's anchored x at both ends of a drag, then resets it to 0 and keeps y.
 */
#include "pve/screens/MoveWorldMap.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"

namespace pveview {

engine::UiRect* MoveWorldMap::mapRect() const { return Owner()->GetTransform()->AsUiRect(); }

void MoveWorldMap::OnBeginDrag(engine::PointerData&) {
    if (engine::UiRect* rect = mapRect()) beginX = rect->AnchoredPosition().x;
}

void MoveWorldMap::OnEndDrag(engine::PointerData&) {
    engine::UiRect* rect = mapRect();
    if (rect == nullptr) return;
    // Has to be read before the reset below, or endX would hold 0 instead of the place the drag
    // reached.
    endX = rect->AnchoredPosition().x;
    rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
}

void MoveWorldMap::RegisterTypes() { SCREEN_TYPE(MoveWorldMap); }

}  // namespace pveview
