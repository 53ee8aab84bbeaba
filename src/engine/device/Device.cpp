#include "engine/device/Device.h"

#include "engine/console/Console.h"
#include "engine/runtime/World.h"

namespace engine {

namespace {

DeviceProfile& Profile() { return detail::CurrentWorld().config.device; }

}  // namespace

std::string Device::Model() { return Profile().model; }
std::string Device::OperatingSystem() { return Profile().operatingSystem; }
std::string Device::UniqueId() { return Profile().uniqueId; }
std::string Device::AdvertisingId() { return Profile().advertisingId; }
SystemLanguage Device::SystemLanguage() { return Profile().language; }

NetworkReachability Device::Reachability() {
    return static_cast<NetworkReachability>(detail::CurrentWorld().reachability.load());
}

void Device::SetReachability(NetworkReachability reachability) {
    detail::CurrentWorld().reachability.store(static_cast<int>(reachability));
}

int Device::ProcessorCount() { return Profile().processorCount; }
int Device::MemoryMB() { return Profile().memoryMB; }

std::vector<NetworkInterfaceInfo> Device::NetworkInterfaces() {
    auto& p = Profile();
    return p.networkInterfaces ? *p.networkInterfaces : ReadNetworkInterfaces();
}

int Screen::Width() { return Profile().screenWidth; }
int Screen::Height() { return Profile().screenHeight; }
float Screen::Dpi() { return Profile().dpi; }
ScreenOrientation Screen::Orientation() { return Profile().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { Profile().orientation = orientation; }

Rect Screen::SafeArea() {
    auto& p = Profile();
    float w = p.safeWidth < 0 ? static_cast<float>(p.screenWidth) : p.safeWidth;
    float h = p.safeHeight < 0 ? static_cast<float>(p.screenHeight) : p.safeHeight;
    return {p.safeX, p.safeY, w, h};
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Console::Error("Screen::SetResolution: " + std::to_string(width) + " x " + std::to_string(height) +
                       " is not a screen size");
        return;
    }
    Profile().screenWidth = width;
    Profile().screenHeight = height;
}

int Screen::SleepTimeout() { return detail::CurrentWorld().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { detail::CurrentWorld().sleepTimeout = timeout; }

}  // namespace engine
