#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Canvas;
class ClipRect;
class Graphic;
class LayoutGroup;
class Material;
class SceneObject;
class Texture;
class UiRect;

// The UI toolkit's per-runtime state: the live canvases, graphics and clips, the layout roots waiting for
// the layout stage, and the frame work (canvas sizing before input, fades, layout and clipping at the
// layout stage). Not for game code.
struct UiSystem {
    UiSystem();

    static UiSystem& Current();
    static UiSystem* CurrentOrNull();

    void Add(Canvas* c);
    void Remove(Canvas* c);
    void Add(Graphic* g);
    void Remove(Graphic* g);
    void Add(ClipRect* c);
    void Remove(ClipRect* c);
    void MarkLayoutDirty(UiRect* rect);

    // The frame parts.
    void UpdateCanvases();
    void TickFades();
    void LayoutPass();
    void ClipPass();

    std::vector<Canvas*> canvases;
    std::vector<Graphic*> graphics;
    std::vector<ClipRect*> clips;
    std::vector<LayoutGroup*> groups;
    std::vector<Ref<UiRect>> dirtyLayouts;
    // Bumped whenever a canvas or graphic comes or goes, so cached hit orders know to rebuild.
    std::uint64_t version = 1;
    // Bumped whenever a canvas scaler is created, so canvases know to look for theirs again.
    std::uint64_t scalerVersion = 1;
    bool rebuildingLayout = false;
    // The layout stage's list of a group's children, kept so that comparing them allocates nothing.
    std::vector<UiRect*> layoutChildrenScratch_;
    // Storage the layout stage lends itself from frame to frame: the marked roots being rebuilt, the roots
    // still alive, and a rebuild's walk order. A layout moved by a tween every frame rebuilds without
    // allocating once these have grown.
    std::vector<Ref<UiRect>> dirtyLayoutsSpare_;
    std::vector<UiRect*> layoutRootsSpare_;
    std::vector<UiRect*> layoutOrderSpare_;
    std::shared_ptr<Material> defaultMaterial;
    std::shared_ptr<Texture> whiteTexture;

private:
    // The storage of the per-frame snapshots, kept from frame to frame.
    std::vector<Canvas*> canvasSnapshot_;
    std::vector<Graphic*> graphicSnapshot_;
    // The owners of the enabled clips, gathered once per clip pass.
    std::vector<const SceneObject*> clipOwners_;
};

}  // namespace engine
