#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "ui/widgets/SpriteAsset.h"

// An indexed mesh as the picture layer receives it: corners, their atlas coordinates and triangles.
struct SpriteMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
};

// The picture layer of an inline-sprite text. It takes its mesh only from setMesh (it makes none of its
// own) and draws it with the atlas texture. While the clip pass reports it outside its clip rect it keeps
// the mesh it has.
class SpriteGraphic : public engine::Graphic, public engine::LayoutElement {
public:
    static constexpr std::string_view kTypeName = "SpriteGraphic";

    // The renderer that shows the picture mesh: headless, the graphic itself.
    SpriteGraphic* m_spriteCanvasRenderer = nullptr;
    std::shared_ptr<SpriteAsset> m_spriteAsset;
    engine::Rect m_rect;
    bool isShow = true;

    void setMesh(const SpriteMesh& mesh);
    void UpdateMaterial();
    // The mesh shown now.
    const SpriteMesh& CurrentMesh() const { return mesh_; }
    int MaterialUpdates() const { return materialUpdates_; }

    std::shared_ptr<engine::Texture> mainTexture() const override;
    void Cull(engine::Rect clipRect, bool validRect) override;
    void OnEnabled() override;
    void OnRectChanged() override {}

    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

protected:
    // The shown mesh's quads in the toolkit's corner order, so the canvas draws them.
    void PopulateMesh(engine::VertexBuffer& buffer) override;

private:
    SpriteMesh mesh_;
    int materialUpdates_ = 0;
};
