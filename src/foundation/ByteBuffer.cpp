/*
 * Keeps bytes behind three numbers that hold 0 <= position <= limit <= capacity, and stores or
 * loads big-endian values at the position. Puts go through AutoExpand, which gives a view its own
 * storage, grows it and raises the limit before a byte is stored. Multi-byte gets go through Take,
 * which checks the length and moves the cursor in one place. Inflating consumes the unread bytes
 * of one buffer and hands the output to Own as a second buffer, ready for reading.
 */
#include "foundation/ByteBuffer.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/FLogger.h"
#include "foundation/ZlibInflate.h"

namespace {

// Held in 64 bits so that sums and products can be compared with it before they are narrowed to
// the 32-bit indices.
constexpr std::int64_t kMaxCapacity = std::numeric_limits<std::int32_t>::max();

// A zlib failure, with the library's own text where it gives one.
class InflateError : public engine::FormatError {
public:
    // Being a FormatError, it reaches callers of Inflate as the type they are told to catch.
    explicit InflateError(const std::string& what) : engine::FormatError(what) {}
};

// The buffer's numbers are big-endian, most significant byte first.
template <class U>
void StoreBigEndian(U value, std::uint8_t* out) {
    // For a 16-bit value the shifts are 8, then 0: 0x1234 becomes 12 34.
    for (std::size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * (sizeof(U) - 1 - i)));
}

template <class U>
U LoadBigEndian(const std::uint8_t* in) {
    U value = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) value = static_cast<U>((value << 8) | in[i]);
    return value;
}

}  // namespace

// A new buffer is zero-filled and set for writing: the limit is the full size, so Remain counts
// room and not data until Flip is called.
ByteBuffer::ByteBuffer(std::int32_t size) {
    if (size < 0) throw engine::ArgumentRangeError("size");
    bytes.assign(static_cast<std::size_t>(size), 0);
    capacity = size;
    limit = size;
}

ByteBuffer ByteBuffer::Wrap(std::span<const std::uint8_t> data) {
    if (data.size() > static_cast<std::size_t>(kMaxCapacity)) throw engine::ArgumentRangeError("data");
    ByteBuffer buf(static_cast<std::int32_t>(data.size()));
    if (!data.empty()) std::memcpy(buf.bytes.data(), data.data(), data.size());
    return buf;
}

ByteBuffer ByteBuffer::WrapView(std::span<const std::uint8_t> data) {
    if (data.size() > static_cast<std::size_t>(kMaxCapacity)) throw engine::ArgumentRangeError("data");
    ByteBuffer buf(0);
    buf.view_ = data.data();
    buf.capacity = buf.limit = static_cast<std::int32_t>(data.size());
    return buf;
}

// Relies on `capacity` still being the length of the viewed bytes, so it has to run before any
// change of capacity. The copy is made before the pointer is dropped.
void ByteBuffer::OwnBytes() const {
    bytes.assign(view_, view_ + capacity);
    view_ = nullptr;
}

ByteBuffer ByteBuffer::Own(std::vector<std::uint8_t> bytes, std::size_t used) {
    if (used > bytes.size() || bytes.size() > static_cast<std::size_t>(kMaxCapacity)) {
        throw engine::ArgumentRangeError("used");
    }
    // Both sizes are taken before the move, which leaves the parameter without its bytes.
    ByteBuffer buf(0);
    buf.capacity = static_cast<std::int32_t>(bytes.size());
    buf.limit = static_cast<std::int32_t>(used);
    buf.bytes = std::move(bytes);
    return buf;
}

// Also the step behind the single-byte Get. When it fails the position already equals the limit,
// so there is nothing to move over.
std::int32_t ByteBuffer::NextPutIndex() {
    if (position < limit) return position++;
    throw ByteBufferOverflowError();
}

