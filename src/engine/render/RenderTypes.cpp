/*
 * Makes the camera and the renderers known by name, first to the type registry and then to the
 * template tables, which tie field names to members. The sprite and mesh renderers are registered
 * on top of Renderer, while the template tables get Renderer's drawing order and materials once,
 * on Renderer itself.
 */
#include "engine/assets/AssetTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"

namespace engine {

void RegisterRenderTypes() {
    auto& types = TypeRegistry::Current();
    types.Register<Camera>("Camera", "Engine.Camera");
    types.Register<Renderer>("Renderer", "Engine.Renderer");
    types.Register<SpriteRenderer>("SpriteRenderer", "Engine.SpriteRenderer").Base<Renderer>();
    types.Register<MeshRenderer>("MeshRenderer", "Engine.MeshRenderer").Base<Renderer>();

    TemplateTypes::Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                               {"SolidColor", CameraClearFlags::SolidColor},
                                                               {"Depth", CameraClearFlags::Depth},
                                                               {"Nothing", CameraClearFlags::Nothing}});
    TEMPLATE_FIELDS(TemplateTypes::Of<Camera>(), Camera, orthographic, orthographicSize, fieldOfView, nearClipPlane,
                    farClipPlane, depth, cullingMask, clearFlags, backgroundColor);
    // The materials go through getter and setter instead of a member pointer, because
    // SetSharedMaterials also resets the ownership flags, which must stay as long as the material
    // list.
    TemplateTypes::Of<Renderer>()
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder);
    TEMPLATE_FIELDS(TemplateTypes::Of<SpriteRenderer>(), SpriteRenderer, sprite, color, flipX, flipY);
}

}  // namespace engine
