// Every test of a binary above the UI framework loads through the catalogue loader unless it installs the
// asset layer's (or its own) loader: the start-up's loader comes with the asset layer.

#include <memory>

#include "ui/hooks/CatalogAssetLoader.h"
#include "support/ScopedRuntime.h"

namespace {

[[maybe_unused]] const bool kUiTestRuntimeRegistered = [] {
    engine::test::AddFreshRuntimeStep([] { AssetLoader::Set(std::make_shared<CatalogAssetLoader>()); });
    return true;
}();

}  // namespace
