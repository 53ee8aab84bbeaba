#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/LittleEndian.h"
#include "foundation/kit/io/Utf8Text.h"

// The kit binary encoding's composite forms, once for every serializer: counted strings and byte blocks,
// fixed-size fields, raw strings and counted lists. Each works on any reader with ReadInt16(),
// ReadBytes(n) and a block Read(span) returning what came, and any writer with Write(int16_t),
// Write(uint16_t) and a block Write(span). A string reader given a scratch span reads short values into it
// instead of a new array.
namespace binencoding {

// The count is 16 bits read back signed: anything longer would come back truncated or negative while all
// of its bytes are written, and every later value would be read out of step.
inline constexpr std::size_t kMaxCount = 32767;

inline std::int16_t CountOf(std::size_t n, const char* what) {
    if (n > kMaxCount) {
        throw engine::ArgumentRangeError(what, "The value is longer than the 16-bit count can carry (32767).");
    }
    return static_cast<std::int16_t>(n);
}

inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

template <class W>
void WriteZeros(W& writer, std::size_t n) {
    static constexpr std::array<std::uint8_t, 512> zeros{};
    while (n > 0) {
        const std::size_t step = std::min(n, zeros.size());
        writer.Write(std::span<const std::uint8_t>(zeros.data(), step));
        n -= step;
    }
}

template <class W>
void WriteString(W& writer, std::string_view value) {
    if (value.empty()) {
        writer.Write(std::uint16_t{0});
        return;
    }
    // The text is kept as UTF-8, so its bytes are its encoding: no copy, no scratch, at any length.
    writer.Write(static_cast<std::uint16_t>(CountOf(value.size(), "value")));
    writer.Write(BytesOf(value));
}

template <class R>
std::string ReadString(R& reader, std::span<std::uint8_t> scratch) {
    const std::int16_t n = reader.ReadInt16();
    if (n < 1) return {};
    if (static_cast<std::size_t>(n) <= scratch.size()) {
        const std::int32_t got = reader.Read(scratch.first(static_cast<std::size_t>(n)));
        return Common::Utf8Text::Decode(scratch.first(static_cast<std::size_t>(got)));
    }
    return Common::Utf8Text::Decode(reader.ReadBytes(n));
}

// `length` 0 writes nothing; 0xFFFF is the value's own length, cut to 16 bits.
template <class W>
void WriteFixSize(W& writer, std::span<const std::uint8_t> value, std::uint16_t length) {
    if (length == 0) return;
    const std::size_t n = length == 0xFFFF ? (value.size() & 0xFFFF) : length;
    const std::size_t m = std::min(n, value.size());
    writer.Write(value.first(m));
    WriteZeros(writer, n - m);
}

// The kit cuts the field at its first zero byte.
template <class R>
std::string ReadStringFixSizeCut(R& reader, std::uint16_t length, std::span<std::uint8_t> scratch) {
    if (length == 0) return {};
    auto decodeCut = [](std::span<const std::uint8_t> got) {
        const auto zero = std::find(got.begin(), got.end(), std::uint8_t{0});
        return Common::Utf8Text::Decode(got.first(static_cast<std::size_t>(zero - got.begin())));
    };
    if (length <= scratch.size()) {
        const std::int32_t got = reader.Read(scratch.first(length));
        return decodeCut(scratch.first(static_cast<std::size_t>(got)));
    }
    return decodeCut(reader.ReadBytes(length));
}

// The game's copy keeps every byte of the field, zeros included, as U+0000 characters.
template <class R>
std::string ReadStringFixSizeWhole(R& reader, std::uint16_t length) {
    if (length == 0) return {};
    return Common::Utf8Text::Decode(reader.ReadBytes(length));
}

template <class W>
void WriteBytes(W& writer, std::span<const std::uint8_t> value) {
    writer.Write(CountOf(value.size(), "value"));
    writer.Write(value);
}

template <class R>
std::vector<std::uint8_t> ReadBytes(R& reader) {
    const std::int16_t n = reader.ReadInt16();
    if (n < 0) throw engine::ArgumentRangeError("count", "The byte block's count is negative.");
    return reader.ReadBytes(n);
}

template <class R>
std::optional<std::vector<std::uint8_t>> ReadBytesFixSize(R& reader, std::uint16_t length) {
    if (length == 0) return std::nullopt;
    return reader.ReadBytes(length);
}

template <class R>
std::optional<std::vector<std::uint8_t>> ReadRawString(R& reader, bool cstyle) {
    const std::int16_t n = reader.ReadInt16();
    std::vector<std::uint8_t> out;
    if (cstyle) {
        if (n < 0) throw engine::ArgumentRangeError("count", "The raw string's count is negative.");
        // One more byte for the terminator, which stays 0.
        out.resize(static_cast<std::size_t>(n) + 1);
        if (n == 0) return out;
    } else {
        if (n < 1) return std::nullopt;
        out.resize(static_cast<std::size_t>(n));
    }
    reader.Read(std::span<std::uint8_t>(out.data(), static_cast<std::size_t>(n)));
    return out;
}

template <class W, class T, class F>
void WriteList(W& writer, const std::vector<T>& list, F writeOne) {
    if (list.empty()) {
        writer.Write(std::int16_t{0});
        return;
    }
    const std::int16_t count = CountOf(list.size(), "list");
    // Counted elements are checked before the first byte, so a refused list writes nothing.
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::uint8_t>>) {
        for (const T& e : list) CountOf(e.size(), "list");
    }
    writer.Write(count);
    for (const auto& e : list) writeOne(writer, e);
}

