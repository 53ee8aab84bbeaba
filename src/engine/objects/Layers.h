#pragma once

#include <string>

namespace engine {

// Layer names of the current runtime: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI"; others may be named at start-up.
class Layers {
public:
    // -1 when unknown.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void SetName(int layer, const std::string& name);
};

}  // namespace engine
