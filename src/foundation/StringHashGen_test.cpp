// Both string hash generators, the kit's and the game's, run through the same cases.

#include "foundation/StringHashGen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/kit/StringHashGen.h"

namespace StringHashGen_test {

using HashString = Common::HashStringEvent::HashString;

// What differs between the two classes: the names of the mask and of the event.
template <class Gen>
struct HashGenSide;

template <>
struct HashGenSide<Common::StringHashGen> {
    static std::uint32_t GetMask(const Common::StringHashGen& g) { return g.mask(); }
    static void PutMask(Common::StringHashGen& g, std::uint32_t m) { g.SetMask(m); }
    static Common::HashStringEvent& Event(Common::StringHashGen& g) { return g.m_hasher; }
};

template <>
struct HashGenSide<StringHashGen> {
    static std::uint32_t GetMask(const StringHashGen& g) { return g.Mask(); }
    static void PutMask(StringHashGen& g, std::uint32_t m) { g.SetMask(m); }
    static Common::HashStringEvent& Event(StringHashGen& g) { return g._hasher; }
};

// A hasher that answers a fixed number and counts its calls.
struct StringHashRecorder {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    HashString Answering(std::uint32_t answer) const {
        return HashString([calls = calls, answer](const std::string&) {
            ++*calls;
            return answer;
        });
    }
};

// value is preset to a number no case gives, so a failing call is seen to write 0.
constexpr std::uint32_t kUnwritten = 0xDEADBEEFu;

template <class Gen>
std::uint32_t ValueOf(Gen& gen, const std::string& s, bool expectOk = true) {
    std::uint32_t value = kUnwritten;
    EXPECT_EQ(gen.GetValue(s, value), expectOk) << s;
    return value;
}

template <class Gen>
class StringHashGenSidesTest : public ::testing::Test {};

using StringHashGenSides = ::testing::Types<Common::StringHashGen, StringHashGen>;
TYPED_TEST_SUITE(StringHashGenSidesTest, StringHashGenSides);

TYPED_TEST(StringHashGenSidesTest, DefaultHashRunsOverUtf16CodeUnits) {
    const struct {
        const char* name;
        std::string text;
        std::uint32_t hash;
    } cases[] = {
        {"empty", "", 0u},
        {"a", "a", 4206868493u},
        {"abc", "abc", 0x4DF3A70Au},
        {"e acute, one unit", "\xC3\xA9", 673941493u},
        {"emoji, a surrogate pair", "\xF0\x9F\x98\x80", 3729530203u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeParam::DefaultHashString(c.text), c.hash) << c.name;
        // The generator's own default is this hash, masked.
        TypeParam gen(0xFFFFFFFFu);
        if (!c.text.empty()) {
            EXPECT_EQ(ValueOf(gen, c.text), c.hash) << c.name;
        }
    }
    // A byte that starts no character counts as U+FFFD, and so does a truncated sequence.
    const std::uint32_t replacement = TypeParam::DefaultHashString("\xEF\xBF\xBD");
    EXPECT_EQ(TypeParam::DefaultHashString("\xFF"), replacement);
    EXPECT_EQ(TypeParam::DefaultHashString("\xF0\x9F"), replacement);
    EXPECT_EQ(TypeParam::DefaultHashString("a\xFF"), TypeParam::DefaultHashString("a\xEF\xBF\xBD"));
}

TYPED_TEST(StringHashGenSidesTest, NumbersStayWithinTheMaskAndRunOutBeforeItsLastValue) {
    TypeParam gen(15);
    bool seen[16] = {};
    for (int i = 0; i < 15; ++i) {
        const std::uint32_t v = ValueOf(gen, "s" + std::to_string(i));
        ASSERT_LE(v, 15u);
        EXPECT_FALSE(seen[v]) << "number " << v << " given twice";
        seen[v] = true;
    }
    // Sixteen numbers fit the mask, but the generator stops at fifteen.
    EXPECT_EQ(ValueOf(gen, "s15", false), 0u);
    // A string seen before still answers.
    EXPECT_LE(ValueOf(gen, "s3"), 15u);
}

TYPED_TEST(StringHashGenSidesTest, CollisionsProbeOnwardsAndWrapToZero) {
    StringHashRecorder fifteen;
    TypeParam gen(15, fifteen.Answering(15));
    EXPECT_EQ(ValueOf(gen, "first"), 15u);
    EXPECT_EQ(ValueOf(gen, "second"), 0u);
    EXPECT_EQ(ValueOf(gen, "third"), 1u);
    EXPECT_EQ(*fifteen.calls, 3);

    // Asked again, a string keeps its number, uses no other and is not hashed again.
    TypeParam twice(3, fifteen.Answering(7));
    EXPECT_EQ(ValueOf(twice, "x"), 3u);
    EXPECT_EQ(ValueOf(twice, "x"), 3u);
    EXPECT_EQ(*fifteen.calls, 4);
    EXPECT_EQ(ValueOf(twice, "y"), 0u);
    EXPECT_EQ(ValueOf(twice, "z"), 1u);
    EXPECT_EQ(ValueOf(twice, "w", false), 0u);
}

TYPED_TEST(StringHashGenSidesTest, ReservedNumbersSkipTheHashAndStayInUse) {
    StringHashRecorder five;
    TypeParam gen(15, five.Answering(5));
    gen.ReserveValue("x", 5);
    EXPECT_EQ(ValueOf(gen, "x"), 5u);
    EXPECT_EQ(*five.calls, 0);
    EXPECT_EQ(ValueOf(gen, "y"), 6u);
    EXPECT_EQ(*five.calls, 1);

    // Reserving again moves the string; its old number is not given back.
    TypeParam again(15, five.Answering(5));
    again.ReserveValue("x", 5);
    again.ReserveValue("x", 7);
    EXPECT_EQ(ValueOf(again, "x"), 7u);
    EXPECT_EQ(ValueOf(again, "y"), 6u);
    EXPECT_EQ(ValueOf(again, "z"), 8u);

    // A reservation is neither masked nor checked.
    TypeParam unmasked(15, five.Answering(5));
    unmasked.ReserveValue("big", 1000);
    EXPECT_EQ(ValueOf(unmasked, "big"), 1000u);
}

TYPED_TEST(StringHashGenSidesTest, ANewMaskAppliesToLaterNumbersOnly) {
    StringHashRecorder wide;
    TypeParam gen(15, wide.Answering(0x1F3));
    EXPECT_EQ(HashGenSide<TypeParam>::GetMask(gen), 15u);
    EXPECT_EQ(ValueOf(gen, "before"), 0x3u);
    HashGenSide<TypeParam>::PutMask(gen, 255);
    EXPECT_EQ(HashGenSide<TypeParam>::GetMask(gen), 255u);
    EXPECT_EQ(ValueOf(gen, "after"), 0xF3u);
    EXPECT_EQ(ValueOf(gen, "before"), 0x3u);
}

TYPED_TEST(StringHashGenSidesTest, AProbeThatCyclesWithoutAFreeNumberGivesUp) {
    // Masks not of the form 2^k - 1 step through a few numbers only: 5 cycles 0, 1 and 6 stays on 0.
    const struct {
        std::uint32_t mask;
        int taken;
    } cases[] = {{5, 2}, {6, 1}, {10, 1}};
    for (const auto& c : cases) {
        StringHashRecorder zero;
        TypeParam gen(c.mask, zero.Answering(0));
        for (int i = 0; i < c.taken; ++i) ValueOf(gen, "taken" + std::to_string(i));
        EXPECT_EQ(ValueOf(gen, "stuck", false), 0u) << "mask " << c.mask;
    }
    // With mask 5 the other cycle, 4 and 5, is still free.
    StringHashRecorder four;
    TypeParam gen(5, four.Answering(4));
    EXPECT_EQ(ValueOf(gen, "p"), 4u);
    EXPECT_EQ(ValueOf(gen, "q"), 5u);
    EXPECT_EQ(ValueOf(gen, "r", false), 0u);
}

TYPED_TEST(StringHashGenSidesTest, TheLastHasherCountsAndRemovingAllFallsBackToTheDefault) {
    StringHashRecorder first;
    StringHashRecorder second;
    const HashString one = first.Answering(1);
    const HashString two = second.Answering(2);
    TypeParam gen(0xFFFFFFFFu, one);
    Common::HashStringEvent& hasher = HashGenSide<TypeParam>::Event(gen);
    hasher += two;
    EXPECT_EQ(ValueOf(gen, "a"), 2u);
    EXPECT_EQ(*first.calls, 1) << "every hasher runs";
    EXPECT_EQ(*second.calls, 1);

    // The last equal entry goes: [one, two, one] less one is [one, two].
    hasher += one;
    hasher -= one;
    ASSERT_EQ(hasher.Count(), 2u);
    EXPECT_EQ(ValueOf(gen, "b"), 3u) << "2 is taken, so the probe moves on";

    // A hasher never added, even one answering the same, changes nothing.
    hasher -= second.Answering(2);
    hasher -= HashString(&TypeParam::DefaultHashString);
    EXPECT_EQ(hasher.Count(), 2u);

    hasher -= two;
    hasher -= one;
    EXPECT_EQ(hasher.Count(), 0u);
    EXPECT_EQ(ValueOf(gen, "abc"), 0x4DF3A70Au);
    EXPECT_EQ(*first.calls, 2);

    // No hasher given: the default is in the list, and equals one built from the same function.
    TypeParam plain(0xFFu);
    HashGenSide<TypeParam>::Event(plain) -= HashString(&TypeParam::DefaultHashString);
    EXPECT_EQ(HashGenSide<TypeParam>::Event(plain).Count(), 0u);
}

}  // namespace StringHashGen_test
