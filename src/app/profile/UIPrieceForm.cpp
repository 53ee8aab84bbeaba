/*
 * Keeps three currency texts in step with the shared player data. Creation looks up the texts by
 * child path, start registers for the currency event and fills them once, and destruction removes
 * the handler.
 */
#include "app/profile/UIPrieceForm.h"

#include <string>

#include "app/player/Player.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/tool/ChildComponent.h"

namespace prieceformdetail {

engine::Text* TextAt(engine::SceneObject* owner, const char* path) {
    return uiparts::ChildComponent<engine::Text>(owner, path);
}

}  // namespace prieceformdetail

void UIPrieceForm::RegisterTypes() { SCREEN_TYPE(UIPrieceForm); }

void UIPrieceForm::Refresh() {
    // Before player data exists the texts keep what they show; a text that was not found is
    // skipped without stopping the others.
    const auto& data = Player::PlayerData;
    if (!data) return;
    if (engine::Text* text = m_DiamondNum.TryGet()) text->SetText(std::to_string(data->Diamonds));
    if (engine::Text* text = m_GoldNum.TryGet()) text->SetText(std::to_string(data->Gold));
    if (engine::Text* text = m_FenchenNum.TryGet()) text->SetText(std::to_string(data->Dust));
}

void UIPrieceForm::OnCreated() {
    m_DiamondNum = prieceformdetail::TextAt(Owner(), "Diamond/DiamondNum");
    m_GoldNum = prieceformdetail::TextAt(Owner(), "Gold/GoldNum");
    m_FenchenNum = prieceformdetail::TextAt(Owner(), "Dust/FenchenNum");
}

void UIPrieceForm::OnStarted() {
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UICurrency_Refresh,
                                                 Callback<>(engine::Ref<UIPrieceForm>(this), &UIPrieceForm::Refresh));
    // Fills the bar now, since the event only reports later changes.
    Refresh();
}

// The handler is named by object and method, so this must repeat the pair given at registration;
// other bars keep theirs.
void UIPrieceForm::OnDestroyed() {
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UICurrency_Refresh,
                                                   Callback<>(engine::Ref<UIPrieceForm>(this), &UIPrieceForm::Refresh));
}
