#include "updater/data/SafePath.h"

#include <fcntl.h>

#include <system_error>

namespace Quorvan::Update {
namespace {

bool HasControlCharacter(std::string_view text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) return true;
    }
    return false;
}

bool RefusePath(std::string* why, const char* reason) {
    if (why != nullptr) *why = reason;
    return false;
}

}  // namespace

std::string SafePath::Standardise(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        char d = c == '\\' ? '/' : c;
        if (d == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(d);
    }
    return out;
}

std::optional<std::filesystem::path> SafePath::Resolve(const std::filesystem::path& root, std::string_view relative,
                                                       std::string* why) {
    namespace fs = std::filesystem;
    const std::string name = Standardise(relative);
    if (name.empty()) return RefusePath(why, "empty name"), std::nullopt;
    if (HasControlCharacter(name)) return RefusePath(why, "control character in name"), std::nullopt;
    if (name.front() == '/') return RefusePath(why, "absolute path"), std::nullopt;
    if (name.size() >= 2 && name[1] == ':') return RefusePath(why, "drive letter"), std::nullopt;
    std::string_view rest = name;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == "..") return RefusePath(why, "parent component"), std::nullopt;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return RefusePath(why, "store root cannot be resolved"), std::nullopt;
    const fs::path joined = (base / fs::path(name)).lexically_normal();
    auto baseIt = base.begin();
    auto joinedIt = joined.begin();
    for (; baseIt != base.end(); ++baseIt, ++joinedIt) {
        if (baseIt->empty()) continue;
        if (joinedIt == joined.end() || *baseIt != *joinedIt) {
            return RefusePath(why, "outside the store root"), std::nullopt;
        }
    }
    fs::path walked = base;
    for (; joinedIt != joined.end(); ++joinedIt) {
        if (joinedIt->empty()) continue;
        walked /= *joinedIt;
        const fs::file_status status = fs::symlink_status(walked, ec);
        if (ec) {
            ec.clear();
            break;  // the rest does not exist yet
        }
        if (fs::is_symlink(status)) return RefusePath(why, "symbolic link in path"), std::nullopt;
        if (!fs::exists(status)) break;
    }
    return joined;
}

std::optional<std::string> SafePath::BaseName(std::string_view url) {
    std::string text(url);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    const std::size_t slash = text.rfind('/');
    std::string base = slash == std::string::npos ? text : text.substr(slash + 1);
    if (base.empty() || base == "." || base == "..") return std::nullopt;
    if (base.find(':') != std::string::npos || HasControlCharacter(base)) return std::nullopt;
    return base;
}

int SafePath::OpenForWrite(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
}

}  // namespace Quorvan::Update
