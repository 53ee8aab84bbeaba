/*
 * Checks the list helpers, the sequence count, the power-of-two rounding and the pair type on
 * small inputs whose results can be worked out by hand. Match functions take their context as an
 * argument, so the shared ones are plain lambdas without captures. The shuffle test swaps the
 * random source for a hook that records each request, and takes the hook out again before it
 * shuffles a longer list.
 */
#include "foundation/kit/ListExtra.h"

#include <gtest/gtest.h>

#include <forward_list>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace ListExtra_test {

const auto kEven = [](const int& v, const int&) { return v % 2 == 0; };
const auto kEquals = [](const std::string& v, const std::string& ctx) { return v == ctx; };

TEST(ListExtraTest, RemovalKeepsOrFillsFromTheEnd) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        std::int32_t (*remove)(std::vector<int>&);
        std::vector<int> left;
        std::int32_t removed;
    };
    // In the unordered case the 2 is overwritten by the last element, giving 1, 5, 3, 4. The 4 is
    // by then the last one itself and is only cut off, which leaves 1, 5, 3.
    const Case cases[] = {
        {"RemoveAll", [](std::vector<int>& l) { return ListExtra::RemoveAll(l, 0, kEven); }, {1, 3, 5}, 2},
        {"RemoveAllUnordered", [](std::vector<int>& l) { return ListExtra::RemoveAllUnordered(l, 0, kEven); },
         {1, 5, 3}, 2},
    };
    for (const auto& c : cases) {
        std::vector<int> list{1, 2, 3, 4, 5};
        EXPECT_EQ(c.remove(list), c.removed) << c.name;
        EXPECT_EQ(list, c.left) << c.name;
        std::vector<int> empty;
        EXPECT_EQ(c.remove(empty), 0) << c.name;
        // The element moved into a gap has to be tested too. Stepping past it would leave the 6,
        // which fills the place of the 2.
        std::vector<int> allEven{2, 4, 6};
        EXPECT_EQ(c.remove(allEven), 3) << c.name;
        EXPECT_TRUE(allEven.empty()) << c.name;
    }
}

TEST(ListExtraTest, NullRemovalAndSearches) {
    auto a = std::make_shared<int>(1);
    std::vector<std::shared_ptr<int>> list{nullptr, a, nullptr};
    // The first gap is filled from the end with another null, which is tested again and then
    // replaced by a.
    EXPECT_EQ(ListExtra::RemoveAllNullUnordered(list), 2);
    EXPECT_EQ(list, (std::vector<std::shared_ptr<int>>{a}));
    std::vector<std::shared_ptr<int>> none;
    EXPECT_EQ(ListExtra::RemoveAllNullUnordered(none), 0);
    int x = 0;
    std::vector<int*> raw{&x, nullptr, &x, nullptr};
    EXPECT_EQ(ListExtra::RemoveAllNull(raw), 2);
    EXPECT_EQ(raw, (std::vector<int*>{&x, &x}));

    std::vector<std::string> names{"a", "b", "a"};
    EXPECT_EQ(ListExtra::FindIndex(names, std::string("a"), kEquals), 0);
    EXPECT_EQ(ListExtra::FindLastIndex(names, std::string("a"), kEquals), 2);
    EXPECT_EQ(ListExtra::FindIndex(names, std::string("z"), kEquals), -1);
    // Takes the "a" at index 2, so the one in front of "b" is left for RemoveFirstOf.
    EXPECT_TRUE(ListExtra::RemoveLastOf(names, std::string("a"), kEquals));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(ListExtra::RemoveFirstOf(names, std::string("a"), kEquals));
    EXPECT_FALSE(ListExtra::RemoveFirstOf(names, std::string("a"), kEquals));
    EXPECT_EQ(names, (std::vector<std::string>{"b"}));
}

TEST(ListExtraTest, ResizeUpFillsAndDownCuts) {
    std::vector<std::string> list{"a", "b", "c"};
    ListExtra::Resize(list, 5, std::string("x"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "x", "x"}));
    ListExtra::Resize(list, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"a"}));
    ListExtra::Resize(list, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"a", ""}));
}

TEST(ListExtraTest, ShuffleDrawsOneNumberPerSwapFromTheEnd) {
    std::vector<int> asked;
    // Answers 0 to each request and keeps the bound asked for, which makes the swaps predictable.
    Common::Utils::SetRandHook([&asked](std::int32_t max) {
        asked.push_back(max);
        return 0;
    });
    std::vector<int> list{1, 2, 3, 4};
    ListExtra::Shuffle(list);
    // Four elements take three draws; a last draw with bound 1 could only swap an element with
    // itself.
    EXPECT_EQ(asked, (std::vector<int>{4, 3, 2}));
    // k = 0 each time: swap(0, 3), swap(0, 2), swap(0, 1).
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4, 1}));

    // Lists with fewer than two elements draw nothing.
    asked.clear();
    std::vector<int> one{9};
    std::vector<int> empty;
    ListExtra::Shuffle(one);
    ListExtra::Shuffle(empty);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(one, std::vector<int>{9});
    // The hook refers to the local vector asked, so it must be gone before this test returns. The
    // checks above are EXPECTs, which do not leave the test early.
    Common::Utils::SetRandHook(nullptr);

    std::vector<int> many(50);
    for (int i = 0; i < 50; ++i) many[static_cast<std::size_t>(i)] = i;
    ListExtra::Shuffle(many);
    // The order itself is random and not checked; sorting gives 0 to 49 back only if no value was
    // lost or doubled.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i) << "a permutation";
}

// A range that counts how often it is walked.
struct CountingRange {
    std::forward_list<int> items{1, 2, 3, 4};
    // Mutable because Count sees the range through a const pointer, and begin() must still count.
    mutable int walks = 0;
    auto begin() const {
        ++walks;
        return items.begin();
    }
    auto end() const { return items.end(); }
};

// The same with a size of its own.
struct SizedCountingRange : CountingRange {
    // Differs from the four items held, so a result of 3 can only have come from size().
    std::size_t size() const { return 3; }
};

TEST(DequeUtilityTest, CountAsksSizedRangesAndWalksOthers) {
    const SizedCountingRange three;
    EXPECT_EQ(DequeUtility::Utility::Count(&three), 3);
    // Not even begin() was called.
    EXPECT_EQ(three.walks, 0);
    const CountingRange walked;
    EXPECT_EQ(DequeUtility::Utility::Count(&walked), 4);
    EXPECT_EQ(walked.walks, 1);
    // Typed, because Count deduces the range type from the pointer and a bare nullptr would not
    // compile.
    const std::list<int>* missing = nullptr;
    try {
        DequeUtility::Utility::Count(missing);
        ADD_FAILURE() << "no throw";
    } catch (const engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "source");
    }
}

TEST(DequeUtilityTest, ClosestPowerOfTwoGreaterThan) {
    // Exact powers stay as they are and others round up, 1000 to 1024. 1 << 30 is the largest
    // power of two an int32 can hold.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 4}, {1000, 1024}, {1024, 1024}, {0, 0}, {1 << 30, 1 << 30}};
    for (const auto& [in, out] : cases) EXPECT_EQ(DequeUtility::Utility::ClosestPowerOfTwoGreaterThan(in), out) << in;
    const auto pair = STuple<int, std::string>::Create(1, "a");
    EXPECT_EQ(pair.Item1(), 1);
    EXPECT_EQ(pair.Item2(), "a");
    // The arguments decay to int and double, and the defaulted comparison checks both members.
    EXPECT_EQ(MakeSTuple(2, 3.5), (STuple<int, double>{2, 3.5}));
}

}  // namespace ListExtra_test
