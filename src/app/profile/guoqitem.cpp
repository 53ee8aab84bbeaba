/*
 * Registers the flag component and fills it in; the row index is stored even when there is no icon
 * to take the picture.
 */
#include "app/profile/guoqitem.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

void guoqitem::RegisterTypes() { SCREEN_TYPE(guoqitem); }

void guoqitem::Init(std::shared_ptr<engine::Sprite> sprite, std::int32_t rowIndex) {
    index = rowIndex;
    if (engine::Image* image = icon.TryGet()) image->SetSprite(std::move(sprite));
}
