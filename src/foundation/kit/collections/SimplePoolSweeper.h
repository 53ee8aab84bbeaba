#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Common {

// The kit's registry of pools: each shared kit pool and each block pool registers how to sweep it, how big
// its free objects are and how to tick it. A host loop ticks the registry with its frame time; the pools
// are then ticked once a second. Main thread only.
class SimplePoolSweeper {
public:
    using SweepAction = std::function<void()>;
    using TotalSizeFunc = std::function<std::int32_t()>;
    using TickAction = std::function<void(float)>;

    // One entry per pool; entry i of the three lists belongs to the same pool.
    static void Register(SweepAction sweepAction, TotalSizeFunc getTotalSizeAction, TickAction tickAction);
    // Every sweep action, in registration order.
    static void Sweep();
    // The sum of every pool's size, in registration order (wrapping through 32 bits).
    static std::int32_t GetTotalSize();
    // Counts the interval down; when it runs out, every pool is ticked with one second and the interval
    // starts again at one second. The overrun is dropped.
    static void Tick(float dtTime);
    // Registered pools, for inspection.
    static std::size_t Count();
};

// Byte counters the block allocators keep up to date: bytes allocated and bytes saved by reuse.
class MemoryHelper {
public:
    static std::int64_t TotalAllocated();
    static void TotalAllocated(std::int64_t value);
    static std::int64_t TotalSaved();
    static void TotalSaved(std::int64_t value);
    // The registered pools' total size.
    static std::int32_t GetTotalSize() { return SimplePoolSweeper::GetTotalSize(); }
};

}  // namespace Common
