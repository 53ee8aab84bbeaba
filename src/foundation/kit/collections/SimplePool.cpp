/*
 * Keeps the process-wide trimming defaults and the list of statistics functions that the pools
 * report through. Setting changes the defaults, which each pool type copies once, when it is first
 * used. Register appends a function, and every query runs the whole list through EachRecord, so
 * its figures are gathered at the time of the call and not cached. Nothing here takes a lock.
 */
#include "foundation/kit/collections/SimplePool.h"

#include <exception>

#include "foundation/StringBuilder.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/StringUtils.h"
#include "foundation/kit/collections/KitStatics.h"
#include "foundation/kit/config/ConfigFile.h"

namespace Common {

namespace kitpooldetail {

// The same values as the initial ones in SimplePool's per-type state, which are overwritten from
// here when a type is set up.
struct Settings {
    float m_dequeuePeriod = 60.0f;
    float m_dequeuePercent = 0.1f;
    std::int32_t m_poolMinCount = 10;
};

Settings& PoolSettings() { return kitstaticsdetail::ResettableStatic<Settings>("Common.SimplePoolSetting"); }

struct StatisticsList {
    std::vector<SimplePoolStatistics::StatisticsAction> actions;
};

std::vector<SimplePoolStatistics::StatisticsAction>& StatisticsActions() {
    return kitstaticsdetail::ResettableStatic<StatisticsList>("Common.SimplePoolStatistics").actions;
}

// Every registered record, in registration order; a function may register another pool while it runs.
template <class F>
void EachRecord(F&& visit) {
    auto& list = StatisticsActions();
    // Goes by index and reads the size anew on each turn, because a push_back during the walk may
    // move the storage and would invalidate iterators. A function added meanwhile is visited in
    // the same walk.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Calling an empty std::function would throw, so such entries are skipped.
        if (list[i]) visit(list[i]());
    }
}

}  // namespace kitpooldetail

float SimplePoolSetting::dequeuePeriod() { return kitpooldetail::PoolSettings().m_dequeuePeriod; }
float SimplePoolSetting::dequeuePercent() { return kitpooldetail::PoolSettings().m_dequeuePercent; }
std::int32_t SimplePoolSetting::poolMinCount() { return kitpooldetail::PoolSettings().m_poolMinCount; }

// Stores the values as given. The percentage is a fraction: at 0.1, a pool with 40 free objects
// drops at most 4 per period. Types already in use keep their own copies.
void SimplePoolSetting::Setting(float dequeuePeriod, float dequeuePercent, std::int32_t minLeftCount) {
    auto& s = kitpooldetail::PoolSettings();
    s.m_dequeuePeriod = dequeuePeriod;
    s.m_dequeuePercent = dequeuePercent;
    s.m_poolMinCount = minLeftCount;
}

void SimplePoolSetting::Setting(ConfigFile* cf) {
    if (!cf) return;
    auto& s = kitpooldetail::PoolSettings();
    cf->PushPath("Root.SimplePool");
    // Each value goes straight into the live settings, so if the second read throws, the first is
    // already replaced and the other two keep their old values.
    try {
        s.m_dequeuePeriod = cf->GetFloat("DequeuePeriod", false);
        s.m_dequeuePercent = cf->GetFloat("DequeuePercent", false);
        s.m_poolMinCount = cf->GetInt("PoolMinCount", false);
    } catch (const std::exception& e) {
        ULogFile::sharedInstance()->LogException(e);
    }
    // Reached after a logged failure as well, so the pushed path does not stay on the file.
    cf->PopPath();
}

// The list holds the function and not a record, so whatever it captures must stay valid as long as
// queries can run.
void SimplePoolStatistics::Register(StatisticsAction statisticsAction) {
    kitpooldetail::StatisticsActions().push_back(std::move(statisticsAction));
}

void SimplePoolStatistics::GetPoolStatisticsDataList(std::vector<SimplePoolStatisticsData>* list) {
    if (!list) return;
    list->clear();
    kitpooldetail::EachRecord([&](SimplePoolStatisticsData d) { list->push_back(std::move(d)); });
}

std::int64_t SimplePoolStatistics::GetTotalCount() {
    std::int64_t total = 0;
    kitpooldetail::EachRecord([&](const SimplePoolStatisticsData& d) {
        // Both counters are widened before the subtraction, so neither the difference nor the sum
        // is limited to 32 bits. A pool with 12 created and 3 dropped adds 9.
        total += static_cast<std::int64_t>(d.TotalCreate) - static_cast<std::int64_t>(d.TotalDestory);
    });
    return total;
}

std::int64_t SimplePoolStatistics::GetTotalSpareCount() {
    std::int64_t total = 0;
    kitpooldetail::EachRecord([&](const SimplePoolStatisticsData& d) { total += d.SpareCurrent; });
    return total;
}

std::string SimplePoolStatistics::GetPoolsInfo() {
    std::shared_ptr<StringBuilder> sb = StringUtils::newStringBuilder();
    if (!sb) return std::string();
    sb->Append("Dump SimplePool begin:\n");
    kitpooldetail::EachRecord([&](const SimplePoolStatisticsData& d) {
        sb->Append(d.PoolName)
            .Append(" count = ")
            .Append(std::to_string(static_cast<std::int64_t>(d.TotalCreate) - static_cast<std::int64_t>(d.TotalDestory)))
            .Append('\n');
    });
    sb->Append("Dump SimplePool end.\n");
    return sb->ToString();
}

}  // namespace Common
