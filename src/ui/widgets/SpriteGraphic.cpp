#include "ui/widgets/SpriteGraphic.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/ui/UiSystem.h"

void SpriteGraphic::setMesh(const SpriteMesh& mesh) {
    if (!isShow) {
        // Culled: the previous pictures stay, and the renderer stops clipping them; the graphic itself stays
        // culled until the clip pass sees it again.
        SetClipRect(ClipRectValue(), false);
        engine::Graphic::Cull(m_rect, false);
        return;
    }
    mesh_ = mesh;
    SetVerticesDirty();
}

void SpriteGraphic::UpdateMaterial() {
    ++materialUpdates_;
    SetMaterialDirty();
}

std::shared_ptr<engine::Texture> SpriteGraphic::mainTexture() const {
    if (m_spriteAsset && m_spriteAsset->texSource) return m_spriteAsset->texSource;
    auto* ui = engine::UiSystem::CurrentOrNull();
    return ui ? ui->whiteTexture : nullptr;
}

void SpriteGraphic::Cull(engine::Rect clipRect, bool validRect) {
    m_rect = clipRect;
    isShow = validRect;
    engine::Graphic::Cull(clipRect, validRect);
}

void SpriteGraphic::OnEnabled() {
    if (!m_spriteCanvasRenderer) {
        m_spriteCanvasRenderer = Owner() ? Owner()->GetComponentInChildren<SpriteGraphic>(true) : nullptr;
    }
    engine::Graphic::OnEnabled();
}

void SpriteGraphic::PopulateMesh(engine::VertexBuffer& buffer) {
    // Pictures arrive as left-low, right-high, right-low, left-high; the toolkit's quads run top-left,
    // top-right, bottom-right, bottom-left.
    const std::size_t quads = std::min(mesh_.vertices.size(), mesh_.uv.size()) / 4;
    for (std::size_t k = 0; k < quads; ++k) {
        auto v = [&](std::size_t c) { return engine::UiVertex{mesh_.vertices[4 * k + c], color, mesh_.uv[4 * k + c]}; };
        buffer.AddQuad(v(3), v(1), v(2), v(0));
    }
}
