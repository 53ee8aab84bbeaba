#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvan::Update {

// The one rule for every path a server, a map file or a pack supplies: the name is resolved under the
// store root and refused when it could land anywhere else.
class SafePath {
public:
    // `relative` below `root`: backslashes become "/" and "//" becomes "/"; an empty name, an absolute
    // path, a drive letter, a ".." component, NUL and control characters are refused; the normalised result
    // must lie under the canonical root, and no existing component below the root may be a symbolic link.
    // On refusal `why` (when given) receives the reason.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view relative,
                                                        std::string* why = nullptr);

    // The last component of an address, after turning backslashes into "/"; refuses "", ".", ".." and
    // names holding ":" or control characters.
    static std::optional<std::string> BaseName(std::string_view url);

    // Opens `path` for writing (created or truncated) without following a link at its last component.
    // Returns the descriptor, or -1 with errno set.
    static int OpenForWrite(const std::filesystem::path& path);

    // Backslashes to "/", then every "//" to "/".
    static std::string Standardise(std::string_view path);
};

}  // namespace Quorvan::Update
