/*
 * Builds objects in the current world, runs their script hooks and finds them again. Creation puts
 * an object in the world's object list and in a scene's root list, then attaches a transform
 * through the same path AddComponent uses. Activation and destruction are handed to the world,
 * which also guards the hook calls, while the lookups share one pre-order walk over the scenes'
 * roots. A hook may destroy or deactivate what is being processed, so the flags are tested again
 * after OnCreated.
 */
#include "engine/objects/SceneObject.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/PathParts.h"
#include "engine/runtime/World.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(const std::string& name) { return CreateWith(name, false); }

SceneObject* SceneObject::CreateUi(const std::string& name) { return CreateWith(name, true); }

SceneObject* SceneObject::CreateWith(const std::string& name, bool ui) {
    auto& w = detail::CurrentWorld();
    detail::AssertMainThread(w);
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(name));
    SceneObject* o = owned.get();
    // Read before the push, so the slot equals the object's own index: with 5 objects listed, the
    // new one gets slot 5. The raw pointer stays good when the list grows, as only the unique_ptr
    // moves.
    o->slot_ = w.objects.size();
    w.objects.push_back(std::move(owned));
    o->scene_ = w.TargetSceneForNew();
    o->scene_->roots.push_back(o);
    std::unique_ptr<Transform> t;
    if (ui) t = std::make_unique<UiRect>();
    else t = std::make_unique<Transform>();
    o->transform_ = t.get();
    // Runs no hook: with isScript false, Attach only registers the transform and marks it created.
    o->Attach(std::move(t), 0, false);
    return o;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t tickFlags, bool isScript) {
    auto& w = detail::CurrentWorld();
    Component* c = component.get();
    // Owner and script pointer are set before registration and the hooks, so a hook can already
    // reach its object. On an inactive object created_ stays false, which leaves the hooks to a
    // later activation.
    c->owner_ = this;
    if (isScript) c->script_ = static_cast<Script*>(c);
    components_.push_back(std::move(component));
    w.Register(c, isScript, tickFlags);
    if (activeInHierarchy_ && !destroying_ && c->script_) {
        Script* s = c->script_;
        c->created_ = true;
        w.Guard(c, "OnCreated", [&] { s->OnCreated(); });
        // OnCreated may have destroyed or disabled the component or deactivated the object;
        // OnEnabled must not run then. OnStarted is only queued here.
        if (c->IsAlive() && c->enabled_ && activeInHierarchy_ && !c->destroying_) {
            w.Guard(c, "OnEnabled", [&] { s->OnEnabled(); });
            w.QueueStart(s);
        }
    } else if (activeInHierarchy_ && !c->script_) {
        c->created_ = true;
    }
    return c;
}

Component* SceneObject::AddComponent(const std::string& typeName) {
    auto& types = detail::CurrentWorld().types;
    const TypeInfo* info = types->Find(typeName);
    // A type found without a factory can't be built, so it fails like an unknown name.
    if (!info || !info->factory) {
        Console::Error("AddComponent: \"" + typeName + "\" is not a registered component type");
        return nullptr;
    }
    return Attach(info->factory(), info->tickFlags, info->kind == TypeKind::Script);
}

void SceneObject::RemoveComponent(Component* component) { Destroy(component); }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    detail::CurrentWorld().UpdateActive(this);
}

void SceneObject::ActivateBuilt(bool active) {
    auto& w = detail::CurrentWorld();
    if (!active || activeSelf_) {
        // Held inactive: its hooks run when something activates it, as for any inactive object.
        SetActive(active);
        return;
    }
    activeSelf_ = true;
    const Transform* parent = transform_->Parent();
    // Under an inactive parent only the object's own flag changes, and no hook runs.
    if (parent && !parent->Owner()->activeInHierarchy_) return;
    // The whole subtree is marked active before the first hook runs, so a hook sees its
    // descendants as active. Children go on the stack in reverse: for A, B the push order is B, A,
    // and A's subtree comes out first. A child with its own flag off is left out with everything
    // below it.
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->activeInHierarchy_ = true;
        order.push_back(o);
        const auto& children = o->transform_->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            SceneObject* c = (*it)->Owner();
            if (c->activeSelf_ && !c->destroying_) stack.push_back(c);
        }
    }
    for (SceneObject* n : order) {
        // A hook of an earlier object may have destroyed or deactivated this one since it was
        // listed.
        if (!n->IsAlive() || n->destroying_ || !n->activeInHierarchy_) continue;
        // Components added by a hook get their own hooks from AddComponent.
        std::size_t count = n->components_.size();
        // The size is read again on each turn because a hook may also shrink the list.
        for (std::size_t i = 0; i < count && i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            Script* s = c->script_;
            if (c->created_ || c->destroying_ || !c->IsAlive()) continue;
            // Set before the hook, so a nested pass over this component skips it instead of
            // creating it twice.
            c->created_ = true;
            if (!s) continue;
            w.Guard(c, "OnCreated", [&] { s->OnCreated(); });
            if (c->IsAlive() && c->enabled_ && n->activeInHierarchy_ && !c->destroying_) {
                w.Guard(c, "OnEnabled", [&] { s->OnEnabled(); });
                w.QueueStart(s);
            }
        }
    }
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Console::Error("SetLayer: layer " + std::to_string(layer) + " is out of range 0-31 on " + Path());
        return;
    }
    layer_ = layer;
}

