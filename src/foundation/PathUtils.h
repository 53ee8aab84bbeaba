#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/RuntimeConfig.h"

// The game's path roots for the running platform (from the engine's device facts) and the joiners that
// put a relative path under each root, plus the stored flag that says the assets were copied. The joiners
// do not validate: code that passes names from outside resolves them under their root itself. Main thread
// only; Initialize(false) runs once before the first use.
class PathUtils {
public:
    static constexpr const char* AssetsTransed_TAG = "AssetsTransed";

    // Stores the streaming flag and the platform, then sets every root for the platform. On a platform it
    // does not know, the roots keep their values.
    static void Initialize(bool isStream);
    static bool IsStreaming();
    static engine::RuntimePlatform GetBuildType();

    // The root followed by the relative path, with one "/" between; "" gives the root itself.
    static std::string GetStreamingRootPath(std::string_view relativePath);
    static std::string GetResourcePath(std::string_view relativePath);
    // "" on platforms without a configuration folder (the macOS editor among them).
    static std::string GetConfigFilePath(std::string_view relativePath);
    // The path with every occurrence of the configuration root and "/" removed.
    static std::string GetConfigResouceFilePath(std::string_view fullPath);
    static std::string GetWritePath(std::string_view relativePath);
    static std::string GetPackageRootPath(std::string_view relativePath);
    static std::string GetReleaseResRootPath();

    // The preference "AssetsTransed" equals 1.
    static bool IsTransedResource();
    static void SetTransedResource();

    static bool EnabelUpdateRes();
    static void SetEnabelUpdateRes(bool value);
    static bool CanUpdateToNextRes();
    static void SetCanUpdateTo(bool value);

    // Forces the copied-assets folders and initialises again with streaming on.
    static void ForceUseTransPath();

    static void ResetStatics();
};
