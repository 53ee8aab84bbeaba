/*
 * Builds a reward cell around a card view made at creation, and passes its clicks on to the lobby
 * and the task hooks. OnCreated adds the view and wires the card click and the check box. ShowCard
 * then fills the cell and stores the card id and index which those two handlers read later, so it
 * has to run before a click can report the right card.
 */
#include "cards/screens/CardBoxItem.h"

#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/LobbyView.h"
#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

void CardBoxItem::OnCreated() {
    engine::Transform* self = Owner()->GetTransform();
    // Looked up before the card view is added to the same parent, and only when a third child
    // exists.
    engine::Transform* backing = self->ChildCount() > 2 ? self->GetChild(2) : nullptr;
    engine::SceneObject* view =
        UITool::CreateObject(CustomResources::GetTemplateByName(UICardCommonForm::kTemplate), self);
    if (view != nullptr) {
        view->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        mUICardCommonForm = view->GetComponent<UICardCommonForm>();
        if (backing != nullptr) {
            textBg = backing->Owner();
            // Once under the view, the backing is placed relative to the card and moves with it.
            backing->SetParent(view->GetTransform(), false);
            backing->SetLocalPosition(engine::Vector3(0, kTextBgY, 0));
        }
    }
    if (UICardCommonForm* face = mUICardCommonForm.TryGet()) {
        face->AddOnClick(Callback<>(engine::Ref<CardBoxItem>(this), &CardBoxItem::ClickCard));
    }
    if (engine::Toggle* box = CardCheckBox.TryGet()) {
        Own(box->onValueChanged.AddListener(
            engine::Delegate<void(bool)>(engine::Ref<CardBoxItem>(this), &CardBoxItem::OnCheckValue)));
    }
}

void CardBoxItem::ShowCard(std::int32_t, std::int32_t count, std::int32_t cardId, bool showCheckBox,
                           std::int32_t index) {
    if (engine::Toggle* box = CardCheckBox.TryGet()) box->Owner()->SetActive(showCheckBox);
    mCardId = cardId;
    mindex = index;
    if (engine::Text* text = cardNum.TryGet()) text->SetText("X" + std::to_string(count));
    if (UICardCommonForm* face = mUICardCommonForm.TryGet()) face->Refresh(cardId, 0);
}

void CardBoxItem::OnCardCheckChanged() {
    // The box is switched back on without notifying, since a notification would lead here again
    // through OnCheckValue. A tap on a checked box therefore leaves it checked and still reports
    // its index.
    if (engine::Toggle* box = CardCheckBox.TryGet()) box->SetIsOnWithoutNotify(true);
    AppHook<TaskHooks>::Current().UpdateIntegrationToggle(mindex);
}

void CardBoxItem::ClickCard() {
    if (GameMainSystem* system = GameCenter::gameMainSystem.get()) system->PreCardPage = PreCardDetailPage::None;
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowCardDetail(mCardId, Owner()->GetTransform()->Position());
}

void RegisterCardBoxItemType() {
    SCREEN_TYPE(CardBoxItem)
        SCREEN_METHODS(CardBoxItem, OnCardCheckChanged, ClickCard);
}
