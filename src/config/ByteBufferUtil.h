#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/ByteBuffer.h"

// The table files' zlib step.
class ByteBufferUtil {
public:
    // The default cap on one table file's inflated size.
    static constexpr std::size_t kDefaultMaxInflated = 64u * 1024u * 1024u;

    // Inflates the buffer's unread bytes (an RFC 1950 stream) in place into a new buffer ready for
    // reading. A malformed or truncated stream, or one inflating past `maxOutput` bytes, throws
    // engine::FormatError; nothing is logged here.
    static std::unique_ptr<ByteBuffer> Decompress(ByteBuffer& buffer, std::size_t maxOutput = kDefaultMaxInflated);
    // The same into `out`, from its start: the bytes it holds are written over (none zero-filled first),
    // it grows (doubling) only when the stream needs more than its size, and it never shrinks. Gives the
    // inflated size; the failures and their texts are Decompress's. The stream is inflated whole by
    // libdeflate, started over with `out` doubled while it is too small (so it pays where `out` is kept
    // from file to file); one that libdeflate refuses or that passes the cap is inflated again by zlib,
    // as Decompress inflates it, which gives the failure.
    static std::size_t DecompressInto(ByteBuffer& buffer, std::size_t maxOutput, std::vector<std::uint8_t>& out);

    // The whole file at `path` in a buffer sized from the file, read with one read(2) (more only if the
    // file grows meanwhile), ready for reading. A file that cannot be opened or read, or a folder, throws
    // engine::GeneralError; one larger than `maxBytes` engine::FormatError, before it is read.
    // With `notAFile`, a path where no regular file stands (nothing, a folder, a device) fails as
    // engine::GeneralError "cannot open <path>: " + notAFile(path) instead, as a check before the read
    // would have it, but answered by the open and its status: one look at the file fewer.
    using NotAFileText = std::string (*)(const std::string& path);
    static ByteBuffer ReadFile(const std::string& path, std::size_t maxBytes, NotAFileText notAFile = nullptr);
    // The same into `bytes`, from its start: it grows only when the file needs more than its size and
    // never shrinks, and the bytes it holds are written over (none zero-filled first). Gives the file's
    // size; the failures are ReadFile's.
    static std::size_t ReadFileInto(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                                    NotAFileText notAFile = nullptr);

    // The zlib stream of `data`; the fixture tool and tests write table files with it.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
};
