#pragma once

#include <memory>

#include "engine/animation/MeshData.h"
#include "engine/render/Renderer.h"

namespace engine {

// A 3D model in the world: its mesh, drawn with the renderer's materials. The bounds are the mesh's box
// under the object's transform (the object's position without a mesh).
class MeshView : public Renderer {
public:
    std::shared_ptr<MeshData> mesh;

    Bounds bounds() const override;
};

}  // namespace engine
