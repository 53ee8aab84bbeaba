#include "engine/device/DeviceProfile.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <thread>

namespace engine {

namespace {

std::string InterfaceKind(const std::string& name, unsigned flags) {
    if ((flags & IFF_LOOPBACK) != 0 || name == "lo") {
        return "loopback";
    }
    if (name.rfind("wl", 0) == 0) {
        return "wireless";
    }
    if (name.rfind("en", 0) == 0 || name.rfind("eth", 0) == 0) {
        return "ethernet";
    }
    return "other";
}

std::string FormatMac(const sockaddr_ll& link) {
    const std::size_t length = std::min<std::size_t>(link.sll_halen, sizeof(link.sll_addr));
    if (length == 0 || std::all_of(link.sll_addr, link.sll_addr + length, [](unsigned char b) { return b == 0; })) {
        return std::string();  // the loopback's all-zero address is no address
    }
    std::string mac;
    for (std::size_t i = 0; i < length; ++i) {
        char part[4];
        std::snprintf(part, sizeof(part), i == 0 ? "%02X" : ":%02X", static_cast<unsigned>(link.sll_addr[i]));
        mac += part;
    }
    return mac;
}

// FNV-1a, 64-bit: fixed across compilers and library versions, unlike std::hash.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string DeviceIdFromMachineId() {
    std::ifstream in("/etc/machine-id");
    std::string machineId;
    if (!in || !std::getline(in, machineId)) {
        return "headless-device";
    }
    machineId.erase(std::remove_if(machineId.begin(), machineId.end(), [](unsigned char c) { return c <= ' '; }),
                    machineId.end());
    if (machineId.empty()) {
        return "headless-device";
    }
    // Salted, so the id cannot be matched against the machine id other programs see.
    char hex[17];
    std::snprintf(hex, sizeof(hex), "%016llx",
                  static_cast<unsigned long long>(Fnv1a("cardclient-device:" + machineId)));
    return hex;
}

}  // namespace

// A case that returns the enumerator's own name.
#define NAME_CASE(Enum, value) \
    case Enum::value:          \
        return #value;

const char* ToString(SystemLanguage language) {
    switch (language) {
        NAME_CASE(SystemLanguage, Chinese)
        NAME_CASE(SystemLanguage, ChineseSimplified)
        NAME_CASE(SystemLanguage, ChineseTraditional)
        NAME_CASE(SystemLanguage, English)
        NAME_CASE(SystemLanguage, French)
        NAME_CASE(SystemLanguage, German)
        NAME_CASE(SystemLanguage, Russian)
        NAME_CASE(SystemLanguage, Thai)
        NAME_CASE(SystemLanguage, Spanish)
        NAME_CASE(SystemLanguage, Portuguese)
        NAME_CASE(SystemLanguage, Italian)
        NAME_CASE(SystemLanguage, Indonesian)
        NAME_CASE(SystemLanguage, Unknown)
    }
    return "Unknown";
}

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        NAME_CASE(NetworkReachability, NotReachable)
        NAME_CASE(NetworkReachability, ReachableViaCarrierDataNetwork)
        NAME_CASE(NetworkReachability, ReachableViaLocalAreaNetwork)
    }
    return "NotReachable";
}

const char* ToString(ScreenOrientation orientation) {
    switch (orientation) {
        NAME_CASE(ScreenOrientation, Portrait)
        NAME_CASE(ScreenOrientation, PortraitUpsideDown)
        NAME_CASE(ScreenOrientation, LandscapeLeft)
        NAME_CASE(ScreenOrientation, LandscapeRight)
        NAME_CASE(ScreenOrientation, AutoRotation)
    }
    return "Portrait";
}

#undef NAME_CASE

std::vector<NetworkInterfaceInfo> ReadNetworkInterfaces() {
    std::vector<NetworkInterfaceInfo> interfaces;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return interfaces;
    }
    // getifaddrs lists each interface once per address family; merge them by name.
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr) {
            continue;
        }
        const std::string name = entry->ifa_name;
        auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                  [&name](const NetworkInterfaceInfo& info) { return info.name == name; });
        if (found == interfaces.end()) {
            interfaces.push_back(NetworkInterfaceInfo{name, InterfaceKind(name, entry->ifa_flags), std::string()});
            found = interfaces.end() - 1;
        }
        if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_PACKET && found->mac.empty()) {
            found->mac = FormatMac(*reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr));
        }
    }
    ::freeifaddrs(list);
    return interfaces;
}

DeviceProfile DeviceProfile::FromHost() {
    DeviceProfile profile;

    utsname host{};
    if (::uname(&host) == 0) {
        profile.operatingSystem = std::string(host.sysname) + " " + host.release + " (" + host.machine + ")";
    } else {
        profile.operatingSystem = "Linux";
    }

    const unsigned processors = std::min<unsigned>(std::thread::hardware_concurrency(), INT_MAX);
    profile.processorCount = std::max(1, static_cast<int>(processors));

    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        const auto megabytes = static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(pageSize) >> 20;
        profile.memoryMB = static_cast<int>(std::min<unsigned long long>(megabytes, INT_MAX));
    }

    profile.uniqueId = DeviceIdFromMachineId();
    return profile;
}

}  // namespace engine
