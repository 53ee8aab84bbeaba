/*
 * Sends text asset reads through one replaceable, process-wide loader, and to the engine's asset
 * catalogue while none is set.
 */
#include "foundation/AssetTextSource.h"

#include "engine/assets/AssetCatalog.h"

namespace {

// Built on first use, so it exists even when a static initialiser elsewhere calls Set.
AssetTextSource::Loader& AssetTextSourceLoader() {
    static AssetTextSource::Loader loader;
    return loader;
}

}  // namespace

void AssetTextSource::Set(Loader loader) { AssetTextSourceLoader() = std::move(loader); }

std::shared_ptr<const engine::TextBlob> AssetTextSource::Load(const std::string& path) {
    if (const Loader& loader = AssetTextSourceLoader()) return loader(path);
    return engine::Assets::Load<engine::TextBlob>(path);
}

void AssetTextSource::ResetStatics() { AssetTextSourceLoader() = nullptr; }
