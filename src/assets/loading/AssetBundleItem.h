#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Bundle.h"
#include "ui/hooks/AssetLoader.h"

// One open bundle in the bundle cache. RefCount and LastTime are carried but never set.
struct AssetBundleItem {
    std::string Name;
    std::shared_ptr<engine::Bundle> Bundle;
    ResourceLoadFlag Flag = ResourceLoadFlag::Reference;
    std::uint16_t RefCount = 0;
    float LastTime = 0;

    bool IsAlive() const { return Bundle != nullptr && Bundle->IsAlive(); }
};

// Whether `flags` holds `bit` (flags are combined bit by bit).
inline bool HasLoadFlag(ResourceLoadFlag flags, ResourceLoadFlag bit) {
    return (static_cast<int>(flags) & static_cast<int>(bit)) != 0;
}
inline ResourceLoadFlag CombineLoadFlags(ResourceLoadFlag a, ResourceLoadFlag b) {
    return static_cast<ResourceLoadFlag>(static_cast<int>(a) | static_cast<int>(b));
}