template <class W, class T, class F>
void WriteList(W& writer, const std::optional<std::vector<T>>& list, F writeOne) {
    if (!list) {
        writer.Write(std::int16_t{0});
        return;
    }
    WriteList(writer, *list, writeOne);
}

template <class T, class R, class F>
std::optional<std::vector<T>> ReadList(R& reader, F readOne) {
    const std::int16_t n = reader.ReadInt16();
    if (n < 1) return std::nullopt;
    std::vector<T> out;
    out.reserve(static_cast<std::size_t>(n));
    for (std::int16_t i = 0; i < n; ++i) out.push_back(readOne(reader));
    return out;
}

// Vectors and quaternions: their 32-bit floats x, y, then z and w where the type has them, in that order.
template <class V>
inline constexpr std::size_t kFloatCount = 2 + (requires(V v) { v.z; } ? 1 : 0) + (requires(V v) { v.w; } ? 1 : 0);
template <class V, class F>
void EachFloat(V& value, F&& f) {
    f(value.x);
    f(value.y);
    if constexpr (requires { value.z; }) f(value.z);
    if constexpr (requires { value.w; }) f(value.w);
}
template <class V, class Reader>
void ReadFloats(Reader& reader, V& value) {
    EachFloat(value, [&](float& c) { c = reader.ReadSingle(); });
}
template <class V, class Reader>
V ReadFloats(Reader& reader) {
    V value;
    ReadFloats(reader, value);
    return value;
}
template <class V, class Writer>
void WriteFloats(Writer& writer, const V& value) {
    EachFloat(value, [&](float c) { writer.Write(c); });
}
// The same floats staged in `stage`, which then holds them, and moved in one block read or write.
template <class V, class Reader>
V ReadFloatsStaged(Reader& reader, std::span<std::uint8_t> stage) {
    reader.Read(stage.first(kFloatCount<V> * 4));
    V value;
    std::size_t at = 0;
    EachFloat(value, [&](float& c) {
        c = Common::LittleEndian::Load<float>(stage.data() + at);
        at += 4;
    });
    return value;
}
template <class V, class Writer>
void WriteFloatsStaged(Writer& writer, const V& value, std::span<std::uint8_t> stage) {
    std::size_t at = 0;
    EachFloat(value, [&](float c) {
        Common::LittleEndian::Store(c, stage.data() + at);
        at += 4;
    });
    writer.Write(std::span<const std::uint8_t>(stage.first(kFloatCount<V> * 4)));
}

}  // namespace binencoding
