#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// Writes archive entries below one output folder and nowhere else. A name from an archive is made
// relative and checked (Resolve); folders below the root are then made one component at a time, never
// through a symbolic link, and the file is opened without following one. A link already in the way refuses
// the entry; no link is ever made. The root itself is the caller's own path and is trusted.
class SafeOutput {
public:
    // The name with "\" turned into "/", "." and empty components dropped; none for an empty name, a
    // leading "/", a drive letter ("X:"), a NUL, any ".." component, or a name that comes out empty.
    static std::optional<std::string> Resolve(std::string_view name);

    // The output folder is made (as a chain) on the first write, not here.
    explicit SafeOutput(std::string root);
    ~SafeOutput();
    SafeOutput(const SafeOutput&) = delete;
    SafeOutput& operator=(const SafeOutput&) = delete;

    const std::string& Root() const { return root_; }

    // True when an existing component of the resolved name (folder or file) is a link, or a folder
    // component exists as something else than a folder: the entry would be refused.
    bool IsBlocked(const std::string& relative);

    // A file open for writing (created or emptied). Null when the entry is refused: a bad name or a link
    // in the way. Any other failure throws engine::IoError.
    std::unique_ptr<std::ostream> CreateFile(std::string_view name);
    // Makes the folders of the name; false when it is refused.
    bool CreateFolders(std::string_view name);

private:
    // The root's descriptor, made (with the root) on first use.
    int RootFd();
    // The descriptor of the resolved name's folder part (made when missing); -1 when a link is in the way.
    // The caller closes it unless it is the root's.
    int OpenFolders(const std::string& relative, bool includeLast);

    std::string root_;
    int rootFd_ = -1;
};
