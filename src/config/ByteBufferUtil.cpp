#include "config/ByteBufferUtil.h"

#include <string>

#include <zlib.h>

#include "engine/runtime/Errors.h"

std::unique_ptr<ByteBuffer> ByteBufferUtil::Decompress(ByteBuffer& buffer, std::size_t maxOutput) {
    return ByteBuffer::Inflate(buffer, maxOutput);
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
