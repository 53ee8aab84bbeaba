/*
 * Makes new object trees, either from a template or as a copy of a live object. Both ways work in
 * two passes: the first creates the tree and its components under a root held inactive, the second
 * sets fields and event bindings, once the objects they refer to inside the tree exist. Templates
 * name their targets by path from a root, while copies swap references through a map from original
 * to copy. ActivateBuilt gives the root its real active flag and has to come after Apply.
 */
#include "engine/templates/Instantiate.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/AssetCatalog.h"
#include "engine/console/Console.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/PathParts.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"

namespace engine {

namespace {

void ApplyTransform(Transform& t, const TemplateTransform& tr) {
    t.SetLocalScale(tr.scale);
    if (tr.quat) t.SetLocalRotation(*tr.quat);
    else if (tr.euler) t.SetLocalEulerAngles(*tr.euler);
    else t.SetLocalRotation(Quaternion::identity);
    if (UiRect* r = t.AsUiRect()) {
        // The rect's anchored position is set from its own data; only depth comes from the position.
        Vector3 p = r->LocalPosition();
        r->SetLocalPosition({p.x, p.y, tr.position.z});
        // A rect keeps the x and y of its anchoring unless the position has a non-zero x or y: (0,
        // 0, 5) changes only z, (3, 0, 5) replaces all three.
        if (tr.position.x != 0 || tr.position.y != 0) r->SetLocalPosition(tr.position);
    } else {
        t.SetLocalPosition(tr.position);
    }
}

void ApplyRect(UiRect& r, const TemplateRect& rect) {
    r.SetAnchorMin(rect.anchorMin);
    r.SetAnchorMax(rect.anchorMax);
    r.SetPivot(rect.pivot);
    r.SetSizeDelta(rect.sizeDelta);
    r.SetAnchoredPosition(rect.anchoredPosition);
}

// The first child of that name at each step; "." is the root.
SceneObject* FindByPath(SceneObject* root, const std::string& path) {
    if (path.empty() || path == ".") return root;
    SceneObject* at = root;
    // Each step settles on the first match without backtracking: with two children A of which only
    // the second has a B, the path through A to B gives null. A missing step returns false to end
    // the walk with a null result.
    ForEachPathPart(path, [&at](std::string_view part) {
        SceneObject* next = nullptr;
        for (Transform* c : at->GetTransform()->Children()) {
            if (c->Owner()->Name() == part) {
                next = c->Owner();
                break;
            }
        }
        at = next;
        return at != nullptr;
    });
    return at;
}

// Matches by registered type, so a component derived from the wanted type counts too, and the
// first match wins. An unregistered name gives null at once.
Component* FindComponentOf(SceneObject* object, const std::string& typeName) {
    const TypeRegistry& types = TypeRegistry::Current();
    const TypeInfo* wanted = types.Find(typeName);
    if (!wanted) return nullptr;
    for (const auto& c : object->Components()) {
        if (!c->IsAlive() || c->IsDestroying()) continue;
        const Component& component = *c;
        if (TypeRegistry::IsA(types.Find(std::type_index(typeid(component))), wanted)) return c.get();
    }
    if (typeName == "Transform" || typeName == "UiRect") return object->GetTransform();
    return nullptr;
}

RefBase ResolveRef(SceneObject* root, const PathRef& r) {
    SceneObject* o = FindByPath(root, r.path);
    if (!o) return {};
    if (r.component.empty()) return RefBase(o);
    return RefBase(FindComponentOf(o, r.component));
}

// Build creates and collects components, Apply fills them. The pending entries point into the
// template's nodes, so the template must stay alive and unchanged until Apply has run.
struct Builder {
    struct Pending {
        Component* component;
        const TemplateComponent* desc;
        SceneObject* refRoot;
    };
    std::vector<Pending> pending;

