/*
 * Implements the kit's hierarchy searches, walks, scale helpers and run-time-type lookups, along
 * with a log hook and a pair of late-update slots. Name searches and component lookups recurse,
 * while WalkHierarchy and SearchHierarchy share the static _SearchStack. Console messages reach
 * the added handlers through LogCallbackWarpper once RegisterLogCallback has subscribed it. The
 * global update calls answer false until SetGlobalLateUpdateRegister has accepted a pair of
 * registrars.
 */
#include "foundation/kit/EngineUtils.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/console/Console.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/App.h"
#include "foundation/kit/ListExtra.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/StringUtils.h"

namespace Common {

namespace kitengineutilsdetail {

using engine::Transform;

// The leading :: picks the game's toolbox; inside Common the bare name EngineUtils means the kit's
// class.
bool IsAbsent(const engine::Object* o) { return ::EngineUtils::IsAbsent(o); }

enum class NameTest { Equal, Contains, ContainsWithBox };

// `loweredWanted` is read only by the two contains tests when case is ignored. The caller lowers
// the wanted text once, instead of here for every object visited.
bool NamePasses(const std::string& name, std::string_view wanted, const std::string& loweredWanted, NameTest test,
                bool ignoreCase) {
    if (test == NameTest::Equal) return ignoreCase ? engineutilsdetail::EqualIgnoringCase(name, wanted) : name == wanted;
    if (ignoreCase) return engineutilsdetail::Lower(name).find(loweredWanted) != std::string::npos;
    return name.find(wanted) != std::string::npos;
}

// Depth-first and in child order; `parent` itself is never tested. A child that fails on name,
// activity or box is still descended into, so a match may lie below it.
Transform* FindChild(Transform* parent, std::string_view wanted, const std::string& loweredWanted, NameTest test,
                     bool ignoreCase) {
    for (Transform* child : parent->Children()) {
        if (IsAbsent(child)) continue;
        engine::SceneObject* obj = child->Owner();
        if (NamePasses(obj->Name(), wanted, loweredWanted, test, ignoreCase) && obj->ActiveInHierarchy() &&
            (test != NameTest::ContainsWithBox || obj->GetComponentInChildren<engine::BoxCollider>() != nullptr)) {
            return child;
        }
        if (Transform* below = FindChild(child, wanted, loweredWanted, test, ignoreCase)) return below;
    }
    return nullptr;
}

// Collects names from `trans` upwards, then joins them in reverse. For root/kid/ABC with `from` =
// root it gathers ABC, kid and gives "kid/ABC". If `from` is null or not an ancestor, the climb
// ends at the root and the whole path results.
std::string JoinedPath(Transform* trans, Transform* from) {
    std::vector<const std::string*> names{&trans->Owner()->Name()};
    for (Transform* t = trans->Parent(); t && t != from; t = t->Parent()) names.push_back(&t->Owner()->Name());
    auto sb = StringUtils::newStringBuilder();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) sb->Append('/');
        sb->Append(**it);
    }
    return sb->ToString();
}

}  // namespace kitengineutilsdetail

namespace keud = kitengineutilsdetail;

EngineUtils::TransformData EngineUtils::GetTransformData(Transform* trans) {
    // The :: is essential: without it the call would name this same method and recurse.
    const ::TransformData d = ::EngineUtils::GetTransformData(trans);
    return TransformData(d.Position, d.Rotation, d.Scale);
}

std::string EngineUtils::GetHierarchyPath(Transform* trans) { return keud::JoinedPath(trans, nullptr); }

int EngineUtils::GetHierarchyDepth(Transform* trans) {
    int depth = 0;
    for (Transform* t = trans->Parent(); t; t = t->Parent()) ++depth;
    return depth;
}

std::string EngineUtils::GetHierarchyPathFrom(Transform* trans, Transform* from) {
    // JoinedPath puts `trans` in before it compares anything with `from`, so without this check
    // equal arguments would give the whole path instead of "".
    if (trans == from) return std::string();
    return keud::JoinedPath(trans, from);
}

float EngineUtils::GetTransformScaleX(Transform* trans) {
    // The smallest positive float: zero and negative scales fail the tests against it, so the
    // division below never sees a zero.
    const float tiny = std::numeric_limits<float>::denorm_min();
    float result = 1;
    // Normally returns in the first round with local x over world x, such as 1/6 for local 1 under
    // parents scaled 2 and 3. When world x is not positive, it keeps a positive local x as a
    // factor and tries the parent. If no ancestor has a usable world scale, the product of those
    // factors is the answer.
    for (Transform* t = trans; !keud::IsAbsent(t); t = t->Parent()) {
        const float world = t->LossyScale().x;
        if (world > tiny) return result * (t->LocalScale().x / world);
        const float local = t->LocalScale().x;
        if (local > tiny) result *= local;
    }
    return result;
}

