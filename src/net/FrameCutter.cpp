/*
 * Turns received bytes into queued entries in three steps. Append joins new bytes to what was held
 * over, Cut finds the complete frames and reports how many bytes they took, and ReadBody decodes
 * one body through the pool and passes the entry to the sink. A frame that is too large sets
 * failed_ for good, while a body that cannot be read costs that one frame.
 */
#include "net/FrameCutter.h"

#include <exception>

#include "engine/runtime/Boxed.h"
#include "foundation/ByteBuffer.h"
#include "foundation/FLogger.h"

namespace {

void LogDropped(std::int32_t id, const std::string& reason) {
    FLogger::LogErrorFormat("Frame dropped  MessageID = {0}  {1}", {engine::Boxed(id), engine::Boxed(reason)});
}

}  // namespace

FrameCutter::FrameCutter(const NetMessagePool& pool, Sink sink, ErrorSink onError, LinkSettings settings)
    : pool_(pool), sink_(std::move(sink)), onError_(std::move(onError)), settings_(settings) {}

bool FrameCutter::Append(std::span<const std::uint8_t> bytes) {
    if (failed_) return false;
    if (pending_.empty()) {
        // Nothing held over: the frames are cut straight from the bytes read, and only a partial frame at
        // their end is kept.
        const std::size_t used = Cut(bytes);
        // Cut returns 0 after a fault, so without this check the refused bytes would be stored in
        // pending_.
        if (failed_) return false;
        pending_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(used), bytes.end());
        return true;
    }
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    const std::size_t used = Cut(pending_);
    if (failed_) return false;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    return true;
}

std::size_t FrameCutter::Cut(std::span<const std::uint8_t> bytes) {
    std::size_t offset = 0;
    while (bytes.size() - offset >= 4) {
        const std::uint8_t* p = bytes.data() + offset;
        const std::uint32_t word = (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
                                   (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
        const std::size_t n = word & 0xFFFFFFu;
        const std::uint8_t flag = static_cast<std::uint8_t>(word >> 24);
        const auto frameSize = static_cast<std::int64_t>(n) + 4;
        // Tested before asking whether the body has arrived, so an oversized frame fails on its
        // length word alone and is not buffered first.
        if (frameSize > kMaxFrameSize) {
            failed_ = true;
            // The span may view pending_ itself, so nothing reads it after this point.
            pending_.clear();
            FLogger::LogErrorFormat("消息缓存太大 msglength[{0}]", {engine::Boxed(frameSize)});
            if (onError_) onError_(ProtocolError{"frame larger than " + std::to_string(kMaxFrameSize) + " bytes", frameSize});
            return 0;
        }
        // The loop condition guarantees four bytes here, so the unsigned subtraction cannot wrap.
        if (bytes.size() - offset - 4 < n) break;  // completes with a later read
        offset += 4 + n;
        ReadBody(std::span<const std::uint8_t>(p + 4, n), flag == 1);
    }
    return offset;
}

void FrameCutter::ReadBody(std::span<const std::uint8_t> body, bool compressed) {
    if (body.size() < 4) {
        FLogger::LogErrorFormat("Frame dropped  body of {0} bytes has no message id",
                                {engine::Boxed(static_cast<std::int32_t>(body.size()))});
        return;
    }
    // The body stays where it was read until its message is decoded: the buffer only views it.
    ByteBuffer buf = ByteBuffer::WrapView(body);
    buf.IsCompressed(compressed);
    // The id is read before any inflating because it lies outside the compressed stream; the
    // position is then at the first field or at the start of that stream.
    const std::int32_t id = buf.GetInt();
    try {
        std::shared_ptr<Message> message = pool_.GetMessage(id);
        if (!message) return;  // logged by the pool, or a known id dropped silently
        if (buf.IsCompressed()) {
            std::unique_ptr<ByteBuffer> inflated = ByteBuffer::Decompress(buf, settings_.maxInflatedBody);
            if (!inflated) {
                LogDropped(id, "the compressed body does not inflate");
                return;
            }
            message->ReadBuff(*inflated);
        } else {
            message->ReadBuff(buf);
        }
        std::unique_ptr<Handler> handler = pool_.GetHandler(id);
        if (!handler) return;
        FLogger::LogFormat("接收消息 ： {0}", {engine::Boxed(id)});
        handler->message(std::move(message));
        // The sink runs inside the try block, so a std::exception it throws is logged as a dropped
        // frame and cutting goes on with the next one.
        sink_(MessageData::Create(std::move(handler), id));
    } catch (const std::exception& e) {
        LogDropped(id, e.what());
    }
}
