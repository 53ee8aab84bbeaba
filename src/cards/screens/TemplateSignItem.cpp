/*
 * Puts one more card view under a parent node and has its face draw the given card id. The
 * template is looked up once at creation, unless the field is already filled.
 */
#include "cards/screens/TemplateSignItem.h"

#include <string>

#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

void TemplateSignItem::OnCreated() {
    if (!CardItem) CardItem = CustomResources::GetTemplateByName(UICardCommonForm::kTemplate);
}

void TemplateSignItem::ShowCardID(std::int32_t id) {
    // Without a live CardTran the view goes under this object's own transform.
    engine::Transform* parent = CardTran.TryGet();
    if (parent == nullptr) parent = Owner()->GetTransform();
    engine::SceneObject* view = UITool::CreateObject(CardItem, parent);
    if (view == nullptr) return;
    engine::Transform* t = view->GetTransform();
    if (engine::UiRect* rect = t->AsUiRect()) rect->SetAnchoredPosition(engine::Vector2(0, 60));
    // Forces x and y to 1 but keeps the depth scale the view was made with.
    t->SetLocalScale(engine::Vector3(1, 1, t->LocalScale().z));
    if (auto* face = view->GetComponent<UICardCommonForm>()) face->Refresh(id, 0);
}

void RegisterTemplateSignItemType() {
    SCREEN_TYPE(TemplateSignItem) SCREEN_METHODS(TemplateSignItem, ShowCardID);
}
