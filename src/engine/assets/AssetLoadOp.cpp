/*
 * Settles a load once: with an asset it completes, with null it fails.
 */
#include "engine/assets/AssetLoadOp.h"

namespace engine {

void AssetLoadOpBase::Finish(std::shared_ptr<engine::Asset> asset, const std::string& failure) {
    if (IsDone()) return;
    if (!asset) {
        Fail(failure);
        return;
    }
    asset_ = std::move(asset);
    Complete();
}

}  // namespace engine
