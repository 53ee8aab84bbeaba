/*
 * Vets bundle names as relative, slash-separated paths and looks for symbolic links along a path,
 * from the root down to the first part that is not there.
 */
#include "assets/loading/BundlePaths.h"

#include <system_error>

#include "engine/runtime/PathParts.h"

namespace bundlepaths {

bool IsSafeBundleName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    // Refuses a drive prefix such as C:, which has no leading slash to catch.
    if (name.size() >= 2 && name[1] == ':') return false;
    return engine::ForEachPathPart(
        name, [](std::string_view segment) { return !segment.empty() && segment != "." && segment != ".."; });
}

bool PassesThroughLink(const std::filesystem::path& root, const std::filesystem::path& relative) {
    std::error_code ec;
    std::filesystem::path walk = root;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(walk, ec))) return true;
    for (const auto& part : relative) {
        walk /= part;
        // symlink_status describes the link itself; status would follow it and hide it.
        auto status = std::filesystem::symlink_status(walk, ec);
        if (ec || !std::filesystem::exists(status)) return false;
        if (std::filesystem::is_symlink(status)) return true;
    }
    return false;
}

}  // namespace bundlepaths
