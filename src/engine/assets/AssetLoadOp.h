#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/routines/AsyncOp.h"

namespace engine {

// An asynchronous load: done in a later frame, with the asset or, on failure, with none.
class AssetLoadOpBase : public ResultOp<engine::Asset> {
public:
    const std::shared_ptr<engine::Asset>& UntypedAsset() const { return Result(); }
};

template <class T>
class AssetLoadOp : public AssetLoadOpBase {
public:
    // None until done, and after a failure.
    std::shared_ptr<T> Asset() const { return std::dynamic_pointer_cast<T>(UntypedAsset()); }
};

}  // namespace engine
