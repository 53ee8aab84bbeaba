#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/console/ConsoleHub.h"
#include "engine/runtime/TypeRegistry.h"
#include "foundation/Callback.h"
#include "foundation/EngineUtils.h"

namespace Common {

// The kit's own toolbox over the scene hierarchy. Most operations repeat the game's EngineUtils; the
// kit adds run-time-type lookups, filtered collection, scale and drawing-order operations, more child
// searches, a re-entrant walk, destruction outside play, a log hook and a late-update registrar slot.
// Main thread only.
class EngineUtils {
public:
    using Transform = engine::Transform;
    using SceneObject = engine::SceneObject;

    struct TransformData {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
        TransformData() = default;
        TransformData(engine::Vector3 p, engine::Quaternion r, engine::Vector3 s) : position(p), rotation(r), scale(s) {}
    };
    using LogHandler = std::function<void(const std::string& condition, const std::string& stackTrace, engine::LogKind type)>;
    using LateUpdateRegistrar = CallbackOut<Callback<>, bool>;

    // ---- as the game's toolbox ----
    static TransformData GetTransformData(Transform* trans);
    static Transform* Reset(Transform* trans) { return ::EngineUtils::Reset(trans); }
    static SceneObject* ResetTransform(SceneObject* obj) { return ::EngineUtils::ResetTransform(obj); }
    static void CopyTransform(Transform* from, Transform* to) { ::EngineUtils::CopyTransform(from, to); }
    static void CopyTransformSRT(Transform* from, Transform* to) { ::EngineUtils::CopyTransformSRT(from, to); }
    static Transform* RequireChildTransform(Transform* parent, const std::string& childName) {
        return ::EngineUtils::RequireChildTransform(parent, childName);
    }
    static Transform* GetChildByName(Transform* parentTran, std::string_view childName) {
        return ::EngineUtils::GetChildByName(parentTran, childName);
    }
    static Transform* FindParent(Transform* current, Transform* targetParent) {
        return ::EngineUtils::FindParent(current, targetParent);
    }
    static bool CheckChild(Transform* parent, Transform* child) { return ::EngineUtils::CheckChild(parent, child); }
    static std::string GetHierarchyPath(Transform* trans);
    static int GetHierarchyDepthFrom(Transform* trans, Transform* from) {
        return ::EngineUtils::GetHierarchyDepthFrom(trans, from);
    }
    static Transform* Find(std::string_view path) { return ::EngineUtils::Find(path); }
    static Transform* GetParentTrans(Transform* trans, std::string_view parentName) {
        return ::EngineUtils::GetParentTransform(trans, parentName);
    }
    static std::int32_t GetLayerMask(const std::vector<std::string>& layers) { return ::EngineUtils::GetLayerMask(layers); }
    static void SetLayer(Transform* trans, int layer, bool recursively) { ::EngineUtils::SetLayer(trans, layer, recursively); }
    static void FindAllChildContainsString(Transform* parent, std::string_view contains, std::vector<Transform*>* result) {
        ::EngineUtils::FindAllChildContainsString(parent, contains, result);
    }
    template <class T>
    static T* GetComponentInChildren(Transform* trans, int depth = -1) {
        return ::EngineUtils::GetComponentInChildren<T>(trans, depth);
    }
    template <class T>
    static T* GetComponentInChildren_IgnoreActiveStatus(Transform* trans) {
        return ::EngineUtils::GetComponentInChildren_IgnoreActiveStatus<T>(trans);
    }
    template <class T>
    static T* GetNearestComponentFromParents(Transform* child) {
        return ::EngineUtils::GetNearestComponentFromParents<T>(child);
    }
    template <class T>
    static std::optional<std::vector<T*>> GetAllComponentsFromParents(Transform* child) {
        return ::EngineUtils::GetAllComponentsFromParents<T>(child);
    }
    template <class T>
    static T* RequireComponent(SceneObject* obj) {
        return ::EngineUtils::RequireComponent<T>(obj);
    }
    template <class T>
    static T* RequireComponent(SceneObject* obj, bool& isNew) {
        return ::EngineUtils::RequireComponent<T>(obj, isNew);
    }
    static bool IsPointInField2D(engine::Vector3 point, const std::vector<engine::Vector3>& field) {
        return ::EngineUtils::IsPointInField2D(point, field);
    }
    static bool IsFieldAInFieldB2D(const std::vector<engine::Vector3>& a, const std::vector<engine::Vector3>& b) {
        return ::EngineUtils::IsFieldAInFieldB2D(a, b);
    }
    static std::vector<std::int32_t> DecimalNumDecompse(std::int32_t num) { return ::EngineUtils::DecimalNumDecompse(num); }
    static void SetSceneObjectActive(Transform* tran, bool isActive) { ::EngineUtils::SetSceneObjectActive(tran, isActive); }

