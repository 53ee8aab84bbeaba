#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "config/tables/PlayerTables.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/EnsureComponent.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

// Small helpers the guild screens share (their null-safe part writes are the UI layer's, uiparts).
namespace guildforms {

// The template's elements by path (empty when missing), as every screen binds them.
using uiparts::ChildOf;
using uiparts::ObjectAt;

// The sprite `name` on `image` (looked up only when the image is there); with `native`, the image then
// takes the sprite's own size.
inline void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name, bool native = false) {
    if (image.TryGet() != nullptr) uiparts::SetSprite(image, CustomResources::GetSpriteByName(name), native);
}

// A guild's icon: "UI/union/" + the Pic_1 of its t_unionPic row; the image is left without the row.
inline void SetGuildIcon(const engine::Ref<engine::Image>& image, std::int32_t icon) {
    if (!SrcFactory::t_unionPicContainer) return;
    if (auto pic = SrcFactory::t_unionPicContainer->GetBean(icon)) SetSprite(image, "UI/union/" + pic->Pic_1());
}

// The part's local scale, the same on all three axes; a missing part is left.
template <class T>
void SetScale(const engine::Ref<T>& part, float scale) {
    if (T* p = part.TryGet()) p->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// Whether `node` is there and active itself.
inline bool Shown(const engine::Ref<engine::SceneObject>& node) {
    const engine::SceneObject* n = node.TryGet();
    return n != nullptr && n->ActiveSelf();
}

// A click on `button` runs `action` (a method, or a callable taking the form) on the form while it lives;
// a missing button is passed over. `form` is a weak pointer or an engine handle.
template <class Form, class Action>
void OnClick(const engine::Ref<engine::Button>& button, const Form& form, Action action) {
    engine::Button* b = button.TryGet();
    if (b == nullptr) return;
    b->onClick.AddPersistentListener(engine::Signal<>::Listener([form, action] {
        if constexpr (requires { form.lock(); }) {
            if (auto live = form.lock()) std::invoke(action, *live);
        } else {
            if (auto* live = form.TryGet()) std::invoke(action, *live);
        }
    }));
}

// The same for a component's own method: the listener dies with the component.
template <class Owner, class Method>
void OnClick(const engine::Ref<engine::Button>& button, Owner* owner, Method method) {
    if (engine::Button* b = button.TryGet())
        b->onClick.AddPersistentListener(engine::Signal<>::Listener(owner, method));
}

// A form held by a shared pointer, seen weakly as its own type (empty when nothing owns it).
template <class Form>
std::weak_ptr<Form> WeakSelf(Form& form) {
    return std::static_pointer_cast<Form>(form.weak_from_this().lock());
}

// Lays `node` over the whole of its parent (anchors 0,0 to 1,1, no offset); a node without a UI rect is left.
inline void Stretch(engine::Transform* node) {
    engine::UiRect* rect = node ? node->AsUiRect() : nullptr;
    if (rect == nullptr) return;
    rect->SetAnchorMin(engine::Vector2(0, 0));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    rect->SetAnchoredPosition(engine::Vector2(0, 0));
}

// A panel made from `templateName` under `holder` at local scale 1 and position 0, as its component T; empty,
// with a warning naming `owner`, when the template cannot be made.
template <class T>
engine::Ref<T> MakePanel(const char* templateName, const engine::Ref<engine::SceneObject>& holder, const char* owner) {
    engine::SceneObject* parent = holder.TryGet();
    engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(templateName),
                                                     parent != nullptr ? parent->GetTransform() : nullptr);
    if (made == nullptr) {
        FLogger::LogWarning(std::string(owner) + ": the panel " + templateName + " could not be made");
        return {};
    }
    made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    return engine::Ref<T>(made->GetComponent<T>());
}

// A plain form made from the template `templateName` under `parent`, active and initialised on it; none, with
// a warning naming the form, when the template cannot be made.
template <class Form>
std::shared_ptr<Form> MakeForm(const char* templateName, engine::Transform* parent) {
    engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(templateName), parent);
    if (made == nullptr) {
        FLogger::LogWarning(fmt::format("{}: the form's template could not be made", Form::kFormName));
        return nullptr;
    }
    made->SetActive(true);
    auto form = std::make_shared<Form>();
    form->Init(made);
    return form;
}

// Grows `rows` to `count` row forms, each made from the template `templateName` under `holder` and initialised
// on it; stops, with `warning` logged, at the first row that cannot be made.
template <class Row>
void GrowRows(std::vector<std::shared_ptr<Row>>& rows, std::size_t count, const char* templateName,
              engine::Transform* holder, const char* warning) {
    while (rows.size() < count) {
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(templateName), holder);
        if (made == nullptr) {
            FLogger::LogWarning(warning);
            break;
        }
        auto row = std::make_shared<Row>();
        row->Init(made);
        rows.push_back(row);
    }
}

// The UIManagement on `root`, added when it has none, so the back key reaches the form.
inline engine::Ref<UIManagement> Management(engine::SceneObject* root) {
    return engine::Ref<UIManagement>(uiparts::Ensure<UIManagement>(root));
}

// The back key hides `form` while it lives.
inline void HideOnBack(const engine::Ref<UIManagement>& ment, UIBase& form) {
    if (UIManagement* m = ment.TryGet()) m->SetOpenAction(Callback<>(form.weak_from_this(), &UIBase::Hide));
}

// The same for a form that is a component of its own object.
template <class Script>
void HideOnBack(const engine::Ref<UIManagement>& ment, Script* form) {
    if (UIManagement* m = ment.TryGet()) m->SetOpenAction(Callback<>(engine::Ref<Script>(form), &Script::Hide));
}

// The t_head row of a head id, or row 1 when it has none.
inline auto HeadRow(std::int32_t head) -> decltype(SrcFactory::t_headContainer->GetBean(head)) {
    if (!SrcFactory::t_headContainer) return nullptr;
    auto row = SrcFactory::t_headContainer->GetBean(head);
    return row ? row : SrcFactory::t_headContainer->GetBean(1);
}

// The head picture "UI/Head/" + the row's card id (row 1 when the head has no row); the image is left as it
// is when neither row exists.
inline void SetHead(const engine::Ref<engine::Image>& image, std::int32_t head) {
    engine::Image* target = image.TryGet();
    if (target == nullptr) return;
    if (auto row = HeadRow(head)) target->SetSprite(CustomResources::GetSpriteByName("UI/Head/" + row->CardId()));
}

}  // namespace guildforms
