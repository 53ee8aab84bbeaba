#pragma once

#include <string>
#include <string_view>

#include "app/lobby/standins/StandinScreen.h"
#include "engine/objects/Ref.h"

namespace engine {
class SceneObject;
}

// Stand-in of the PvE layer's screen that the lobby drives: the PvE screen.

// The PvE screen; the PvE layer creates it.
class ScenePVE final : public StandinOf<ScenePVE> {
public:
    static constexpr std::string_view kFormName = "ScenePVE";
    static constexpr std::string_view kTypeName = "ScenePVE";
    // The world-map scene object of its world map, and its canvas.
    engine::Ref<engine::SceneObject> worldMapScene;
    engine::Ref<engine::SceneObject> CanvasPVE;
};
