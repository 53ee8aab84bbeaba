#pragma once

#include <memory>
#include <string>

#include "app/lobby/LobbyView.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/TemplateParts.h"

// Small null-safe helpers the campaign-map views share: the template's children are bound by path once,
// and every later use tolerates a child the template left out.
namespace pveviewtools {

using uiparts::ChildOf;
using uiparts::ObjectAt;

template <class T>
engine::SceneObject* ObjectOf(const engine::Ref<T>& ref) {
    T* c = ref.TryGet();
    return c != nullptr ? c->Owner() : nullptr;
}
inline engine::SceneObject* ObjectOf(const engine::Ref<engine::SceneObject>& ref) { return ref.TryGet(); }

template <class R>
void Show(const R& ref, bool active) {
    if (engine::SceneObject* o = ObjectOf(ref)) o->SetActive(active);
}

template <class R>
bool Shown(const R& ref) {
    engine::SceneObject* o = ObjectOf(ref);
    return o != nullptr && o->ActiveSelf();
}

using uiparts::SetText;

// The sprite of a catalogue name at its native size; a name the catalogue refuses or lacks leaves none.
inline void SetSprite(const engine::Ref<engine::Image>& ref, const std::string& name, bool nativeSize = true) {
    engine::Image* image = ref.TryGet();
    if (image == nullptr) return;
    image->SetSprite(CustomResources::GetSpriteByName(name));
    if (nativeSize) image->SetNativeSize();
}

inline engine::UiRect* RectOf(const engine::SceneObject* o) {
    return o != nullptr ? o->GetTransform()->AsUiRect() : nullptr;
}

template <class R>
void SetAnchored(const R& ref, engine::Vector2 position) {
    if (engine::UiRect* r = RectOf(ObjectOf(ref))) r->SetAnchoredPosition(position);
}

template <class R>
void SetSize(const R& ref, engine::Vector2 size) {
    if (engine::UiRect* r = RectOf(ObjectOf(ref))) r->SetSizeDelta(size);
}

inline void Tint(const engine::Ref<engine::Image>& ref, engine::Color c) {
    if (engine::Image* i = ref.TryGet()) i->SetColor(c);
}
inline void Tint(const engine::Ref<engine::Text>& ref, engine::Color c) {
    if (engine::Text* t = ref.TryGet()) t->SetColor(c);
}

// Opens the lobby's shop on page `type` from a campaign view: the shop comes back to the canvas holding
// `view`, and the PvP canvas goes. False, after logging `noLobby`, when no lobby is up.
inline bool EnterShopFrom(engine::SceneObject* view, std::int32_t type, const char* noLobby) {
    LobbyView* lobby = LobbyView::Current();
    if (lobby == nullptr) {
        FLogger::LogWarning(noLobby);
        return false;
    }
    engine::Transform* host = view->GetTransform()->Parent();
    lobby->EnterDiamondShopObj(host != nullptr ? host->Owner() : view, type, -1);
    lobby->ShowPVP(false);
    return true;
}

}  // namespace pveviewtools
