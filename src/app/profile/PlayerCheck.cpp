/*
 * Shows another player's card on one reused form. Show turns away the own id, has LoadTemplate
 * build the form if there is none, moves it under the caller's parent and leaves the rest to the
 * social hook.
 */
#include "app/profile/PlayerCheck.h"

#include "app/hooks/AppHook.h"
#include "app/hooks/SocialHooks.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Instantiate.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"

void PlayerCheck::Show(engine::SceneObject* parent, std::shared_ptr<ShowInfo> info, std::int64_t playerID) {
    if (Player::PlayerData && playerID == Player::PlayerData->PlayerId) return;
    if (!m_uiForm) LoadTemplate(nullptr);
    // Still empty when LoadTemplate found no template; the call then ends without reaching the
    // hook.
    engine::SceneObject* form = m_uiForm.TryGet();
    if (!form) return;
    if (parent) form->GetTransform()->SetParent(parent->GetTransform(), false);
    AppHook<SocialHooks>::Current().ShowPlayerCheckForm(form, std::move(info), playerID);
}

void PlayerCheck::LoadTemplate(engine::SceneObject* parent) {
    if (m_uiForm) return;
    auto shape = CustomResources::GetTemplateByName(kTemplate);
    if (!shape) {
        FLogger::LogWarning("PlayerCheck: no player card template");
        return;
    }
    // With neither a parent nor a lobby the form is created without a parent, and a later Show can
    // still move it.
    if (!parent) {
        if (GameMain* lobby = GameMain::Instance.TryGet()) parent = lobby->GameMainCanvasObj.TryGet();
    }
    engine::SceneObject* form = engine::Instantiate(shape, parent ? parent->GetTransform() : nullptr);
    form->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    form->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // Stays hidden until the social hook shows it.
    form->SetActive(false);
    m_uiForm = form;
}
