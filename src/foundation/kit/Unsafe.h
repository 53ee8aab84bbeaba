#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace OrnKit::Base {

// Raw copies and fills that move whole words when the addresses allow it, else half-words or bytes. The
// spans must cover the count (engine::ArgumentRangeError otherwise); copy ranges must not overlap.
class Unsafe {
public:
    static void memcpy(std::span<std::byte> dest, std::span<const std::byte> src, std::int32_t size);
    static void memset(std::span<std::byte> dest, std::int32_t val, std::int32_t len);

    // For tests: while set, each copy appends what it did: 'b' a leading byte, 'h' a leading half-word,
    // then '1', '2' or '4' for the byte, half-word or word loop that copied the rest.
    static inline thread_local std::string* trace = nullptr;

private:
    static void memcpy1(std::byte* dest, const std::byte* src, std::int32_t size);
    static void memcpy2(std::byte* dest, const std::byte* src, std::int32_t size);
    static void memcpy4(std::byte* dest, const std::byte* src, std::int32_t size);
};

}  // namespace OrnKit::Base
