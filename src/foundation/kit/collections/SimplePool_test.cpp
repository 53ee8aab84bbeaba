/*
 * Checks the object pool from single hand-outs up to its settings file. The first tests drive
 * local pools directly and read the results from their statistics; trimming is provoked by ticking
 * past a period. A later test uses the shared pool, which is reached through the sweeper and the
 * global statistics as well. The last group writes a small config file in XML and in binary form
 * and reads the pool settings from it. Settings and hooks are static per element type, so they are
 * set before the pool that should use them.
 */
#include "foundation/kit/collections/SimplePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/kit/config/ConfigFile.h"
#include "support/ParFileWriter.h"
#include "support/foundation/kit/LogFileTestSupport.h"

namespace SimplePool_test {

using Common::SimplePoolSetting;
using Common::SimplePoolStatistics;

struct PoolThing {
    int id = 0;
};
// A second element type whose pool is first touched after a settings file was read, which shows
// that new types start with the values from the file.
struct LaterThing {
    int id = 0;
};
using Pool = Common::SimplePool<PoolThing>;
using Ptr = std::shared_ptr<PoolThing>;

TEST(KitSimplePoolTest, ANewPoolCreatesOnDemandAndHandsOutTheLastReturnedFirst) {
    Pool pool;
    Ptr first = pool.Allocate();
    ASSERT_NE(first, nullptr);
    auto s = pool.GetStatisticsData();
    EXPECT_EQ(s.TotalCreate, 1);
    EXPECT_EQ(s.TotalUsed, 1);
    EXPECT_EQ(pool.minLeftCountInPeriod(), 0);

    // These objects were not made by the pool, yet it takes them in; TotalCreate stays at 1 to the
    // end because the later hand-outs reuse them.
    Ptr a = std::make_shared<PoolThing>(PoolThing{1});
    Ptr b = std::make_shared<PoolThing>(PoolThing{2});
    Ptr c = std::make_shared<PoolThing>(PoolThing{3});
    // Free clears the shared pointers, so the raw addresses are kept to recognise the objects when
    // they come back.
    const PoolThing* pa = a.get();
    const PoolThing* pb = b.get();
    const PoolThing* pc = c.get();
    pool.Free(a);
    pool.Free(b);
    pool.Free(c);
    EXPECT_EQ(a, nullptr);  // the caller's variable is cleared
    EXPECT_EQ(pool.GetStatisticsData().SpareMax, 3);
    EXPECT_EQ(pool.Allocate().get(), pc);
    EXPECT_EQ(pool.Allocate().get(), pb);
    EXPECT_EQ(pool.Allocate().get(), pa);
    EXPECT_EQ(pool.GetStatisticsData().TotalCreate, 1);

    Ptr none;
    // Giving back a null pointer must not put an empty entry in the queue; the spare count stays
    // at 0.
    pool.Free(none);
    s = pool.GetStatisticsData();
    EXPECT_EQ(s.SpareCurrent, 0);
    EXPECT_EQ(s.SpareMax, 3);
}

TEST(KitSimplePoolTest, TrimmingDropsTheOldestAndRunsTheReleaseAction) {
    std::vector<int> released;
    Pool::ReleaseFunc() = [&](const Ptr& o) { released.push_back(o->id); };
    // A period of 60 seconds, a share of a tenth and no minimum count, so that even three free
    // objects can be trimmed.
    Pool::Setting(60, 0.1f, 0);
    Pool pool;
    for (int id : {1, 2, 3}) {
        Ptr o = std::make_shared<PoolThing>(PoolThing{id});
        pool.Free(o);
    }
    pool.Tick(1);  // the first tick starts the first period and drops nothing
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(pool.period(), 60);
    pool.Tick(59);
    EXPECT_TRUE(released.empty());
    // The second of the first tick does not count towards the period: 59 + 1 reaches 60 here.
    pool.Tick(1);
    // A tenth of three is 0.3, yet one object goes, and it is the one returned first.
    EXPECT_EQ(released, std::vector<int>{1});
    EXPECT_EQ(pool.GetStatisticsData().TotalDestory, 1);
    EXPECT_EQ(pool.Allocate()->id, 3);
}

// Preloads `count`, starts a period, hands out `handOuts` objects and takes them back, and ends the period.
TEST(KitSimplePoolTest, ThePeriodEndDropsAShareHeldByTheLowestFreeCount) {
    struct Case {
        int count;
        int handOuts;
        int dropped;
    };
    // The share is a tenth of the free count, rounded half to even, and it cannot exceed the
    // lowest free count of the period. For 100 objects with 97 handed out the share would be 10,
    // but just 3 were free at the lowest point, so 3 go.
    const Case cases[] = {
        {10, 0, 0},    // at the minimum count: never trimmed
        {11, 10, 1},   // one left after every hand-out
        {100, 90, 10}, // a tenth
        {100, 97, 3},  // held by the lowest free count
        {100, 100, 0}, // ran empty in the period
        {15, 0, 2},    // 1.5 to even
        {25, 0, 2},    // 2.5 to even
        {35, 0, 4},    // 3.5 to even
        {12, 0, 1},    // 1.2 to 1
    };
    for (const Case& c : cases) {
        Pool pool;
        pool.Preload(c.count);
        pool.Tick(1);
        // The objects are held together, so the free count really falls to count minus handOuts
        // before they go back.
        std::vector<Ptr> out;
        for (int i = 0; i < c.handOuts; ++i) out.push_back(pool.Allocate());
        for (Ptr& o : out) pool.Free(o);
        pool.Tick(60);
        const auto s = pool.GetStatisticsData();
        EXPECT_EQ(s.TotalDestory, c.dropped) << c.count << " free, " << c.handOuts << " handed out";
        EXPECT_EQ(s.SpareCurrent, c.count - c.dropped) << c.count << " free, " << c.handOuts << " handed out";
    }
}

TEST(KitSimplePoolTest, APeriodOfZeroEndsAPeriodOnEveryTick) {
    Pool::Setting(0, 0.5f, 0);
    Pool pool;
    pool.Preload(8);
    std::vector<int> spare;
    for (int i = 0; i < 4; ++i) {
        // The first tick just starts a period, so 8 remain; each later tick ends one and drops
        // half: 4, 2, 1.
        pool.Tick(1);
        spare.push_back(pool.GetStatisticsData().SpareCurrent);
    }
    EXPECT_EQ(spare, (std::vector<int>{8, 4, 2, 1}));
}

TEST(KitSimplePoolTest, StatisticsAverageTheFreeCountOverTicks) {
    Pool pool;
    pool.Preload(3);
    auto s = pool.GetStatisticsData();
    EXPECT_EQ(s.SpareAverage, 0);
    EXPECT_EQ(s.SpareMax, 3);
    EXPECT_EQ(s.SpareCurrent, 3);
    pool.Tick(0.5f);
    Ptr o = pool.Allocate();
    pool.Tick(0.25f);  // 3 + 2 over 2 ticks
    s = pool.GetStatisticsData();
    EXPECT_EQ(s.SpareAverage, 2);
    EXPECT_EQ(s.FrameCount, 2u);
    EXPECT_EQ(s.AdditiveSpare, 5u);
    EXPECT_FLOAT_EQ(s.Time, 0.75f);
    // Without an element size function a free object counts as one pointer.
    EXPECT_EQ(s.SpareSize(), 2 * static_cast<int>(sizeof(void*)));
    EXPECT_EQ(pool.statistics().SpareCurrent, 2);

    Pool::ElementSizeFunc() = [](const Ptr& p) { return 100 + p->id; };
    // The two objects still in the pool have id 0, so the sizes are 100, 100 and 105.
    o->id = 5;
    pool.Free(o);
    EXPECT_EQ(pool.GetTotalSize(), 100 + 100 + 105);
}

TEST(KitSimplePoolTest, SweepEmptiesTheQueueEvenWhenTheReleaseActionFails) {
    int constructed = 0;
    int handedOut = 0;
    int givenBack = 0;
    // Ids follow the order of creation, so the preload makes 1, 2 and 3, and the last one is
    // handed out first.
    Pool::CreateInstance() = [&] { return std::make_shared<PoolThing>(PoolThing{++constructed}); };
    Pool::CtorFunc() = [&](const Ptr&) { ++handedOut; };
    Pool::DtorFunc() = [&](const Ptr&) { ++givenBack; };
    Pool::ReleaseFunc() = [](const Ptr& o) {
        if (o->id == 2) throw std::runtime_error("release failed");
    };
    Pool pool;
    pool.Preload(3);
    Ptr o = pool.Allocate();
    EXPECT_EQ(o->id, 3);
    pool.Free(o);
    // Preloading three objects did not run the hand-out hook; the single Allocate did.
    EXPECT_EQ(handedOut, 1);
    EXPECT_EQ(givenBack, 1);
    // The failure reaches the caller, but the queue is empty afterwards and no object is counted
    // as destroyed.
    EXPECT_THROW(pool.Sweep(), std::runtime_error);
    const auto s = pool.GetStatisticsData();
    EXPECT_EQ(s.SpareCurrent, 0);
    EXPECT_EQ(s.TotalDestory, 0);
}

TEST(KitSimplePoolTest, TheSharedPoolRegistersWithTheSweeperAndTheStatistics) {
    EXPECT_EQ(SimplePoolStatistics::GetPoolsInfo(), "Dump SimplePool begin:\nDump SimplePool end.\n");

    Pool& shared = Pool::sharedInstance();
    shared.Preload(4);
    // Kept in a variable so that one of the four objects stays out: four created, three spare.
    Ptr held = shared.Allocate();
    EXPECT_EQ(SimplePoolStatistics::GetPoolsInfo(), "Dump SimplePool begin:\nPoolThing count = 4\nDump SimplePool end.\n");
    EXPECT_EQ(SimplePoolStatistics::GetTotalCount(), 4);
    EXPECT_EQ(SimplePoolStatistics::GetTotalSpareCount(), 3);
    // Starts with two blank entries to show that the call replaces the list's content and does not
    // append to it.
    std::vector<Common::SimplePoolStatisticsData> list(2);
    SimplePoolStatistics::GetPoolStatisticsDataList(&list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].PoolName, "PoolThing");
    SimplePoolStatistics::GetPoolStatisticsDataList(nullptr);

