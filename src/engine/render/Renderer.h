#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace engine {

class Material;
class Sprite;

// What draws an object. Headless it is the enabled flag, the materials, the drawing order and the bounds.
//
// Materials follow the copy-on-access rule: `sharedMaterial` is the material as assigned (often an asset
// many renderers share); the first read of `material` (or `materials`) replaces it with an own copy named
// "<name> (Instance)", so changes through it touch this renderer only. Later reads give the same copy.
class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first slot (adding one when there is none); null empties the slot.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The renderer's own copy of the first material, made on first access; null when the slot is empty.
    std::shared_ptr<Material> material();
    // An assigned material counts as the renderer's own: it is not copied again on the next read.
    void SetMaterial(std::shared_ptr<Material> material);
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Drawing order: by sorting layer, then by order within it.
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The world-space box the renderer covers; a point at the object's position for a plain renderer.
    virtual Bounds bounds() const;

    // Whether a copy of that slot was made by (or assigned to) this renderer.
    bool OwnsMaterial(std::size_t slot) const { return slot < owned_.size() && owned_[slot]; }

protected:
    // The world box of a local box under the object's transform.
    Bounds WorldBounds(const Bounds& local) const;

private:
    std::shared_ptr<Material> OwnCopy(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
};

// A sprite in the world, tinted and flipped. A new one uses the runtime's default sprite material.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    // The sprite's rect in world units (pixels over pixels per unit) around its pivot.
    Bounds bounds() const override;

    // Shared by every sprite renderer of the runtime that has not been given another.
    static std::shared_ptr<Material> DefaultMaterial();
};

// A mesh in the world. Headless there is no mesh data: the box it covers is set in local space.
class MeshRenderer : public Renderer {
public:
    Bounds localBounds{Vector3::zero, Vector3::one};

    Bounds bounds() const override { return WorldBounds(localBounds); }
};

// Registers the camera and the renderers with the type registry and the template tables of the current
// runtime ("Camera", "Renderer", "SpriteRenderer", "MeshRenderer"), so templates and scene files can
// name them.
void RegisterRenderTypes();

}  // namespace engine
