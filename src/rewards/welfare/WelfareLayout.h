#pragma once

// Small display steps the welfare, sign-in and reward-card screens share: copies of a template under a parent,
// showing by activation or by scale, texts, the rarity look of a reward panel, and the lobby's return on closing.

#include <memory>
#include <string>
#include <string_view>

#include "app/lobby/LobbyView.h"
#include "config/BattleDataEnums.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/templates/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace welfarelayout {

// A reward screen closing hands the lobby back: its main animation, the pack shop's tip and the functions
// unlocked while the screen was up. Nothing without a lobby.
inline void ReturnToLobby() {
    if (LobbyView* lobby = LobbyView::Current()) {
        lobby->ShowMainUIAnima(true);
        lobby->CardPackageShopTip();
        lobby->OnUnlockFunction();
    }
}

// A copy of `source` under `parent` (at the scene's root without one).
inline engine::SceneObject* CreateUnder(const std::shared_ptr<engine::Template>& source,
                                        const engine::Ref<engine::SceneObject>& parent) {
    engine::SceneObject* under = parent.TryGet();
    return UITool::CreateObject(source, under != nullptr ? under->GetTransform() : nullptr);
}

// As CreateUnder, for a copy that must carry a T: a copy without one is destroyed and `missing` is logged as a
// warning, and the answer is null.
template <class T>
T* CreateUnderWith(const std::shared_ptr<engine::Template>& source, const engine::Ref<engine::SceneObject>& parent,
                   std::string_view missing) {
    engine::SceneObject* object = CreateUnder(source, parent);
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        FLogger::LogWarning(std::string(missing));
        if (object != nullptr) engine::SceneObject::Destroy(object);
    }
    return component;
}

// The lobby's card face, which the reward screens copy to show a card.
inline constexpr const char* kCardViewTemplate = "UI/CardManager/UICardCommonForm";

// A copy of the card face under `parent`; none, after `missing` is logged as a warning, without the template.
inline engine::SceneObject* CardViewUnder(const engine::Ref<engine::SceneObject>& parent, std::string_view missing) {
    engine::SceneObject* view = CreateUnder(CustomResources::GetTemplateByName(kCardViewTemplate), parent);
    if (view == nullptr) FLogger::LogWarning(std::string(missing));
    return view;
}

// Card `cardId` on a card face made by CardViewUnder, when there is one.
inline void ShowCardIn(const engine::Ref<engine::SceneObject>& view, std::int32_t cardId) {
    if (engine::SceneObject* v = view.TryGet()) HookSlot<CardUiHooks>::Current().RefreshCardView(v, cardId, 0);
}

using uiparts::Show;

template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
    uiparts::ShowOwner(component, shown);
}

inline void Scale(engine::SceneObject* object, engine::Vector3 scale) {
    if (object != nullptr) object->GetTransform()->SetLocalScale(scale);
}

inline void Scale(const engine::Ref<engine::SceneObject>& object, float s) {
    Scale(object.TryGet(), engine::Vector3(s, s, 1));
}

template <class T>
void Scale(const engine::Ref<T>& component, engine::Vector3 scale) {
    if (T* c = component.TryGet()) Scale(c->Owner(), scale);
}

using uiparts::SetText;

// The graphic's own copy of its material, so a tint or a grey switch changes no other graphic.
inline engine::Material* OwnMaterial(engine::Graphic* graphic) {
    if (graphic == nullptr) return nullptr;
    auto own = graphic->material ? std::make_shared<engine::Material>(*graphic->material)
                                 : std::make_shared<engine::Material>();
    graphic->SetMaterial(own);
    return own.get();
}

inline void Tint(const engine::Ref<engine::Image>& image, engine::Color colour) {
    if (engine::Material* m = OwnMaterial(image.TryGet())) m->SetColor("_Color", colour);
}

// A confirm button shown but inert until a pick: no pointer input and its material grey.
inline void SetInert(const engine::Ref<engine::Image>& image, bool inert) {
    engine::Image* i = image.TryGet();
    if (i == nullptr) return;
    i->raycastTarget = !inert;
    if (engine::Material* m = OwnMaterial(i)) m->SetFloat("_gray", inert ? 1.0f : 0.0f);
}

inline engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// The reward panel's tint and highlight by the card's rarity: rare, epic and legendary each raise their
// own mark to `raised` and hide the others; other rarities change nothing.
inline void RarityLook(const engine::Ref<engine::Image>& background, CardRarity rarity,
                       const engine::Ref<engine::SceneObject>& rare, const engine::Ref<engine::SceneObject>& epic,
                       const engine::Ref<engine::SceneObject>& legendary, float raised) {
    const engine::Ref<engine::SceneObject>* marks[] = {&rare, &epic, &legendary};
    int shown = -1;
    switch (rarity) {
        case CardRarity::Rare: Tint(background, Rgb(16, 29, 73)); shown = 0; break;
        case CardRarity::Epic: Tint(background, Rgb(45, 19, 65)); shown = 1; break;
        case CardRarity::Legendary: Tint(background, Rgb(90, 43, 23)); shown = 2; break;
        default: return;
    }
    for (int i = 0; i < 3; ++i) Scale(*marks[i], i == shown ? raised : 0.0f);
}

}  // namespace welfarelayout
