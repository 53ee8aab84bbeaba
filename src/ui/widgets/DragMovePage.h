#pragma once

#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Script.h"

// Hands the drags over the card collection to its page turning: each drag event to the cards' DragWithPage,
// the end of the drag to DragWithPageEnd.
class DragMovePage : public engine::Script, public engine::DragHandler, public engine::EndDragHandler {
public:
    static constexpr std::string_view kTypeName = "DragMovePage";

    void OnDrag(engine::PointerData& data) override;
    void OnEndDrag(engine::PointerData& data) override;
};
