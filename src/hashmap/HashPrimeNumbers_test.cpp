/*
 * Pins the exact answers of the prime table, the search beyond it and the loose primality test,
 * since the map's table sizes follow from them.
 */
#include "hashmap/HashPrimeNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace HashPrimeNumbers_test {

struct PrimeCase {
    std::int32_t request;
    std::int32_t expected;
};

TEST(HashPrimeNumbersTest, ToPrimeTable) {
    // Past the table's end, 13845164 and 13845165 both start the search at 13845163, so the answer
    // may be smaller than the request.
    const PrimeCase cases[] = {
        {INT32_MIN, 11},
        {-1, 11},
        {0, 11},
        {1, 11},
        {2, 11},
        {11, 11},
        {12, 19},
        {19, 19},
        {20, 37},
        {25, 37},
        {13845163, 13845163},
        {13845164, 13845163},
        {13845165, 13845163},
        {13845166, 13845193},
        {20000000, 19999999},
        {18460227, 18460231},
    };
    for (const auto& c : cases) EXPECT_EQ(HashPrimeNumbers::ToPrime(c.request), c.expected) << c.request;
    for (std::int32_t x = -20; x <= 11; ++x) EXPECT_EQ(HashPrimeNumbers::ToPrime(x), 11) << x;
}

TEST(HashPrimeNumbersTest, GrowthChainFrom37) {
    const std::vector<std::int32_t> expected = {109,     251,     557,     1237,     2777,    6247,
                                                14057,   31627,   71143,   160073,   360163,  810343,
                                                1823231, 4102283, 9230113, 18460231, 36920461};
    // 37 asks for 75 and gets 109, which asks for 219 and gets 251. From 9230113 the request is
    // 18460227, beyond the table, so the last two sizes come from the search.
    std::int32_t n = 37;
    for (std::int32_t e : expected) {
        n = HashPrimeNumbers::ToPrime(2 * n + 1);
        EXPECT_EQ(n, e);
    }
}

TEST(HashPrimeNumbersTest, CalcPrimeEdges) {
    // 2147483646 starts at 2147483645, which is divisible by 5, then reaches the limit and returns
    // the request. 0 starts at -1, which passes as prime.
    const PrimeCase cases[] = {
        {2147483646, 2147483646}, {2147483647, 2147483647}, {INT32_MIN, INT32_MIN}, {0, -1}, {1, -1}, {3, 1}, {4, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(HashPrimeNumbers::CalcPrime(c.request), c.expected) << c.request;
}

TEST(HashPrimeNumbersTest, TestPrimeAnswers) {
    // 143 is 11 * 13, but its root truncates to 11 and divisors stop below that, so it passes; 21
    // has root 4 and falls to 3.
    for (std::int32_t x : {2, 9, 15, 25, 121, 143, 1, -3, 3, 13845163})
        EXPECT_TRUE(HashPrimeNumbers::TestPrime(x)) << x;
    for (std::int32_t x : {4, 21, 27, 0, -2, 13845165}) EXPECT_FALSE(HashPrimeNumbers::TestPrime(x)) << x;
}

TEST(HashPrimeNumbersTest, TableIsAscendingAndPrimeByTheTest) {
    std::int32_t previous = 0;
    for (std::int32_t p : HashPrimeNumbers::primeTbl) {
        EXPECT_GT(p, previous);
        EXPECT_TRUE(HashPrimeNumbers::TestPrime(p)) << p;
        previous = p;
    }
    EXPECT_EQ(std::size(HashPrimeNumbers::primeTbl), 34u);
}

}  // namespace HashPrimeNumbers_test
