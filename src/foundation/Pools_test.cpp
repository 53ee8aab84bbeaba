/*
 * Exercises a growable list, pools of reusable objects and the sweeper that empties the simple
 * pools together. The tests follow an object through creation, reuse and release, and count hook
 * calls and log entries to tell a reused object from a new one. SimplePool's hooks and shared
 * instances are static per element type, so they outlast a test unless reset; exact figures such
 * as two registered sweeps hold only from a clean start. Hooks have to be set before the call that
 * is meant to use them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/FLogger.h"
#include "foundation/ListPool.h"
#include "foundation/ObjectPool.h"
#include "foundation/QuickList.h"
#include "foundation/SimplePool.h"
#include "foundation/SimplePoolSweeper.h"
#include "support/ConsoleCapture.h"

namespace Pools_test {

// A full list grows to twice its capacity, but to no less than 32. So 8 goes to 32 on the ninth
// add and to 64 on the 33rd, 0 goes to 32, and 40 goes to 80 on the 41st.
TEST(QuickListTest, GrowthGoesTo32ThenDoubles) {
    struct Case {
        int initial;
        int adds;
        int capacity;
    };
    const Case cases[] = {{8, 8, 8}, {8, 9, 32}, {8, 32, 32}, {8, 33, 64}, {0, 1, 32}, {40, 41, 80}};
    for (const Case& c : cases) {
        QuickList<int> list(c.initial);
        for (int i = 0; i < c.adds; ++i) list.Add(i);
        EXPECT_EQ(list.Capacity(), c.capacity) << c.initial << "+" << c.adds;
        EXPECT_EQ(list.Count(), c.adds);
        for (int i = 0; i < c.adds; ++i) ASSERT_EQ(list[i], i);
    }
    EXPECT_EQ(QuickList<int>().Capacity(), 8);
}

TEST(QuickListTest, StackAndRemovalOperations) {
    QuickList<std::string> list;
    // Popping an empty list gives a default value and leaves the count at 0 instead of going
    // negative.
    EXPECT_EQ(list.Pop(), "");
    EXPECT_EQ(list.Count(), 0);
    for (const char* s : {"a", "b", "c", "b"}) list.Add(s);
    // The first index past the end and a negative one are ignored here, while the indexer throws
    // for positions outside the storage.
    list.RemoveAt(list.Count());  // nothing
    list.RemoveAt(-1);
    EXPECT_EQ(list.Count(), 4);
    // Only the first match goes and the later items move down in order: a b c b becomes a c b.
    list.Remove("b");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list[1], "c");
    EXPECT_EQ(list[2], "b");
    list.Remove("zz");
    EXPECT_EQ(list.Pop(), "b");
    EXPECT_EQ(list[2], "");  // the freed slot is cleared
    list.RemoveAt(0);
    EXPECT_EQ(list[0], "c");
    // Only the count drops to 0, so slot 0 can still be read afterwards.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list[0], "c");  // the storage keeps its contents
    // Release gives up the storage itself. Pop and Remove must cope with that, and the next Add
    // allocates 32 slots, not the initial 8.
    list.Release();
    EXPECT_FALSE(list.HasStorage());
    EXPECT_EQ(list.Pop(), "");
    list.Remove("c");
    list.Add("x");
    EXPECT_EQ(list.Capacity(), 32);
}

TEST(QuickListTest, ToArraySharesTheTrimmedStorage) {
    QuickList<int> list(8);
    for (int i : {1, 2, 3}) list.Add(i);
    // The storage is first trimmed from 8 slots to the 3 in use, and the span views it directly. A
    // second call finds nothing to trim and returns the same address.
    const std::span<int> array = list.ToArray();
    ASSERT_EQ(array.size(), 3u);
    EXPECT_EQ(list.Capacity(), 3);
    array[1] = 20;
    EXPECT_EQ(list[1], 20);  // the list's own storage
    EXPECT_EQ(list.ToArray().data(), array.data());

    QuickList<int> empty(8);
    // With no items, trimming leaves no storage at all, so a later Add starts again at 32.
    const std::span<int> none = empty.ToArray();
    EXPECT_EQ(none.data(), nullptr);
    EXPECT_FALSE(empty.HasStorage());
    empty.Add(1);
    EXPECT_EQ(empty.Capacity(), 32);
}

TEST(QuickListTest, TheIndexerRefusesPositionsOutsideTheStorage) {
    QuickList<int> list(4);
    list.Add(1);
    // The bound is the capacity, not the count: with 4 slots and one item, index 3 works and index
    // 4 throws.
    EXPECT_NO_THROW(list[3] = 7);  // past Count but inside the storage
    EXPECT_EQ(list[3], 7);
    EXPECT_THROW(list[4], engine::IndexRangeError);
    EXPECT_THROW(list[-1], engine::IndexRangeError);
    list.Release();
    EXPECT_THROW(list[0], engine::IndexRangeError);
}

struct Item {
    int value = 0;
};

// Active objects are those made less those waiting in the pool: after one Get that is 1 of 1, and
// after its Release 0 of 1.
TEST(ObjectPoolTest, CountsActionsAndTheDoubleRelease) {
    int gets = 0;
    int releases = 0;
    ObjectPool<Item> pool(Callback<std::shared_ptr<Item>>([&](const std::shared_ptr<Item>&) { ++gets; }),
                          Callback<std::shared_ptr<Item>>([&](const std::shared_ptr<Item>& i) {
                              ++releases;
                              i->value = 0;
                          }));
    auto a = pool.Get();
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    a->value = 5;
    pool.Release(a);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.countActive(), 0);
    // The release callback has cleared the object, seen through the pointer the caller still
    // holds.
    EXPECT_EQ(a->value, 0);

    engine::test::ConsoleCapture capture;
    // The second release is refused before the callback runs, so both the stored count and the
    // callback count stay at 1.
    pool.Release(a);
    EXPECT_TRUE(capture.Contains("Internal error. Trying to destroy object that is already released to pool.",
                                 engine::LogKind::Error));
    EXPECT_EQ(pool.countInactive(), 1);  // not stored twice
    EXPECT_EQ(releases, 1);

    auto again = pool.Get();
    EXPECT_EQ(again, a);
    auto other = pool.Get();
    EXPECT_NE(other, a);
    EXPECT_EQ(pool.countAll(), 2);
    // The get callback runs for reused objects too: two were made, but three were handed out.
    EXPECT_EQ(gets, 3);
    EXPECT_THROW(pool.Release(nullptr), engine::ArgumentNullError);
}

TEST(ListPoolTest, AReleasedListComesBackEmpty) {
    auto list = ListPool<int>::Get();
    list->assign({1, 2, 3, 4, 5});
    ListPool<int>::Release(list);
    auto next = ListPool<int>::Get();
    EXPECT_EQ(next, list);
    EXPECT_TRUE(next->empty());
    // The only pooled list is already held by next, so this call has to make a second one, which
    // gives the total of 2 below.
    EXPECT_NE(ListPool<int>::Get(), list);
    EXPECT_EQ(ListPool<int>::Pool().countAll(), 2);
}

// Can be built from nothing or from a boxed parameter, so the pool can make one without a creation
// function. ctorRuns counts calls of the CtorFunc hook, not of the C++ constructors.
struct Pooled {
    Pooled() = default;
    explicit Pooled(const engine::Boxed& p) : name(p.ToString()) {}
    std::string name;
    int ctorRuns = 0;
};

// Has neither a default constructor nor one taking a boxed value, so the pool depends on a
// creation function for it.
struct NoDefault {
    explicit NoDefault(int v) : value(v) {}
    int value;
};

TEST(SimplePoolTest, AllocateAndFree) {
    auto& pool = SimplePool<Pooled>::SharedInstance();
    // Runs on each Allocate, also for a reused object, which is why the count reaches 2 further
    // down.
    SimplePool<Pooled>::CtorFunc = [](const std::shared_ptr<Pooled>& p) { ++p->ctorRuns; };
    int dtors = 0;
    SimplePool<Pooled>::DtorFunc = [&](const std::shared_ptr<Pooled>&) { ++dtors; };

    engine::test::ConsoleCapture capture;
    FLogger::isWriteLog = true;
    auto a = pool.Allocate();
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 1);  // made without a creation function
    EXPECT_EQ(a->ctorRuns, 1);
    auto named = pool.Allocate(engine::Boxed(std::string("card")));
    EXPECT_EQ(named->name, "card");
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 2);

    // Freeing a null pointer neither runs DtorFunc nor adds an entry to the free list.
    std::shared_ptr<Pooled> none;
    pool.Free(none);
    EXPECT_EQ(dtors, 0);
    EXPECT_EQ(pool.FreeCount(), 0u);
    // Free sets the caller's pointer to null, so a second reference is needed to recognise the
    // object when it comes back.
    auto keep = a;
    pool.Free(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(dtors, 1);
    EXPECT_EQ(pool.Allocate(), keep);
    EXPECT_EQ(keep->ctorRuns, 2);
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 2);  // reused: nothing made

    SimplePool<Pooled>::CreateInstanceWithParam = [](const engine::Boxed& p) {
        auto made = std::make_shared<Pooled>();
        made->name = "made:" + p.ToString();
        return made;
    };
    EXPECT_EQ(pool.Allocate(engine::Boxed(3))->name, "made:3");

    SimplePool<NoDefault>::CreateInstance = [] { return std::make_shared<NoDefault>(9); };
    EXPECT_EQ(SimplePool<NoDefault>::SharedInstance().Allocate()->value, 9);
    // CreateInstance does not serve allocations with a parameter, and with no other way to build
    // the type the pool throws.
    EXPECT_THROW(SimplePool<NoDefault>::SharedInstance().Allocate(engine::Boxed(1)), engine::InvalidOperationError);
}

TEST(SimplePoolTest, PreloadSizesAndSweeps) {
    auto& pool = SimplePool<Pooled>::SharedInstance();
    engine::test::ConsoleCapture capture;
    FLogger::isWriteLog = true;
    // The warning comes even though no element is made.
    pool.Preload(0);
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 1);
    EXPECT_EQ(pool.FreeCount(), 0u);
    pool.Preload(3);
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 2);  // once per preload
    EXPECT_EQ(pool.FreeCount(), 3u);
    EXPECT_EQ(pool.GetTotalSize(), 0);
    SimplePool<Pooled>::ElementSizeFunc = [](const std::shared_ptr<Pooled>&) { return 100; };
    // Three free elements at 100 each. Without a size function the total was 0.
    EXPECT_EQ(pool.GetTotalSize(), 300);

    int released = 0;
    // Throws on the second of three elements: the exception leaves Sweep and the third is never
    // passed to the hook.
    SimplePool<Pooled>::ReleaseFunc = [&](const std::shared_ptr<Pooled>&) {
        if (++released == 2) throw std::runtime_error("release");
    };
    EXPECT_THROW(pool.Sweep(), std::runtime_error);
    EXPECT_EQ(released, 2);
    EXPECT_EQ(pool.FreeCount(), 0u);  // emptied all the same
    EXPECT_EQ(pool.FreeCapacity(), 0u);

    SimplePool<Pooled>::CreateInstance = [] { return std::shared_ptr<Pooled>(); };
    pool.Preload(2);
    EXPECT_EQ(pool.FreeCount(), 0u);  // absent elements are not kept
    EXPECT_THROW(pool.Preload(-1), engine::ArgumentRangeError);
}

TEST(SimplePoolTest, TheSweeperRunsEachTypeInOrderOfFirstUse) {
    std::vector<std::string> order;
    // Setting this hook comes before any use of Item, and the expected order follows that,
    // although Item is preloaded first.
    SimplePool<NoDefault>::ReleaseFunc = [&](const std::shared_ptr<NoDefault>&) { order.push_back("NoDefault"); };
    SimplePool<Item>::ReleaseFunc = [&](const std::shared_ptr<Item>&) { order.push_back("Item"); };
    SimplePool<Item>::SharedInstance().Preload(1);
    SimplePool<NoDefault>::CreateInstance = [] { return std::make_shared<NoDefault>(1); };
    SimplePool<NoDefault>::SharedInstance().Preload(1);
    EXPECT_EQ(SimplePoolSweeper::Count(), 2u);
    SimplePoolSweeper::Sweep();
    EXPECT_EQ(order, (std::vector<std::string>{"NoDefault", "Item"}));
    EXPECT_EQ(SimplePool<Item>::SharedInstance().FreeCount(), 0u);

    int extra = 0;
    SimplePoolSweeper::Register(Callback<>([&] { ++extra; }));
    SimplePoolSweeper::Register(Callback<>([&] { ++extra; }));
    // Both pools are already empty, so this pass adds no names and just runs the two callbacks,
    // which are kept as separate entries.
    SimplePoolSweeper::Sweep();
    EXPECT_EQ(extra, 2);
}

TEST(SimplePoolTest, SettingsStartOverAfterTheStaticReset) {
    SimplePool<Item>::CreateInstance = [] { return std::make_shared<Item>(); };
    EXPECT_TRUE(static_cast<bool>(SimplePool<Item>::CreateInstance));
    // Clears the hooks and the sweeper's registrations together. Reading CreateInstance afterwards
    // registers nothing; asking for the shared instance does.
    ResetFoundationStatics();
    EXPECT_FALSE(static_cast<bool>(SimplePool<Item>::CreateInstance));
    EXPECT_EQ(SimplePoolSweeper::Count(), 0u);
    SimplePool<Item>::SharedInstance();
    EXPECT_EQ(SimplePoolSweeper::Count(), 1u);
}

}  // namespace Pools_test
