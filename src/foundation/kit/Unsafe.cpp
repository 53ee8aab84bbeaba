#include "foundation/kit/Unsafe.h"

#include <cstring>

#include "engine/runtime/Errors.h"

namespace OrnKit::Base {

namespace unsafedetail {

void Note(char what) {
    if (Unsafe::trace) Unsafe::trace->push_back(what);
}

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// One unit of N bytes; through std::memcpy so the compiler emits a single aligned move without breaking
// the aliasing rules.
template <std::size_t N>
void Move(std::byte* dest, const std::byte* src) {
    std::memcpy(dest, src, N);
}

// The aligned copies: blocks of four N-byte units, then single units, then the last bytes one by one.
template <std::size_t N>
void CopyUnits(std::byte* dest, const std::byte* src, std::int32_t size) {
    constexpr auto kUnit = static_cast<std::int32_t>(N);
    for (; size >= 4 * kUnit; size -= 4 * kUnit, dest += 4 * kUnit, src += 4 * kUnit) {
        for (std::int32_t i = 0; i < 4 * kUnit; i += kUnit) Move<N>(dest + i, src + i);
    }
    for (; size >= kUnit; size -= kUnit, dest += kUnit, src += kUnit) Move<N>(dest, src);
    for (; size > 0; --size) *dest++ = *src++;
}

}  // namespace unsafedetail

void Unsafe::memcpy(std::span<std::byte> dest, std::span<const std::byte> src, std::int32_t size) {
    if (size <= 0) return;
    const auto count = static_cast<std::size_t>(size);
    if (dest.size() < count) throw engine::ArgumentRangeError("dest", "The destination is shorter than the count.");
    if (src.size() < count) throw engine::ArgumentRangeError("src", "The source is shorter than the count.");
    std::byte* d = dest.data();
    const std::byte* s = src.data();
    using unsafedetail::Address;
    if ((Address(d) & 3) == 0 && (Address(s) & 3) == 0) {
        memcpy4(d, s, size);
        return;
    }
    if ((Address(d) & 1) && (Address(s) & 1) && size >= 1) {
        unsafedetail::Note('b');
        *d++ = *s++;
        --size;
    }
    if ((Address(d) & 2) && (Address(s) & 2) && size >= 2) {
        unsafedetail::Note('h');
        unsafedetail::Move<2>(d, s);
        d += 2;
        s += 2;
        size -= 2;
    }
    if ((Address(d) & 1) || (Address(s) & 1)) {
        memcpy1(d, s, size);
    } else if ((Address(d) & 3) || (Address(s) & 3)) {
        memcpy2(d, s, size);
    } else {
        memcpy4(d, s, size);
    }
}

void Unsafe::memcpy1(std::byte* dest, const std::byte* src, std::int32_t size) {
    unsafedetail::Note('1');
    for (; size >= 8; size -= 8, dest += 8, src += 8) {
        for (int i = 0; i < 8; ++i) dest[i] = src[i];
    }
    for (; size >= 2; size -= 2, dest += 2, src += 2) {
        dest[0] = src[0];
        dest[1] = src[1];
    }
    if (size > 0) *dest = *src;
}

void Unsafe::memcpy2(std::byte* dest, const std::byte* src, std::int32_t size) {
    unsafedetail::Note('2');
    unsafedetail::CopyUnits<2>(dest, src, size);
}

void Unsafe::memcpy4(std::byte* dest, const std::byte* src, std::int32_t size) {
    unsafedetail::Note('4');
    unsafedetail::CopyUnits<4>(dest, src, size);
}

void Unsafe::memset(std::span<std::byte> dest, std::int32_t val, std::int32_t len) {
    if (len <= 0) return;
    if (dest.size() < static_cast<std::size_t>(len)) {
        throw engine::ArgumentRangeError("dest", "The destination is shorter than the count.");
    }
    const auto byte = static_cast<std::byte>(val & 0xff);
    std::byte* d = dest.data();
    if (len < 8) {
        for (; len > 0; --len) *d++ = byte;
        return;
    }
    const std::uint32_t pattern = 0x01010101u * static_cast<std::uint32_t>(val & 0xff);
    for (; (unsafedetail::Address(d) & 3) != 0; --len) *d++ = byte;
    for (; len >= 16; len -= 16, d += 16) {
        for (int i = 0; i < 16; i += 4) std::memcpy(d + i, &pattern, 4);
    }
    for (; len >= 4; len -= 4, d += 4) std::memcpy(d, &pattern, 4);
    for (; len > 0; --len) *d++ = byte;
}

}  // namespace OrnKit::Base
