#pragma once

#include <string_view>

#include "engine/events/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

// An item inside a scroll view that both scrolls it and reacts to taps: its drags go on to the view, and
// its press and release events fire only while no drag runs, so a press that became a scroll is no tap.
class UIOnDragAndClick : public engine::Script, public engine::PressAndDragHandler {
public:
    static constexpr std::string_view kTypeName = "UIOnDragAndClick";

    engine::Signal<> PointerDown;
    engine::Signal<> PointerUp;
    engine::Ref<engine::ScrollView> scrollView;
    bool isDrag = false;

    void OnPointerDown(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;
    void OnBeginDrag(engine::PointerData& data) override;
    void OnDrag(engine::PointerData& data) override;
    void OnEndDrag(engine::PointerData& data) override;
};
