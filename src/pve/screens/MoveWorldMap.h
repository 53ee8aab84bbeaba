#pragma once

#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

namespace pveview {

// A UI rectangle that snaps back to anchored x 0 when a drag over it ends; a drag step moves nothing.
class MoveWorldMap : public engine::Script,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    static constexpr std::string_view kTypeName = "MoveWorldMap";
    static void RegisterTypes();

    // The rectangle is the object's own, read on each use so that no pointer outlives it.
    engine::UiRect* mapRect() const;
    float beginX = 0;
    float endX = 0;

    void OnBeginDrag(engine::PointerData& data) override;
    void OnDrag(engine::PointerData&) override {}
    void OnEndDrag(engine::PointerData& data) override;
};

}  // namespace pveview
