#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

// Small scene helpers the lobby's openers and popups share.
namespace lobby {

inline engine::Transform* TransformOf(engine::SceneObject* object) {
    return object != nullptr ? object->GetTransform() : nullptr;
}

// An instance of template `name` under `parent` (local position zero, scale one); none when it is missing.
inline engine::SceneObject* CreateUnder(const char* name, engine::Transform* parent) {
    std::shared_ptr<engine::Template> asset = CustomResources::GetTemplateByName(name);
    if (!asset) {
        FLogger::LogWarning(fmt::format("missing template {}", name));
        return nullptr;
    }
    return UITool::CreateObject(asset, parent);
}

}  // namespace lobby