// Makes room for `size` bytes at the position without moving it. From capacity 1024, a put of
// 20000 bytes at position 0 grows to 10240, then 102400, and sets the limit to 20000 only if it
// was lower.
void ByteBuffer::AutoExpand(std::int32_t size) {
    if (view_) OwnBytes();
    if (size < 0) throw engine::ArgumentRangeError("size");
    const std::int64_t end = static_cast<std::int64_t>(position) + size;
    if (end > kMaxCapacity) throw engine::ArgumentRangeError("size", "The buffer cannot grow past 2^31 - 1 bytes.");
    if (end > capacity) {
        // Ten times per step, as many steps as the put needs; an empty buffer starts at the size needed.
        std::int64_t grown = capacity > 0 ? capacity : end;
        while (grown < end) grown *= 10;
        // The last step may overshoot 32 bits (300 million becomes 3 billion), so it is cut to the
        // maximum; `end` was checked against the same maximum, so the put still fits.
        Capacity(static_cast<std::int32_t>(std::min(grown, kMaxCapacity)));
    }
    // Without this, a put after Flip would leave the position beyond the limit, even with capacity
    // to spare.
    if (end > limit) limit = static_cast<std::int32_t>(end);
}

void ByteBuffer::Capacity(std::int32_t newcapacity) {
    if (newcapacity < 0) throw engine::ArgumentRangeError("newcapacity");
    // The view is copied at its old capacity first; resizing then keeps or cuts those bytes.
    if (view_) OwnBytes();
    bytes.resize(static_cast<std::size_t>(newcapacity), 0);
    capacity = newcapacity;
    // Shrinking pulls the limit and position down with it. Growing leaves both alone, and
    // AutoExpand raises the limit itself.
    limit = std::min(limit, capacity);
    position = std::min(position, capacity);
}

void ByteBuffer::Position(std::int32_t newPosition) {
    if (newPosition < 0 || newPosition > limit) throw engine::ArgumentRangeError("newPosition");
    position = newPosition;
}

// The returned pointer goes straight into the storage or the viewed bytes, so it must be used
// before the next put or change of capacity.
const std::uint8_t* ByteBuffer::Take(std::int32_t n) {
    if (Remain() < n) {
        // Like the byte-by-byte step: the bytes that were there are consumed before it fails.
        position = limit;
        throw ByteBufferOverflowError();
    }
    const std::uint8_t* p = Data() + position;
    position += n;
    return p;
}

void ByteBuffer::Put(std::uint8_t value) {
    AutoExpand(1);
    bytes[static_cast<std::size_t>(NextPutIndex())] = value;
}

void ByteBuffer::Put(std::span<const std::uint8_t> value) {
    if (value.size() > static_cast<std::size_t>(kMaxCapacity)) throw engine::ArgumentRangeError("value");
    Put(value.data(), 0, static_cast<std::int32_t>(value.size()));
}

void ByteBuffer::Put(const std::uint8_t* value, std::int32_t start, std::int32_t length) {
    if (start < 0 || length < 0) throw engine::ArgumentRangeError(start < 0 ? "start" : "length");
    AutoExpand(length);
    // An empty span may carry a null pointer, which must not reach memcpy. The growth check has
    // run by now, so even an empty put turns a view into owned storage.
    if (length == 0) return;
    std::memcpy(bytes.data() + position, value + start, static_cast<std::size_t>(length));
    position += length;
}

void ByteBuffer::PutShort(std::int16_t value) {
    AutoExpand(2);
    StoreBigEndian(static_cast<std::uint16_t>(value), bytes.data() + position);
    position += 2;
}

void ByteBuffer::PutInt(std::int32_t value) {
    AutoExpand(4);
    StoreBigEndian(static_cast<std::uint32_t>(value), bytes.data() + position);
    position += 4;
}

void ByteBuffer::PutLong(std::int64_t value) {
    AutoExpand(8);
    StoreBigEndian(static_cast<std::uint64_t>(value), bytes.data() + position);
    position += 8;
}

std::uint8_t ByteBuffer::Get() { return Data()[NextPutIndex()]; }

