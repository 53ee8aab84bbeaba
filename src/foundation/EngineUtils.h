#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/Callback.h"
#include "foundation/QuickList.h"

// Name comparisons shared with the kit's toolbox: ICU lower case and case-folded equality.
namespace engineutilsdetail {
std::string Lower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
}  // namespace engineutilsdetail

// World position, world rotation and local scale of a transform, in that order.
struct TransformData {
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    engine::Vector3 Scale;

    TransformData() = default;
    TransformData(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale)
        : Position(position), Rotation(rotation), Scale(scale) {}
};

// The game's static toolbox over the scene hierarchy: transforms, child and ancestor lookups, name paths,
// layers, component lookups, short-text parsers and the ground ray. A destroyed object counts as absent.
// Main thread only.
class EngineUtils {
public:
    // ---- transforms ----
    static TransformData GetTransformData(engine::Transform* trans);
    // Local scale one, rotation identity, position zero; returns `trans`.
    static engine::Transform* Reset(engine::Transform* trans);
    static engine::SceneObject* ResetTransform(engine::SceneObject* obj);
    // The parent of `from`, then its local position, rotation and scale.
    static void CopyTransform(engine::Transform* from, engine::Transform* to);
    // World position, world rotation and local scale; the parent of `to` stays.
    static void CopyTransformSRT(engine::Transform* from, engine::Transform* to);
    // A new object with the engine's default name; under `parent` (on its layer, local values reset) when
    // there is one.
    static engine::SceneObject* AddChild(engine::SceneObject* parent);
    static void SetLayer(engine::Transform* trans, int layer, bool recursive);
    static void SetSceneObjectActive(engine::Transform* tran, bool isActive);
    // One bit per name, (layer & 31): an unknown name (-1) sets bit 31.
    static std::int32_t GetLayerMask(const std::vector<std::string>& layers);

    // ---- hierarchy queries ----
    static engine::Transform* RequireChildTransform(engine::Transform* parent, const std::string& childName);
    static engine::Transform* GetChildByName(engine::Transform* parentTran, std::string_view childName);
    static engine::Transform* FindParent(engine::Transform* current, engine::Transform* targetParent);
    static bool CheckChild(engine::Transform* parent, engine::Transform* child);
    static engine::Transform* GetParentTransform(engine::Transform* trans, std::string_view parentName);
    // "Root/Child/Self".
    static std::string GetTransPath(engine::Transform* trans);
    // The path below `from` (which is left out); the whole path when `from` is not an ancestor.
    static std::string GetTransPathFrom(engine::Transform* trans, engine::Transform* from);
    // Transforms strictly between the two; -1 when `from` is not a strict ancestor.
    static int GetHierarchyDepthFrom(engine::Transform* trans, engine::Transform* from);
    // Segments split at '/' and '\'; the first one among the active objects, the rest by exact child name.
    static engine::Transform* Find(std::string_view path);
    static void FindAllChildContainsString(engine::Transform* parent, std::string_view contains,
                                           std::vector<engine::Transform*>* result);
    static engine::Transform* FindChildContainsString(engine::Transform* parent, std::string_view contains);
    static engine::Transform* FindChildContainsStringWithBoxCollider(engine::Transform* parent, std::string_view contains);
    static engine::Transform* GetBoneTransform(engine::SceneObject* obj, const std::string& boneName);
    static void GetAllBoneTransforms(engine::SceneObject* obj, std::vector<engine::Transform*>& boneTransforms);

