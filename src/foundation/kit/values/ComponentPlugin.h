#pragma once

#include <functional>

#include "engine/objects/Component.h"
#include "foundation/kit/values/SValue.h"

// Lifecycle callbacks of a component, each taking the component concerned; all absent at first.
struct ComponentPlugin {
    using Hook = std::function<void(engine::Component*)>;

    Hook onCreation;
    Hook onFirstFrame;
    Hook onDestruction;
    Hook onSpawned;
    Hook onDespawned;
    Hook onEachFrame;
    Hook onAppQuit;
    Hook onEnabling;
    Hook onDisabling;
    Hook onAppPause;
    std::function<Common::SValue(engine::Component*, int, const Common::SValue&)> callMethodImp;
};
