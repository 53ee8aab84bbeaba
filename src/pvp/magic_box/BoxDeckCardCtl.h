#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "foundation/Callback.h"

class UICardCommonForm;

// One card cell of the magic-box deck builder, in the row of waiting cards or in a race group of the deck:
// its card view and card id, its pointer events handed to the builder's handlers (multicast, in the order
// added), the arrival of a drawn card from the box and the slide of a card that auto-fill puts away.
class BoxDeckCardCtl : public engine::Script, public engine::PressAndDragHandler {
public:
    static constexpr std::string_view kTypeName = "BoxDeckCardCtl";
    static constexpr const char* kTemplate = "UI/BoxCardItem";
    // The arrival lasts 0.5 s and lifts the card by up to 120 units on its way.
    static constexpr float kArrivalSeconds = 0.5f;
    static constexpr float kArrivalLift = 120.0f;
    // Auto-fill slides the card 400 units down over a third of a second.
    static constexpr float kSlideSeconds = 0.3333f;
    static constexpr float kSlideDistance = 400.0f;

    engine::Ref<UICardCommonForm> card;
    Callback<BoxDeckCardCtl*> OnBeginDarg;
    Callback<BoxDeckCardCtl*> OnEndDarg;
    Callback<BoxDeckCardCtl*> OnPointerDownHandler;
    Callback<BoxDeckCardCtl*> OnPointerUpHandler;
    std::int32_t CardID = 0;

    void OnCreated() override;

    void BeginDrag();
    void EndDrag();
    void OnMouseDown();
    void OnMouseUp();

    // Places the card view at `worldPosition` (the box centre) and lets it fly to the cell after `delay`.
    void NewCardAnimation(engine::Vector3 worldPosition, float delay);
    // A shown cell slides its card down and hides it; a hidden cell does nothing.
    void AutoFill();
    // Full size and in place, for an animation cut short.
    void ResetAnim();

    // The card view's object; none before the cell was created.
    engine::SceneObject* CardView() const;
    // A card view made from the card face template under `parent`; none without the template.
    static UICardCommonForm* CreateCardView(engine::Transform* parent);

    // Pointer events of the cell's object.
    void OnPointerDown(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;
    void OnBeginDrag(engine::PointerData& data) override;
    void OnDrag(engine::PointerData&) override {}
    void OnEndDrag(engine::PointerData& data) override;

private:
    engine::Routine moveback(float delay);
    engine::Routine movedown();
};

// Registers BoxDeckCardCtl with its methods. Idempotent.
void RegisterBoxDeckCardCtlType();