engine::Transform* EngineUtils::ResetLossyScale(Transform* trans) {
    if (keud::IsAbsent(trans)) return trans;
    const engine::Vector3 local = trans->LocalScale();
    const engine::Vector3 world = trans->LossyScale();
    // On an axis with world scale 0 the local value is kept. Otherwise local 3 under a parent of 2
    // has world 6 and becomes 0.5, which brings the world scale to 1.
    auto divisor = [](float w) { return w == 0.0f ? 1.0f : w; };
    trans->SetLocalScale(engine::Vector3(local.x / divisor(world.x), local.y / divisor(world.y), local.z / divisor(world.z)));
    return trans;
}

engine::Component* EngineUtils::RequireComponent(SceneObject* obj, const engine::TypeInfo* type) {
    bool isNew = false;
    return RequireComponent(obj, type, isNew);
}

engine::Component* EngineUtils::FindOfType(SceneObject* obj, const engine::TypeInfo* type) {
    if (!type) return nullptr;
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    for (const auto& c : obj->Components()) {
        // The list can still hold components that are dead or being destroyed, and those must not
        // be found.
        if (!c->IsAlive() || c->IsDestroying()) continue;
        const engine::Component& component = *c;
        // typeid on a reference yields the object's dynamic type, so a derived component is looked
        // up as itself and IsA then relates it to `type`.
        if (engine::TypeRegistry::IsA(registry.Find(std::type_index(typeid(component))), type)) return c.get();
    }
    return nullptr;
}

// `depth` counts the levels below `trans`; at zero or less only `trans` itself is examined. Each
// child's subtree is finished before the next sibling, so a deep match under the first child wins
// over a direct match on the second.
engine::Component* EngineUtils::_GetComponentInChildren(Transform* trans, const engine::TypeInfo* type, int depth) {
    engine::Component* c = FindOfType(trans->Owner(), type);
    if (c || depth <= 0) return c;
    for (Transform* child : trans->Children()) {
        if (::EngineUtils::IsAbsent(child)) continue;
        if (engine::Component* own = FindOfType(child->Owner(), type)) return own;
        if (engine::Component* below = _GetComponentInChildren(child, type, depth - 1)) return below;
    }
    return nullptr;
}

std::vector<engine::Component*> EngineUtils::GetComponentsInChildren(SceneObject* obj, const engine::TypeInfo* type,
                                                                     const std::function<bool(Transform*)>& filter) {
    std::vector<engine::Component*> container;
    _GetComponentsInChildren(obj->GetTransform(), type, container, filter);
    return container;
}

void EngineUtils::_GetComponentsInChildren(Transform* trans, const engine::TypeInfo* type,
                                           std::vector<engine::Component*>& container,
                                           const std::function<bool(Transform*)>& filter) {
    // The filter is asked only about objects that have a matching component, and its answer does
    // not stop the descent.
    if (engine::Component* c = FindOfType(trans->Owner(), type); c && (!filter || !filter(trans))) {
        container.push_back(c);
    }
    for (Transform* child : trans->Children()) {
        if (!::EngineUtils::IsAbsent(child)) _GetComponentsInChildren(child, type, container, filter);
    }
}

engine::Component* EngineUtils::RequireComponent(SceneObject* obj, const engine::TypeInfo* type, bool& isNew) {
    isNew = false;
    if (!type) return nullptr;
    if (engine::Component* found = FindOfType(obj, type)) return found;
    engine::Component* added = obj->AddComponent(type->fullName.empty() ? type->simpleName : type->fullName);
    // Reports true only when something was really added, so a failed add gives null with isNew
    // false.
    isNew = added != nullptr;
    return added;
}

void EngineUtils::WalkHierarchy(Transform* current, const std::function<bool(Transform*)>& walker) {
    // Entries below `base` belong to an outer walk. This walk stops when the stack is back at that
    // height and so never consumes them.
    const std::size_t base = _SearchStack.size();
    struct CutBack {
        std::size_t base;
        // A destructor, so that entries not yet visited are also dropped when the walker throws.
        ~CutBack() { ListExtra::Resize(_SearchStack, base); }
    } cut{base};
    _SearchStack.push_back(current);
    while (_SearchStack.size() > base) {
        Transform* t = _SearchStack.back();
        // Popped before the walker runs, so a nested walk finds only pending entries beneath its
        // own.
        _SearchStack.pop_back();
        if (keud::IsAbsent(t)) continue;
        if (walker(t)) {
            // Children are read after the walker returns, and only if it answered true. They are
            // pushed in order and popped from the end, so the last child is visited first.
            for (Transform* child : t->Children()) _SearchStack.push_back(child);
        }
    }
}

engine::Transform* EngineUtils::SearchHierarchy(Transform* current, std::string_view name, bool ignoreCase) {
    // An earlier match may have left entries behind; this also wipes the pending entries of any
    // walk in progress.
    _SearchStack.clear();
    _SearchStack.push_back(current);
    while (!_SearchStack.empty()) {
        Transform* t = _SearchStack.back();
        _SearchStack.pop_back();
        if (keud::IsAbsent(t)) continue;
        const std::string& own = t->Owner()->Name();
        // `current` itself can match, and so can inactive objects, unlike in the FindChild
        // searches. Among several matches, the one in the last child's branch wins.
        if (ignoreCase ? engineutilsdetail::EqualIgnoringCase(own, name) : own == name) return t;
        for (Transform* child : t->Children()) _SearchStack.push_back(child);
    }
    return nullptr;
}

