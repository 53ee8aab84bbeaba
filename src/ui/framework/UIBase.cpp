/*
 * Drives a plain form through a handle to its scene object. Each operation reads the handle afresh
 * and stops when the object is gone; otherwise it changes the object and calls the matching hook.
 */
#include "ui/framework/UIBase.h"

#include "engine/objects/Transform.h"
#include "ui/framework/FormCode.h"
#include "ui/framework/UIManager.h"

void UIBase::Update(float delta) {
    if (!CurrentEntity()) return;
    OnUpdate(delta);
}

void UIBase::Destroy() {
    engine::SceneObject* entity = CurrentEntity();
    if (!entity) return;
    OnDestroy();
    // Read again because OnDestroy may already have destroyed the entity or set another.
    if ((entity = CurrentEntity()) != nullptr) engine::SceneObject::DestroyImmediate(entity);
}

void UIBase::SetParent(engine::Transform* parent) {
    if (engine::SceneObject* entity = CurrentEntity()) entity->GetTransform()->SetParent(parent, false);
}

std::int32_t UIBase::Code() const { return FormCode(ClassName()); }

bool UIBase::IsShow() const {
    engine::SceneObject* entity = CurrentEntity();
    return entity != nullptr && entity->ActiveInHierarchy();
}

void UIBase::Init(engine::SceneObject* entity) {
    // Stored before the hooks run, so that InitEntity and OnInit can reach the object through
    // CurrentEntity.
    currentEntity_ = entity;
    if (!CurrentEntity()) return;
    InitEntity();
    OnInit();
}

void UIBase::Show(bool) {
    engine::SceneObject* entity = CurrentEntity();
    if (!entity) return;
    entity->SetActive(true);
    OnShow();
}

void UIBase::Hide() {
    engine::SceneObject* entity = CurrentEntity();
    if (!entity) return;
    entity->SetActive(false);
    OnHide();
}

void UIRegisterManage::RegisterUIs() { (void)UIManager::Instance(); }
