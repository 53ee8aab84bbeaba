#pragma once

#include <functional>
#include <string>

namespace Quorvan::Update {

// Writes `bytes` to a temporary file beside `path` (`path` + ".tmp"), flushed to disk, then renames it over
// `path`, so the file on disk is always whole: the old content or the new. `beforeRename`, when given, is
// shown the closed temporary file first and may refuse it. False on any failure, with the temporary file
// removed and `path` as it was.
bool ReplaceFileWhole(const std::string& path, const std::string& bytes,
                      const std::function<bool(const std::string& tempPath)>& beforeRename = nullptr);

}  // namespace Quorvan::Update