    // `over` is the instance node whose name, active flag, transform and rect win over `node`'s.
    SceneObject* Build(const TemplateNode& node, Transform* parent, const TemplateNode* over, SceneObject* refRoot,
                       bool holdRoot, bool keepWorld) {
        // An instance node is replaced by the root of its template. The outermost instance node
        // stays the overriding one through nested instances, and the null refRoot makes the inner
        // template's paths start at its own root.
        if (node.instanceOf) return Build(node.instanceOf->root, parent, over ? over : &node, nullptr, holdRoot, keepWorld);
        const TemplateNode& top = over ? *over : node;
        const auto& rect = top.rect ? top.rect : node.rect;
        const auto& transform = top.transform ? top.transform : node.transform;
        const bool active = top.active ? *top.active : node.active.value_or(true);
        SceneObject* o = rect ? SceneObject::CreateUi(top.name) : SceneObject::Create(top.name);
        // A held root ignores the described flag, which the calling function works out again for
        // ActivateBuilt. Until then its children are inactive in the hierarchy, whatever their own
        // flags say.
        if (holdRoot) o->SetActive(false);
        else o->SetActive(active);
        // Tag, layer, components and children are read from the resolved node, not from the
        // instance node above it.
        o->SetTag(node.tag);
        o->SetLayer(node.layer);
        // The described values are set first, then the parent: with keepWorld they count as world values.
        if (rect) {
            if (UiRect* r = o->GetTransform()->AsUiRect()) ApplyRect(*r, *rect);
        }
        // Has to follow ApplyRect, because ApplyTransform reads the rect's resulting x and y in
        // order to keep them.
        if (transform) ApplyTransform(*o->GetTransform(), *transform);
        // Parenting comes before AddComponent, so a child of the held root is already inactive in
        // the hierarchy when its scripts are added.
        if (parent) o->GetTransform()->SetParent(parent, keepWorld);
        if (!refRoot) refRoot = o;
        for (const auto& c : node.components) {
            Component* made = o->AddComponent(c.type);
            if (!made) continue;
            // Disabled before activation, so UpdateActive later runs OnCreated for this script but
            // not OnEnabled.
            if (!c.enabled) made->SetEnabled(false);
            pending.push_back({made, &c, refRoot});
        }
        for (const auto& child : node.children) Build(child, o->GetTransform(), nullptr, refRoot, false, false);
        return o;
    }

    // Turns described values into live ones: paths become references, asset paths become loaded
    // assets, and lists and records are resolved value by value. Other values come back unchanged.
    FieldValue Resolve(const FieldValue& v, const ValueType& type, SceneObject* root) const {
        if (auto* r = v.As<PathRef>()) return ResolveRef(root, *r);
        if (auto* a = v.As<AssetPath>()) return AssetCatalog::Current().Load(a->path, type.asset);
        if (auto* list = v.As<ValueList>()) {
            ValueList out;
            for (const auto& x : *list) out.push_back(type.element ? Resolve(x, *type.element, root) : x);
            return out;
        }
        if (auto* rec = v.As<ValueRecord>()) {
            const RecordSpec* typeSpec = TemplateTypes::Current().FindRecord(type.type);
            ValueRecord out = *rec;
            for (std::size_t i = 0; typeSpec && i < out.values.size(); ++i) {
                // Values are matched to the spec by name. A name the spec lacks keeps its raw
                // value, and so does the whole record when its type is unknown.
                if (const FieldSpec* f = typeSpec->FindField(out.names[i])) out.values[i] = Resolve(rec->values[i], f->type, root);
            }
            return out;
        }
        return v;
    }

    void Apply() {
        const TypeRegistry& types = TypeRegistry::Current();
        for (const auto& p : pending) {
            if (!p.component->IsAlive()) continue;
            const TypeInfo* info = types.Find(std::type_index(typeid(*p.component)));
            for (const auto& [name, value] : p.desc->fields) {
                const TypeSpec* owner = nullptr;
                const FieldSpec* field = TemplateTypes::FindField(info, name, &owner);
                // A name the type does not declare is skipped without a message. Otherwise owner
                // is the type spec that declares the field, and its self gives the pointer the
                // setter works on.
                if (!field) continue;
                field->set(owner->self(p.component), Resolve(value, field->type, p.refRoot));
            }
            for (const auto& [name, bindings] : p.desc->events) {
                const TypeSpec* owner = nullptr;
                const EventSpec* event = TemplateTypes::FindEvent(info, name, &owner);
                if (!event) continue;
                for (const auto& b : bindings) {
                    auto binding = std::make_shared<PersistentBinding>();
                    binding->desc = b;
                    SceneObject* targetObject = FindByPath(p.refRoot, b.target);
                    Component* target = targetObject ? FindComponentOf(targetObject, b.component) : nullptr;
                    // A missing target or method costs only this binding; the event's other
                    // bindings are still added.
                    if (!target) {
                        Console::Error("Instantiate: binding target " + b.target + " " + b.component + " not found");
                        continue;
                    }
                    binding->target = RefBase(target);
                    const TypeInfo* targetInfo = types.Find(std::type_index(typeid(*target)));
                    const MethodInfo* method = targetInfo ? targetInfo->FindMethod(b.method) : nullptr;
                    if (!method) {
                        Console::Error("Instantiate: method " + b.method + " not registered on " + b.component);
                        continue;
                    }
                    binding->call = method->call;
                    // A path argument becomes a live reference, looked up from the same root as
                    // the target, and an absent one becomes an empty ReflectValue.
                    std::visit(
                        [&](const auto& a) {
                            using A = std::decay_t<decltype(a)>;
                            if constexpr (std::is_same_v<A, PathRef>) binding->arg = ResolveRef(p.refRoot, a);
                            else if constexpr (std::is_same_v<A, std::monostate>) binding->arg = ReflectValue();
                            else binding->arg = a;
                        },
                        b.arg);
                    event->add(owner->self(p.component), binding);
                }
            }
        }
    }
};

// ---- copies of live objects ----

struct Copier {
    std::unordered_map<const void*, Object*> map;  // original's handle identity → its copy
    std::vector<std::pair<const Component*, Component*>> pairs;

