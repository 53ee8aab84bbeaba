#pragma once

#include <string>
#include <vector>

#include "engine/device/DeviceProfile.h"
#include "engine/math/Rect.h"

namespace engine {

// Facts about the device, from the runtime's device profile. Reachability may change while running and
// may be read from any thread.
class Device {
public:
    static std::string Model();
    static std::string OperatingSystem();
    static std::string UniqueId();
    static std::string AdvertisingId();
    static engine::SystemLanguage SystemLanguage();
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);
    static int ProcessorCount();
    static int MemoryMB();
    // The configured interfaces, or the host's own when none were configured.
    static std::vector<NetworkInterfaceInfo> NetworkInterfaces();
};

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int Width();
    static int Height();
    static float Dpi();
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static Rect SafeArea();
    static void SetResolution(int width, int height);
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
