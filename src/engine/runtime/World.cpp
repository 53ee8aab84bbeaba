/*
 * Runs the life of scripts and objects: tick registration, start-up, activation and destruction.
 * Scripts leave the tick lists by having their slots nulled, and CompactTicks closes the holes
 * later. Activation changes walk a subtree, run hooks through Guard and queue scripts for
 * FlushStarts. Destruction has two halves: hooks run and the target is marked dead at once, while
 * its memory waits in the graveyard until DestroyPass or DestroyAll empties it. Hooks can add,
 * disable or destroy things while a loop is running, so many loops here go by index or over
 * swapped-out lists.
 */
#include "engine/runtime/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"

namespace engine::detail {

void LogHookFailure(Component* c, const char* hook, std::exception_ptr error) {
    std::string where = c && c->Owner() ? c->TypeName() + " at " + c->Owner()->Path() : "unknown component";
    Console::Exception(std::string(hook) + " failed in " + where + ": " + WhatOf(error));
}

// Non-scripts leave before the cast, so they get no sequence number and no slots. The script is
// told its slot in each list, which spares Unregister a search. With TickFixed and TickGui set it
// lands in ListFixed, ListGui and ListAll.
void World::Register(Component* component, bool isScript, std::uint8_t tickFlags) {
    if (!isScript) return;
    auto* s = static_cast<Script*>(component);
    s->tickFlags_ = tickFlags;
    component->sequence_ = ++scriptSequence;
    auto add = [&](int list) {
        s->tickIndex_[list] = static_cast<std::int32_t>(ticks[list].size());
        ticks[list].push_back(s);
    };
    if (tickFlags & TickFixed) add(ListFixed);
    if (tickFlags & TickFrame) add(ListFrame);
    if (tickFlags & TickLate) add(ListLate);
    if (tickFlags & TickGui) add(ListGui);
    add(ListAll);
}

// Nulls slots instead of erasing them, so the indices held by other scripts stay right until
// CompactTicks. A second call finds -1 everywhere and does nothing.
void World::Unregister(Script* s) {
    for (int list = 0; list < 5; ++list) {
        auto i = s->tickIndex_[list];
        if (i >= 0 && static_cast<std::size_t>(i) < ticks[list].size() && ticks[list][i] == s) {
            ticks[list][i] = nullptr;
            ticksDirty = true;
        }
        s->tickIndex_[list] = -1;
    }
}

void World::CompactTicks() {
    if (!ticksDirty) return;
    ticksDirty = false;
    for (int list = 0; list < 5; ++list) {
        auto& v = ticks[list];
        std::size_t out = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i]) continue;
            // Keeps order and moves the stored index along: [A, null, B] becomes [A, B], and B's
            // index goes from 2 to 1.
            v[i]->tickIndex_[list] = static_cast<std::int32_t>(out);
            v[out++] = v[i];
        }
        v.resize(out);
    }
}

void World::QueueStart(Script* s) {
    if (!s->started_) pendingStart.emplace_back(s);
}

void World::FlushStarts() {
    if (pendingStart.empty()) return;
    startScratch.clear();
    // The swap leaves pendingStart empty, so a script queued from inside an OnStarted hook waits
    // for the next flush.
    startScratch.swap(pendingStart);
    for (auto& ref : startScratch) {
        Script* s = ref.TryGet();
        // An inactive script is dropped, not kept; UpdateActive or ComponentEnabledChanged queues
        // it again when it is next enabled on an active object. started_ stops a script queued
        // twice, and is set before the hook so that a throwing OnStarted is not repeated.
        if (!s || s->started_ || s->destroying_ || !s->IsActiveAndEnabled()) continue;
        s->started_ = true;
        Guard(s, "OnStarted", [&] { s->OnStarted(); });
    }
    startScratch.clear();
}

namespace {

void CollectSubtree(SceneObject* root, std::vector<SceneObject*>& out) {
    out.push_back(root);
    for (std::size_t i = out.size() - 1; i < out.size(); ++i) {
        for (Transform* child : out[i]->GetTransform()->Children()) out.push_back(child->Owner());
    }
}

bool ParentActive(const SceneObject* o) {
    Transform* p = o->GetTransform()->Parent();
    return !p || p->Owner()->ActiveInHierarchy();
}

}  // namespace

