#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

// The zlib side of inflating a buffer's unread bytes (an RFC 1950 stream), shared by the inflating
// readers: the set-up, each step and its failures, with one set of texts. The caller owns the output
// storage and throws its own error type, `Error`, made from the failure's text.
template <class Error>
class ZlibInflate {
public:
    ZlibInflate(std::span<const std::uint8_t> input, std::size_t maxOutput) : maxOutput_(maxOutput) {
        if (inflateInit(&stream_) != Z_OK) throw Error("inflateInit failed");
        stream_.next_in = const_cast<Bytef*>(input.data());
        stream_.avail_in = static_cast<uInt>(input.size());
    }
    ~ZlibInflate() { inflateEnd(&stream_); }
    ZlibInflate(const ZlibInflate&) = delete;
    ZlibInflate& operator=(const ZlibInflate&) = delete;

    // The most output worth making room for: one byte over the cap is room enough to tell it was passed
    // (and no buffer holds more than 2^31 - 1 bytes).
    std::size_t Ceiling() const {
        constexpr std::size_t kMaxBuffer = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
        return std::min(maxOutput_, kMaxBuffer - 1) + 1;
    }
    std::size_t Produced() const { return produced_; }

    // Inflates into the `room` bytes at `out` and gives the bytes written; `ended` tells whether the
    // stream ended. Output past the cap, a malformed stream, and input that runs out while there was room
    // left throw.
    std::size_t Step(std::uint8_t* out, std::size_t room, bool& ended) {
        stream_.next_out = out;
        stream_.avail_out = static_cast<uInt>(std::min<std::size_t>(room, std::numeric_limits<uInt>::max()));
        const uInt offered = stream_.avail_out;
        const int rc = inflate(&stream_, Z_NO_FLUSH);
        const std::size_t wrote = offered - stream_.avail_out;
        produced_ += wrote;
        if (produced_ > maxOutput_) throw Error("inflated data exceeds " + std::to_string(maxOutput_) + " bytes");
        ended = rc == Z_STREAM_END;
        if (ended) return wrote;
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            throw Error(std::string("inflate failed: ") + (stream_.msg ? stream_.msg : "malformed stream"));
        }
        // Room left over with the stream not ended: the input ran out first.
        if (stream_.avail_out > 0) throw Error("inflate failed: truncated stream");
        return wrote;
    }

private:
    z_stream stream_{};
    std::size_t maxOutput_;
    std::size_t produced_ = 0;
};
