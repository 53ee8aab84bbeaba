#pragma once

#include <string>
#include <vector>

namespace engine {

// Scenes described in "<Name>.scene.json" files ({"format": "engine-scene", "version": 1, "roots": [...]},
// each root a template node). They join the scenes built in code: loading one builds its roots.
class SceneFiles {
public:
    // Reads and checks the file now (an error throws DataFormatError) and registers the scene by name.
    static void Register(const std::string& name, const std::string& file);
    // Every "*.scene.json" in the folder (the runtime's "<data>/Scenes" by default). Returns the names.
    static std::vector<std::string> RegisterFolder(const std::string& folder = "");
    // Checks and registers a scene from JSON text.
    static void RegisterText(const std::string& name, const std::string& text);
};

}  // namespace engine
