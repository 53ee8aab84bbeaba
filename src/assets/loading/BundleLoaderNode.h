#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/loading/AssetBundleItem.h"

// State of one asynchronous bundle load.
enum class LoaderType : int { Node = 0, SubNoneLoad = 1, LoadStart = 2, Loading = 3, Loaded = 4, LoadFail = 5 };

// One bundle of an asynchronous load tree. The manager's list owns the nodes; Parents (who wait for this
// one) and Childs (what this one waits for) hold weak handles, so a finished node leaves no cycle behind.
struct BundleLoaderNode {
    using CallBack = std::function<void(bool ok, std::shared_ptr<AssetBundleItem> item)>;

    LoaderType Status = LoaderType::Node;
    ResourceLoadFlag Flag = ResourceLoadFlag::Reference;
    std::string BundleName;
    std::shared_ptr<AssetBundleItem> Result;
    std::vector<std::weak_ptr<BundleLoaderNode>> Parents;
    std::vector<std::weak_ptr<BundleLoaderNode>> Childs;
    std::vector<CallBack> CallBacks;
    // The manager's walk that last changed Status.
    std::uint64_t ChangedInWalk = 0;

    void Clear() {
        BundleName.clear();
        Result.reset();
        Parents.clear();
        Childs.clear();
        CallBacks.clear();
    }
};
