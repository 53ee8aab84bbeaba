/*
 * Checks coroutine generators against exact expectations: values drawn, the order in which nested
 * bodies run and unwind, stack use on deep chains, moves, and how frames are allocated and freed.
 * Small bodies supply the values, while others write events to g_trace, stack marks to
 * g_deepestFrame or counts to an AllocationLog, which the tests then compare. Tests that compare
 * the whole trace clear it before they build a generator, and the stack tests reset their mark
 * before stepping. Bodies start suspended, so a body records nothing until the first Next()
 * reaches it.
 */
#include "engine/routines/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace Generator_test {

static_assert(std::ranges::input_range<Generator<int>>);
// Moving only hands over the coroutine handle. A copy would leave two owners destroying the same
// frame, so copying must stay impossible.
static_assert(!std::is_copy_constructible_v<Generator<int>> && std::is_nothrow_move_constructible_v<Generator<int>>);

// ---- Bodies (free functions only: see the header on g++ 12) ----

Generator<int> GenRange(int from, int to) {
    for (int i = from; i < to; ++i) {
        co_yield i;
    }
}

// The co_return makes this a coroutine with a real frame that is not done until it is first
// resumed. Empty() below has no frame at all, so the two take different paths.
Generator<int> NoValues() {
    co_return;
}

Generator<int> ThreeLevelsInner() {
    co_yield 3;
    // Yields 4 and 5, as the upper bound is exclusive; the 6 comes from the next statement.
    co_yield YieldAll(GenRange(4, 6));
    co_yield 6;
}

Generator<int> ThreeLevelsMiddle() {
    co_yield 2;
    co_yield YieldAll(ThreeLevelsInner());
    // An empty inner makes the awaiter ready at once, so the body goes on without suspending.
    co_yield YieldAll(Generator<int>{});
    // NoValues() has not started yet, so it is linked in as the leaf, resumed, found finished and
    // popped. All of that happens inside the single Next() call that goes on to deliver 7.
    co_yield YieldAll(NoValues());
    co_yield 7;
}

Generator<int> ThreeLevels() {
    co_yield 1;
    co_yield YieldAll(ThreeLevelsMiddle());
    co_yield YieldAll(GenRange(8, 10));
}

// The inner was stepped once by this body, so its first value is skipped and the rest come through.
Generator<int> ContinuesStartedInner(Generator<int> inner) {
    // Draws the 1 from ThreeLevels() and drops it. The frame is now suspended in mid-body, and the
    // delegation below must continue it from there and redirect its later values to this body's
    // root.
    inner.Next();
    co_yield YieldAll(std::move(inner));
    co_yield 100;
}

Generator<int> StartedInner() {
    return ContinuesStartedInner(ThreeLevels());
}

// A finished inner has nothing left, whatever was in it.
Generator<int> SkipsFinishedInner(Generator<int> inner) {
    while (inner.Next()) {
    }
    // The inner still owns a frame here, but one that is done. The delegation destroys it and goes
    // straight on to 100 instead of resuming a finished coroutine, which would be undefined
    // behaviour.
    co_yield YieldAll(std::move(inner));
    co_yield 100;
}

Generator<int> FinishedInner() {
    return SkipsFinishedInner(GenRange(0, 3));
}

// Only this outer frame goes through the given allocator. GenRange takes none, so a chain can mix
// frames with different origins, each freed the way it was allocated.
Generator<int> RangeWithAllocator(std::allocator_arg_t, std::allocator<int>, int from, int to) {
    co_yield YieldAll(GenRange(from, to));
}

Generator<int> StdAllocated() {
    return RangeWithAllocator(std::allocator_arg, std::allocator<int>{}, 0, 3);
}

Generator<int> Empty() {
    return {};
}

Generator<int> Flat() {
    return GenRange(0, 4);
}

// Holds a function that makes the generator rather than a generator, because one is single-pass
// and move-only while two tests draw from each case.
struct ValuesCase {
    const char* name;
    Generator<int> (*make)();
    std::vector<int> expected;
};

