#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/runtime/RuntimeConfig.h"

namespace engine {

// Facts about the application and its folders, and its life cycle. Facts are fixed once the runtime
// starts and may be read from any thread.
class App {
public:
    static RuntimePlatform Platform();
    static bool IsEditor();
    static bool IsPlaying();
    static bool IsDebugBuild();
    static bool IsMobile();
    static std::string Version();
    static std::string BundleId();

    static std::string DataPath();
    static std::string StreamingAssetsPath();
    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    // A zip standing for the application package.
    static std::string PackagePath();
    static std::string ResourcesPath();

    static void Quit();
    static bool IsQuitting();
    static Signal<>& Quitting();
    static bool IsFocused();
    static bool IsPaused();

    // Only http and https URLs are passed on; the headless opener records them.
    static bool OpenUrl(const std::string& url);
    static std::vector<std::string> OpenedUrls();

    // Recorded; the real-time runner honours it. -1 is the platform default (30 here).
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
};

}  // namespace engine