    // Copies src, then its children depth first. hold and keepWorld apply to the top object only;
    // children take their local values and keep their own active flag.
    SceneObject* Copy(const SceneObject& src, Transform* parent, bool hold, bool keepWorld) {
        const Transform* st = src.GetTransform();
        const UiRect* sr = const_cast<Transform*>(st)->AsUiRect();
        SceneObject* o = sr ? SceneObject::CreateUi(src.Name()) : SceneObject::Create(src.Name());
        o->SetActive(hold ? false : src.ActiveSelf());
        o->SetTag(src.Tag());
        o->SetLayer(src.Layer());
        o->SetHideFlags(src.HideFlags());
        Transform* t = o->GetTransform();
        if (parent && !keepWorld) t->SetParent(parent, false);
        if (sr) ApplyRect(*t->AsUiRect(), {sr->AnchorMin(), sr->AnchorMax(), sr->Pivot(), sr->AnchoredPosition(),
                                            sr->SizeDelta()});
        t->SetLocalRotation(st->LocalRotation());
        t->SetLocalScale(st->LocalScale());
        if (sr) {
            Vector3 p = t->LocalPosition();
            t->SetLocalPosition({p.x, p.y, st->LocalPosition().z});
        } else {
            t->SetLocalPosition(st->LocalPosition());
        }
        if (parent && keepWorld) {
            // Placed at the original's world pose, then moved under the parent keeping it.
            t->SetPosition(st->Position());
            t->SetRotation(st->Rotation());
            // The copy has no parent yet, so its local scale is its world scale. An unrotated
            // original of scale 2 under a parent of scale 3 gets 6 here, and SetParent then
            // converts it for the new parent.
            t->SetLocalScale(st->LossyScale());
            t->SetParent(parent, true);
        }
        // The transform is entered by hand because the component loop below skips it; it was made
        // together with the object.
        map[src.HandleBlock().get()] = o;
        map[st->HandleBlock().get()] = t;
        const TypeRegistry& types = TypeRegistry::Current();
        for (const auto& c : src.Components()) {
            if (c.get() == st || !c->IsAlive() || c->IsDestroying()) continue;
            const Component& component = *c;
            const TypeInfo* info = types.Find(std::type_index(typeid(component)));
            // A component skipped here never enters the map, so references to it from the copied
            // tree go on pointing at the original.
            if (!info || !info->factory) {
                Console::Warning("Instantiate: " + c->TypeName() + " on " + src.Path() +
                                 " is not a registered component and is not copied");
                continue;
            }
            Component* made = o->AddComponent(info->simpleName);
            if (!made) continue;
            if (!c->Enabled()) made->SetEnabled(false);
            map[c->HandleBlock().get()] = made;
            pairs.emplace_back(c.get(), made);
        }
        for (Transform* child : st->Children()) {
            if (child->Owner()->IsDestroyPending()) continue;
            Copy(*child->Owner(), t, false, false);
        }
        return o;
    }

    // References into the copied tree move to the copy, others stay. If a door refers to its own
    // handle and to a player outside the tree, the copy refers to its own new handle and the same
    // player.
    RefBase Remap(const RefBase& r) const {
        auto it = map.find(r.Identity());
        return it == map.end() ? r : RefBase(it->second);
    }

    FieldValue Remap(const FieldValue& v) const {
        if (auto* r = v.As<RefBase>()) return Remap(*r);
        if (auto* list = v.As<ValueList>()) {
            ValueList out;
            for (const auto& x : *list) out.push_back(Remap(x));
            return out;
        }
        if (auto* rec = v.As<ValueRecord>()) {
            ValueRecord out = *rec;
            for (auto& x : out.values) x = Remap(x);
            return out;
        }
        return v;
    }

