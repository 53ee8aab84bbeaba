// Both linear interpolators, the kit's and the game's, and the game's integer comparer.

#include "foundation/Interpolator_Linear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/IntFunc.h"
#include "foundation/kit/Interpolator_Linear.h"

namespace Interpolator_Linear_test {

// An empty fixture: the typed suite runs each test body once for the kit's class and once for the
// game's, with TypeParam as the class.
template <class Interp>
class InterpolatorSidesTest : public ::testing::Test {};

using InterpolatorSides = ::testing::Types<MathEx::Interpolator_Linear, Interpolator_Linear>;
TYPED_TEST_SUITE(InterpolatorSidesTest, InterpolatorSides);

TYPED_TEST(InterpolatorSidesTest, StepsTowardsTheDestinationAndLandsOnIt) {
    TypeParam li;
    li.SetDest(1);
    li.SetSpeed(2);
    li.Update(0.25f);
    // Speed 2 over 0.25 moves 0.5. These values are exact in binary, so plain equality works on
    // the floats.
    EXPECT_EQ(li.Get(), 0.5f);
    EXPECT_TRUE(li.IsRunning());
    li.Update(0.25f);
    EXPECT_EQ(li.Get(), 1.0f);
    EXPECT_FALSE(li.IsRunning());
    li.Update(0.25f);
    EXPECT_EQ(li.Get(), 1.0f) << "at rest nothing moves";

    TypeParam jump;
    jump.SetDest(1);
    jump.SetSpeed(2);
    // The step would be 2 over a distance of 1.
    jump.Update(1);
    EXPECT_EQ(jump.Get(), 1.0f) << "an overshooting step stops on the destination";

    // Downwards, landing on the destination exactly though 0.1 steps do not add up to it.
    TypeParam down;
    down.SetCur(1);
    down.SetDest(0.3f);
    down.SetSpeed(1);
    int steps = 0;
    // The limit of 100 keeps the test from hanging if the value never lands on the destination.
    while (down.IsRunning() && steps < 100) {
        down.Update(0.1f);
        ++steps;
    }
    EXPECT_EQ(down.Get(), 0.3f);
    // A distance of 0.7 at 0.1 a step takes seven steps, the last one ending on the destination
    // itself.
    EXPECT_EQ(steps, 7);
}

TYPED_TEST(InterpolatorSidesTest, StartsAtRestAndKeepsItsSettings) {
    TypeParam li;
    EXPECT_EQ(li.Get(), 0.0f);
    EXPECT_EQ(li.GetDest(), 0.0f);
    EXPECT_EQ(li.GetSpeed(), 0.0f);
    EXPECT_FALSE(li.IsRunning());
    // Speed 0: it never gets there.
    li.SetDest(1);
    for (int i = 0; i < 3; ++i) li.Update(1);
    EXPECT_EQ(li.Get(), 0.0f);
    EXPECT_TRUE(li.IsRunning());

    li.SetSpeed(-3);
    EXPECT_EQ(li.GetSpeed(), 3.0f);

    // A negative step moves away from the destination.
    li.Update(-0.5f);
    // The speed of 3 over -0.5 gives -1.5 from 0, away from the destination at 1.
    EXPECT_EQ(li.Get(), -1.5f);
    EXPECT_EQ(li.GetDest(), 1.0f);

    // Set moves both the value and the destination, so nothing is left to run.
    li.Set(4);
    EXPECT_EQ(li.Get(), 4.0f);
    EXPECT_EQ(li.GetDest(), 4.0f);
    EXPECT_FALSE(li.IsRunning());
    li.Update(1);
    EXPECT_EQ(li.Get(), 4.0f);
}

TEST(IntFuncTest, ZerosComeFirstThenTheRestAscending) {
    const struct {
        std::int32_t x;
        std::int32_t y;
        int sign;
    } signs[] = {
        {0, 0, 0},
        {0, 5, -1},
        {0, -5, -1},
        {5, 0, 1},
        {-5, 0, 1},
        {-1, 2, -1},
        {2, -1, 1},
        {7, 7, 0},
        {-7, -7, 0},
        {INT32_MIN, INT32_MAX, -1},
        {INT32_MAX, INT32_MIN, 1},
    };
    for (const auto& c : signs) {
        const std::int32_t got = IntFunc::Compare(c.x, c.y);
        // Reduces the result to -1, 0 or 1, since Compare promises only a sign. The INT32_MIN and
        // INT32_MAX rows would break a comparer that subtracts.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.x << " vs " << c.y;
        EXPECT_EQ(IntFunc::Less(c.x, c.y), c.sign < 0) << c.x << " vs " << c.y;
    }

    const struct {
        std::vector<std::int32_t> in;
        std::vector<std::int32_t> sorted;
    } sorts[] = {
        {{3, -1, 0, 2}, {0, -1, 2, 3}},
        {{0, 5, 0, -7}, {0, 0, -7, 5}},
        {{4, 0, -2, 0, 9, -8, 0}, {0, 0, 0, -8, -2, 4, 9}},
    };
    for (const auto& s : sorts) {
        std::vector<std::int32_t> v = s.in;
        // The comparer is used here as a function object and below as a plain function; both must
        // give the same order, with the zeros ahead of the negative numbers.
        std::sort(v.begin(), v.end(), IntFunc());
        EXPECT_EQ(v, s.sorted);
        v = s.in;
        std::stable_sort(v.begin(), v.end(), &IntFunc::Less);
        EXPECT_EQ(v, s.sorted);
    }
}

}  // namespace Interpolator_Linear_test
