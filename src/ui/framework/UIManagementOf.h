#pragma once

#include "engine/objects/SceneObject.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/EnsureComponent.h"

// The back-key handler of `object`: the one it carries, else one added now (none without the object).
// Screens and panels that close on the back key start with this.
inline UIManagement* UIManagementOf(engine::SceneObject* object) { return uiparts::Ensure<UIManagement>(object); }
