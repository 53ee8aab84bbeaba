#include "assets/loading/BundlePaths.h"

#include <system_error>

namespace bundlepaths {

bool IsSafeBundleName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

bool PassesThroughLink(const std::filesystem::path& root, const std::filesystem::path& relative) {
    std::error_code ec;
    std::filesystem::path walk = root;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(walk, ec))) return true;
    for (const auto& part : relative) {
        walk /= part;
        auto status = std::filesystem::symlink_status(walk, ec);
        if (ec || !std::filesystem::exists(status)) return false;
        if (std::filesystem::is_symlink(status)) return true;
    }
    return false;
}

}  // namespace bundlepaths
