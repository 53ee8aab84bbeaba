#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/LinkSettings.h"
#include "net/MessageData.h"
#include "net/MessagePool.h"

// A fault of the received stream itself, after which it cannot be read on: the owner closes the link.
struct ProtocolError {
    std::string reason;
    // The declared size of the offending frame, length word included.
    std::int64_t frameSize = 0;
};

// Cuts the bytes received on one connection into response frames and turns each into a queued entry.
// A frame is a 4-byte big-endian length word (low 24 bits the body length n, top byte the flag: exactly 1
// means the fields after the id are one zlib stream) and the body: the 4-byte message id and the fields.
//
// Every complete frame is cut, in order, before anything else; a frame (n + 4) over 262 144 bytes is a
// protocol error: logged with "消息缓存太大 msglength[{0}]", reported to the owner, and the cutter takes no
// more bytes (it never resynchronises on garbage). A body that cannot be read (shorter than its id, fields
// past its end, a compressed body that does not inflate or inflates past the link's cap) is logged with
// its id and dropped alone; frames are length-delimited, so the stream stays aligned.
//
// Owned by one connection and used by its receive thread only.
class FrameCutter {
public:
    using Sink = std::function<void(std::shared_ptr<MessageData>)>;
    using ErrorSink = std::function<void(const ProtocolError&)>;

    static constexpr std::int64_t kMaxFrameSize = MessageData::MaxMsgDataSize;

    // The pool must outlive the cutter.
    FrameCutter(const NetMessagePool& pool, Sink sink, ErrorSink onError, LinkSettings settings = {});

    // Appends the bytes read and hands on every complete frame. False once the stream has had a protocol
    // error; bytes appended after it are ignored.
    bool Append(std::span<const std::uint8_t> bytes);

    std::size_t Pending() const { return pending_.size(); }
    bool Failed() const { return failed_; }

private:
    // Hands on every complete frame at the start of `bytes`; returns the bytes they took.
    std::size_t Cut(std::span<const std::uint8_t> bytes);
    void ReadBody(std::span<const std::uint8_t> body, bool compressed);

    const NetMessagePool& pool_;
    Sink sink_;
    ErrorSink onError_;
    LinkSettings settings_;
    // The start of a frame that a later read completes.
    std::vector<std::uint8_t> pending_;
    bool failed_ = false;
};