void SceneObject::KeepAcrossLoads() {
    auto& w = detail::CurrentWorld();
    if (transform_->Parent()) {
        Console::Warning("KeepAcrossLoads works on root objects only: " + Path());
        return;
    }
    // A repeated call stops here, so the root keeps its place in the persistent list.
    if (scene_ == w.persistentScene) return;
    auto& roots = scene_->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    // Only the root's scene_ changes. Descendants follow because IsKeptAcrossLoads and OwnerScene
    // ask the root, not the object itself.
    scene_ = w.persistentScene;
    scene_->roots.push_back(this);
}

bool SceneObject::IsKeptAcrossLoads() const {
    auto* w = detail::CurrentWorldOrNull();
    const SceneObject* root = transform_->Root()->Owner();
    return w && root->scene_ == w->persistentScene;
}

const std::string& SceneObject::OwnerScene() const {
    static const std::string none;
    const SceneObject* root = transform_->Root()->Owner();
    return root->scene_ ? root->scene_->name : none;
}

std::string SceneObject::Path() const {
    std::string path = name_;
    // Prepends while climbing: d becomes b/d, then a/b/d. The null test covers an object whose
    // transform is not set yet.
    for (const Transform* t = transform_ ? transform_->Parent() : nullptr; t; t = t->Parent()) {
        path = t->Owner()->Name() + "/" + path;
    }
    return path;
}

void SceneObject::Walk(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    // Iterative pre-order in child order; returns early when visit says stop.
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        // Skipping an object here or on the next test also skips its subtree, since its children
        // are never pushed.
        if (!o->IsAlive() || o->destroying_) continue;
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (!visit(*o)) return;
        const auto& children = o->transform_->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->Owner());
    }
}

void SceneObject::WalkAll(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) {
    auto& w = detail::CurrentWorld();
    bool stop = false;
    for (auto& scene : w.scenes) {
        // Copied so that a visit which changes the root list can't invalidate this loop.
        auto roots = scene->roots;
        for (auto* r : roots) {
            r->Walk(includeInactive, [&](const SceneObject& o) {
                if (!visit(o)) {
                    // The false returned to Walk ends one root's walk only; stop carries it past
                    // the other roots and scenes.
                    stop = true;
                    return false;
                }
                return true;
            });
            if (stop) return;
        }
    }
}

SceneObject* SceneObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    const SceneObject* found = nullptr;
    if (nameOrPath.find('/') == std::string::npos) {
        WalkAll(false, [&](const SceneObject& o) {
            if (o.name_ == nameOrPath) found = &o;
            return found == nullptr;
        });
        return const_cast<SceneObject*>(found);
    }
    bool fromRoot = nameOrPath.front() == '/';
    auto parts = SplitPathParts(fromRoot ? nameOrPath.substr(1) : nameOrPath);
    WalkAll(false, [&](const SceneObject& o) {
        if (o.name_ != parts.back()) return true;
        const Transform* t = o.transform_;
        // Compares upward from the object that matched the last part. With 3 parts, i takes 1,
        // then 0. A mismatch returns true to go on, as another object of the same name may still
        // fit.
        for (std::size_t i = parts.size() - 1; i-- > 0;) {
            t = t->Parent();
            if (!t || t->Owner()->name_ != parts[i]) return true;
        }
        // t now stands at the match for the first part, which a leading '/' requires to be a root.
        if (fromRoot && t->Parent()) return true;
        found = &o;
        return false;
    });
    return const_cast<SceneObject*>(found);
}

SceneObject* SceneObject::FindWithTag(const std::string& tag) {
    const SceneObject* found = nullptr;
    WalkAll(false, [&](const SceneObject& o) {
        if (o.tag_ == tag) found = &o;
        return found == nullptr;
    });
    return const_cast<SceneObject*>(found);
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(const std::string& tag) {
    std::vector<SceneObject*> out;
    WalkAll(false, [&](const SceneObject& o) {
        if (o.tag_ == tag) out.push_back(const_cast<SceneObject*>(&o));
        // Never stops early, so the result holds each match in pre-order.
        return true;
    });
    return out;
}

void SceneObject::Destroy(Object* target, float delay) {
    detail::CurrentWorld().RequestDestroy(target, delay);
}

void SceneObject::Destroy(const RefBase& target, float delay) {
    if (Object* o = target.TryGetObject()) Destroy(o, delay);
}

void SceneObject::DestroyImmediate(Object* target) { detail::CurrentWorld().DestroyNow(target); }

}  // namespace engine
