/*
 * Enters the form in the current runtime's type registry, unless it is already there.
 */
#include "app/lobby/UIWorldMapScene.h"

#include "engine/runtime/TypeRegistry.h"

void UIWorldMapScene::RegisterTypes() {
    auto& types = engine::TypeRegistry::Current();
    if (types.Find<UIWorldMapScene>()) return;
    types.Register<UIWorldMapScene>(std::string(kTypeName));
}
