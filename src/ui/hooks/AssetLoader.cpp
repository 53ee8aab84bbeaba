/*
 * Forwards the loader's static accessors to one shared HookSlot and keeps no loader pointer here,
 * so callers see whichever loader was last installed until the slot is reset.
 */
#include "ui/hooks/AssetLoader.h"

#include "foundation/HookSlot.h"
#include "ui/UiStatics.h"

namespace {

[[maybe_unused]] const bool kAssetLoaderRegistered = RegisterUiStatics();

}  // namespace

AssetLoader& AssetLoader::Current() { return HookSlot<AssetLoader>::Current(); }

std::shared_ptr<AssetLoader> AssetLoader::Set(std::shared_ptr<AssetLoader> loader) {
    return HookSlot<AssetLoader>::Set(std::move(loader));
}

AssetLoader* AssetLoader::Installed() { return HookSlot<AssetLoader>::Installed(); }

void AssetLoader::ResetStatics() { HookSlot<AssetLoader>::Reset(); }
