#include "engine/assets/AssetTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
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
    TemplateTypes::Of<Camera>()
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor);
    TemplateTypes::Of<Renderer>()
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder);
    TemplateTypes::Of<SpriteRenderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
