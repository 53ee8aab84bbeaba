/*
 * Shows one offered card and keeps its check mark and highlight in step with its toggle. ShowCard
 * fills the card view and leaves the item unpicked; SetToggleState changes the toggle from code,
 * while OnToggleClick follows a change already made, and both draw the result through Light.
 */
#include "rewards/signin/UISignSelectItem.h"

#include <string>

#include "cards/screens/ScreenParts.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/FLogger.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/tool/UITool.h"

void UISignSelectItem::ShowCard(std::int32_t cardId) {
    // The card view is created once and refilled by later calls. If it could not be created,
    // cardForm stays empty and the next call tries again.
    if (!cardForm) {
        if (engine::SceneObject* view =
                welfarelayout::CardViewUnder(mCardTran, "UISignSelectItem: the card view template is missing")) {
            view->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            if (auto* rect = view->GetComponent<engine::UiRect>()) rect->SetAnchoredPosition(engine::Vector2(86, 144));
            cardForm = view;
        }
    }
    welfarelayout::ShowCardIn(cardForm, cardId);
    SetToggleState(false);
}

void UISignSelectItem::Light(bool on) {
    // The mark is set before the view is looked up, so it works even without a card view.
    if (engine::Image* mark = mCofirm.TryGet()) mark->SetEnabled(on);
    engine::SceneObject* view = cardForm.TryGet();
    if (view == nullptr) return;
    if (engine::Image* image = uiparts::ChildOf<engine::Image>(view->GetTransform(), "LightImage").TryGet()) {
        image->SetEnabled(on);
    }
}

void UISignSelectItem::SetToggleState(bool on) {
    // Called directly, so mark and highlight are right even if no toggle is set.
    Light(on);
    if (engine::Toggle* toggle = mToggle.TryGet()) toggle->SetIsOn(on);
}

void UISignSelectItem::OnToggleClick() {
    const engine::Toggle* toggle = mToggle.TryGet();
    if (toggle != nullptr) Light(toggle->isOn);
}

void RegisterUISignSelectItemType() { SCREEN_TYPE(UISignSelectItem); }