void EngineUtils::SetRenderOrder(Transform* trans, int orderId, bool recursive) {
    if (auto* renderer = trans->Owner()->GetComponent<engine::Renderer>()) renderer->sortingOrder = orderId;
    if (!recursive) return;
    for (Transform* child : trans->Children()) {
        if (!keud::IsAbsent(child)) SetRenderOrder(child, orderId, true);
    }
}

engine::Transform* EngineUtils::FindChildWithName(Transform* parent, std::string_view contains, bool isIgnoreCase) {
    // The Equal test never reads the lowered text, so an empty one is passed.
    return keud::FindChild(parent, contains, {}, keud::NameTest::Equal, isIgnoreCase);
}

engine::Transform* EngineUtils::FindChildContainsName(Transform* parent, std::string_view contains, bool isIgnoreCase) {
    return keud::FindChild(parent, contains, isIgnoreCase ? engineutilsdetail::Lower(contains) : std::string(),
                           keud::NameTest::Contains, isIgnoreCase);
}

engine::Transform* EngineUtils::FindChildContainsNameWithBoxCollider(Transform* parent, std::string_view contains,
                                                            bool isIgnoreCase) {
    return keud::FindChild(parent, contains, isIgnoreCase ? engineutilsdetail::Lower(contains) : std::string(),
                           keud::NameTest::ContainsWithBox, isIgnoreCase);
}

std::string EngineUtils::RelateToAssetsPath(const std::string& path) {
    const std::string data = engine::App::DataPath();
    // rfind from position 0 is a prefix test. With data path "/p/Assets", "/p/Assets/a.png"
    // becomes "Assets/a.png". An empty data path is excluded because it would be a prefix of every
    // path.
    if (!data.empty() && path.rfind(data, 0) == 0) return "Assets" + path.substr(data.size());
    return path;
}

void EngineUtils::DestroyObject(engine::Object* obj) {
    if (keud::IsAbsent(obj)) return;
    if (engine::App::IsPlaying()) {
        SceneObject::Destroy(obj);
    } else {
        SceneObject::DestroyImmediate(obj);
    }
}

int EngineUtils::AddLogCallback(LogHandler handler) {
    // Real ids start at 1, so 0 tells the caller that nothing was added, and removing id 0 has no
    // effect.
    if (!handler) return 0;
    const int id = _nextLogCallback++;
    _LogCallback.emplace_back(id, std::move(handler));
    return id;
}

void EngineUtils::RemoveLogCallback(int id) {
    std::erase_if(_LogCallback, [id](const auto& entry) { return entry.first == id; });
}

void EngineUtils::RegisterLogCallback() {
    // Drops the earlier subscription first, so repeated calls do not deliver each message twice.
    if (_logReceiver != 0) engine::Console::RemoveReceiver(_logReceiver);
    _logReceiver = engine::Console::OnMessage(&LogCallbackWarpper);
}

void EngineUtils::LogCallbackWarpper(const std::string& condition, const std::string& stackTrace, engine::LogKind type) {
    // A copy, so a handler may add or remove handlers.
    const auto handlers = _LogCallback;
    // Because of the copy, a handler removed during this loop still receives the current message,
    // and one added waits for the next.
    for (const auto& entry : handlers) {
        try {
            entry.second(condition, stackTrace, type);
        } catch (...) {
            // A failing handler must never disturb the engine's logging.
        }
    }
}

bool EngineUtils::SetGlobalLateUpdateRegister(const std::vector<LateUpdateRegistrar>* func) {
    // The two slots change together. A null list, a short one or an empty entry fails and also
    // clears a pair accepted earlier.
    if (func && func->size() >= 2 && (*func)[0] && (*func)[1]) {
        _RegisterGlobalLateUpdate = (*func)[0];
        _UnRegisterGlobalLateUpdate = (*func)[1];
        ULogFile::sharedInstance()->Log("SetGlobalLateUpdateRegister: Succeeded.");
        return true;
    }
    _RegisterGlobalLateUpdate = nullptr;
    _UnRegisterGlobalLateUpdate = nullptr;
    ULogFile::sharedInstance()->LogError("SetGlobalLateUpdateRegister: Failed.");
    return false;
}

bool EngineUtils::RegisterGlobalUpdate(const Callback<>& func) {
    return _RegisterGlobalLateUpdate ? _RegisterGlobalLateUpdate.Invoke(func) : false;
}

bool EngineUtils::UnRegisterGlobalUpdate(const Callback<>& func) {
    return _UnRegisterGlobalLateUpdate ? _UnRegisterGlobalLateUpdate.Invoke(func) : false;
}

void EngineUtils::ResetStatics() {
    _LogCallback.clear();
    // Numbering restarts, so an id kept from before the reset may match a newer handler.
    _nextLogCallback = 1;
    _logReceiver = 0;
    _RegisterGlobalLateUpdate = nullptr;
    _UnRegisterGlobalLateUpdate = nullptr;
    _SearchStack.clear();
}

}  // namespace Common