    // Ticked through the sweeper once a second, and swept by it.
    Common::SimplePoolSweeper::Tick(1.0f);
    // Each call uses up a whole interval, so the pool sees two ticks.
    Common::SimplePoolSweeper::Tick(1.0f);
    EXPECT_EQ(shared.GetStatisticsData().FrameCount, 2u);
    EXPECT_EQ(Common::SimplePoolSweeper::GetTotalSize(), 3 * static_cast<int>(sizeof(void*)));
    Common::SimplePoolSweeper::Sweep();
    EXPECT_EQ(shared.GetStatisticsData().SpareCurrent, 0);
}

// The pool settings from a property file, in both of its forms.
class KitPoolSettingFileTest : public ::testing::TestWithParam<std::string> {
protected:
    std::string Write(const std::vector<kittest::ParNode>& tree) {
        // The extension decides which loader ConfigFile::Load uses, so it has to match the form
        // written below. The stream closes when this method returns, before the file is loaded.
        const std::string path = kit_.Temp() / ("pool." + GetParam());
        std::ofstream out(path, std::ios::binary);
        out << (GetParam() == "xml" ? kittest::XmlFile(tree) : kittest::ParFile(tree));
        return path;
    }
    static kittest::ParProperty Float(std::string name, double v) {
        // The number is the position of the type in ConfigFile::DataTypeName: 3 is float, and 1 in
        // the next helper is int.
        return kittest::ParProperty{std::move(name), 3, std::to_string(v), v, {}};
    }
    static kittest::ParProperty Int(std::string name, int v) {
        return kittest::ParProperty{std::move(name), 1, std::to_string(v), static_cast<double>(v), {}};
    }