void World::UpdateActive(SceneObject* root) {
    bool want = root->activeSelf_ && ParentActive(root);
    if (want == root->activeInHierarchy_) return;

    // Nodes whose state flips: the root and every descendant reachable through active-self children.
    std::vector<SceneObject*> nodes;
    nodes.push_back(root);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (Transform* child : nodes[i]->GetTransform()->Children()) {
            SceneObject* c = child->Owner();
            if (c->activeSelf_ && !c->destroying_) nodes.push_back(c);
        }
    }
    // All flags flip before the first hook runs, so hooks see the subtree in its new state. A
    // child whose own flag is off was left out with everything below it, as its effective state is
    // false either way.
    for (auto* n : nodes) n->activeInHierarchy_ = want;

    for (auto* n : nodes) {
        if (!n->IsAlive() || n->destroying_ || n->activeInHierarchy_ != want) continue;
        // Components added by a hook below get their own hooks from AddComponent.
        std::size_t count = n->components_.size();
        for (std::size_t i = 0; i < count && i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            Script* s = c->script_;
            if (!s && want && !c->destroying_) c->created_ = true;
            if (!s || c->destroying_ || !c->IsAlive()) continue;
            if (want) {
                if (!c->created_) {
                    c->created_ = true;
                    Guard(c, "OnCreated", [&] { s->OnCreated(); });
                }
                // OnCreated may have disabled the component, deactivated the object or begun its
                // destruction, so all three are checked again.
                if (c->enabled_ && n->activeInHierarchy_ && !c->destroying_) {
                    Guard(c, "OnEnabled", [&] { s->OnEnabled(); });
                    QueueStart(s);
                }
            } else {
                if (s->scheduler_) s->scheduler_->KillAll();
                if (c->created_ && c->enabled_) Guard(c, "OnDisabled", [&] { s->OnDisabled(); });
            }
        }
    }
}

void World::ComponentEnabledChanged(Component* c) {
    Script* s = c->script_;
    // On an inactive object only the flag changes; UpdateActive reads it when the object is
    // activated and runs OnEnabled then.
    if (!s || !c->created_ || c->destroying_ || !c->owner_->activeInHierarchy_) return;
    if (c->enabled_) {
        Guard(c, "OnEnabled", [&] { s->OnEnabled(); });
        QueueStart(s);
    } else {
        Guard(c, "OnDisabled", [&] { s->OnDisabled(); });
    }
}

void World::RequestDestroy(Object* target, double delay) {
    AssertMainThread(*this);
    if (!target || !target->IsAlive()) return;
    if (!config.isPlaying) {
        DestroyNow(target);
        return;
    }
    if (delay > 0) {
        // The target is not marked pending, so a later immediate request still goes through. With
        // now at 10 and a delay of 2.5, this falls due at 12.5.
        delayedDestroys.push_back({RefBase(target), now + delay});
        return;
    }
    if (target->IsDestroyPending()) return;
    target->MarkDestroyPending();
    pendingDestroy.emplace_back(target);
}

void World::DestroyNow(Object* target) {
    AssertMainThread(*this);
    if (!target || !target->IsAlive()) return;
    if (auto* o = dynamic_cast<SceneObject*>(target)) {
        DestroyObjectNow(o);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(c);
    }
}

