#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"

// Small helpers the guild screens share.
namespace guildforms {

// The component of the element at `path` under `root`; empty when the element or component is missing.
template <class T>
engine::Ref<T> Element(const engine::SceneObject* root, const std::string& path) {
    if (root == nullptr) return {};
    engine::Transform* node = root->GetTransform()->Find(path);
    return node ? engine::Ref<T>(node->Owner()->GetComponent<T>()) : engine::Ref<T>();
}

inline engine::Ref<engine::SceneObject> Node(const engine::SceneObject* root, const std::string& path) {
    if (root == nullptr) return {};
    engine::Transform* node = root->GetTransform()->Find(path);
    return node ? engine::Ref<engine::SceneObject>(node->Owner()) : engine::Ref<engine::SceneObject>();
}

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.TryGet()) t->SetText(value);
}

inline void SetActive(const engine::Ref<engine::SceneObject>& node, bool active) {
    if (engine::SceneObject* n = node.TryGet()) n->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.TryGet()) c->Owner()->SetActive(active);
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
