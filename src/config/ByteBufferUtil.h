#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/ByteBuffer.h"

// The table files' zlib step.
class ByteBufferUtil {
public:
    // The default cap on one table file's inflated size.
    static constexpr std::size_t kDefaultMaxInflated = 64u * 1024u * 1024u;

    // Inflates the buffer's unread bytes (an RFC 1950 stream) into a new buffer ready for reading, in
    // 1 024-byte steps. A malformed or truncated stream, or one inflating past `maxOutput` bytes, throws
    // engine::FormatError; nothing is logged here.
    static std::unique_ptr<ByteBuffer> Decompress(ByteBuffer& buffer, std::size_t maxOutput = kDefaultMaxInflated);

    // The zlib stream of `data`; the fixture tool and tests write table files with it.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
};
