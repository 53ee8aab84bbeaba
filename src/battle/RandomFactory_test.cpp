/*
 * Holds the generator to fixed values and to an independent implementation, because both clients
 * and the server must draw identical numbers. The tests compare the internal state as well as the
 * results: a bounded draw may consume several raw draws, and one too many or too few would shift
 * everything drawn later.
 */
#include "battle/RandomFactory.h"

#include <stdlib.h>

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace RandomFactory_test {

// 1073741825, one above a power of two, so it takes the remainder path.
constexpr std::int32_t kBig = (1 << 30) + 1;

// Draws once per bound, in order, from the caller's generator, which stays advanced afterwards.
std::vector<std::int32_t> Draw(RandomFactory& random, const std::vector<std::int32_t>& bounds) {
    std::vector<std::int32_t> values;
    for (const std::int32_t bound : bounds) values.push_back(random.NextInt(bound));
    return values;
}

// Seed 0 leaves the multiplier itself, seed -1 inverts its 48 bits, and a seed with only bit 48
// set acts like 0 because the mask drops that bit.
TEST(RandomFactoryTest, ScramblesTheSeedIntoFortyEightBits) {
    EXPECT_EQ(RandomFactory(0).seed, 25214903917);
    EXPECT_EQ(RandomFactory(0).seed, RandomFactory::multiplier);
    EXPECT_EQ(RandomFactory(-1).seed, (~RandomFactory::multiplier) & RandomFactory::mask);
    EXPECT_EQ(RandomFactory(std::int64_t{1} << 48).seed, RandomFactory(0).seed);
}

struct GoldenCase {
    const char* name;
    std::int64_t seed;
    std::vector<std::int32_t> bounds;
    std::vector<std::int32_t> values;
    std::int64_t finalState;  // -1: not pinned
};

class RandomFactoryGoldenTest : public testing::TestWithParam<GoldenCase> {};

// The final state also catches a wrong number of raw draws behind correct values.
TEST_P(RandomFactoryGoldenTest, DrawsThePublishedSequence) {
    const GoldenCase& c = GetParam();
    RandomFactory random(c.seed);
    EXPECT_EQ(Draw(random, c.bounds), c.values);
    if (c.finalState >= 0) {
        EXPECT_EQ(random.seed, c.finalState);
    }
}

// Mixes powers of two, which take the multiply-and-shift path, with other bounds, which take the
// remainder path.
const std::vector<std::int32_t> kMixedBounds = {1, 2, 3, 4, 7, 16, 100, kBig, 2147483647};

INSTANTIATE_TEST_SUITE_P(
    Sequences, RandomFactoryGoldenTest,
    testing::Values(
        GoldenCase{"seed0Mixed", 0, kMixedBounds, {0, 1, 1, 2, 4, 4, 91, 251269761, 1283218719}, 168194043956028},
        GoldenCase{"seed42Mixed", 42, kMixedBounds, {0, 0, 0, 0, 5, 15, 5, 196118093, 1939977182}, -1},
        GoldenCase{"seed42Tens", 42, std::vector<std::int32_t>(10, 10), {0, 3, 8, 4, 0, 5, 5, 8, 9, 3}, -1},
        GoldenCase{"seed0Tens", 0, std::vector<std::int32_t>(10, 10), {0, 8, 9, 7, 5, 3, 1, 1, 9, 4}, -1}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// The bound 2^30 + 1 leaves almost half of the 31-bit range in the last, incomplete block, so rejections
// are common there: they must consume draws exactly as the published algorithm does.
TEST(RandomFactoryTest, RejectionConsumesFurtherDraws) {
    struct Case {
        std::int64_t seed;
        std::int32_t value;
        int draws;
    };
    // Seed 1 rejects one raw value before it accepts, seed 0 rejects two. The second generator
    // makes that many raw draws, and equal states prove the count.
    for (const Case& c : {Case{1, 215764588, 2}, Case{0, 516548029, 3}}) {
        SCOPED_TRACE(c.seed);
        RandomFactory random(c.seed);
        RandomFactory counted(c.seed);
        for (int i = 0; i < c.draws; ++i) counted.Next(31);
        EXPECT_EQ(random.NextInt(kBig), c.value);
        EXPECT_EQ(random.seed, counted.seed);
    }
    // A fixed state for seed 1, since the comparison above uses Next on both sides and would miss
    // an error in it.
    RandomFactory fromOne(1);
    fromOne.NextInt(kBig);
    EXPECT_EQ(fromOne.seed, 28280696119558);
}

TEST(RandomFactoryTest, BoundsBelowOneGiveZeroWithoutADraw) {
    RandomFactory random(42);
    const std::int64_t before = random.seed;
    EXPECT_EQ(random.NextInt(0), 0);
    EXPECT_EQ(random.NextInt(-5), 0);
    // The early return also keeps bound - 1 from overflowing at this value.
    EXPECT_EQ(random.NextInt(INT32_MIN), 0);
    EXPECT_EQ(random.seed, before);
    // A bound of 1 gives 0 too, but it is a draw.
    EXPECT_EQ(random.NextInt(1), 0);
    EXPECT_NE(random.seed, before);
}

// For a power of two the result is the high bits of the 31-bit draw: bound 16 gives r >> 27. The
// product needs 64 bits, since 2^30 times r does not fit in 32.
TEST(RandomFactoryTest, PowersOfTwoTakeTheTopBitsOfOneDraw) {
    for (const std::int32_t bound : {2, 4, 16, 1 << 30}) {
        SCOPED_TRACE(bound);
        RandomFactory random(7);
        RandomFactory raw(7);
        const std::int32_t r = raw.Next(31);
        EXPECT_EQ(random.NextInt(bound), static_cast<std::int32_t>((static_cast<std::int64_t>(bound) * r) >> 31));
        EXPECT_EQ(random.seed, raw.seed);
    }
}

// Assigning a new generator must leave nothing of the old state behind.
TEST(RandomFactoryTest, ReseedingRestartsTheSequence) {
    RandomFactory random(99);
    const auto first = Draw(random, {10, 3, 7, kBig, 5});
    random = RandomFactory(99);
    EXPECT_EQ(Draw(random, {10, 3, 7, kBig, 5}), first);
}

// glibc's nrand48 is the same published generator: the state is three 16-bit words, low word first, and
// each call returns the top 31 bits of the advanced state.
TEST(RandomFactoryTest, MatchesNrand48FromTheScrambledState) {
    // Includes -1 and 2^47 so that the high bits of the state are exercised too.
    for (const std::int64_t seed : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{42},
                                    std::int64_t{1} << 47}) {
        SCOPED_TRACE(seed);
        RandomFactory random(seed);
        const auto state = static_cast<std::uint64_t>(random.seed);
        unsigned short xsubi[3] = {static_cast<unsigned short>(state & 0xFFFF),
                                   static_cast<unsigned short>((state >> 16) & 0xFFFF),
                                   static_cast<unsigned short>((state >> 32) & 0xFFFF)};
        for (int i = 0; i < 1000; ++i) {
            // nrand48 updates xsubi in place, so both generators advance together.
            const long expected = nrand48(xsubi);
            ASSERT_EQ(random.Next(31), expected) << "draw " << i;
        }
        // The 31-bit results hide the low 17 bits of the state, so the full 48 bits are put
        // together and compared at the end.
        const std::uint64_t oracleState = std::uint64_t{xsubi[0]} | (std::uint64_t{xsubi[1]} << 16) |
                                          (std::uint64_t{xsubi[2]} << 32);
        EXPECT_EQ(static_cast<std::uint64_t>(random.seed), oracleState);
    }
}

}  // namespace RandomFactory_test

// The counter counts calls, not raw draws: a bound of 0 counts although the state stays, and a
// call with rejections counts once.
TEST(RandomFactoryTest, CountsEveryNextIntCallAcrossReseedsAndCopies) {
    RandomFactory r(42);
    r.NextInt(0);  // no draw, still a call
    r.NextInt(7);
    r.NextInt((1 << 30) + 1);
    EXPECT_EQ(r.NextIntCalls, 3u);
    // A reseed replaces the state only: the battle's field keeps counting.
    r = RandomFactory(5);
    EXPECT_EQ(r.seed, RandomFactory(5).seed);
    EXPECT_EQ(r.NextIntCalls, 3u);
    // Copy construction takes the count along, unlike the assignment above, which keeps the
    // target's own.
    const RandomFactory copy(r);
    EXPECT_EQ(copy.NextIntCalls, 3u);
    // The count takes no part in a draw.
    RandomFactory fresh(5);
    // The two objects have equal states but different counts, and still draw the same value.
    EXPECT_EQ(r.NextInt(1000), fresh.NextInt(1000));
}
