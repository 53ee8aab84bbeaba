/*
 * Falls back to the base renderer's bounds without any vertices.
 */
#include "engine/animation/MeshView.h"

namespace engine {

Bounds MeshView::bounds() const {
    if (!mesh || mesh->vertexCount() == 0) return Renderer::bounds();
    return WorldBounds(mesh->bounds());
}

}  // namespace engine
