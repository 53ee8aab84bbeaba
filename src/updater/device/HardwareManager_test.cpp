#include "updater/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ScriptedPlatformHost.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "updater/device/AndroidPlayer.h"

namespace HardwareManager_test {

using namespace engine;
using Quorvan::Update::AndroidDeviceInfo;
using Quorvan::Update::AndroidPlayer;
using Quorvan::Update::DefaultDeviceInfo;
using Quorvan::Update::HardwareManager;

constexpr const char* kDeviceClass = AndroidDeviceInfo::CN_PLUGIN_DEVICE_INFO_CLASS_NAME;

// The text of the log line of the identifier, or none when there is no such line.
std::optional<std::string> MacLine(const engine::test::ConsoleCapture& console) {
    for (const auto& entry : console.Entries())
        if (entry.text.rfind("MacOrIdfa = ", 0) == 0) return entry.text;
    return std::nullopt;
}

TEST(DesktopDeviceInfo, TheLastEthernetInterfaceGivesTheAddress) {
    struct Case {
        const char* name;
        std::vector<NetworkInterfaceInfo> cards;
        std::string address;
    };
    const Case cases[] = {
        {"two ethernet, the later wins",
         {{"eth0", "ethernet", "00:11:22:33:44:55"},
          {"wlan0", "wireless", "66:77:88:99:AA:BB"},
          {"eth1", "ethernet", "AA:BB:CC:DD:EE:0F"},
          {"lo", "loopback", ""}},
         "aa:bb:cc:dd:ee:0f"},
        {"digits without separators", {{"en0", "ethernet", "AABBCCDDEEFF"}}, "aa:bb:cc:dd:ee:ff"},
        {"no ethernet", {{"wlan0", "wireless", "66:77:88:99:AA:BB"}}, ""},
        {"no interfaces", {}, ""},
        {"the last ethernet has no address", {{"eth0", "ethernet", "001122334455"}, {"eth1", "ethernet", ""}}, ""},
    };
    for (const Case& c : cases) {
        engine::test::CurrentTestRuntime().Device().networkInterfaces = c.cards;
        EXPECT_EQ(DefaultDeviceInfo().GetMacAddress(), c.address) << c.name;
    }
}

TEST(DesktopDeviceInfo, WithoutAPlatformSideTheManagerAnswersFromTheInterfacesAndRedactsTheLog) {
    engine::test::CurrentTestRuntime().Device().networkInterfaces =
        std::vector<NetworkInterfaceInfo>{{"eth0", "ethernet", "AABBCCDDEEFF"}};
    engine::test::ConsoleCapture console;
    EXPECT_NE(dynamic_cast<DefaultDeviceInfo*>(&HardwareManager::DeviceInfo()), nullptr);
    EXPECT_EQ(HardwareManager::GetMacOrImeiOrIdfa(), "aa:bb:cc:dd:ee:ff");
    EXPECT_EQ(MacLine(console), "MacOrIdfa = <redacted>");
    EXPECT_FALSE(console.Contains("aa:bb"));
    EXPECT_FALSE(console.Contains("AABB"));
}

TEST(DesktopDeviceInfo, OverNoPlatformHostATypedStaticCallGivesTheDefaultAndAnExceptionLine) {
    AndroidPlayer::ShareInstance();  // its own start reads the activity, which fails here too
    engine::test::ConsoleCapture console;
    EXPECT_EQ(AndroidPlayer::ShareInstance().CallFuncStatic<std::int32_t>("com.missing.Class", "getNumCores",
                                                                          PlatformHost::NoArgs()),
              0);
    EXPECT_EQ(AndroidPlayer::ShareInstance().CallFuncStatic<float>("com.missing.Class", "f", PlatformHost::NoArgs()),
              0.0f);
    EXPECT_TRUE(AndroidPlayer::ShareInstance()
                    .CallFuncStatic<PlatformObject>("com.missing.Class", "o", PlatformHost::NoArgs())
                    .IsNull());
    EXPECT_EQ(console.Count(LogKind::Exception), 3);
}

// A phone: an Android runtime whose platform side answers through a scripted host.
class PhoneDeviceInfo : public testing::Test {
protected:
    static RuntimeConfig Phone(std::shared_ptr<ScriptedPlatformHost> host) {
        RuntimeConfig config;
        config.platform = RuntimePlatform::Android;
        config.platformHost = std::move(host);
        return config;
    }
    void Answer(const std::string& method, PlatformValue value) {
        host->On(kDeviceClass, method, [value](const PlatformCall&) { return value; });
    }
    std::shared_ptr<ScriptedPlatformHost> host = std::make_shared<ScriptedPlatformHost>();
    engine::test::ScopedRuntime runtime{Phone(host)};
};

TEST_F(PhoneDeviceInfo, TheAddressFromTheJavaSideIsLowerCasedOrStaysNone) {
    struct Case {
        const char* name;
        PlatformValue answer;
        std::optional<std::string> expected;
        const char* line;
    };
    const Case cases[] = {
        {"upper case", std::string("AA:BB:CC:0D:EE:FF"), std::string("aa:bb:cc:0d:ee:ff"), "MacOrIdfa = <redacted>"},
        {"null", std::monostate{}, std::nullopt, "MacOrIdfa = "},
        {"empty", std::string(""), std::string(""), "MacOrIdfa = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HardwareManager::ResetStatics();
        Answer("getMacAddress", c.answer);
        engine::test::ConsoleCapture console;
        EXPECT_NE(dynamic_cast<AndroidDeviceInfo*>(&HardwareManager::DeviceInfo()), nullptr);
        EXPECT_EQ(HardwareManager::GetMacOrImeiOrIdfa(), c.expected);
        EXPECT_EQ(MacLine(console), std::string(c.line));
        const auto calls = host->CallsTo(kDeviceClass, "getMacAddress");
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_TRUE(calls[0].args.has_value());
        EXPECT_TRUE(calls[0].args->empty());
        host->ClearCalls();
    }
}

TEST_F(PhoneDeviceInfo, AMissingDeviceClassGivesNoneAndAnExceptionLine) {
    AndroidPlayer::ShareInstance();  // no activity field is scripted: one exception line of its own
    engine::test::ConsoleCapture console;
    EXPECT_FALSE(HardwareManager::GetMacOrImeiOrIdfa().has_value());
    EXPECT_EQ(console.Count(LogKind::Exception), 1);
    EXPECT_EQ(MacLine(console), std::string("MacOrIdfa = "));
}

TEST_F(PhoneDeviceInfo, PhoneAndProcessorAnswersAreStoredOnlyWithTheirPartCount) {
    Answer("getMacAddress", std::string("aa"));
    AndroidDeviceInfo info;
    Answer("getPhoneInfo", std::string("Brand/Model/Imei"));
    EXPECT_EQ(info.getPhoneInfo().size(), 3u);
    EXPECT_FALSE(info.GetPhoneBrand().has_value());
    EXPECT_FALSE(info.GetPhoneModel().has_value());

    Answer("getPhoneInfo", std::string("Brand/Model/Imei//Number/Operator"));
    EXPECT_EQ(info.getPhoneInfo().size(), 6u);
    EXPECT_EQ(info.GetPhoneBrand(), "Brand");
    EXPECT_EQ(info.GetPhoneModel(), "Model");
    EXPECT_EQ(info.GetPhoneImei(), "Imei");
    EXPECT_EQ(info.GetPhoneImsi(), "");
    EXPECT_EQ(info.GetPhoneNumber(), "Number");
    EXPECT_EQ(info.GetSimOperator(), "Operator");

    Answer("getCpuInfo", std::string("Cortex"));
    info.getCpuInfo();
    EXPECT_FALSE(info.GetPhoneCPUName().has_value());
    Answer("getCpuInfo", std::string("Cortex/2.0GHz"));
    info.getCpuInfo();
    EXPECT_EQ(info.GetPhoneCPUName(), "Cortex");
    EXPECT_EQ(info.GetPhoneCPUFrequency(), "2.0GHz");

    Answer("getNumCores", std::int32_t{8});
    EXPECT_EQ(info.getNumCores(), 8);
    EXPECT_EQ(info.GetPhoneCores(), 8);
    Answer("GetBatteryCharging", std::int32_t{2});
    EXPECT_EQ(info.GetBatteryCharging(), 0);
    Answer("GetBatteryCharging", std::int32_t{1});
    EXPECT_EQ(info.GetBatteryCharging(), 1);
    Answer("GetBatteryRemain", 0.5f);
    EXPECT_EQ(info.GetBatteryPower(), 0.5f);
}

TEST_F(PhoneDeviceInfo, ClassHandlesAreCachedAndAnEmptyNameIsTheActivity) {
    const PlatformObject activity = host->NewObject("com.cardclient.player.MainActivity");
    host->SetStatic(AndroidPlayer::CN_ENGINE_PLAYER_CLASS_NAME, AndroidPlayer::CN_CURRENT_ACTIVITY_FIELD_NAME, activity);
    AndroidPlayer& player = AndroidPlayer::ShareInstance();
    EXPECT_EQ(player.GetActivity(), activity);
    EXPECT_EQ(player.Get(""), activity);
    EXPECT_EQ(player.GetPlayer().className, AndroidPlayer::CN_ENGINE_PLAYER_CLASS_NAME);
    const PlatformObject first = player.Get(kDeviceClass);
    EXPECT_FALSE(first.IsNull());
    EXPECT_EQ(player.Get(kDeviceClass), first);
    EXPECT_NE(player.Get("com.other.Class"), first);
    EXPECT_EQ(player.CachedClassCount(), 2u);

    // An instance call with a result goes to the handle's class on the platform side.
    host->On(activity.className, "getName", [](const PlatformCall&) { return PlatformValue(std::string("main")); });
    EXPECT_EQ(player.CallFunc<std::optional<std::string>>(activity, "getName", PlatformHost::NoArgs()), "main");
    player.Uninitialize();
    EXPECT_EQ(player.CachedClassCount(), 0u);
}

}  // namespace HardwareManager_test
