/*
 * Keeps each renderer's material slots and works out the world box it covers. Two parallel lists
 * carry the slots: materials_ holds the pointers and owned_ says which of them count as the
 * renderer's own. Shared setters clear the flag, own setters set it for non-null materials, and
 * reads of material or materials go through OwnCopy, which copies an unowned slot once.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Per-runtime default materials, so one test's changes never reach the next.
struct DefaultMaterials {
    // Null until the first DefaultMaterial call under this runtime fills it.
    std::shared_ptr<Material> sprite;
};

}  // namespace

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        // Both lists grow together; OwnCopy indexes owned_ after checking the slot against
        // materials_ alone.
        owned_.push_back(false);
        return;
    }
    materials_[0] = std::move(material);
    owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot) {
    if (slot >= materials_.size() || !materials_[slot]) return nullptr;
    if (!owned_[slot]) {
        // The copy starts with the shared material's current values; other renderers holding the
        // shared pointer keep it, since only this slot is redirected.
        auto copy = std::make_shared<Material>(*materials_[slot]);
        copy->SetName(materials_[slot]->Name() + " (Instance)");
        materials_[slot] = std::move(copy);
        owned_[slot] = true;
    }
    return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() { return OwnCopy(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // SetSharedMaterial has just cleared the flag and made sure slot 0 exists. A null material
    // stays unowned.
    owned_[0] = materials_[0] != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(materials_.size());
    for (std::size_t i = 0; i < materials_.size(); ++i) out.push_back(OwnCopy(i));
    return out;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.clear();
    for (const auto& m : materials_) owned_.push_back(m != nullptr);
}

Bounds Renderer::bounds() const {
    const Transform* t = GetTransform();
    return Bounds(t ? t->Position() : Vector3::zero, Vector3::zero);
}

Bounds Renderer::WorldBounds(const Bounds& local) const {
    const Transform* t = GetTransform();
    return t ? TransformedBounds(t->LocalToWorld(), local) : local;
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterial()); }

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
    Runtime* runtime = Runtime::Current();
    // Without a current runtime there is nowhere to keep the default, so a new sprite renderer
    // starts with one null slot.
    if (!runtime) return nullptr;
    auto& defaults = runtime->Extension<DefaultMaterials>();
    if (!defaults.sprite) {
        auto shader = std::make_shared<Shader>("Sprites/Default");
        shader->colors["_Color"] = Color::white;
        shader->textures["_MainTex"] = "";
        defaults.sprite = std::make_shared<Material>(shader);
        defaults.sprite->SetName("Sprites-Default");
    }
    return defaults.sprite;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    // A zero or negative density falls back to 100, which keeps the divisions below finite.
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    // A 200 by 100 pixel rect at 100 pixels per unit is 2 by 1 units; with pivot (0, 0) its centre
    // is (1, 0.5), and flipX moves that to (-1, 0.5).
    const Vector3 size{sprite->rect.width / ppu, sprite->rect.height / ppu, 0};
    // The pivot sits at the object's origin; a flip mirrors the rect about it.
    Vector3 centre{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y, 0};
    if (flipX) centre.x = -centre.x;
    if (flipY) centre.y = -centre.y;
    return WorldBounds(Bounds(centre, size));
}

}  // namespace engine