    // Runs when the map is complete, so a field may refer to a component copied later than the one
    // holding it. The template table goes first and records the names it set in done.
    void Apply() {
        const TypeRegistry& types = TypeRegistry::Current();
        for (auto [src, dst] : pairs) {
            const TypeInfo* info = types.Find(std::type_index(typeid(*src)));
            std::vector<std::string> done;
            for (const TypeSpec* typeSpec : TemplateTypes::Chain(info)) {
                void* to = typeSpec->self(dst);
                const void* from = typeSpec->self(const_cast<Component*>(src));
                for (const auto& f : typeSpec->fields) {
                    f.set(to, Remap(f.get(from)));
                    done.push_back(f.name);
                }
                for (const auto& e : typeSpec->events) {
                    for (const auto& b : e.bindings(from)) {
                        // Needs its own binding object, since changing the target on the shared
                        // one would redirect the original's event as well.
                        auto copy = std::make_shared<PersistentBinding>(*b);
                        copy->target = Remap(b->target);
                        if (auto* r = std::get_if<RefBase>(&b->arg)) copy->arg = Remap(*r);
                        e.add(to, copy);
                    }
                }
            }
            // The registry's own reflected fields, where the template table does not cover them.
            for (const TypeInfo* t = info; t; t = t->base) {
                for (const auto& f : t->fields) {
                    // The walk goes from derived to base, so a base field with the same name as
                    // one already set is skipped.
                    if (std::find(done.begin(), done.end(), f.name) != done.end()) continue;
                    done.push_back(f.name);
                    ReflectValue v = f.get(*src);
                    if (auto* r = std::get_if<RefBase>(&v)) v = Remap(*r);
                    f.set(*dst, v);
                }
            }
        }
    }
};

// Copying a copy adds the suffix again: Lamp(Clone) becomes Lamp(Clone)(Clone).
std::string CloneName(const std::string& name) { return name + "(Clone)"; }

}  // namespace

SceneObject* Instantiate(const Template& original, Transform* parent, bool keepWorld) {
    Builder b;
    SceneObject* root = b.Build(original.root, parent, nullptr, nullptr, true, keepWorld);
    root->SetName(CloneName(root->Name()));
    b.Apply();
    const TemplateNode& top = original.root;
    // Build left the root inactive, so the flag is chosen here: the top node's own, else that of
    // the instanced template's root, else active.
    bool active = top.active ? *top.active
                             : (top.instanceOf ? top.instanceOf->root.active.value_or(true) : true);
    root->ActivateBuilt(active);
    return root;
}

SceneObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent, bool keepWorld) {
    if (!original) throw ArgumentNullError("original");
    return Instantiate(*original, parent, keepWorld);
}

// Works like Instantiate, but the root keeps the node's name and its values count as local to the
// parent.
SceneObject* BuildFromNode(const TemplateNode& node, Transform* parent) {
    Builder b;
    SceneObject* root = b.Build(node, parent, nullptr, nullptr, true, false);
    b.Apply();
    bool active = node.active ? *node.active : (node.instanceOf ? node.instanceOf->root.active.value_or(true) : true);
    root->ActivateBuilt(active);
    return root;
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool keepWorld) {
    if (!original.IsAlive()) throw DeadObjectError("Instantiate of a destroyed object");
    Copier c;
    SceneObject* root = c.Copy(original, parent, true, keepWorld);
    root->SetName(CloneName(original.Name()));
    c.Apply();
    root->ActivateBuilt(original.ActiveSelf());
    return root;
}

namespace detail {
// Copies the whole owner with its subtree and returns the counterpart of the given component,
// which may be the transform. The result is null if Copy passed over that component, for instance
// because its type is not registered.
Component* InstantiateComponent(const Component& original, Transform* parent, bool keepWorld) {
    SceneObject* owner = original.Owner();
    if (!owner) throw ArgumentNullError("original");
    Copier c;
    SceneObject* root = c.Copy(*owner, parent, true, keepWorld);
    root->SetName(CloneName(owner->Name()));
    c.Apply();
    root->ActivateBuilt(owner->ActiveSelf());
    auto it = c.map.find(original.HandleBlock().get());
    return it == c.map.end() ? nullptr : dynamic_cast<Component*>(it->second);
}
}  // namespace detail

}  // namespace engine
