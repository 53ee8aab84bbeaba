#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "foundation/HookSlot.h"

// What the UI framework and the layers before the cards reach of the card layer, which links after them:
// the twinkle rule and materials, the card view on a scene object, the card popup and the collection's page
// drag. The card layer installs its implementer at start-up (HookSlot<CardUiHooks>); tests register their
// own. Main thread only.
class CardUiHooks {
public:
    virtual ~CardUiHooks() = default;

    // CardSystem.IsTwinkleCard and CardSystem.GetMatByName (none for an unknown material).
    virtual bool IsTwinkleCard(std::int32_t cardId) = 0;
    virtual std::shared_ptr<engine::Material> GetMatByName(const std::string& name) = 0;
    // The card view's Refresh(cardId, id), its AddOnClick (its click does only `action`) and its GUID (-1 for
    // no card view); each leaves an object without a card view alone.
    virtual void RefreshCardView(engine::SceneObject* view, std::int32_t cardId, std::int32_t id) = 0;
    virtual void AddCardViewOnClick(engine::SceneObject* view, Callback<> action) = 0;
    virtual std::int32_t CardViewGUID(engine::SceneObject* view) = 0;
    // CardInfoMessbox.ShowMessage on the message box's card popup.
    virtual void ShowCardInfoMessage(std::int32_t cardId, std::int32_t cardType, std::int32_t cardNum,
                                     const std::string& titleInfo, const std::string& content,
                                     Callback<> onOkEvent) = 0;
    // CardControl.DragWithPage (one drag event over the card collection) and CardControl.DragWithPageEnd.
    virtual void DragWithPage(const engine::PointerData& data) = 0;
    virtual void DragWithPageEnd() = 0;
};