    // ---- components ----
    // A negative depth means unlimited.
    template <class T>
    static std::vector<T*> GetComponentsInChildren(engine::Transform* trans, int depth = -1) {
        std::vector<T*> ret;
        _GetComponentsInChildren<T>(trans, depth < 0 ? std::numeric_limits<int>::max() : depth, ret);
        return ret;
    }
    template <class T>
    static T* GetComponentInChildren(engine::Transform* trans, int depth = -1) {
        return _GetComponentInChildren<T>(trans, depth < 0 ? std::numeric_limits<int>::max() : depth);
    }
    template <class T>
    static T* GetComponentInChildren_IgnoreActiveStatus(engine::Transform* trans) {
        if (IsAbsent(trans)) return nullptr;
        return _GetComponentInChildren_IgnoreActiveStatus<T>(trans);
    }
    // The object itself and its ancestors, nearest first; the hierarchy root is never examined.
    template <class T>
    static T* GetNearestComponentFromParents(engine::Transform* child) {
        if (IsAbsent(child)) return nullptr;
        for (engine::Transform* t = child; t && t->Parent(); t = t->Parent()) {
            if (T* c = t->Owner()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // Absent (nullopt) for an absent child.
    template <class T>
    static std::optional<std::vector<T*>> GetAllComponentsFromParents(engine::Transform* child) {
        if (IsAbsent(child)) return std::nullopt;
        std::vector<T*> out;
        for (engine::Transform* t = child; t && t->Parent(); t = t->Parent()) {
            if (T* c = t->Owner()->GetComponent<T>()) out.push_back(c);
        }
        return out;
    }
    template <class T>
    static T* RequireComponent(engine::SceneObject* obj) {
        bool isNew = false;
        return RequireComponent<T>(obj, isNew);
    }
    template <class T>
    static T* RequireComponent(engine::SceneObject* obj, bool& isNew) {
        T* c = obj->GetComponent<T>();
        isNew = c == nullptr;
        return c ? c : obj->AddComponent<T>();
    }
    // The engine removes the component at the end of the frame.
    template <class T>
    static void RemoveComponet(engine::SceneObject* obj) {
        if (T* c = obj->GetComponent<T>()) engine::SceneObject::Destroy(c);
    }

    // ---- geometry, numbers, parsing ----
    // Edges included; IndexRangeError for fewer than four points.
    static bool IsPointInField2D(engine::Vector3 point, const std::vector<engine::Vector3>& field);
    static bool IsFieldAInFieldB2D(const std::vector<engine::Vector3>& a, const std::vector<engine::Vector3>& b);
    // Powers of two whose sum is `num`, smallest first; a negative number gives none (and a warning).
    static std::vector<std::int32_t> DecimalNumDecompse(std::int32_t num);
    // Parts split at ','; engine::FormatError, engine::OverflowError, engine::IndexRangeError (too few parts).
    static engine::Vector3 ParseVector3(std::string_view str);
    static engine::Vector2 ParseVector2(std::string_view str);
    static std::vector<std::int32_t> ParseIntList(std::string_view str);
    static std::vector<std::uint32_t> ParseUintList(std::string_view str);
    static std::vector<float> ParseFloatList(std::string_view str);
    // The ground under `pos` raised by 0.01, searched from 1 above it down 50 on the "Default" layer;
    // (0, 0, 0) without ground.
    static engine::Vector3 VerticalRayCastGround(engine::Vector3 pos);

    static bool IsAbsent(const engine::Object* o) { return o == nullptr || !o->IsAlive(); }

private:
    template <class T>
    static void _GetComponentsInChildren(engine::Transform* trans, int depth, std::vector<T*>& ret) {
        for (T* c : trans->Owner()->GetComponents<T>()) ret.push_back(c);
        if (depth <= 0) return;
        for (engine::Transform* child : trans->Children()) {
            if (!IsAbsent(child)) _GetComponentsInChildren<T>(child, depth - 1, ret);
        }
    }
    template <class T>
    static T* _GetComponentInChildren(engine::Transform* trans, int depth) {
        T* c = trans->Owner()->GetComponent<T>();
        if (c || depth <= 0) return c;
        for (engine::Transform* child : trans->Children()) {
            if (IsAbsent(child)) continue;
            if (T* own = child->Owner()->GetComponent<T>()) return own;
            if (T* below = _GetComponentInChildren<T>(child, depth - 1)) return below;
        }
        return nullptr;
    }
    template <class T>
    static T* _GetComponentInChildren_IgnoreActiveStatus(engine::Transform* trans) {
        if (T* c = trans->Owner()->GetComponent<T>()) return c;
        for (engine::Transform* child : trans->Children()) {
            if (IsAbsent(child)) continue;
            if (T* c = _GetComponentInChildren_IgnoreActiveStatus<T>(child)) return c;
        }
        return nullptr;
    }
};

// Depth-first walks and searches over one shared explicit stack instead of recursion. Not re-entrant: a
// walker that starts another walk or search ends the outer one early, since the inner one empties the
// stack when it ends. Children are pushed in child order, so the last child is visited next.
class EngineHierarchyUtils {
public:
    using Walker = CallbackOut<engine::Transform*, bool>;

    // Visits `current` and below; the walker's answer says whether to descend into the visited children.
    static void WalkHierarchy(engine::Transform* current, const Walker& walker);
    // The first transform, `current` included, named `name`.
    static engine::Transform* SearchHierarchy(engine::Transform* current, std::string_view name, bool ignoreCase);
    // As SearchHierarchy; with a tag only objects carrying it are compared (all are descended into).
    static engine::Transform* SearchHierarchyWithTag(engine::Transform* current, std::string_view name,
                                                      bool ignoreCase, std::string_view tag);

    // The shared stack; exposed so tests can see it emptied.
    static QuickList<engine::Transform*>& SearchStack();
};
