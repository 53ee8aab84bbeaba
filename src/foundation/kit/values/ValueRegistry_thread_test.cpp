#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/kit/values/DataTable.h"
#include "foundation/kit/values/DataTableEx.h"
#include "foundation/kit/values/SValue.h"

namespace ValueRegistry_thread_test {

using Common::DataTable;
using Common::DataTableEx;
using Common::SValue;

// A slot is filled when its conversion is not the fallback.
template <template <class> class Slot, class... T>
int CountRegistered() {
    return ((Slot<T>::invoke() != &Slot<T>::_default ? 1 : 0) + ...);
}

template <template <class> class Slot, class TableT>
int CountFifteen() {
    return CountRegistered<Slot, bool, char16_t, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                           std::uint32_t, std::int64_t, std::uint64_t, std::string, float, double,
                           std::shared_ptr<TableT>, engine::Boxed>();
}

template <template <class> class Slot>
int CountNineteenEx() {
    return CountRegistered<Slot, bool, char16_t, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                           std::uint32_t, std::string, float, double, std::shared_ptr<DataTableEx>, engine::Boxed,
                           engine::Vector2, engine::Vector3, engine::Vector4, engine::Quaternion, engine::Color,
                           engine::Color32>();
}

struct RegistryCounts {
    int tableReaders = 0, tableWriters = 0, exReaders = 0, exWriters = 0, sReaders = 0, sWriters = 0;
    std::int32_t firstRead = 0;
};

// Eight threads reach their first slot together; each must find every side completely filled, and the
// slots that are not registered keep their fallback.
TEST(ValueRegistryThreadTest, FirstUseFromEightThreadsFillsEachSideOnce) {
    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    std::vector<RegistryCounts> counts(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            RegistryCounts& c = counts[i];
            // Each thread starts on another side, so every side is some thread's first slot.
            const std::function<void()> sides[] = {
                [&] { c.tableReaders = CountFifteen<DataTable::Reader, DataTable>(); },
                [&] { c.tableWriters = CountFifteen<DataTable::Writer, DataTable>(); },
                [&] { c.exReaders = CountNineteenEx<DataTableEx::Reader>(); },
                [&] { c.exWriters = CountNineteenEx<DataTableEx::Writer>(); },
                [&] { c.sReaders = CountFifteen<SValue::Reader, DataTable>(); },
                [&] { c.sWriters = CountFifteen<SValue::Writer, DataTable>(); },
            };
            for (int k = 0; k < 6; ++k) sides[(i + k) % 6]();
            DataTable::Value v;
            DataTable::Writer<std::int32_t>::invoke()(v, i);
            c.firstRead = DataTable::Reader<std::int32_t>::invoke()(v);
        });
    }
    for (auto& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(counts[i].firstRead, i);
        EXPECT_EQ(counts[i].tableReaders, 15);
        EXPECT_EQ(counts[i].tableWriters, 15);
        EXPECT_EQ(counts[i].exReaders, 19);
        EXPECT_EQ(counts[i].exWriters, 19);
        EXPECT_EQ(counts[i].sReaders, 15);
        EXPECT_EQ(counts[i].sWriters, 15);
    }
    EXPECT_EQ(DataTable::Reader<long double>::invoke(), &DataTable::Reader<long double>::_default);
    EXPECT_EQ(DataTableEx::Writer<std::int64_t>::invoke(), &DataTableEx::Writer<std::int64_t>::_default);
}

}  // namespace ValueRegistry_thread_test