const ValuesCase kValuesCases[] = {
    {"Empty", &Empty, {}},
    {"NoValues", &NoValues, {}},
    {"Flat", &Flat, {0, 1, 2, 3}},
    {"ThreeLevels", &ThreeLevels, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"StartedInner", &StartedInner, {2, 3, 4, 5, 6, 7, 8, 9, 100}},
    {"FinishedInner", &FinishedInner, {100}},
    {"StdAllocator", &StdAllocated, {0, 1, 2}},
};

class GeneratorValues : public testing::TestWithParam<ValuesCase> {};

TEST_P(GeneratorValues, NextAndCurrentStepInOrderThenStayDone) {
    Generator<int> gen = GetParam().make();
    std::vector<int> seen;
    while (gen.Next()) {
        EXPECT_FALSE(gen.Done());
        // as_const selects the const overload of Current(); the range-for test below goes through
        // the mutable one.
        seen.push_back(std::as_const(gen).Current());
    }
    EXPECT_EQ(seen, GetParam().expected);
    EXPECT_TRUE(gen.Done());
    // A further call after the end must return false again without resuming the finished
    // coroutine.
    EXPECT_FALSE(gen.Next());
}

TEST_P(GeneratorValues, RangeForSeesTheSameValues) {
    std::vector<int> seen;
    // The range-for keeps the returned temporary alive for the whole loop, so its frames stay
    // valid until the last value.
    for (int value : GetParam().make()) {
        seen.push_back(value);
    }
    EXPECT_EQ(seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Generator, GeneratorValues, testing::ValuesIn(kValuesCases),
                         [](const testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

TEST(Generator, DefaultConstructedIsEmptyAndDone) {
    Generator<int> gen;
    EXPECT_TRUE(gen.Done());
    EXPECT_FALSE(gen.Next());
    // begin() calls Next(), which does nothing without a frame, and the iterator then equals the
    // sentinel because its owner is done.
    EXPECT_TRUE(gen.begin() == gen.end());
}

// ---- What runs, and when ----

std::vector<std::string> g_trace;

// Records when a body's local is created and destroyed. Copying is deleted so that each "enter"
// pairs with exactly one "leave".
struct Traced {
    // Needs this->name, since the parameter of the same name has already been moved from.
    explicit Traced(std::string name) : name(std::move(name)) { g_trace.push_back("enter " + this->name); }
    Traced(const Traced&) = delete;
    Traced& operator=(const Traced&) = delete;
    ~Traced() { g_trace.push_back("leave " + name); }
    std::string name;
};

Generator<int> TracedLeaf() {
    Traced local("leaf");
    co_yield 1;
    g_trace.push_back("leaf after 1");
    co_yield 2;
    g_trace.push_back("leaf after 2");
}

Generator<int> TracedMiddle() {
    Traced local("middle");
    co_yield YieldAll(TracedLeaf());
    g_trace.push_back("middle after leaf");
}

Generator<int> TracedOuter() {
    Traced local("outer");
    co_yield YieldAll(TracedMiddle());
    g_trace.push_back("outer after middle");
    co_yield 3;
    g_trace.push_back("outer after 3");
}

// How many values to draw before the generator is dropped, and the full trace expected by then.
struct DropCase {
    int valuesDrawn;
    std::vector<std::string> trace;
};

class GeneratorDrop : public testing::TestWithParam<DropCase> {};

TEST_P(GeneratorDrop, DroppingRunsOnlyTheDestructorsOfLiveLocals) {
    g_trace.clear();
    {
        Generator<int> gen = TracedOuter();
        for (int i = 0; i < GetParam().valuesDrawn; ++i) {
            ASSERT_TRUE(gen.Next());
        }
        // Marks the point just before gen leaves its scope, so entries after "drop" come from
        // destroying the suspended frames.
        g_trace.push_back("drop");
    }
    EXPECT_EQ(g_trace, GetParam().trace);
}

// With 0 values no body has started, so there are no locals to destroy. With 1, all three bodies
// are suspended and unwind from the innermost outwards. With 3, the third step finishes leaf and
// middle before outer yields, so only outer is still live at the drop.
INSTANTIATE_TEST_SUITE_P(
    Generator, GeneratorDrop,
    testing::Values(DropCase{0, {"drop"}},
                    DropCase{1, {"enter outer", "enter middle", "enter leaf", "drop", "leave leaf", "leave middle",
                                 "leave outer"}},
                    DropCase{3, {"enter outer", "enter middle", "enter leaf", "leaf after 1", "leaf after 2",
                                 "leave leaf", "middle after leaf", "leave middle", "outer after middle", "drop",
                                 "leave outer"}}));

// ---- Exceptions ----

Generator<int> ThrowsAfterOne() {
    Traced local("thrower");
    co_yield 1;
    throw std::runtime_error("leaf failed");
}

Generator<int> ThrowMiddle() {
    Traced local("middle");
    // The exception is rethrown at this co_yield, so the push below is skipped and local is
    // destroyed as in an ordinary throw.
    co_yield YieldAll(ThrowsAfterOne());
    g_trace.push_back("middle after thrower");
}

Generator<int> ThrowOuter() {
    Traced local("outer");
    co_yield YieldAll(ThrowMiddle());
    g_trace.push_back("outer after middle");
}

Generator<int> CatchingOuter() {
    try {
        co_yield YieldAll(ThrowMiddle());
    } catch (const std::runtime_error& error) {
        g_trace.push_back(std::string("caught ") + error.what());
    }
    // Stands after the handler because C++ does not allow co_yield inside a catch block.
    co_yield 2;
}

TEST(Generator, ExceptionTwoLevelsDownReachesTheConsumerThenDone) {
    g_trace.clear();
    Generator<int> gen = ThrowOuter();
    ASSERT_TRUE(gen.Next());
    EXPECT_EQ(gen.Current(), 1);
    try {
        // One call does all the unwinding: the thrower's exception is passed to middle, then to
        // outer, and leaves Next() once the root has finished with it.
        gen.Next();
        ADD_FAILURE() << "Next() did not throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "leaf failed");
    }
    EXPECT_TRUE(gen.Done());
    EXPECT_FALSE(gen.Next());
    // Every body unwound on the way out and none went on past its co_yield.
    const std::vector<std::string> expected = {"enter outer", "enter middle", "enter thrower",
                                               "leave thrower", "leave middle", "leave outer"};
    EXPECT_EQ(g_trace, expected);
}

TEST(Generator, ExceptionThroughRangeForIncrement) {
    std::vector<int> seen;
    // Named outside the macro so that Done() can still be asked after the loop has been left by
    // the exception.
    Generator<int> gen = ThrowOuter();
    EXPECT_THROW(
        {
            for (int value : gen) {
                seen.push_back(value);
            }
        },
        std::runtime_error);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_TRUE(gen.Done());
}

TEST(Generator, ParentMayCatchWhatItsInnerThrew) {
    g_trace.clear();
    std::vector<int> seen;
    // The second step resumes the thrower, unwinds middle, runs the handler and continues to the
    // next co_yield, so the loop sees 1 and 2 without a break.
    for (int value : CatchingOuter()) {
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "caught leaf failed"), g_trace.end());
}

// ---- Depth costs no stack ----

// The deepest stack seen (stacks grow down here) while stepping, popping and destroying a chain.
std::uintptr_t g_deepestFrame = 0;

// Must not be inlined, or the address would be that of the caller's frame. A lower address means a
// deeper stack, and 0 means nothing has been recorded since the last reset.
[[gnu::noinline]] std::uintptr_t MarkStack() {
    auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (g_deepestFrame == 0 || frame < g_deepestFrame) {
        g_deepestFrame = frame;
    }
    return frame;
}

// Its destructor takes a mark when a body finishes and also when a suspended frame is destroyed,
// which covers popping and dropping as well as stepping.
struct StackMarkOnExit {
    StackMarkOnExit() = default;
    StackMarkOnExit(const StackMarkOnExit&) = delete;
    StackMarkOnExit& operator=(const StackMarkOnExit&) = delete;
    ~StackMarkOnExit() { MarkStack(); }
};

// Leaf yields 0; each level above yields its depth once its inner is done: 0, 1, ..., depth.
Generator<int> Chain(int depth) {
    StackMarkOnExit mark;
    if (depth == 0) {
        MarkStack();
        co_yield 0;
    } else {
        // Not a recursive descent: calling Chain only creates a suspended frame, and its body runs
        // later from the loop in Next().
        co_yield YieldAll(Chain(depth - 1));
        MarkStack();
        co_yield depth;
    }
}

class GeneratorDepth : public testing::TestWithParam<int> {};

// A resume that recursed through the levels would use at least a return address per level, which is far past
// the bound at these depths.
constexpr std::uintptr_t kStackBound = 32 * 1024;

TEST_P(GeneratorDepth, DeepDelegationStepsInBoundedStack) {
    const int depth = GetParam();
    const std::uintptr_t consumer = MarkStack();
    // Reset after the consumer's own mark is taken, so only marks made by the chain count towards
    // the depth.
    g_deepestFrame = 0;
    {
        Generator<int> gen = Chain(depth);
        int expected = 0;
        while (gen.Next()) {
            ASSERT_EQ(gen.Current(), expected);
            ++expected;
        }
        EXPECT_EQ(expected, depth + 1);
    }
    // Proves that marks were taken; with g_deepestFrame still 0 the difference below would mean
    // nothing.
    ASSERT_NE(g_deepestFrame, 0U);
    EXPECT_LT(consumer - g_deepestFrame, kStackBound);
}

TEST_P(GeneratorDepth, DroppingADeepChainFreesItInBoundedStack) {
    const int depth = GetParam();
    const std::uintptr_t consumer = MarkStack();
    g_deepestFrame = 0;
    {
        Generator<int> gen = Chain(depth);
        // The first value comes from the bottom, so all depth + 1 frames are live when gen goes
        // out of scope.
        ASSERT_TRUE(gen.Next());
        ASSERT_EQ(gen.Current(), 0);
    }
    EXPECT_LT(consumer - g_deepestFrame, kStackBound);
}

// At 10'000 levels, 8-byte return addresses alone would take 80'000 bytes, against a bound of
// 32'768. The depth of 10 checks the same values on a short chain.
INSTANTIATE_TEST_SUITE_P(Generator, GeneratorDepth, testing::Values(10, 10'000, 100'000));

Generator<int> ThrowingChain(int depth) {
    if (depth == 0) {
        MarkStack();
        throw std::runtime_error("bottom");
    }
    co_yield YieldAll(ThrowingChain(depth - 1));
    co_yield depth;  // never reached: the exception passes every level
}

TEST(Generator, ExceptionFromTenThousandDownPassesEveryLevel) {
    Generator<int> gen = ThrowingChain(10'000);
    // No level yields before the throw, so this one call creates 10'001 frames and then carries
    // the exception back through them.
    EXPECT_THROW(gen.Next(), std::runtime_error);
    EXPECT_TRUE(gen.Done());
}

// ---- Moves ----

TEST(Generator, MoveConstructionLeavesTheSourceEmpty) {
    Generator<int> source = GenRange(0, 3);
    ASSERT_TRUE(source.Next());
    Generator<int> target = std::move(source);
    EXPECT_TRUE(source.Done());  // NOLINT(bugprone-use-after-move): the moved-from state is what is tested
    EXPECT_FALSE(source.Next());
    // The value lives in the root frame's promise, not in the Generator object, so it stays
    // readable through the new owner without another step.
    EXPECT_EQ(target.Current(), 0);
    std::vector<int> rest;
    while (target.Next()) {
        rest.push_back(target.Current());
    }
    EXPECT_EQ(rest, (std::vector<int>{1, 2}));
}

TEST(Generator, MoveAssignmentDropsTheTargetsFramesAndEmptiesTheSource) {
    g_trace.clear();
    Generator<int> target = TracedOuter();
    ASSERT_TRUE(target.Next());
    Generator<int> source = GenRange(5, 7);
    target = std::move(source);
    const std::vector<std::string> expected = {"enter outer", "enter middle", "enter leaf", "leave leaf",
                                               "leave middle", "leave outer"};
    // Compared before target is drawn again, which shows that the old frames were destroyed by the
    // assignment itself and not at the end of the scope.
    EXPECT_EQ(g_trace, expected);
    EXPECT_TRUE(source.Done());  // NOLINT(bugprone-use-after-move)
    std::vector<int> seen;
    for (int value : target) {
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
}

// ---- Allocator ----

struct AllocationLog {
    int allocations = 0;
    int frees = 0;
    std::map<void*, std::size_t> live;  // address -> element count it was allocated with
    // Set when a free names an unknown address or a different element count from its allocation.
    bool mismatchedFree = false;
};

// Allocator that reports to an external log. It keeps a plain pointer, so the log must outlive
// every generator whose frames use it; the tests declare the log first for that reason.
template <class U>
struct CountingAllocator {
    using value_type = U;

    explicit CountingAllocator(AllocationLog* log) noexcept : log(log) {}
    // Frame memory rebinds the allocator to its own block type, and this conversion carries the
    // log across. The counts recorded are therefore in blocks, not in elements of the type the
    // caller named.
    template <class V>
    CountingAllocator(const CountingAllocator<V>& other) noexcept : log(other.log) {}

    U* allocate(std::size_t n) {
        U* p = std::allocator<U>().allocate(n);
        ++log->allocations;
        log->live[p] = n;
        return p;
    }
    void deallocate(U* p, std::size_t n) noexcept {
        ++log->frees;
        auto it = log->live.find(p);
        if (it == log->live.end() || it->second != n) {
            log->mismatchedFree = true;
        } else {
            log->live.erase(it);
        }
        std::allocator<U>().deallocate(p, n);
    }
    // Allocators that share a log are interchangeable: either can free what the other allocated.
    template <class V>
    bool operator==(const CountingAllocator<V>& other) const noexcept {
        return log == other.log;
    }

    AllocationLog* log;
};

Generator<int> Counted(std::allocator_arg_t, CountingAllocator<char> alloc, int depth) {
    if (depth == 0) {
        co_yield 0;
    } else {
        // An inner body does not inherit the allocator, so it is passed on by hand at each level
        // to keep all frames in the same log.
        co_yield YieldAll(Counted(std::allocator_arg, alloc, depth - 1));
        co_yield depth;
    }
}

// The longest parameter list that still reaches the allocator.
Generator<int> EightAfterAllocator(std::allocator_arg_t, CountingAllocator<char>, int a, int b, int c, int d, int e,
                                   int f, int g, std::string text) {
    co_yield a + b + c + d + e + f + g + static_cast<int>(text.size());
}

struct Walker {
    int base = 0;
    // The frame refers to the Walker object rather than copying it, so the object must outlive the
    // generator.
    Generator<int> Walk(std::allocator_arg_t, CountingAllocator<int>, int count) const {
        for (int i = 0; i < count; ++i) {
            co_yield base + i;
        }
    }
};

TEST(Generator, FramesGoThroughTheGivenAllocator) {
    AllocationLog log;
    {
        Generator<int> gen = Counted(std::allocator_arg, CountingAllocator<char>(&log), 2);
        EXPECT_EQ(log.allocations, 1);  // lazy: the inner bodies have not been called yet
        // This step creates the frames for depths 1 and 0 before the leaf yields 0, which brings
        // the total to three.
        ASSERT_TRUE(gen.Next());
        EXPECT_EQ(log.allocations, 3);
        EXPECT_EQ(log.frees, 0);
        ASSERT_TRUE(gen.Next());  // the leaf finished and was freed on the way to the middle's value
        EXPECT_EQ(gen.Current(), 1);
        EXPECT_EQ(log.frees, 1);
        // Resumes the middle body, which finishes and is freed before the root yields 2.
        ASSERT_TRUE(gen.Next());
        EXPECT_EQ(log.frees, 2);
        EXPECT_FALSE(gen.Next());
        EXPECT_EQ(log.frees, 2);  // the root frame lives as long as the generator
    }
    EXPECT_EQ(log.allocations, 3);
    EXPECT_EQ(log.frees, 3);
    EXPECT_TRUE(log.live.empty());
    EXPECT_FALSE(log.mismatchedFree);
}

TEST(Generator, DroppedFramesAreFreedThroughTheGivenAllocator) {
    AllocationLog log;
    {
        Generator<int> gen = Counted(std::allocator_arg, CountingAllocator<char>(&log), 5);
        ASSERT_TRUE(gen.Next());
    }
    // Depths 5 down to 0 make six frames, all suspended at the drop, and each must go back through
    // the allocator with the count it was allocated with.
    EXPECT_EQ(log.allocations, 6);
    EXPECT_EQ(log.frees, 6);
    EXPECT_TRUE(log.live.empty());
    EXPECT_FALSE(log.mismatchedFree);
}

TEST(Generator, EightParametersAfterTheAllocatorStillUseIt) {
    AllocationLog log;
    {
        Generator<int> gen = EightAfterAllocator(std::allocator_arg, CountingAllocator<char>(&log), 1, 2, 3, 4, 5, 6,
                                                 7, "abc");
        ASSERT_TRUE(gen.Next());
        // The numbers 1 to 7 add up to 28, and the length of "abc" adds 3.
        EXPECT_EQ(gen.Current(), 31);
    }
    EXPECT_EQ(log.allocations, 1);
    EXPECT_EQ(log.frees, 1);
    EXPECT_FALSE(log.mismatchedFree);
}

TEST(Generator, MemberBodyTakesTheAllocatorAfterTheObject) {
    AllocationLog log;
    const Walker walker{10};
    std::vector<int> seen;
    for (int value : walker.Walk(std::allocator_arg, CountingAllocator<int>(&log), 3)) {
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 11, 12}));
    // The loop's temporary generator is gone by now, so its single frame has been both allocated
    // and freed.
    EXPECT_EQ(log.allocations, 1);
    EXPECT_EQ(log.frees, 1);
    EXPECT_FALSE(log.mismatchedFree);
}

// ---- Value types ----

Generator<std::unique_ptr<int>> OwnedLeaf(int from) {
    for (int i = from; i < from + 2; ++i) {
        auto owned = std::make_unique<int>(i);
        // Moves from a named local, so no temporary with a destructor is alive across the
        // suspension.
        co_yield std::move(owned);
    }
}

Generator<std::unique_ptr<int>> Owned() {
    auto first = std::make_unique<int>(0);
    co_yield std::move(first);
    co_yield YieldAll(OwnedLeaf(1));
}

TEST(Generator, MoveOnlyValuesCanBeTakenFromCurrent) {
    std::vector<std::unique_ptr<int>> taken;
    for (std::unique_ptr<int>& owned : Owned()) {
        // The reference points into the root's storage. Taking the pointer leaves null there, and
        // the next yield replaces it, so the bodies are not affected.
        taken.push_back(std::move(owned));
    }
    ASSERT_EQ(taken.size(), 3U);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        ASSERT_NE(taken[i], nullptr);
        EXPECT_EQ(*taken[i], static_cast<int>(i));
    }
}

Generator<std::string> SameLocalTwice() {
    std::string text = "card";
    co_yield text;
    // Yields the same lvalue again; had the first co_yield moved from it, the text could no longer
    // be relied on.
    co_yield text;
}

TEST(Generator, YieldedLvaluesAreCopiedSoTheConsumerNeverAliasesTheBody) {
    Generator<std::string> gen = SameLocalTwice();
    ASSERT_TRUE(gen.Next());
    // Changes the generator's stored copy only. The next step overwrites it from the body's
    // untouched local, so the second value is "card" and not "card changed".
    gen.Current() += " changed";
    ASSERT_TRUE(gen.Next());
    EXPECT_EQ(gen.Current(), "card");
}

}  // namespace Generator_test
}  // namespace engine
