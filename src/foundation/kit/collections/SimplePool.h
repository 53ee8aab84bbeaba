#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeOf.h"
#include "foundation/kit/collections/Queue.h"
#include "foundation/kit/collections/SimplePoolSweeper.h"

namespace Common {

class ConfigFile;

// One pool's statistics, as the registry totals and dumps them.
struct SimplePoolStatisticsData {
    std::string PoolName;  // the shared pools' only
    std::int32_t BlockCount = 0;
    std::int32_t TotalCreate = 0;
    std::int32_t TotalDestory = 0;
    std::int32_t TotalUsed = 0;
    std::int32_t SpareMax = 0;
    std::int32_t SpareAverage = 0;  // computed on request
    std::int32_t SpareCurrent = 0;  // computed on request
    std::function<std::int32_t()> SpareSize;
    float Time = 0;
    std::uint64_t FrameCount = 0;
    std::uint64_t AdditiveSpare = 0;
};

// The trimming defaults of pools and block allocators set up from now on, optionally read from the kit's
// property file under "Root.SimplePool".
class SimplePoolSetting {
public:
    static float dequeuePeriod();
    static float dequeuePercent();
    static std::int32_t poolMinCount();
    static void Setting(float dequeuePeriod, float dequeuePercent, std::int32_t minLeftCount);
    // "DequeuePeriod", "DequeuePercent" and "PoolMinCount"; a missing property reads 0. Never fails.
    static void Setting(ConfigFile* cf);
};

// The registry of pool statistics. Main thread only.
class SimplePoolStatistics {
public:
    using StatisticsAction = std::function<SimplePoolStatisticsData()>;

    static void Register(StatisticsAction statisticsAction);
    // Emptied, then every pool's record in registration order; nothing for a missing list.
    static void GetPoolStatisticsDataList(std::vector<SimplePoolStatisticsData>* list);
    // Objects alive: created minus dropped, over every pool.
    static std::int64_t GetTotalCount();
    static std::int64_t GetTotalSpareCount();
    // "Dump SimplePool begin:", one "<name> count = <alive>" line per pool, "Dump SimplePool end.".
    static std::string GetPoolsInfo();
};

namespace simplepooldetail {
// The smaller of the share and the period's lowest free count; the share is the free count times the
// percentage in single precision, halves to even, at least 1. 0 drops nothing.
inline std::int32_t TrimShare(std::int32_t count, float percent, std::int32_t minLeftCountInPeriod) {
    const float share = static_cast<float>(count) * percent;
    const float rounded = std::nearbyint(share);
    std::int32_t n = !(rounded > 0) ? 0 : rounded >= 2147483647.0f ? INT32_MAX : static_cast<std::int32_t>(rounded);
    if (n == 0) n = 1;
    if (minLeftCountInPeriod <= n) n = minLeftCountInPeriod;
    return n >= 1 && count >= n ? n : 0;
}

// SpareAverage: the two sums as floats, divided, truncated; 0 before the first tick.
inline std::int32_t SpareAverage(std::uint64_t additiveSpare, std::uint64_t frameCount) {
    if (frameCount == 0) return 0;
    return static_cast<std::int32_t>(static_cast<float>(additiveSpare) / static_cast<float>(frameCount));
}
}  // namespace simplepooldetail

// The kit's pool of reusable objects of one type: hands out the object given back last, makes objects only
// when empty, and once a period drops a share of the free objects that no hand-out of the period reached.
// Each element type has one shared pool, ticked through the pool sweeper. Main thread only.
template <class T>
class SimplePool {
public:
    using Ptr = std::shared_ptr<T>;

    // Class-wide per element type; each may be left empty.
    static std::function<Ptr()>& CreateInstance() { return Type().CreateInstance; }
    static std::function<void(const Ptr&)>& CtorFunc() { return Type().CtorFunc; }
    static std::function<void(const Ptr&)>& DtorFunc() { return Type().DtorFunc; }
    static std::function<void(const Ptr&)>& ReleaseFunc() { return Type().ReleaseFunc; }
    static std::function<std::int32_t(const Ptr&)>& ElementSizeFunc() { return Type().ElementSizeFunc; }

    static SimplePool& sharedInstance() { return *Type()._sharedInstance; }

    static void Setting(float dequeuePeriod, float dequeuePercent, std::int32_t minLeftCount) {
        TypeState& t = Type();
        t.m_dequeuePeriod = dequeuePeriod;
        t.m_dequeuePercent = dequeuePercent;
        t.m_poolMinCount = minLeftCount;
    }
    static float dequeuePeriod() { return Type().m_dequeuePeriod; }
    static float dequeuePercent() { return Type().m_dequeuePercent; }
    static std::int32_t poolMinCount() { return Type().m_poolMinCount; }

    SimplePool() { m_statistics.SpareSize = [this] { return GetTotalSize(); }; }
    SimplePool(const SimplePool&) = delete;
    SimplePool& operator=(const SimplePool&) = delete;

    Ptr Allocate() {
        if (m_queue.Count() == 0) {
            m_queue.Enqueue(Make());
            ++m_statistics.TotalCreate;
        }
        Ptr o = m_queue.DequeueEnd();
        if (auto& ctor = Type().CtorFunc) ctor(o);
        if (m_queue.Count() < m_minLeftCountInPeriod) m_minLeftCountInPeriod = m_queue.Count();
        ++m_statistics.TotalUsed;
        return o;
    }

