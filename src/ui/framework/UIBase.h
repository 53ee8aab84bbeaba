#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiForward.h"

// Base of the plain forms: a form that is not a component but holds the object made from its template
// and is driven through these hooks. The registry owns it (std::shared_ptr); handlers a form registers
// hold it weakly (weak_from_this) so they do nothing once the registry drops it. Every operation on a form
// whose entity is missing or destroyed does nothing, so a form left over after a reset is harmless.
class UIBase : public std::enable_shared_from_this<UIBase> {
public:
    virtual ~UIBase() = default;
    UIBase() = default;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    // The asset path of the form's template.
    virtual std::string TemplateName() const = 0;
    // The form class's simple name (its kFormName), from which Code is computed.
    virtual std::string_view ClassName() const = 0;

    virtual void Update(float delta);
    // OnDestroy, then the entity is destroyed at once.
    virtual void Destroy();
    virtual void InitEntity() {}
    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnUpdate(float) {}
    virtual void OnDestroy() {}

    engine::SceneObject* CurrentEntity() const { return currentEntity_.TryGet(); }
    void SetCurrentEntity(engine::SceneObject* entity) { currentEntity_ = entity; }
    // Re-parents the entity under `parent` without keeping its world position.
    void SetParent(engine::Transform* parent);
    std::int32_t Code() const;
    // Whether the entity is active in the hierarchy.
    bool IsShow() const;

    // Stores the entity, then InitEntity and OnInit.
    void Init(engine::SceneObject* entity);
    // Activates the entity and runs OnShow; the flag has no effect.
    void Show(bool isUseManagement = true);
    // Deactivates the entity and runs OnHide.
    void Hide();

private:
    engine::Ref<engine::SceneObject> currentEntity_;
};

// The two classes without behaviour that the original framework carries.
class UICommon {};
class UIRegisterManage {
public:
    // Only obtains the registry, creating it when missing.
    static void RegisterUIs();
};
