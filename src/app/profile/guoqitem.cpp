#include "app/profile/guoqitem.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

void guoqitem::RegisterTypes() {
    auto& types = engine::TypeRegistry::Current();
    if (types.Find<guoqitem>()) return;
    types.Register<guoqitem>(std::string(kTypeName));
    engine::TemplateTypes::Of<guoqitem>()
        .Field("bu", &guoqitem::bu)
        .Field("icon", &guoqitem::icon)
        .Field("hiLight", &guoqitem::hiLight)
        .Field("index", &guoqitem::index);
}

void guoqitem::Init(std::shared_ptr<engine::Sprite> sprite, std::int32_t rowIndex) {
    index = rowIndex;
    if (engine::Image* image = icon.TryGet()) image->SetSprite(std::move(sprite));
}
