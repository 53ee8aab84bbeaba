/*
 * Checks conversion between float and byte colours, blending and the named constants. It keeps the
 * two roundings apart: conversion goes to the nearest byte, while a byte blend drops the fraction.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace engine {
namespace Color_test {

TEST(ColorTest, BytesRoundTripAndFloatsRoundAfterClamping) {
    // Covers every byte value, so none may drift on the way through float and back.
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        const Color32 bytes{v, v, v, v};
        const Color asFloat = bytes;
        EXPECT_EQ(Color32(asFloat), bytes) << i;
    }
    struct Case {
        float in;
        std::uint8_t out;
    };
    // Scaled by 255, 0.25 is 63.75 and becomes 64, while 0.75 is 191.25 and becomes 191; the last
    // two inputs are clamped.
    const Case cases[] = {{0.5f, 128}, {0.25f, 64}, {0.75f, 191}, {0.999f, 255}, {-0.2f, 0}, {1.7f, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Color32(Color(c.in, 0, 0, 1)).r, c.out);
    }
}

TEST(ColorTest, LerpClampsAndColor32LerpTruncates) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::red, 2.0f), Color(2, 0, 0, 2));
    // Red and blue both land on 127.5 and truncate to 127, whichever way the blend runs.
    EXPECT_EQ(Color32::Lerp({0, 10, 255, 255}, {255, 20, 0, 255}, 0.5f), Color32(127, 15, 127, 255));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, -1.0f), Color32(0, 0, 0, 0));
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
    EXPECT_EQ(Color::red * Color::gray, Color(0.5f, 0, 0, 1));
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
}

}  // namespace Color_test
}  // namespace engine
