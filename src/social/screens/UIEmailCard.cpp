/*
 * Shows one card reward in its slot: the amount as text, the piece mark off, and the face drawn
 * through the card hooks.
 */
#include "social/screens/UIEmailCard.h"

#include <string>

#include "engine/templates/TemplateFields.h"
#include "ui/hooks/CardUiHooks.h"

void UIEmailCard::ShowCard(std::int32_t /*type*/, std::int32_t num, std::int32_t cardId) {
    if (engine::Text* amount = cardNum.TryGet()) {
        // An amount of 0 hides the label, while 3 shows "X3".
        amount->Owner()->SetActive(num != 0);
        if (num != 0) amount->SetText("X" + std::to_string(num));
    }
    if (engine::Image* piece = cardPiece.TryGet()) piece->Owner()->SetActive(false);
    engine::SceneObject* view = UICardCommonForm.TryGet();
    if (view != nullptr) HookSlot<CardUiHooks>::Current().RefreshCardView(view, cardId, 0);
}

void RegisterUIEmailCardTypes() { SCREEN_TYPE(UIEmailCard); }
