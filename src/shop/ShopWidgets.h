#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"

// The shop screens' null-safe writes to their template parts: a part the template lacks is passed over.
namespace shopwidgets {

inline void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* object = o.TryGet()) object->SetActive(on);
}

inline void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (engine::Text* label = t.TryGet()) label->SetText(text);
}

}  // namespace shopwidgets
