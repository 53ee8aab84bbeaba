#include "updater/device/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <memory>

#include "engine/console/Console.h"
#include "engine/device/Device.h"
#include "engine/runtime/App.h"
#include "updater/UpdaterServices.h"
#include "updater/device/AndroidPlayer.h"

namespace Quorvan::Update {
namespace device_info_detail {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

std::unique_ptr<IDeviceInfo>& Current() {
    static std::unique_ptr<IDeviceInfo> current;
    return current;
}

// The device plug-in's text answer to `method`; none when it gives none.
std::optional<std::string> AskText(const char* method) {
    return AndroidPlayer::ShareInstance().CallFuncStatic<std::optional<std::string>>(
        AndroidDeviceInfo::CN_PLUGIN_DEVICE_INFO_CLASS_NAME, method, engine::PlatformHost::NoArgs());
}

// The parts of the plug-in's '/'-separated answer to `method`; the fields take them in order when there are
// as many parts as fields.
std::vector<std::string> AskParts(const char* method, std::initializer_list<std::optional<std::string>*> fields) {
    std::vector<std::string> parts = Split(AskText(method).value_or(""), '/');
    if (parts.size() == fields.size()) {
        auto part = parts.begin();
        for (std::optional<std::string>* field : fields) *field = *part++;
    }
    return parts;
}

}  // namespace device_info_detail

using device_info_detail::AskParts;
using device_info_detail::AskText;
using device_info_detail::Lower;

AndroidDeviceInfo::AndroidDeviceInfo() { getMacAddress(); }

void AndroidDeviceInfo::getMacAddress() {
    const auto answer = AskText("getMacAddress");
    if (answer) _macAddress = Lower(*answer);
}

float AndroidDeviceInfo::GetBatteryRemain() {
    return AndroidPlayer::ShareInstance().CallFuncStatic<float>(CN_PLUGIN_DEVICE_INFO_CLASS_NAME, "GetBatteryRemain",
                                                                engine::PlatformHost::NoArgs());
}

std::vector<std::string> AndroidDeviceInfo::getPhoneInfo() {
    return AskParts("getPhoneInfo", {&_brand, &_model, &_imei, &_imsi, &_number, &_simOperator});
}

std::vector<std::string> AndroidDeviceInfo::getCpuInfo() {
    return AskParts("getCpuInfo", {&_cpuName, &_cpuFrequency});
}

std::int32_t AndroidDeviceInfo::getNumCores() {
    _cpuCores = AndroidPlayer::ShareInstance().CallFuncStatic<std::int32_t>(CN_PLUGIN_DEVICE_INFO_CLASS_NAME,
                                                                            "getNumCores", engine::PlatformHost::NoArgs());
    return _cpuCores;
}

std::int32_t AndroidDeviceInfo::GetBatteryCharging() {
    return AndroidPlayer::ShareInstance().CallFuncStatic<std::int32_t>(
               CN_PLUGIN_DEVICE_INFO_CLASS_NAME, "GetBatteryCharging", engine::PlatformHost::NoArgs()) == 1
               ? 1
               : 0;
}

std::optional<std::string> DefaultDeviceInfo::GetMacAddress() {
    std::string result;
    for (const engine::NetworkInterfaceInfo& card : engine::Device::NetworkInterfaces()) {
        if (card.kind != "ethernet") continue;
        std::string digits;
        for (char c : card.mac)
            if (c != ':' && c != '-') digits.push_back(c);
        std::string paired;
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            if (i > 0) paired.push_back(':');
            paired += digits.substr(i, 2);
        }
        result = Lower(paired);
    }
    return result;
}

IDeviceInfo& HardwareManager::DeviceInfo() {
    auto& current = device_info_detail::Current();
    if (!current) {
        RegisterUpdaterStatics();
        const bool javaSide = engine::App::Platform() == engine::RuntimePlatform::Android &&
                              dynamic_cast<engine::NoPlatformHost*>(&engine::PlatformHost::Current()) == nullptr;
        if (javaSide)
            current = std::make_unique<AndroidDeviceInfo>();
        else
            current = std::make_unique<DefaultDeviceInfo>();
    }
    return *current;
}

std::optional<std::string> HardwareManager::GetMacOrImeiOrIdfa() {
    std::optional<std::string> value = DeviceInfo().GetMacAddress();
    if (value) value = Lower(*value);
    engine::Console::Log(std::string("MacOrIdfa = ") + (value && !value->empty() ? "<redacted>" : ""));
    return value;
}

void HardwareManager::ResetStatics() { device_info_detail::Current().reset(); }

}  // namespace Quorvan::Update
