#include "config/ByteBufferUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

#include "engine/runtime/Errors.h"

std::unique_ptr<ByteBuffer> ByteBufferUtil::Decompress(ByteBuffer& buffer, std::size_t maxOutput) {
    return ByteBuffer::Inflate(buffer, maxOutput);
}

std::size_t ByteBufferUtil::DecompressInto(ByteBuffer& buffer, std::size_t maxOutput, std::vector<std::uint8_t>& out) {
    const std::span<const std::uint8_t> input = buffer.Unread();
    buffer.Position(buffer.Limit());
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw engine::FormatError("inflateInit failed");
    struct End {
        z_stream& s;
        ~End() { inflateEnd(&s); }
    } end{zs};
    zs.next_in = const_cast<Bytef*>(input.data());
    zs.avail_in = static_cast<uInt>(input.size());
    // As ByteBuffer::Inflate: one byte over the cap is room enough to tell it was passed.
    constexpr std::size_t kMaxBuffer = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    const std::size_t ceiling = std::min(maxOutput, kMaxBuffer - 1) + 1;
    if (out.size() < std::min(ceiling, std::max<std::size_t>(input.size() * 4, 256))) {
        out.resize(std::min(ceiling, std::max<std::size_t>(input.size() * 4, 256)));
    }
    std::size_t produced = 0;
    for (;;) {
        const std::size_t room = std::min(out.size(), ceiling) - produced;
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(std::min<std::size_t>(room, std::numeric_limits<uInt>::max()));
        const uInt offered = zs.avail_out;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        produced += offered - zs.avail_out;
        if (produced > maxOutput) throw engine::FormatError("inflated data exceeds " + std::to_string(maxOutput) + " bytes");
        if (rc == Z_STREAM_END) return produced;
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            throw engine::FormatError(std::string("inflate failed: ") + (zs.msg ? zs.msg : "malformed stream"));
        }
        // Room left over with the stream not ended: the input ran out first.
        if (zs.avail_out > 0) throw engine::FormatError("inflate failed: truncated stream");
        // Below the ceiling here (past the cap threw above), so there is room for at least one byte more.
        if (produced == out.size()) out.resize(std::min(out.size() * 2, ceiling));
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

ByteBuffer ByteBufferUtil::ReadFile(const std::string& path, std::size_t maxBytes) {
    ReadFileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throw engine::GeneralError("cannot open " + path + ": " + ReadFileErrno());
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) throw engine::GeneralError("cannot read " + path + ": " + ReadFileErrno());
    if (S_ISDIR(info.st_mode)) throw engine::GeneralError("cannot read " + path + ": it is a folder");
    const auto fileSize = static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0);
    if (fileSize > maxBytes) throw engine::FormatError("file exceeds " + std::to_string(maxBytes) + " bytes");
    // One byte more than the file, so the read that meets the end is the only one.
    std::vector<std::uint8_t> bytes(fileSize + 1);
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
    return ByteBuffer::Own(std::move(bytes), total);
}
