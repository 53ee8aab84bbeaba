#include "engine/device/DeviceProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace DeviceProfile_test {

TEST(DeviceProfileTest, FromHostFillsSaneValues) {
    const DeviceProfile profile = DeviceProfile::FromHost();
    EXPECT_EQ(profile.model, "Headless");
    EXPECT_EQ(profile.operatingSystem.rfind("Linux", 0), 0u) << profile.operatingSystem;
    EXPECT_GE(profile.processorCount, 1);
    EXPECT_LE(profile.processorCount, 4096);
    EXPECT_GE(profile.memoryMB, 64);
    EXPECT_FALSE(profile.uniqueId.empty());
    // Headless defaults stay as they are.
    EXPECT_EQ(profile.language, SystemLanguage::ChineseSimplified);
    EXPECT_EQ(profile.reachability, NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(profile.networkInterfaces.has_value());
    EXPECT_EQ(profile.screenWidth, 1920);
    EXPECT_EQ(profile.screenHeight, 1080);
    EXPECT_EQ(profile.dpi, 326.0f);
    EXPECT_EQ(profile.orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(profile.safeWidth, -1.0f);
    EXPECT_EQ(profile.safeHeight, -1.0f);
}

TEST(DeviceProfileTest, UniqueIdIsStableAndNotTheRawMachineId) {
    const std::string id = DeviceProfile::FromHost().uniqueId;
    EXPECT_EQ(DeviceProfile::FromHost().uniqueId, id);
    std::ifstream in("/etc/machine-id");
    std::string machineId;
    if (in && std::getline(in, machineId) && !machineId.empty()) {
        EXPECT_EQ(id.size(), 16u) << id;
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); })) << id;
        EXPECT_EQ(machineId.find(id), std::string::npos);
        EXPECT_EQ(id.find(machineId), std::string::npos);
    } else {
        EXPECT_EQ(id, "headless-device");
    }
}

TEST(DeviceProfileTest, EnumNames) {
    const std::vector<std::pair<SystemLanguage, const char*>> languages = {
        {SystemLanguage::Chinese, "Chinese"},
        {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
        {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
        {SystemLanguage::English, "English"},
        {SystemLanguage::French, "French"},
        {SystemLanguage::German, "German"},
        {SystemLanguage::Russian, "Russian"},
        {SystemLanguage::Thai, "Thai"},
        {SystemLanguage::Spanish, "Spanish"},
        {SystemLanguage::Portuguese, "Portuguese"},
        {SystemLanguage::Italian, "Italian"},
        {SystemLanguage::Indonesian, "Indonesian"},
        {SystemLanguage::Unknown, "Unknown"},
    };
    for (const auto& [language, name] : languages) {
        EXPECT_STREQ(ToString(language), name);
    }
    EXPECT_STREQ(ToString(NetworkReachability::NotReachable), "NotReachable");
    EXPECT_STREQ(ToString(NetworkReachability::ReachableViaCarrierDataNetwork), "ReachableViaCarrierDataNetwork");
    EXPECT_STREQ(ToString(NetworkReachability::ReachableViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");
    EXPECT_STREQ(ToString(ScreenOrientation::Portrait), "Portrait");
    EXPECT_STREQ(ToString(ScreenOrientation::PortraitUpsideDown), "PortraitUpsideDown");
    EXPECT_STREQ(ToString(ScreenOrientation::LandscapeLeft), "LandscapeLeft");
    EXPECT_STREQ(ToString(ScreenOrientation::LandscapeRight), "LandscapeRight");
    EXPECT_STREQ(ToString(ScreenOrientation::AutoRotation), "AutoRotation");
}

bool IsMac(const std::string& mac) {
    if (mac.size() != 17) {
        return false;
    }
    for (std::size_t i = 0; i < mac.size(); ++i) {
        const bool ok = (i % 3 == 2) ? mac[i] == ':' : (std::isdigit(static_cast<unsigned char>(mac[i])) ||
                                                        (mac[i] >= 'A' && mac[i] <= 'F'));
        if (!ok) {
            return false;
        }
    }
    return true;
}

TEST(DeviceProfileTest, NetworkInterfacesIncludeTheLoopback) {
    const std::vector<NetworkInterfaceInfo> interfaces = ReadNetworkInterfaces();
    const auto loopback = std::find_if(interfaces.begin(), interfaces.end(),
                                       [](const NetworkInterfaceInfo& info) { return info.name == "lo"; });
    ASSERT_NE(loopback, interfaces.end());
    EXPECT_EQ(loopback->kind, "loopback");
    EXPECT_EQ(loopback->mac, "");
    for (const NetworkInterfaceInfo& info : interfaces) {
        SCOPED_TRACE(info.name);
        EXPECT_EQ(std::count_if(interfaces.begin(), interfaces.end(),
                                [&info](const NetworkInterfaceInfo& other) { return other.name == info.name; }),
                  1);
        EXPECT_TRUE(info.kind == "ethernet" || info.kind == "wireless" || info.kind == "loopback" ||
                    info.kind == "other");
        if (info.name.rfind("eth", 0) == 0 || info.name.rfind("en", 0) == 0) {
            EXPECT_EQ(info.kind, "ethernet");
        }
        if (info.name.rfind("wl", 0) == 0) {
            EXPECT_EQ(info.kind, "wireless");
        }
        if (!info.mac.empty()) {
            EXPECT_TRUE(IsMac(info.mac)) << info.mac;
        }
    }
}

}  // namespace DeviceProfile_test
}  // namespace engine
