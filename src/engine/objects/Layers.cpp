/*
 * Looks up and sets the layer names kept in the current world, with indices limited to 0-31.
 */
#include "engine/objects/Layers.h"

#include "engine/console/Console.h"
#include "engine/runtime/World.h"

namespace engine {

int Layers::NameToLayer(const std::string& name) {
    // An empty name would otherwise match the first layer whose name is empty.
    if (name.empty()) return -1;
    auto& names = detail::CurrentWorld().layerNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // When two layers share a name, the lower index wins.
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return detail::CurrentWorld().layerNames[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, const std::string& name) {
    if (layer < 0 || layer > 31) {
        Console::Error("Layers::SetName: layer " + std::to_string(layer) + " is out of range 0-31");
        return;
    }
    detail::CurrentWorld().layerNames[static_cast<std::size_t>(layer)] = name;
}

}  // namespace engine
