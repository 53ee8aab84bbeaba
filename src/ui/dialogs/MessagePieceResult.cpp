/*
 * Wires and fills a popup with a text and a card. OnCreated looks the parts up by path and keeps
 * references, which ShowMessage then fills on every call. ShowMessage does not activate the
 * object, so that is left to the caller, and CloseWin only deactivates it.
 */
#include "ui/dialogs/MessagePieceResult.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/MessageBoxParts.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"

void MessagePieceResult::OnCreated() {
    engine::SceneObject* root = Owner();
    // A child that is not found is skipped, so a template without the button still gets its text
    // and card.
    if (engine::SceneObject* ok = uiparts::ChildObject(root, kOkButton)) {
        messagebox::AddAction(engine::Ref<engine::Button>(ok->GetComponent<engine::Button>()),
                              Callback<>(engine::Ref<MessagePieceResult>(this), &MessagePieceResult::CloseWin));
    }
    if (engine::SceneObject* text = uiparts::ChildObject(root, kMessageText)) {
        messageText = text->GetComponent<engine::Text>();
    }
    card = uiparts::ChildObject(root, kCardView);
}

void MessagePieceResult::ShowMessage(std::int32_t cardID, const std::string& message) {
    if (engine::Text* text = messageText.TryGet()) {
        // A given message is shown unchanged, without the card's name being added.
        text->SetText(!message.empty()
                          ? message
                          : LanguageTool::GetTextByKey("brul_恭喜你成功合成", UITool::getCardNameWithColor(cardID)));
    }
    HookSlot<CardUiHooks>::Current().RefreshCardView(card.TryGet(), cardID, 0);
}

void MessagePieceResult::CloseWin() { Owner()->SetActive(false); }
