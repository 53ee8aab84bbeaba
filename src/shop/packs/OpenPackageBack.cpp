/*
 * Builds the pack-opening backdrop on request and finds its parts. ShopControl::LoadCardPackBack
 * makes the object from its template, adds the component and then resets its scale and position,
 * while OnCreated looks up the share controls and puts a currency bar under the price node. A
 * missing button or price node is logged as a warning and the rest of the set-up carries on.
 */
#include "shop/packs/OpenPackageBack.h"

#include <string>

#include "app/profile/UIPrieceForm.h"
#include "cards/screens/ScreenParts.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "foundation/FLogger.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace openpackageback_detail {

engine::Ref<engine::Button> FindButton(engine::Transform* root, const char* path) {
    engine::Ref<engine::Button> button = uiparts::ChildOf<engine::Button>(root, path);
    // A missing button only costs a warning: the empty reference is still returned, so users of
    // the result must test it with TryGet, as OnCreated does.
    if (!button.TryGet()) FLogger::LogWarning(std::string("the opening backdrop has no button at ") + path);
    return button;
}

}  // namespace openpackageback_detail

void OpenPackageBack::OnCreated() {
    using openpackageback_detail::FindButton;
    engine::Transform* root = Owner()->GetTransform();
    m_shareFB = FindButton(root, kShareFBPath);
    m_shareQQ = FindButton(root, kShareQQPath);
    m_shareQQIcon = uiparts::ObjectAt(root, kShareQQIconPath);
    if (engine::Transform* node = root->Find(kPriceNodePath)) {
        if (UITool::CreateObject(CustomResources::GetTemplateByName(UIPrieceForm::kTemplate), node) == nullptr) {
            FLogger::LogWarning("the opening backdrop's currency bar could not be made");
        }
    } else {
        FLogger::LogWarning(std::string("the opening backdrop has no ") + kPriceNodePath);
    }
    // The backdrop starts with m_shareFB on and m_shareQQ off. The icon's path lies under the
    // ShareQQ button, so it is hidden along with it.
    if (engine::Button* b = m_shareFB.TryGet()) b->Owner()->SetActive(true);
    if (engine::Button* b = m_shareQQ.TryGet()) b->Owner()->SetActive(false);
}

// Made on request only; the opening screens do not use it.
void ShopControl::LoadCardPackBack() {
    // Under the panel packs are opened on; a hub whose template has none keeps it itself.
    engine::Transform* holder = OpenPackCanvas ? OpenPackCanvas->GetTransform() : Owner()->GetTransform();
    engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(OpenPackageBack::kTemplate), holder);
    if (made == nullptr) {
        FLogger::LogWarning("the opening backdrop could not be made");
        return;
    }
    made->AddComponent<OpenPackageBack>();
    // The object already sits under the holder, so these local values place it at the holder's
    // origin at the holder's own scale.
    made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void RegisterOpenPackageBackType() { SCREEN_TYPE(OpenPackageBack); }
