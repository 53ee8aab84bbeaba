/*
 * Checks that screen and device queries report the values in the RuntimeConfig the runtime was
 * built from, and that settings changed while running are read back.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include "support/ConsoleCapture.h"
#include "engine/runtime/Runtime.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace Device_test {

TEST(Device, FactsComeFromTheConfiguredProfile) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{2436, 1125}, Case{2048, 1536}}) {
        RuntimeConfig config;
        config.device.screenWidth = c.width;
        config.device.screenHeight = c.height;
        config.device.language = SystemLanguage::English;
        config.device.networkInterfaces = std::vector<NetworkInterfaceInfo>{{"wlan0", "wireless", "02:00:00:00:00:01"}};
        // Built anew on each pass from that pass's config, so one fixed size can't satisfy both
        // 2436x1125 and 2048x1536.
        test::ScopedRuntime rt(config);
        EXPECT_EQ(Screen::Width(), c.width);
        EXPECT_EQ(Screen::Height(), c.height);
        EXPECT_EQ(Screen::SafeArea().width, static_cast<float>(c.width));
        EXPECT_EQ(Device::SystemLanguage(), SystemLanguage::English);
        // Stops the test if the list is empty, since the next line indexes element 0.
        ASSERT_EQ(Device::NetworkInterfaces().size(), 1u);
        EXPECT_EQ(Device::NetworkInterfaces()[0].mac, "02:00:00:00:00:01");
    }
}

TEST(Device, ReachabilityAndScreenSettingsChangeWhileRunning) {
    EXPECT_EQ(Device::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Device::SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);
    Screen::SetSleepTimeout(Screen::NeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    test::ConsoleCapture capture;
    Screen::SetResolution(0, 100);
    EXPECT_TRUE(capture.Contains("not a screen size", LogKind::Error));
    // The refused size must leave the width alone; 1920 is the starting value, as this test passes
    // no config.
    EXPECT_EQ(Screen::Width(), 1920);
}

}  // namespace Device_test
}  // namespace engine
