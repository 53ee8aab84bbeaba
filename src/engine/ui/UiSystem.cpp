#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

// A frame's copy of `live`, in the storage kept from the last frame, so a frame allocates nothing once it
// has grown. A pass run from inside another (a hook that ticks the UI) finds the storage taken and makes
// its own.
template <class T>
std::vector<T*> TakeSnapshot(const std::vector<T*>& live, std::vector<T*>& kept) {
    std::vector<T*> list;
    list.swap(kept);
    list.assign(live.begin(), live.end());
    return list;
}

template <class T>
void KeepSnapshot(std::vector<T*>& list, std::vector<T*>& kept) {
    list.clear();
    if (list.capacity() > kept.capacity()) kept.swap(list);
}
}  // namespace

UiSystem::UiSystem() {
    defaultMaterial = std::make_shared<Material>();
    defaultMaterial->SetName("Default UI Material");
    whiteTexture = std::make_shared<Texture>();
    whiteTexture->SetName("White");
    whiteTexture->width = whiteTexture->height = 4;
    if (Runtime* rt = Runtime::Current()) {
        rt->AddStageHook(FrameStage::UiInput, [this] { UpdateCanvases(); });
        rt->AddStageHook(FrameStage::Animation, [this] { TickFades(); });
        rt->AddStageHook(FrameStage::Layout, [this] {
            LayoutPass();
            ClipPass();
        });
        rt->AddStageHook(FrameStage::EndOfFrame, [] { Gui::BeginFrame(); });
    }
}

UiSystem& UiSystem::Current() {
    return Runtime::Require("the UI needs a running engine runtime").Extension<UiSystem>();
}

UiSystem* UiSystem::CurrentOrNull() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Extension<UiSystem>() : nullptr;
}

void UiSystem::Add(Canvas* c) {
    if (std::find(canvases.begin(), canvases.end(), c) == canvases.end()) canvases.push_back(c);
    ++version;
}
void UiSystem::Remove(Canvas* c) {
    std::erase(canvases, c);
    ++version;
}
void UiSystem::Add(Graphic* g) {
    if (std::find(graphics.begin(), graphics.end(), g) == graphics.end()) graphics.push_back(g);
    ++version;
}
void UiSystem::Remove(Graphic* g) {
    std::erase(graphics, g);
    ++version;
}
void UiSystem::Add(ClipRect* c) {
    if (std::find(clips.begin(), clips.end(), c) == clips.end()) clips.push_back(c);
}
void UiSystem::Remove(ClipRect* c) { std::erase(clips, c); }

void UiSystem::MarkLayoutDirty(UiRect* rect) {
    // Rects set by a rebuild report changes; they belong to the rebuild itself.
    if (!rect || rebuildingLayout) return;
    for (auto& r : dirtyLayouts) {
        if (r.TryGet() == rect) return;
    }
    dirtyLayouts.emplace_back(rect);
}

void UiSystem::UpdateCanvases() {
    // A snapshot: sizing a canvas runs rect-change hooks, which may enable or disable others.
    std::vector<Canvas*> list = TakeSnapshot(canvases, canvasSnapshot_);
    for (Canvas* c : list) {
        // Sizing checks that the canvas is a root.
        if (c->IsAlive() && c->IsActiveAndEnabled()) c->UpdateRootRect();
    }
    KeepSnapshot(list, canvasSnapshot_);
}

void UiSystem::TickFades() {
    float scaled = Time::Delta();
    float unscaled = Time::UnscaledDelta();
    // A snapshot: a fade's end may enable, disable or add graphics.
    std::vector<Graphic*> list = TakeSnapshot(graphics, graphicSnapshot_);
    for (Graphic* g : list) {
        if (g->IsAlive() && g->IsFading()) g->TickFade(scaled, unscaled);
    }
    KeepSnapshot(list, graphicSnapshot_);
}

void UiSystem::LayoutPass() { Layout::RebuildDirty(); }

void UiSystem::ClipPass() {
    // The objects that carry an enabled clip: few, and known without looking at any other component.
    clipOwners_.clear();
    for (const ClipRect* c : clips) {
        if (c->IsAlive() && !c->IsDestroying() && c->IsActiveAndEnabled()) clipOwners_.push_back(c->Owner());
    }
    // Every graphic: the intersection of the enabled clips above it, in its root canvas' space.
    for (Graphic* g : graphics) {
        bool any = false;
        Rect clip;
        if (!clipOwners_.empty()) {
            for (const Transform* t = g->GetTransform()->Parent(); t; t = t->Parent()) {
                const SceneObject* owner = t->Owner();
                if (std::find(clipOwners_.begin(), clipOwners_.end(), owner) == clipOwners_.end()) continue;
                // In component order, as the intersection has always been taken.
                for (const auto& component : owner->Components()) {
                    if (!component->IsAlive() || component->IsDestroying()) continue;
                    auto* c = dynamic_cast<ClipRect*>(component.get());
                    if (!c || !c->IsActiveAndEnabled()) continue;
                    Rect r = c->CanvasRect();
                    if (!any) {
                        clip = r;
                        any = true;
                    } else {
                        clip = Rect::MinMaxRect(std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin()),
                                                std::min(clip.xMax(), r.xMax()), std::min(clip.yMax(), r.yMax()));
                    }
                }
            }
        }
        g->SetClipRect(clip, any);
        if (any) g->Cull(clip, clip.width > 0 && clip.height > 0);
    }
}

}  // namespace engine
