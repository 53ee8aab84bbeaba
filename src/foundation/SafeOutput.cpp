/*
 * Turns entry names into files and folders below the root by working on directory descriptors
 * instead of whole paths. CreateFile and CreateFolders first pass the name through Resolve, then
 * let OpenFolders step down from the root's descriptor, which is opened once and kept until
 * destruction. Refusals come back as null, false or -1, while system failures throw with the text
 * of errno. The stream handed out owns its file descriptor, so it does not depend on the
 * SafeOutput that made it.
 */
#include "foundation/SafeOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <streambuf>
#include <system_error>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/PathParts.h"

namespace {

// Reads errno for the message, so callers put the saved value back first if another system call
// came in between.
[[noreturn]] void SafeOutputFail(const std::string& what, const std::string& path) {
    throw engine::IoError(what + " (" + std::strerror(errno) + ")", path);
}

// An output buffer over a descriptor that it owns; a failed write marks the stream bad.
class SafeOutputFdBuf final : public std::streambuf {
public:
    explicit SafeOutputFdBuf(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~SafeOutputFdBuf() override {
        // Bytes still in the buffer go out before the descriptor is closed.
        sync();
        ::close(fd_);
    }
    SafeOutputFdBuf(const SafeOutputFdBuf&) = delete;
    SafeOutputFdBuf& operator=(const SafeOutputFdBuf&) = delete;

protected:
    // Called when the buffer is full. Draining resets the put pointers, which makes room for `ch`;
    // an eof argument only drains.
    int_type overflow(int_type ch) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain() {
        const char* at = pbase();
        while (at < pptr()) {
            const ssize_t put = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
            // An interrupted write is tried again. A short write moves `at` forward, and the loop
            // sends the rest.
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            at += put;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return true;
    }

    int fd_;
    char buffer_[8192];
};

class SafeOutputFile final : public std::ostream {
public:
    // The base is constructed before buf_, so it starts without a buffer and gets it in the body;
    // rdbuf also clears the bad state that a null buffer sets.
    explicit SafeOutputFile(int fd) : std::ostream(nullptr), buf_(fd) { rdbuf(&buf_); }

private:
    SafeOutputFdBuf buf_;
};

}  // namespace

std::optional<std::string> SafeOutput::Resolve(std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::string text(name);
    // Runs before the checks, so that "\x" is caught as a leading "/" and "..\x" as a ".."
    // component.
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    if (text.find('\0') != std::string::npos || text.front() == '/') return std::nullopt;
    if (text.size() >= 2 && text[1] == ':' &&
        ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) {
        return std::nullopt;
    }
    std::string out;
    for (const std::string& part : engine::SplitPathParts(text)) {
        if (part == "..") return std::nullopt;
        if (part.empty() || part == ".") continue;
        // The separator goes only between kept parts: "a\.\b//c" becomes "a/b/c".
        if (!out.empty()) out += '/';
        out += part;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

// An empty root becomes "."; otherwise the "/" added in front of each component would make the
// paths absolute.
SafeOutput::SafeOutput(std::string root) : root_(root.empty() ? std::string(".") : std::move(root)) {}

SafeOutput::~SafeOutput() {
    if (rootFd_ >= 0) ::close(rootFd_);
}

int SafeOutput::RootFd() {
    if (rootFd_ >= 0) return rootFd_;
    std::error_code ec;
    // The error code is not looked at: the open that follows decides whether the folder is usable.
    std::filesystem::create_directories(root_, ec);
    rootFd_ = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd_ < 0) SafeOutputFail("Cannot open the output folder", root_);
    return rootFd_;
}

bool SafeOutput::IsBlocked(const std::string& relative) {
    // Walks what exists without making anything, so a refused entry leaves no trace.
    std::string path = root_;
    const std::vector<std::string> parts = engine::SplitPathParts(relative);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        path += '/';
        path += parts[i];
        struct stat st {};
        // Nothing can exist below a missing component, so the walk ends here.
        if (::lstat(path.c_str(), &st) != 0) return false;
        if (S_ISLNK(st.st_mode)) return true;
        // Only components before the last must be folders; the last may be a file.
        if (i + 1 < parts.size() && !S_ISDIR(st.st_mode)) return true;
    }
    return false;
}

// Expects a name from Resolve, which has at least one component; the file case subtracts one from
// that count. Holds one descriptor at a time and closes the parent after each step down, except
// the root's. For "a/b/c.txt" it makes and enters a and b. Folders made before a refusal or
// failure stay.
int SafeOutput::OpenFolders(const std::string& relative, bool includeLast) {
    const std::vector<std::string> parts = engine::SplitPathParts(relative);
    const std::size_t folders = includeLast ? parts.size() : parts.size() - 1;
    int dir = RootFd();
    std::string shown = root_;
    for (std::size_t i = 0; i < folders; ++i) {
        const std::string& part = parts[i];
        shown += '/' + part;
        // EEXIST is accepted whatever the existing thing is; the openat below sorts out folders
        // from the rest.
        if (::mkdirat(dir, part.c_str(), 0755) != 0 && errno != EEXIST) {
            const int saved = errno;
            if (dir != rootFd_) ::close(dir);
            errno = saved;
            SafeOutputFail("Cannot create the folder", shown);
        }
        const int next = ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // close may change errno, so the result of openat is saved before the parent is closed.
        const int saved = errno;
        if (dir != rootFd_) ::close(dir);
        if (next < 0) {
            // O_NOFOLLOW with O_DIRECTORY fails this way on a link or a non-folder, which counts
            // as a refusal and not as an error.
            if (saved == ELOOP || saved == ENOTDIR) return -1;
            errno = saved;
            SafeOutputFail("Cannot open the folder", shown);
        }
        dir = next;
    }
    return dir;
}

std::unique_ptr<std::ostream> SafeOutput::CreateFile(std::string_view name) {
    const std::optional<std::string> relative = Resolve(name);
    if (!relative) return nullptr;
    const int dir = OpenFolders(*relative, false);
    if (dir < 0) return nullptr;
    const std::size_t slash = relative->rfind('/');
    const std::string leaf = slash == std::string::npos ? *relative : relative->substr(slash + 1);
    // Opened relative to the folder's descriptor, so the folders above are not looked up again by
    // path. O_NOFOLLOW covers the last component, where a link gives ELOOP.
    const int fd = ::openat(dir, leaf.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    const int saved = errno;
    if (dir != rootFd_) ::close(dir);
    if (fd < 0) {
        if (saved == ELOOP) return nullptr;
        errno = saved;
        SafeOutputFail("Cannot create the file", root_ + "/" + *relative);
    }
    return std::make_unique<SafeOutputFile>(fd);
}

bool SafeOutput::CreateFolders(std::string_view name) {
    const std::optional<std::string> relative = Resolve(name);
    if (!relative) return false;
    const int dir = OpenFolders(*relative, true);
    if (dir < 0) return false;
    // The root's descriptor comes back when the stepping never left it, and it must stay open for
    // later entries.
    if (dir != rootFd_) ::close(dir);
    return true;
}