    // ---- the kit's own ----
    // Ancestors of `trans`; a root gives 0.
    static int GetHierarchyDepth(Transform* trans);
    // "" when `trans` is `from`; otherwise the path below `from`, or the whole path.
    static std::string GetHierarchyPathFrom(Transform* trans, Transform* from);
    static float GetTransformScaleX(Transform* trans);
    // Local scale divided by world scale per axis (a world 0 counts as 1).
    static Transform* ResetLossyScale(Transform* trans);
    // By registered type; null (and nothing added) for a type that is not a component.
    static engine::Component* RequireComponent(SceneObject* obj, const engine::TypeInfo* type);
    static engine::Component* RequireComponent(SceneObject* obj, const engine::TypeInfo* type, bool& isNew);
    template <class T>
    static T* GetComponent(SceneObject* obj, bool forceReq) {
        T* c = obj->GetComponent<T>();
        return c || !forceReq ? c : obj->AddComponent<T>();
    }
    // Up through every ancestor to the root, starting at `current` or at its parent.
    template <class T>
    static T* GetComponentInParent(Transform* current, bool includeSelef) {
        for (Transform* t = includeSelef ? current : current->Parent(); t; t = t->Parent()) {
            if (T* c = t->Owner()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    static void ParentTo(const std::vector<T*>* children, SceneObject* go) {
        if (!children) return;
        for (T* c : *children) {
            if (!::EngineUtils::IsAbsent(c)) c->GetTransform()->SetParent(go->GetTransform(), true);
        }
    }
    // Pre-order; a filter answering true leaves that object's component out but still descends.
    template <class T>
    static std::vector<T*> GetComponentsInChildren(SceneObject* obj, const std::function<bool(Transform*)>& filter) {
        std::vector<T*> container;
        _GetComponentsInChildren<T>(obj->GetTransform(), container, filter);
        return container;
    }
    template <class T>
    static void _GetComponentsInChildren(Transform* trans, std::vector<T*>& container,
                                         const std::function<bool(Transform*)>& filter) {
        if (T* c = trans->Owner()->GetComponent<T>(); c && (!filter || !filter(trans))) container.push_back(c);
        for (Transform* child : trans->Children()) {
            if (!::EngineUtils::IsAbsent(child)) _GetComponentsInChildren<T>(child, container, filter);
        }
    }
    // At most one per object, to `depth` levels (negative: unlimited).
    template <class T>
    static std::vector<T*> GetComponentsInChildren(Transform* trans, int depth) {
        std::vector<T*> ret;
        CollectOnePerObject<T>(trans, depth < 0 ? std::numeric_limits<int>::max() : depth, ret);
        return ret;
    }

    // Run-time-type forms of the lookups above: a component matches when its registered type is `type` or
    // derives from it; a null or unregistered type finds nothing.
    static engine::Component* _GetComponentInChildren(Transform* trans, const engine::TypeInfo* type, int depth);
    static std::vector<engine::Component*> GetComponentsInChildren(SceneObject* obj, const engine::TypeInfo* type,
                                                                   const std::function<bool(Transform*)>& filter);
    static void _GetComponentsInChildren(Transform* trans, const engine::TypeInfo* type,
                                         std::vector<engine::Component*>& container,
                                         const std::function<bool(Transform*)>& filter);

    // Re-entrant: a walker may start another walk, which works above this walk's entries.
    static void WalkHierarchy(Transform* current, const std::function<bool(Transform*)>& walker);
    // Not re-entrant and leaves its entries behind after a match; never call it from a walker.
    static Transform* SearchHierarchy(Transform* current, std::string_view name, bool ignoreCase);
    static void SetLayerRecursively(Transform* trans, int layer) { ::EngineUtils::SetLayer(trans, layer, true); }
    static void SetRenderOrder(Transform* trans, int orderId, bool recursive);
    static Transform* FindChildWithName(Transform* parent, std::string_view contains, bool isIgnoreCase);
    static Transform* FindChildContainsName(Transform* parent, std::string_view contains, bool isIgnoreCase);
    static Transform* FindChildContainsNameWithBoxCollider(Transform* parent, std::string_view contains, bool isIgnoreCase);
    static std::string RelateToAssetsPath(const std::string& path);
    // Deferred while playing, at once otherwise; the reference form also clears the caller's reference.
    template <class T>
    static void DestroyObject(engine::Ref<T>& obj) {
        if (T* o = obj.TryGet()) DestroyObject(static_cast<engine::Object*>(o));
        obj = nullptr;
    }
    static void DestroyObject(engine::Object* obj);

    // The log hook.
    static int AddLogCallback(LogHandler handler);
    static void RemoveLogCallback(int id);
    static void RegisterLogCallback();
    static void LogCallbackWarpper(const std::string& condition, const std::string& stackTrace, engine::LogKind type);

    // Entry 0 registers, entry 1 unregisters; both must be present.
    static bool SetGlobalLateUpdateRegister(const std::vector<LateUpdateRegistrar>* func);
    static bool RegisterGlobalUpdate(const Callback<>& func);
    static bool UnRegisterGlobalUpdate(const Callback<>& func);

    static std::vector<Transform*>& SearchStack() { return _SearchStack; }
    static void ResetStatics();

private:
    // The first live component of `obj` whose type is `type` or derives from it.
    static engine::Component* FindOfType(SceneObject* obj, const engine::TypeInfo* type);
    template <class T>
    static void CollectOnePerObject(Transform* trans, int depth, std::vector<T*>& ret) {
        if (T* c = trans->Owner()->GetComponent<T>()) ret.push_back(c);
        if (depth <= 0) return;
        for (Transform* child : trans->Children()) {
            if (!::EngineUtils::IsAbsent(child)) CollectOnePerObject<T>(child, depth - 1, ret);
        }
    }

    static inline std::vector<std::pair<int, LogHandler>> _LogCallback;
    static inline int _nextLogCallback = 1;
    static inline int _logReceiver = 0;
    static inline LateUpdateRegistrar _RegisterGlobalLateUpdate;
    static inline LateUpdateRegistrar _UnRegisterGlobalLateUpdate;
    static inline std::vector<Transform*> _SearchStack;
};

}  // namespace Common
