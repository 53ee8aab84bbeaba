/*
 * Lists received card shards in a popup, one row per shard reward. ShopControl's opener makes the
 * form once, keeps it for later calls, swaps the canvases and then passes the rewards to Show.
 * Closing hides the form, goes back to the card store and the lobby canvas, and destroys the rows.
 * Show only adds rows, so it relies on that cleanup for the next list to start empty.
 */
#include "shop/stores/UIGetFragmentForm.h"

#include <string>

#include "app/lobby/LobbyView.h"
#include "cards/screens/UICardCommonForm.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

void UIGetFragmentForm::Show(const std::vector<ClaimResult>& rewardList) {
    for (const ClaimResult& reward : rewardList) {
        // Rewards of other kinds are skipped, so a list without shards leaves the popup with no
        // rows.
        if (reward.ClaimType != kShardClaim) continue;
        engine::SceneObject* row = UITool::CreateObject(m_cardItem.TryGet(), m_itemParent.TryGet());
        // A missing template would fail for the later rewards too, so the loop ends here with a
        // single warning.
        if (row == nullptr) {
            FLogger::LogWarning("the fragments popup has no row template: shards not listed");
            return;
        }
        engine::Transform* at = row->GetTransform();
        at->SetLocalPosition(engine::Vector3(0, 0, 0));
        at->SetLocalScale(engine::Vector3(kRowScale, kRowScale, kRowScale));
        row->SetActive(true);
        if (auto* view = row->GetComponentInChildren<UICardCommonForm>(true)) view->Refresh(reward.ID, 0);
        if (engine::Transform* label = at->Find("Text")) {
            if (auto* text = label->Owner()->GetComponent<engine::Text>()) {
                text->SetText(LanguageTool::GetTextByKey("brul_碎片数量", UITool::getCardNameWithColor(reward.ID), reward.Count));
            }
        }
    }
}

void UIGetFragmentForm::CloseFragment() {
    Owner()->SetActive(false);
    if (ShopControl* hub = ShopControl::Current.Get()) hub->Show(static_cast<std::int32_t>(ShopsType::CardShop));
    if (LobbyView* lobby = LobbyView::Current()) {
        if (engine::SceneObject* panel = lobby->GameMainCanvasObj.TryGet()) panel->SetActive(true);
    }
    engine::Transform* parent = m_itemParent.TryGet();
    const engine::SceneObject* templ = m_cardItem.TryGet();
    // Only the row cleanup needs the parent; the form is already hidden and the screens switched
    // back by now.
    if (parent == nullptr) return;
    // Made rows carry the engine's clone name, so the template row (when it sits here) stays.
    const std::string keep = templ != nullptr ? templ->Name() : std::string();
    // This is a copy of the child list, so destroying rows cannot disturb the loop.
    const std::vector<engine::Transform*> rows = parent->Children();
    for (engine::Transform* child : rows) {
        if (child->Owner()->Name() != keep) engine::SceneObject::Destroy(child->Owner());
    }
}

void ShopControl::ShowGetFragmentUI(const std::vector<ClaimResult>& rewardList) {
    UIGetFragmentForm* form = getFragmentForm.TryGet();
    if (form == nullptr) {
        engine::Transform* panel = OpenPackCanvas ? OpenPackCanvas->GetTransform() : nullptr;
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(UIGetFragmentForm::kTemplate), panel);
        form = made != nullptr ? made->GetComponent<UIGetFragmentForm>() : nullptr;
        // Covers both a failed creation and a template without the form component, so made is
        // non-null below. Returning here leaves the canvases as they were and stores no form, so
        // the next call tries again.
        if (form == nullptr) {
            FLogger::LogWarning("the fragments popup could not be made");
            return;
        }
        made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        getFragmentForm = engine::Ref<UIGetFragmentForm>(form);
    }
    if (engine::SceneObject* open = OpenPackCanvas.TryGet()) open->SetActive(true);
    if (LobbyView* lobby = LobbyView::Current()) {
        if (engine::SceneObject* main = lobby->GameMainCanvasObj.TryGet()) main->SetActive(false);
    }
    if (engine::SceneObject* shop = ShopCanvas.TryGet()) shop->SetActive(false);
    // A reused form was switched off by CloseFragment, so it has to be turned on again here.
    form->Owner()->SetActive(true);
    form->Show(rewardList);
}

void RegisterUIGetFragmentFormType() {
    SCREEN_TYPE(UIGetFragmentForm) SCREEN_METHODS(UIGetFragmentForm, CloseFragment);
}