    kittest::KitRuntime kit_;
};

TEST_P(KitPoolSettingFileTest, ReadsThePoolNodeAndPopsThePath) {
    const kittest::ParNode pool{"SimplePool", {Float("DequeuePeriod", 5), Float("DequeuePercent", 0.2), Int("PoolMinCount", 4)}, {}};
    Common::ConfigFile cf;
    ASSERT_TRUE(cf.Load(Write({kittest::ParNode{"Root", {}, {pool}}})));
    SimplePoolSetting::Setting(&cf);
    EXPECT_FLOAT_EQ(SimplePoolSetting::dequeuePeriod(), 5);
    EXPECT_FLOAT_EQ(SimplePoolSetting::dequeuePercent(), 0.2f);
    EXPECT_EQ(SimplePoolSetting::poolMinCount(), 4);
    // Reading the settings must leave the path stack as it was, here empty.
    EXPECT_EQ(cf.GetCurrentPath(), "");

    // Types set up from now on take them.
    EXPECT_FLOAT_EQ(Common::SimplePool<LaterThing>::dequeuePeriod(), 5);
    EXPECT_FLOAT_EQ(Common::SimplePool<LaterThing>::dequeuePercent(), 0.2f);
    EXPECT_EQ(Common::SimplePool<LaterThing>::poolMinCount(), 4);

    // A null config file changes nothing.
    SimplePoolSetting::Setting(nullptr);
    EXPECT_EQ(SimplePoolSetting::poolMinCount(), 4);
}

TEST_P(KitPoolSettingFileTest, MissingPropertiesReadZero) {
    const kittest::ParNode pool{"SimplePool", {Float("DequeuePercent", 0.5)}, {}};
    Common::ConfigFile cf;
    ASSERT_TRUE(cf.Load(Write({kittest::ParNode{"Root", {}, {pool}}})));
    Pool::Setting(1, 1, 1);  // the element type is set up before the file is read: it keeps its values
    SimplePoolSetting::Setting(&cf);
    // A property missing from the node overwrites the setting with zero; the former value is not
    // kept.
    EXPECT_EQ(SimplePoolSetting::dequeuePeriod(), 0);
    EXPECT_FLOAT_EQ(SimplePoolSetting::dequeuePercent(), 0.5f);
    EXPECT_EQ(SimplePoolSetting::poolMinCount(), 0);
    EXPECT_EQ(cf.GetCurrentPath(), "");
    EXPECT_EQ(Pool::dequeuePeriod(), 1);
    EXPECT_EQ(Common::SimplePool<LaterThing>::dequeuePeriod(), 0);
}

// Runs each TEST_P above once per form, so both loaders must give the same settings.
INSTANTIATE_TEST_SUITE_P(Forms, KitPoolSettingFileTest, ::testing::Values("xml", "par"));

}  // namespace SimplePool_test
