#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"

// Where the file utilities' reads fall back to a text asset. The default asks the engine's asset catalogue;
// the asset layer sets its manager here at start-up. Main thread only, like the loaders behind it.
class AssetTextSource {
public:
    using Loader = std::function<std::shared_ptr<const engine::TextBlob>(const std::string& path)>;

    // An empty loader puts the default back.
    static void Set(Loader loader);
    // Null when no such asset can be loaded.
    static std::shared_ptr<const engine::TextBlob> Load(const std::string& path);

    static void ResetStatics();
};
