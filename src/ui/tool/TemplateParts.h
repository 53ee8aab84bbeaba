#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A screen's writes to the parts its template gives it: a part the template lacks, or one already
// destroyed, is passed over, so a screen built from an older template still shows what it has.
namespace uiparts {

inline void Show(const engine::Ref<engine::SceneObject>& part, bool on) {
    if (engine::SceneObject* o = part.TryGet()) o->SetActive(on);
}

// Shows or hides the object that carries the component.
template <class T>
void ShowOwner(const engine::Ref<T>& part, bool on) {
    if (T* c = part.TryGet()) c->Owner()->SetActive(on);
}

template <class T>
void Enable(const engine::Ref<T>& part, bool on) {
    if (T* c = part.TryGet()) c->SetEnabled(on);
}

inline void SetText(const engine::Ref<engine::Text>& part, const std::string& value) {
    if (engine::Text* t = part.TryGet()) t->SetText(value);
}

// With `native`, the image then takes the sprite's own size.
inline void SetSprite(const engine::Ref<engine::Image>& part, std::shared_ptr<engine::Sprite> sprite, bool native = false) {
    engine::Image* image = part.TryGet();
    if (image == nullptr) return;
    image->SetSprite(std::move(sprite));
    if (native) image->SetNativeSize();
}

}  // namespace uiparts
