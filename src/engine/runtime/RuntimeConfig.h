#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/DeviceProfile.h"

namespace engine {

class AudioBackend;
class Clock;
class PlatformHost;
class UrlOpener;

// What the application was built for. Android is the original target and the default.
enum class RuntimePlatform { OSXEditor, WindowsEditor, WindowsPlayer, IPhonePlayer, Android, LinuxPlayer };

const char* ToString(RuntimePlatform platform);

struct RuntimeConfig {
    // Folders. Empty ones are filled from dataPath (or a temporary folder) when the runtime starts.
    std::string dataPath;
    std::string streamingAssetsPath;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string packagePath;
    std::string resourcesPath;

    RuntimePlatform platform = RuntimePlatform::Android;
    bool isEditor = false;
    bool isDebugBuild = false;
    // Off for edit-mode tests: destroy then acts at once.
    bool isPlaying = true;
    std::string version = "0.1.0";
    std::string bundleId = "com.cardclient.game";

    double fixedDelta = 0.02;
    double maxDelta = 1.0 / 3.0;

    // Null: a FakeClock that moves only with the frames (tests). The executable passes a SystemClock.
    std::shared_ptr<Clock> clock;
    std::string timeZone = "UTC";
    std::uint32_t rngSeed = 20261227u;
    // Device facts; the default is a fixed profile so tests do not depend on the host.
    DeviceProfile device;

    // The name of the empty scene the runtime starts in.
    std::string initialScene = "Untitled";

    // Where sounds go. Null: a NullAudio that records every event (headless runs and tests).
    std::shared_ptr<AudioBackend> audioBackend;
    // The phone platform's SDK side. Null: a NoPlatformHost, on which every call fails.
    std::shared_ptr<PlatformHost> platformHost;
    // Who opens http(s) addresses. Null: they are only recorded (App::OpenedUrls).
    std::shared_ptr<UrlOpener> urlOpener;
};

}  // namespace engine
