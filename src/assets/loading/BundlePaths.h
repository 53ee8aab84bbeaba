#pragma once

#include <filesystem>
#include <string>

// Bundle names come from files in the writable persistent folder, so they are checked before they are joined
// to a bundle folder.
namespace bundlepaths {

// Relative, "/"-separated, no empty, "." or ".." step, no drive, backslash or NUL. "ui/common" is valid.
bool IsSafeBundleName(const std::string& name);

// True when `root` itself or some existing part of `relative` below it is a link.
bool PassesThroughLink(const std::filesystem::path& root, const std::filesystem::path& relative);

}  // namespace bundlepaths