void ByteBuffer::Get(std::span<std::uint8_t> value) {
    if (value.size() > static_cast<std::size_t>(kMaxCapacity)) throw engine::ArgumentRangeError("value");
    const std::uint8_t* p = Take(static_cast<std::int32_t>(value.size()));
    if (!value.empty()) std::memcpy(value.data(), p, value.size());
}

std::int16_t ByteBuffer::GetShort() { return static_cast<std::int16_t>(LoadBigEndian<std::uint16_t>(Take(2))); }

std::int32_t ByteBuffer::GetInt() { return static_cast<std::int32_t>(LoadBigEndian<std::uint32_t>(Take(4))); }

std::int64_t ByteBuffer::GetLong() { return static_cast<std::int64_t>(LoadBigEndian<std::uint64_t>(Take(8))); }

// With 10 bytes written, flipped and 4 read, the 6 unread bytes move to the front, the position
// becomes 6 and the limit the capacity. Bytes behind them keep their old values.
void ByteBuffer::Compact() {
    if (view_) OwnBytes();
    const std::int32_t kept = Remain();
    // The two ranges can overlap, so this has to be memmove and not memcpy.
    if (kept > 0) std::memmove(bytes.data(), bytes.data() + position, static_cast<std::size_t>(kept));
    position = std::max(kept, 0);
    limit = capacity;
    if (position > capacity) position = capacity;
}

std::unique_ptr<ByteBuffer> ByteBuffer::Inflate(ByteBuffer& buf, std::size_t maxOutput) {
    const std::span<const std::uint8_t> input = buf.Unread();
    // Marked as read before decoding starts, so the input counts as consumed even if the stream
    // turns out to be malformed. The span stays valid, as only the position changes.
    buf.position = buf.limit;
    ZlibInflate<InflateError> zlib(input, maxOutput);
    // A zlib stream does not carry its inflated size. Tables and message bodies inflate to a few times
    // their size, so start there.
    const std::size_t ceiling = zlib.Ceiling();
    // 10 input bytes give a first guess of 256, 100 give 400, and neither may exceed the ceiling.
    std::vector<std::uint8_t> out(std::min(ceiling, std::max<std::size_t>(input.size() * 4, 256)));
    // What the first guess cannot hold goes to blocks of their own, each as large as all the bytes so far
    // (so the total doubles) and not zero-filled, joined once at the end: no byte is copied twice.
    struct Block {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t used = 0;
    };
    std::vector<Block> more;
    // `out` must not be resized while the loop runs, since this pointer goes into its storage.
    std::uint8_t* at = out.data();
    std::size_t room = out.size();
    for (;;) {
        bool ended = false;
        const std::size_t wrote = zlib.Step(at, room, ended);
        if (!more.empty()) more.back().used += wrote;
        if (ended) break;
        // The step filled its room (else it threw), and the output is below the ceiling (past the cap
        // threw), so the block has room for at least one byte.
        const std::size_t produced = zlib.Produced();
        // After 256 bytes the next block holds 256, then 512, then 1024, until the ceiling leaves
        // less.
        const std::size_t size = std::min(produced, ceiling - produced);
        more.push_back(Block{std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size]), 0});
        at = more.back().bytes.get();
        room = size;
    }
    const std::size_t produced = zlib.Produced();
    if (!more.empty()) {
        // Blocks exist only if the first step filled `out` completely, so appending at its end
        // leaves no gap.
        out.reserve(produced);
        for (const Block& block : more) out.insert(out.end(), block.bytes.get(), block.bytes.get() + block.used);
    }
    // When the first guess was enough, `out` may be longer than the output; `produced` becomes the
    // limit and the rest is spare capacity.
    return std::make_unique<ByteBuffer>(Own(std::move(out), produced));
}

std::unique_ptr<ByteBuffer> ByteBuffer::Decompress(ByteBuffer& buf, std::size_t maxOutput) {
    try {
        // Any standard exception ends as a log entry and null, not only the format errors, so
        // callers have to test the result.
        return Inflate(buf, maxOutput);
    } catch (const std::exception& e) {
        FLogger::LogException(e);
        return nullptr;
    }
}
