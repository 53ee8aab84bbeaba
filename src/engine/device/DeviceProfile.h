#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SystemLanguage {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Russian,
    Thai,
    Spanish,
    Portuguese,
    Italian,
    Indonesian,
    Unknown
};

const char* ToString(SystemLanguage language);

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char* ToString(NetworkReachability reachability);

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

const char* ToString(ScreenOrientation orientation);

struct NetworkInterfaceInfo {
    std::string name;
    std::string kind;  // "ethernet", "wireless", "loopback" or "other"
    std::string mac;   // "AA:BB:CC:DD:EE:FF", empty when the interface has none
};

// The host's interfaces in the kernel's order, one entry per name. Empty when they cannot be read.
std::vector<NetworkInterfaceInfo> ReadNetworkInterfaces();

// What the game may ask about the device it runs on. A headless client has no phone under it, so the
// fields are plain settings a test or the command line can change; FromHost fills the few the host can
// really answer.
struct DeviceProfile {
    std::string model = "Headless";
    std::string operatingSystem;
    std::string uniqueId;
    std::string advertisingId;
    SystemLanguage language = SystemLanguage::ChineseSimplified;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int processorCount = 1;
    int memoryMB = 0;
    // Nullopt means "read the host's interfaces when asked".
    std::optional<std::vector<NetworkInterfaceInfo>> networkInterfaces;
    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 326;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // The safe area in pixels; a width or height of -1 means the full screen.
    float safeX = 0;
    float safeY = 0;
    float safeWidth = -1;
    float safeHeight = -1;

    // Defaults plus the host's operating system, processor count, memory and a stable device id (a hash of
    // /etc/machine-id, never the id itself; "headless-device" when it cannot be read).
    static DeviceProfile FromHost();
};

}  // namespace engine
