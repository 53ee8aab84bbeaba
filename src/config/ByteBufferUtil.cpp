#include "config/ByteBufferUtil.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "engine/runtime/Errors.h"
#include "foundation/ZlibInflate.h"

std::unique_ptr<ByteBuffer> ByteBufferUtil::Decompress(ByteBuffer& buffer, std::size_t maxOutput) {
    return ByteBuffer::Inflate(buffer, maxOutput);
}

namespace {

// This thread's whole-buffer inflater (one may not be shared between threads), made at first use; none
// when it cannot be made, and zlib does the work alone.
libdeflate_decompressor* ThreadDecompressor() {
    struct Held {
        libdeflate_decompressor* one = libdeflate_alloc_decompressor();
        ~Held() { libdeflate_free_decompressor(one); }
    };
    thread_local Held held;
    return held.one;
}

// The stream inflated whole into `out` by libdeflate, with `out` grown (doubling up to `ceiling`) while
// it is too small; the inflated size, or none when libdeflate refuses the stream or it does not fit
// below `ceiling`. Bytes after the stream's end are left unread, as zlib leaves them.
std::optional<std::size_t> InflateWhole(std::span<const std::uint8_t> input, std::size_t guess, std::size_t ceiling,
                                        std::vector<std::uint8_t>& out) {
    libdeflate_decompressor* inflater = ThreadDecompressor();
    if (!inflater) return std::nullopt;
    std::size_t room = std::min(std::max(out.size(), guess), ceiling);
    for (;;) {
        if (out.size() < room) out.resize(room);
        std::size_t used = 0;
        std::size_t made = 0;
        const libdeflate_result rc =
            libdeflate_zlib_decompress_ex(inflater, input.data(), input.size(), out.data(), room, &used, &made);
        if (rc == LIBDEFLATE_SUCCESS) return made;
        if (rc != LIBDEFLATE_INSUFFICIENT_SPACE || room >= ceiling) return std::nullopt;
        room = std::min(room * 2, ceiling);
    }
}

}  // namespace

std::size_t ByteBufferUtil::DecompressInto(ByteBuffer& buffer, std::size_t maxOutput, std::vector<std::uint8_t>& out) {
    const std::span<const std::uint8_t> input = buffer.Unread();
    buffer.Position(buffer.Limit());
    // One byte over the cap is room enough to tell it was passed (no buffer holds more than 2^31 - 1).
    constexpr std::size_t kMaxBuffer = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    const std::size_t ceiling = std::min(maxOutput, kMaxBuffer - 1) + 1;
    // As ByteBuffer::Inflate's first guess, for storage that holds less.
    const std::size_t guess = std::min(ceiling, std::max<std::size_t>(input.size() * 4, 256));
    if (const std::optional<std::size_t> made = InflateWhole(input, guess, ceiling, out); made && *made <= maxOutput) {
        return *made;
    }
    // A stream libdeflate refuses, or one past the cap: zlib inflates it again and words the failure, so
    // every failure and its text is Decompress's.
    ZlibInflate<engine::FormatError> zlib(input, maxOutput);
    if (out.size() < guess) out.resize(guess);
    for (;;) {
        const std::size_t produced = zlib.Produced();
        bool ended = false;
        zlib.Step(out.data() + produced, std::min(out.size(), ceiling) - produced, ended);
        if (ended) return zlib.Produced();
        // Below the ceiling here (past the cap threw), so there is room for at least one byte more.
        if (zlib.Produced() == out.size()) out.resize(std::min(out.size() * 2, ceiling));
    }
}

std::vector<std::uint8_t> ByteBufferUtil::Compress(std::span<const std::uint8_t> data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw engine::FormatError("compress failed");
    }
    out.resize(size);
    return out;
}

namespace {

// Closes the descriptor on every way out.
struct ReadFileDescriptor {
    int fd;
    ~ReadFileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string ReadFileErrno() { return std::strerror(errno); }

}  // namespace

ByteBuffer ByteBufferUtil::ReadFile(const std::string& path, std::size_t maxBytes, NotAFileText notAFile) {
    std::vector<std::uint8_t> bytes;
    const std::size_t size = ReadFileInto(path, maxBytes, bytes, notAFile);
    return ByteBuffer::Own(std::move(bytes), size);
}

std::size_t ByteBufferUtil::ReadFileInto(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                                         NotAFileText notAFile) {
    // Not blocking, so a pipe in the file's place is refused rather than waited on (a regular file
    // reads the same either way).
    ReadFileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | (notAFile ? O_NONBLOCK : 0))};
    if (file.fd < 0) {
        const std::string reason = ReadFileErrno();
        std::error_code ec;
        if (notAFile && !std::filesystem::is_regular_file(path, ec)) {
            throw engine::GeneralError("cannot open " + path + ": " + notAFile(path));
        }
        throw engine::GeneralError("cannot open " + path + ": " + reason);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) throw engine::GeneralError("cannot read " + path + ": " + ReadFileErrno());
    if (notAFile && !S_ISREG(info.st_mode)) throw engine::GeneralError("cannot open " + path + ": " + notAFile(path));
    if (S_ISDIR(info.st_mode)) throw engine::GeneralError("cannot read " + path + ": it is a folder");
    const auto fileSize = static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0);
    if (fileSize > maxBytes) throw engine::FormatError("file exceeds " + std::to_string(maxBytes) + " bytes");
    // One byte more than the file, so the read that meets the end is the only one.
    if (bytes.size() < fileSize + 1) bytes.resize(fileSize + 1);
    std::size_t total = 0;
    for (;;) {
        const ssize_t got = ::read(file.fd, bytes.data() + total, bytes.size() - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw engine::GeneralError("read failed: " + path + ": " + ReadFileErrno());
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
        if (total > maxBytes) throw engine::FormatError("file exceeds " + std::to_string(maxBytes) + " bytes");
        if (total == bytes.size()) bytes.resize(bytes.size() * 2);
    }
    return total;
}