void World::DestroyComponentNow(Component* c) {
    if (!c->IsAlive() || c->destroying_) return;
    SceneObject* owner = c->owner_;
    if (c == owner->transform_) {
        Console::Error("a transform cannot be destroyed on its own; destroy the object instead (" + owner->Path() +
                       ")");
        return;
    }
    Script* s = c->script_;
    if (s && c->created_ && c->enabled_ && owner->activeInHierarchy_) {
        Guard(c, "OnDisabled", [&] { s->OnDisabled(); });
    }
    // Set after OnDisabled and before OnDestroyed, so a destroy request for this component made in
    // OnDestroyed returns at the first check.
    c->destroying_ = true;
    if (s) {
        if (s->scheduler_) s->scheduler_->KillAll();
        if (c->created_) Guard(c, "OnDestroyed", [&] { s->OnDestroyed(); });
        s->owned_.clear();
        Unregister(s);
    }
    c->MarkDead();
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves to the graveyard instead of ending here, because this call may come
            // from one of the component's own hooks.
            graveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void World::DestroyObjectNow(SceneObject* root) {
    if (!root->IsAlive() || root->destroying_) return;
    std::vector<SceneObject*> nodes;
    CollectSubtree(root, nodes);
    // Marking the whole subtree first makes a nested destroy of one of its nodes return at once
    // and keeps UpdateActive from descending into them.
    for (auto* n : nodes) n->destroying_ = true;

    // Disabled hooks first (on active objects), then destroyed hooks, parents before children. Each
    // component enabled on an active object hears OnDisabled once before it goes, the ones hooks add on the
    // way too: what an enabled component registered (a graphic in the UI system's lists) must not outlive it.
    std::unordered_set<const Component*> disabled;
    auto disable = [&](const SceneObject* n, Component* c) {
        if (!c->script_ || !c->created_ || !c->enabled_ || !n->activeInHierarchy_) return;
        if (!disabled.insert(c).second) return;
        Guard(c, "OnDisabled", [&] { c->script_->OnDisabled(); });
    };
    for (auto* n : nodes) {
        if (!n->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            if (!c->destroying_) disable(n, c);
        }
    }
    // Whether any component of `n` still had its hooks to run.
    auto destroyHooks = [&](SceneObject* n) {
        bool any = false;
        for (std::size_t i = 0; i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            if (c->destroying_) continue;
            any = true;
            disable(n, c);
            c->destroying_ = true;
            if (Script* s = c->script_) {
                if (s->scheduler_) s->scheduler_->KillAll();
                if (c->created_) Guard(c, "OnDestroyed", [&] { s->OnDestroyed(); });
                s->owned_.clear();
            }
        }
        return any;
    };
    for (auto* n : nodes) destroyHooks(n);

    // Hooks may have added children; they die with the rest, after their own hooks (a few rounds at most,
    // for hooks that add again).
    for (int round = 0; round < 16; ++round) {
        nodes.clear();
        CollectSubtree(root, nodes);
        bool any = false;
        for (auto* n : nodes) {
            n->destroying_ = true;
            if (destroyHooks(n)) any = true;
        }
        if (!any) break;
    }
    // Collected once more in case the last round's hooks added nodes; these are marked dead with
    // the others but get no hooks.
    nodes.clear();
    CollectSubtree(root, nodes);
    root->transform_->Detach();
    for (auto* n : nodes) {
        n->destroying_ = true;
        for (auto& c : n->components_) {
            c->destroying_ = true;
            if (c->script_) {
                if (c->script_->scheduler_) c->script_->scheduler_->KillAll();
                Unregister(c->script_);
            }
            c->MarkDead();
        }
        n->MarkDead();
    }
    for (auto* n : nodes) {
        std::size_t slot = n->slot_;
        if (slot < objects.size() && objects[slot].get() == n) {
            graveyard.push_back(std::move(objects[slot]));
            // Swap-remove: taking A from [A, B, C] moves C to slot 0 and updates its slot_. The
            // order of objects is therefore not kept.
            if (slot + 1 != objects.size()) {
                objects[slot] = std::move(objects.back());
                objects[slot]->slot_ = slot;
            }
            objects.pop_back();
        }
    }
}

void World::DestroyPass() {
    // Destroys requested by hooks during the pass run in the same pass.
    for (int round = 0; round < 64 && !pendingDestroy.empty(); ++round) {
        destroyScratch.clear();
        // Hooks that keep requesting destroys cannot hold the pass forever: after 64 rounds the
        // rest stays in pendingDestroy for the next pass.
        destroyScratch.swap(pendingDestroy);
        for (auto& ref : destroyScratch) {
            if (Object* o = ref.TryGetObject()) DestroyNow(o);
        }
    }
    destroyScratch.clear();
    CompactTicks();
    // Memory is freed only here, where no hook of a dead object can be on the stack.
    while (!graveyard.empty()) {
        // Moved out before clearing, so that anything a destructor adds to graveyard lands in an
        // empty list and is taken by the next turn.
        auto dead = std::move(graveyard);
        dead.clear();
    }
}

// Hooks of dying objects can create new ones, so roots are gathered afresh in up to 16 rounds.
// Objects still left after that are freed by the final clear without hooks.
void World::DestroyAll() {
    for (int round = 0; round < 16 && !objects.empty(); ++round) {
        std::vector<SceneObject*> roots;
        for (auto& s : scenes) {
            for (auto* r : s->roots) roots.push_back(r);
        }
        for (auto* r : roots) {
            if (r->IsAlive()) DestroyObjectNow(r);
        }
        pendingDestroy.clear();
        CompactTicks();
        while (!graveyard.empty()) {
            auto dead = std::move(graveyard);
            dead.clear();
        }
    }
    objects.clear();
}

}  // namespace engine::detail
