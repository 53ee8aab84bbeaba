#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvan::Update {

// What the updater may ask about the device. Only the network card's address is used (as the device code
// of the test branch's white list); the rest is offered and read by nothing. A none text is a value the
// device did not give.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual float GetBatteryPower() = 0;
    virtual float GetScreenBrightness() = 0;
    virtual std::optional<std::string> GetPhoneBrand() = 0;
    virtual std::optional<std::string> GetPhoneModel() = 0;
    virtual std::optional<std::string> GetPhoneImei() = 0;
    virtual std::optional<std::string> GetPhoneImsi() = 0;
    virtual std::optional<std::string> GetPhoneNumber() = 0;
    virtual std::optional<std::string> GetSimOperator() = 0;
    virtual std::optional<std::string> GetPhoneCPUName() = 0;
    virtual std::optional<std::string> GetPhoneCPUFrequency() = 0;
    // Lower case, pairs of hex digits joined by ":".
    virtual std::optional<std::string> GetMacAddress() = 0;
    virtual std::optional<std::string> GetIDFA() = 0;
    virtual std::int32_t GetPhoneCores() = 0;
    virtual void SetScreenBrightness(float value) = 0;
};

// The answers of the app's Java device-information class, through the shared bridge. Only the address is
// fetched at construction; the other cached answers stay none until their fetches run.
class AndroidDeviceInfo : public IDeviceInfo {
public:
    static constexpr const char* CN_PLUGIN_DEVICE_INFO_CLASS_NAME = "com.tesmirnet.plugin.utils.DeviceInfo";

    AndroidDeviceInfo();

    float GetBatteryPower() override { return GetBatteryRemain(); }
    float GetScreenBrightness() override { return 1; }
    std::optional<std::string> GetPhoneBrand() override { return _brand; }
    std::optional<std::string> GetPhoneModel() override { return _model; }
    std::optional<std::string> GetPhoneImei() override { return _imei; }
    std::optional<std::string> GetPhoneImsi() override { return _imsi; }
    std::optional<std::string> GetPhoneNumber() override { return _number; }
    std::optional<std::string> GetSimOperator() override { return _simOperator; }
    std::optional<std::string> GetPhoneCPUName() override { return _cpuName; }
    std::optional<std::string> GetPhoneCPUFrequency() override { return _cpuFrequency; }
    std::optional<std::string> GetMacAddress() override { return _macAddress; }
    std::optional<std::string> GetIDFA() override { return std::string(); }
    std::int32_t GetPhoneCores() override { return _cpuCores; }
    void SetScreenBrightness(float) override {}

    // The fetches from the Java side. The phone and processor answers are stored only when they have
    // exactly six and two "/"-separated parts; the parts are returned either way.
    std::vector<std::string> getPhoneInfo();
    std::vector<std::string> getCpuInfo();
    std::int32_t getNumCores();
    std::int32_t GetBatteryCharging();
    float GetBatteryRemain();

private:
    void getMacAddress();

    std::optional<std::string> _brand, _model, _imei, _imsi, _number, _simOperator, _cpuName, _cpuFrequency;
    std::int32_t _cpuCores = 0;
    std::optional<std::string> _macAddress;
};

// The platform-neutral answers; the address is that of the machine's last Ethernet interface.
class DefaultDeviceInfo : public IDeviceInfo {
public:
    float GetBatteryPower() override { return 1; }
    float GetScreenBrightness() override { return 1; }
    std::optional<std::string> GetPhoneBrand() override { return std::string("Editor"); }
    std::optional<std::string> GetPhoneModel() override { return std::string(); }
    std::optional<std::string> GetPhoneImei() override { return std::string(); }
    std::optional<std::string> GetPhoneImsi() override { return std::string(); }
    std::optional<std::string> GetPhoneNumber() override { return std::string(); }
    std::optional<std::string> GetSimOperator() override { return std::string(); }
    std::optional<std::string> GetPhoneCPUName() override { return std::string(); }
    std::optional<std::string> GetPhoneCPUFrequency() override { return std::string(); }
    std::optional<std::string> GetMacAddress() override;
    std::optional<std::string> GetIDFA() override { return std::string(); }
    std::int32_t GetPhoneCores() override { return 1; }
    void SetScreenBrightness(float) override {}
};

// The device code the updater hands to its version check. Main thread only.
class HardwareManager {
public:
    // The network card's address in lower case; none when the device gave none. The console line never
    // shows the value itself: it is a device identifier.
    static std::optional<std::string> GetMacOrImeiOrIdfa();
    // Made on first use: the Java side's answers on Android with a platform side, else the neutral ones.
    static IDeviceInfo& DeviceInfo();
    static void ResetStatics();
};

}  // namespace Quorvan::Update