    // Gives the object back and clears the caller's variable; nothing for an empty one.
    void Free(Ptr& o) {
        if (!o) return;
        if (auto& dtor = Type().DtorFunc) dtor(o);
        m_queue.Enqueue(o);
        o.reset();
        if (m_queue.Count() > m_statistics.SpareMax) m_statistics.SpareMax = m_queue.Count();
    }

    void Preload(std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            Ptr o = Make();
            if (o) {
                m_queue.Enqueue(o);
                ++m_statistics.TotalCreate;
            }
        }
        if (m_queue.Count() > m_statistics.SpareMax) m_statistics.SpareMax = m_queue.Count();
    }

    // Drops every free object; the queue is emptied even when the release action fails.
    void Sweep() {
        struct Empty {
            Common::Collections::Generic::Queue<Ptr>& q;
            ~Empty() {
                q.Clear();
                q.TrimExcess();
            }
        } empty{m_queue};
        if (auto& release = Type().ReleaseFunc) m_queue.ForEach([&](const Ptr& o) { release(o); });
    }

    void TrimExcess() { m_queue.TrimExcess(); }

    std::int32_t GetTotalSize() {
        if (auto& sizeOf = Type().ElementSizeFunc) {
            std::uint32_t total = 0;
            m_queue.ForEach([&](const Ptr& o) { total += static_cast<std::uint32_t>(sizeOf(o)); });
            return static_cast<std::int32_t>(total);
        }
        if (m_size == 0) m_size = static_cast<std::int32_t>(sizeof(void*));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(m_size) * static_cast<std::uint32_t>(m_queue.Count()));
    }

    void Tick(float dtTime) {
        if (m_period > 0) m_period -= dtTime;
        if (m_period <= 0) {
            const TypeState& t = Type();
            if (m_queue.Count() > t.m_poolMinCount) {
                const std::int32_t n = simplepooldetail::TrimShare(m_queue.Count(), t.m_dequeuePercent, m_minLeftCountInPeriod);
                for (std::int32_t i = 0; i < n; ++i) {
                    Ptr o = m_queue.Dequeue();
                    if (t.ReleaseFunc) t.ReleaseFunc(o);
                }
                m_statistics.TotalDestory += n;
            }
            m_minLeftCountInPeriod = INT32_MAX;
            m_period = t.m_dequeuePeriod;
        }
        m_statistics.AdditiveSpare += static_cast<std::uint64_t>(m_queue.Count());
        m_statistics.Time += dtTime;
        ++m_statistics.FrameCount;
    }

    SimplePoolStatisticsData statistics() const { return m_statistics; }

    SimplePoolStatisticsData GetStatisticsData() {
        m_statistics.SpareCurrent = m_queue.Count();
        m_statistics.SpareAverage = simplepooldetail::SpareAverage(m_statistics.AdditiveSpare, m_statistics.FrameCount);
        return m_statistics;
    }

    // For inspection: the period's lowest free count and the time left in it.
    std::int32_t minLeftCountInPeriod() const { return m_minLeftCountInPeriod; }
    float period() const { return m_period; }

private:
    struct TypeState {
        std::function<Ptr()> CreateInstance;
        std::function<void(const Ptr&)> CtorFunc;
        std::function<void(const Ptr&)> DtorFunc;
        std::function<void(const Ptr&)> ReleaseFunc;
        std::function<std::int32_t(const Ptr&)> ElementSizeFunc;
        float m_dequeuePeriod = 60.0f;
        float m_dequeuePercent = 0.1f;
        std::int32_t m_poolMinCount = 10;
        std::unique_ptr<SimplePool> _sharedInstance;
    };

    static TypeState& Raw() {
        static TypeState state;
        return state;
    }

    // The element type's state, set up at its first use (again after a static reset): the shared pool,
    // its registrations, and the process-wide settings in force at that moment.
    static TypeState& Type() {
        TypeState& state = Raw();
        if (!state._sharedInstance) {
            state = TypeState{};
            state._sharedInstance = std::make_unique<SimplePool>();
            engine::StaticResets::Register("Common.SimplePool<" + engine::TypeOf<T>().fullName + ">", [] {
                // Dropping the shared pool makes the next use set the type up again.
                TypeState old = std::move(Raw());
                Raw() = TypeState{};
            });
            SimplePoolSweeper::Register([] { sharedInstance().Sweep(); }, [] { return sharedInstance().GetTotalSize(); },
                                        [](float dt) { sharedInstance().Tick(dt); });
            SimplePoolStatistics::Register([] { return sharedInstance().GetStatisticsData(); });
            state.m_dequeuePeriod = SimplePoolSetting::dequeuePeriod();
            state.m_dequeuePercent = SimplePoolSetting::dequeuePercent();
            state.m_poolMinCount = SimplePoolSetting::poolMinCount();
            state._sharedInstance->m_statistics.PoolName = engine::TypeOf<T>().simpleName;
        }
        return state;
    }

    static Ptr Make() {
        if (auto& create = Type().CreateInstance) return create();
        return std::make_shared<T>();
    }

    std::int32_t m_minLeftCountInPeriod = 0;
    float m_period = 0;
    std::int32_t m_size = 0;
    SimplePoolStatisticsData m_statistics;
    Common::Collections::Generic::Queue<Ptr> m_queue;
};

}  // namespace Common
