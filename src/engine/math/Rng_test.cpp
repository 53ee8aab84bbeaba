/*
 * Exercises Rng with fixed seeds, so the draws repeat from run to run, except in the last test,
 * which reads the system source. Streams are compared by drawing from both in step, and bounds are
 * checked over thousands of draws. The state tests save a stream, restore it and compare what
 * follows.
 */
#include "engine/math/Rng.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace Rng_test {

// Advances the caller's stream by count outputs, so a second call continues where the first
// stopped.
std::vector<std::uint32_t> Draw(Rng& rng, int count) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(rng.Next());
    return out;
}

TEST(RngTest, SameSeedSameSequenceAcrossEveryKindOfDraw) {
    Rng a = Rng::Make(1234);
    Rng b(1234);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(a.Range(-50, 50), b.Range(-50, 50));
        ASSERT_EQ(a.Range(-1.0f, 3.0f), b.Range(-1.0f, 3.0f));
        // Rejected points make this use a varying number of draws, so the streams stay in step
        // only if both reject alike.
        ASSERT_EQ(a.InsideUnitCircle(), b.InsideUnitCircle());
    }
    Rng other(1235);
    b.Seed(1234);
    EXPECT_NE(Draw(b, 8), Draw(other, 8));
    // Reseeding starts the sequence again; the first output of mt19937 seeded with its default is fixed.
    Rng unseeded;
    EXPECT_EQ(unseeded.Next(), 3499211612u);
}

TEST(RngTest, IntRangeStaysBelowTheExclusiveTopAndReachesEveryValue) {
    Rng rng(7);
    struct Case {
        int lo;
        int hi;
    };
    const Case cases[] = {{0, 3},           {-5, -2},          {10, 11}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 2},
                          {INT_MAX - 1, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = rng.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        // INT_MAX - INT_MIN would overflow an int; that row's span is 2^32 - 1.
        const long long span = static_cast<long long>(c.hi) - c.lo;
        // Only the narrow rows can show every value within 2000 draws.
        if (span <= 3) {
            EXPECT_EQ(static_cast<long long>(seen.size()), span);
        }
    }
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
    EXPECT_EQ(rng.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RngTest, FloatDrawsStayWithinInclusiveBounds) {
    Rng rng(99);
    // Both start outside [0, 1], on the far side, so the first draw replaces them.
    float least = 2.0f;
    float most = -1.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        least = v < least ? v : least;
        most = v > most ? v : most;
        const float r = rng.Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
        const float reversed = rng.Range(4.0f, -2.5f);
        ASSERT_GE(reversed, -2.5f);
        ASSERT_LE(reversed, 4.0f);
    }
    // Spread over the whole interval, not squeezed into part of it.
    EXPECT_LT(least, 0.01f);
    EXPECT_GT(most, 0.99f);
    EXPECT_EQ(rng.Range(3.25f, 3.25f), 3.25f);
}

TEST(RngTest, InsideUnitCircleNeverLeavesIt) {
    Rng rng(5);
    bool anyFarOut = false;
    for (int i = 0; i < 5000; ++i) {
        const Vector2 p = rng.InsideUnitCircle();
        ASSERT_LE(p.magnitude(), 1.0f);
        // The ring beyond 0.9 holds 1 - 0.81 = 19% of the area, so 5000 uniform points should
        // reach it easily.
        anyFarOut = anyFarOut || p.magnitude() > 0.9f;
    }
    EXPECT_TRUE(anyFarOut);
}

TEST(RngTest, SavedStateReplaysTheSequence) {
    Rng rng(42);
    Draw(rng, 1000);  // somewhere inside a block of the twister
    const std::string saved = rng.State();
    // The state was taken 1000 - 624 = 376 words into the second block, and these 2000 draws cross
    // several block refills.
    const std::vector<std::uint32_t> expected = Draw(rng, 2000);

    Rng restored(1);
    ASSERT_TRUE(restored.SetState(saved));
    EXPECT_EQ(restored.State(), saved);
    EXPECT_EQ(Draw(restored, 2000), expected);
    ASSERT_TRUE(rng.SetState(saved));
    EXPECT_EQ(Draw(rng, 2000), expected);
}

TEST(RngTest, RejectedStateLeavesTheStreamUntouched) {
    Rng rng(3);
    const std::string good = rng.State();
    std::string zeros;
    for (int i = 0; i < 624; ++i) zeros += "0 ";
    zeros += "624";
    // Between them these texts have too few or too many numbers, a character that is not a digit,
    // a number one above the 32-bit maximum, or state words that are all zero.
    const std::string bad[] = {"", "not a state", good + " 1", good.substr(0, good.size() / 2),
                               "4294967296" + good.substr(good.find(' ')), "-1" + good.substr(good.find(' ')),
                               zeros};
    const Rng before = rng;
    for (const auto& text : bad) {
        EXPECT_FALSE(rng.SetState(text)) << text.substr(0, 40);
        EXPECT_EQ(rng, before);
    }
}

TEST(RngTest, FreshSeedsComeFromTheSystemSource) {
    // Four equal 32-bit draws in a row would mean the source is not random at all.
    const std::uint32_t first = Rng::FreshSeed();
    bool differs = false;
    for (int i = 0; i < 3; ++i) differs = differs || Rng::FreshSeed() != first;
    EXPECT_TRUE(differs);
}

}  // namespace Rng_test
}  // namespace engine
