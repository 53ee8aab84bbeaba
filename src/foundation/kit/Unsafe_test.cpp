#include "foundation/kit/Unsafe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"

namespace Unsafe_test {

using OrnKit::Base::Unsafe;

struct alignas(16) Buffer {
    std::array<std::byte, 96> bytes{};
};

// Lowest two address bits of the destination and the source, and the moves expected for a long copy.
struct AlignCase {
    int destOffset;
    int srcOffset;
    std::string moves;
};

TEST(UnsafeTest, CopiesLikeMemcpyOnEveryAlignment) {
    const std::vector<AlignCase> cases = {
        {0, 0, "4"},  {0, 1, "1"},  {1, 0, "1"},   {1, 3, "b2"}, {3, 1, "b2"}, {2, 2, "h4"},
        {1, 1, "bh4"}, {3, 3, "b4"}, {0, 2, "2"},   {2, 0, "2"},  {2, 3, "h1"}, {3, 2, "h1"},
    };
    Buffer src;
    for (std::size_t i = 0; i < src.bytes.size(); ++i) src.bytes[i] = static_cast<std::byte>(i * 7 + 1);
    for (const AlignCase& k : cases) {
        for (int size = 0; size <= 40; ++size) {
            Buffer got;
            Buffer want;
            std::string moves;
            Unsafe::trace = &moves;
            Unsafe::memcpy(std::span<std::byte>(got.bytes).subspan(static_cast<std::size_t>(k.destOffset)),
                           std::span<const std::byte>(src.bytes).subspan(static_cast<std::size_t>(k.srcOffset)), size);
            Unsafe::trace = nullptr;
            std::memcpy(want.bytes.data() + k.destOffset, src.bytes.data() + k.srcOffset, static_cast<std::size_t>(size));
            EXPECT_EQ(got.bytes, want.bytes) << k.destOffset << "/" << k.srcOffset << " size " << size;
            if (size >= 3) {
                EXPECT_EQ(moves, k.moves) << k.destOffset << "/" << k.srcOffset << " size " << size;
            }
            if (size == 0) {
                EXPECT_EQ(moves, "");
            }
        }
    }
}

TEST(UnsafeTest, FillsLikeMemsetAndChecksLengths) {
    for (int offset = 0; offset < 4; ++offset) {
        for (int len = 0; len <= 40; ++len) {
            for (int val : {0, 0xA5, 0x1FF}) {
                Buffer got;
                Buffer want;
                Unsafe::memset(std::span<std::byte>(got.bytes).subspan(static_cast<std::size_t>(offset)), val, len);
                std::memset(want.bytes.data() + offset, val & 0xff, static_cast<std::size_t>(len));
                EXPECT_EQ(got.bytes, want.bytes) << offset << " len " << len << " val " << val;
            }
        }
    }
    std::array<std::byte, 8> small{};
    std::array<std::byte, 16> large{};
    EXPECT_THROW(Unsafe::memcpy(small, large, 9), engine::ArgumentRangeError);
    EXPECT_THROW(Unsafe::memcpy(large, small, 9), engine::ArgumentRangeError);
    EXPECT_THROW(Unsafe::memset(small, 1, 9), engine::ArgumentRangeError);
    Unsafe::memcpy(small, large, -1);  // nothing to copy
    EXPECT_EQ(small, (std::array<std::byte, 8>{}));
}

}  // namespace Unsafe_test
