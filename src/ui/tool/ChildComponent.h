#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/FieldSeq.h"

namespace uiparts {

// The `T` on the child of `root` at the "/"-separated `path`; none without a root, such a child or a `T`
// on it, so a template that lacks the part reads as nothing rather than a crash.
template <class T>
T* ChildComponent(const engine::Transform* root, const std::string& path) {
    engine::Transform* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->Owner()->GetComponent<T>() : nullptr;
}

template <class T>
T* ChildComponent(const engine::SceneObject* root, const std::string& path) {
    return root != nullptr ? ChildComponent<T>(root->GetTransform(), path) : nullptr;
}

// The object of the child of `root` at `path`; none without a root or such a child.
inline engine::SceneObject* ChildObject(const engine::Transform* root, const std::string& path) {
    engine::Transform* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->Owner() : nullptr;
}

inline engine::SceneObject* ChildObject(const engine::SceneObject* root, const std::string& path) {
    return root != nullptr ? ChildObject(root->GetTransform(), path) : nullptr;
}

// The same as handles, for a screen's template-part members: the `T` on the child at `path`, and the child
// object, from a root object or transform that may be missing; empty when anything on the way is.
template <class T, class Root>
engine::Ref<T> ChildOf(const Root* root, const std::string& path) {
    return engine::Ref<T>(ChildComponent<T>(root, path));
}

template <class Root>
engine::Ref<engine::SceneObject> ObjectAt(const Root* root, const std::string& path) {
    return engine::Ref<engine::SceneObject>(ChildObject(root, path));
}

// Either of the two above, by the handle's type: the child object itself for a SceneObject, else its `T`
// (a Transform or UiRect part is the child's own transform, which every object carries as a component).
template <class T, class Root>
engine::Ref<T> PartAt(const Root* root, const std::string& path) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return ObjectAt(root, path);
    } else {
        return ChildOf<T>(root, path);
    }
}

}  // namespace uiparts

// A screen's template parts declared once, in its class: one line a part, (type, member, path under the
// root), written one after the other without commas:
//
//     SCREEN_PARTS(
//         (engine::SceneObject, Bg, "Bg")
//         (engine::Button, BgBtn, "Bg")
//         (engine::Text, taskDesc, "Bg/taskDesc"))
//
// declares each member as an `engine::Ref<type>` and a `FindParts(root)` that sets every one of them from
// the child of `root` at its path (uiparts::PartAt: empty where the template lacks the part), in the order
// written, and a static `FindPartsPaths()` listing those paths in the same order, for a screen that
// registers the children its template must have. The members take the access of the place the macro stands
// in. A screen that finds parts under two roots names the second finder: SCREEN_PARTS_AS(FindHeaderParts,
// lines), whose paths are FindHeaderPartsPaths().
#define SCREEN_PARTS(SEQ) SCREEN_PARTS_AS(FindParts, SEQ)
#define SCREEN_PARTS_AS(Finder, SEQ)                                        \
    FIELD_SEQ_EACH(SCREEN_PART_MEMBER, SEQ)                                 \
    template <class SCREEN_PARTS_ROOT_>                                     \
    void Finder(const SCREEN_PARTS_ROOT_* root) {                           \
        FIELD_SEQ_EACH(SCREEN_PART_FIND, SEQ)                               \
    }                                                                       \
    static std::vector<std::string> Finder##Paths() { return {FIELD_SEQ_EACH(SCREEN_PART_PATH, SEQ)}; }
#define SCREEN_PART_MEMBER_(type, member, path) ::engine::Ref<type> member;
#define SCREEN_PART_FIND_(type, member, path) member = ::uiparts::PartAt<type>(root, path);
#define SCREEN_PART_PATH_(type, member, path) path,
#define SCREEN_PART_MEMBER_A(...) __VA_OPT__(SCREEN_PART_MEMBER_(__VA_ARGS__) SCREEN_PART_MEMBER_B)
#define SCREEN_PART_MEMBER_B(...) __VA_OPT__(SCREEN_PART_MEMBER_(__VA_ARGS__) SCREEN_PART_MEMBER_A)
#define SCREEN_PART_FIND_A(...) __VA_OPT__(SCREEN_PART_FIND_(__VA_ARGS__) SCREEN_PART_FIND_B)
#define SCREEN_PART_FIND_B(...) __VA_OPT__(SCREEN_PART_FIND_(__VA_ARGS__) SCREEN_PART_FIND_A)
#define SCREEN_PART_PATH_A(...) __VA_OPT__(SCREEN_PART_PATH_(__VA_ARGS__) SCREEN_PART_PATH_B)
#define SCREEN_PART_PATH_B(...) __VA_OPT__(SCREEN_PART_PATH_(__VA_ARGS__) SCREEN_PART_PATH_A)
