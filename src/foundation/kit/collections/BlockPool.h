#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeOf.h"
#include "foundation/kit/Utils.h"
#include "foundation/kit/collections/Queue.h"
#include "foundation/kit/collections/SimplePool.h"
#include "foundation/kit/collections/SimplePoolSweeper.h"

namespace Common {

// What a kit pool offers its owner: give back what is not needed, and the bytes held in free storage.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual void Sweep() = 0;
    virtual std::int32_t GetTotalSize() = 0;
};

namespace blockpooldetail {
// The pools' short names of the five element types; any other type shows its registered simple name.
template <class T>
std::string ElementName() {
    if constexpr (std::is_same_v<T, std::int32_t>) return "Int32";
    else if constexpr (std::is_same_v<T, engine::Vector2>) return "Vector2";
    else if constexpr (std::is_same_v<T, engine::Vector3>) return "Vector3";
    else if constexpr (std::is_same_v<T, engine::Vector4>) return "Vector4";
    else if constexpr (std::is_same_v<T, engine::Color32>) return "Color32";
    else return engine::TypeOf<T>().simpleName;
}
}  // namespace blockpooldetail

// Free blocks of one size: made in advance up to the block limit, handed out newest first, taken back, and
// thinned out once a period while they stay idle. Main thread only.
template <class T>
class BlockAllocator {
public:
    using Block = std::shared_ptr<std::vector<T>>;
    using SweepAction = std::function<void()>;

    static constexpr std::int32_t ElementSize = static_cast<std::int32_t>(sizeof(T));
    static constexpr std::int32_t DefaultMaxBlockNum = 2;

    BlockAllocator(std::int32_t blockSize, std::int32_t maxBlock) {
        if (blockSize < 0) throw engine::ArgumentRangeError("blockSize");
        m_blockSize = blockSize;
        if (maxBlock < 1) maxBlock = DefaultMaxBlockNum;
        m_freeBlocks = Common::Collections::Generic::Queue<Block>(maxBlock);
        m_maxBlockNum = maxBlock;
        for (std::int32_t i = 0; i < maxBlock; ++i) {
            m_freeBlocks.Enqueue(NewBlock());
            ++m_statistics.TotalCreate;
        }
        MemoryHelper::TotalAllocated(MemoryHelper::TotalAllocated() + BlockBytes() * maxBlock);
        Setting(SimplePoolSetting::dequeuePeriod(), SimplePoolSetting::dequeuePercent(), maxBlock);
        m_statistics.PoolName = blockpooldetail::ElementName<T>();
        m_statistics.SpareSize = [this] { return GetTotalSize(); };
        m_statistics.BlockCount = blockSize;
        if (freeCount() > m_statistics.SpareMax) m_statistics.SpareMax = freeCount();
    }
    BlockAllocator(const BlockAllocator&) = delete;
    BlockAllocator& operator=(const BlockAllocator&) = delete;

    SweepAction& sweeper() { return m_sweeper; }
    void sweeper(SweepAction action) { m_sweeper = std::move(action); }

    // A changed period takes effect when the current one ends.
    void Setting(float dequeuePeriod, float dequeuePercent, std::int32_t minLeftCount) {
        m_dequeuePeriod = dequeuePeriod;
        m_dequeuePercent = dequeuePercent;
        m_poolMinCount = minLeftCount;
    }

    // Down to the block limit at once, newest first; the memory counters stay.
    void TrimExcess() {
        if (freeCount() <= m_maxBlockNum) return;
        while (freeCount() > m_maxBlockNum) {
            (void)m_freeBlocks.DequeueEnd();
            ++m_statistics.TotalDestory;
        }
        if (freeCount() < m_minLeftCountInPeriod) m_minLeftCountInPeriod = freeCount();
        m_freeBlocks.TrimExcess();
    }

    void Sweep() {
        if (m_sweeper) m_sweeper();
        else TrimExcess();
    }

    void Clear() { m_freeBlocks.Clear(); }
    void DeepClear() {
        Clear();
        m_freeBlocks.TrimExcess();
    }

    // The newest free block, or a new one; its contents are whatever its last user left.
    Block Allocate() {
        if (freeCount() > 0) {
            MemoryHelper::TotalSaved(MemoryHelper::TotalSaved() + BlockBytes());
        } else {
            m_freeBlocks.Enqueue(NewBlock());
            MemoryHelper::TotalAllocated(MemoryHelper::TotalAllocated() + BlockBytes());
            ++m_statistics.TotalCreate;
        }
        Block block = m_freeBlocks.DequeueEnd();
        if (freeCount() < m_minLeftCountInPeriod) m_minLeftCountInPeriod = freeCount();
        ++m_statistics.TotalUsed;
        return block;
    }

    // False, and nothing changes, for a missing block or one of another length.
    bool Free(const Block& block) {
        if (!block || block->size() != static_cast<std::size_t>(m_blockSize)) return false;
        m_freeBlocks.Enqueue(block);
        if (freeCount() > m_statistics.SpareMax) m_statistics.SpareMax = freeCount();
        return true;
    }

    std::int32_t GetTotalSize() const {
        const std::int64_t bytes = static_cast<std::int64_t>(freeCount()) * (BlockBytes() + static_cast<std::int64_t>(sizeof(void*)));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(bytes)));
    }

    SimplePoolStatisticsData GetStatisticsData() {
        m_statistics.SpareCurrent = freeCount();
        m_statistics.SpareAverage = simplepooldetail::SpareAverage(m_statistics.AdditiveSpare, m_statistics.FrameCount);
        return m_statistics;
    }

    void Tick(float dtTime) {
        if (m_period > 0) m_period -= dtTime;
        if (!(m_period > 0)) {
            if (freeCount() > m_poolMinCount) {
                const std::int32_t n = simplepooldetail::TrimShare(freeCount(), m_dequeuePercent, m_minLeftCountInPeriod);
                for (std::int32_t i = 0; i < n; ++i) (void)m_freeBlocks.Dequeue();
                m_statistics.TotalDestory += n;
                MemoryHelper::TotalSaved(MemoryHelper::TotalSaved() - static_cast<std::int64_t>(n) * BlockBytes());
            }
            PeriodReset();
        }
        m_statistics.AdditiveSpare += static_cast<std::uint64_t>(freeCount());
        m_statistics.Time += dtTime;
        ++m_statistics.FrameCount;
    }

    std::int32_t freeCount() const { return m_freeBlocks.Count(); }
    std::int32_t maxBlockNum() const { return m_maxBlockNum; }
    std::int32_t blockSize() const { return m_blockSize; }
    // For inspection: the period's lowest free count and its settings.
    std::int32_t minLeftCountInPeriod() const { return m_minLeftCountInPeriod; }
    std::int32_t poolMinCount() const { return m_poolMinCount; }

private:
    void PeriodReset() {
        m_minLeftCountInPeriod = INT32_MAX;
        m_period = m_dequeuePeriod;
    }

    Block NewBlock() const { return std::make_shared<std::vector<T>>(static_cast<std::size_t>(m_blockSize)); }
    std::int64_t BlockBytes() const { return static_cast<std::int64_t>(m_blockSize) * ElementSize; }

    SweepAction m_sweeper;
    float m_dequeuePeriod = 60.0f;
    float m_dequeuePercent = 0.1f;
    std::int32_t m_poolMinCount = 10;
    std::int32_t m_minLeftCountInPeriod = 0;
    float m_period = 0;
    std::int32_t m_blockSize = 0;
    std::int32_t m_maxBlockNum = 0;
    Common::Collections::Generic::Queue<Block> m_freeBlocks;
    SimplePoolStatisticsData m_statistics;
};

// One allocator per power-of-two block size of one element type; each element type has one shared pool,
// made at its first use and ticked and swept through the pool sweeper. Main thread only.
template <class T>
class BlockPool : public IObjectPool {
public:
    using Allocator = BlockAllocator<T>;
    using AllocatorPtr = std::shared_ptr<Allocator>;
    using Block = typename Allocator::Block;

    struct Settings {
        std::int32_t blockSize;
        std::int32_t maxBlockNum;
    };
    // Block limits by block size; any other size has limit 1.
    static constexpr std::array<Settings, 11> DefaultSettings{{{4, 16},
                                                               {8, 64},
                                                               {16, 64},
                                                               {32, 64},
                                                               {64, 64},
                                                               {128, 32},
                                                               {256, 16},
                                                               {512, 8},
                                                               {1024, 4},
                                                               {2048, 2},
                                                               {4096, 2}}};
    // The largest block: its power of two still fits a 32-bit size.
    static constexpr std::int32_t MaxBlockSize = 1 << 30;

    // The shared pool is stored before it registers with the sweeper, whose set-up asks it for its size.
    static BlockPool& sharedInstance() {
        std::unique_ptr<BlockPool>& slot = Shared();
        if (!slot) {
            slot.reset(new BlockPool());
            engine::StaticResets::Register("Common.BlockPool<" + blockpooldetail::ElementName<T>() + ">",
                                           [] { std::unique_ptr<BlockPool> old = std::move(Shared()); });
            SimplePoolSweeper::Register([] { sharedInstance().Sweep(); }, [] { return sharedInstance().GetTotalSize(); },
                                        [](float dt) { sharedInstance().Tick(dt); });
        }
        return *slot;
    }

    BlockPool() = default;

    // A block of the power of two at or above `size` (0 elements for 0 or less); ArgumentRangeError above
    // 2^30.
    Block Allocate(std::int32_t size) {
        const std::int32_t blockSize = BlockSizeOf(size);
        AllocatorPtr allocator = Find(blockSize);
        if (!allocator) allocator = Add(CreateAllocator(blockSize));
        return allocator->Allocate();
    }

    // Back to its allocator, and the caller's reference cleared. A missing block or one whose length is no
    // power of two is refused and the reference kept; without an allocator of its length the answer is
    // false, and the reference is cleared all the same.
    bool Free(Block& block) {
        if (!block || block->size() > static_cast<std::size_t>(MaxBlockSize) ||
            !Utils::IsBlockAligned(static_cast<std::int32_t>(block->size()))) {
            return false;
        }
        bool taken = false;
        if (AllocatorPtr allocator = Find(static_cast<std::int32_t>(block->size()))) taken = allocator->Free(block);
        block.reset();
        return taken;
    }

    AllocatorPtr TryGet(std::int32_t size) const { return Find(BlockSizeOf(size)); }

    // An existing allocator is returned as it is.
    AllocatorPtr AddPool(std::int32_t size, std::int32_t maxnum) {
        const std::int32_t blockSize = BlockSizeOf(size);
        if (AllocatorPtr found = Find(blockSize)) return found;
        return Add(std::make_shared<Allocator>(blockSize, maxnum));
    }

    std::int32_t GetTotalSize() override {
        std::uint32_t total = 0;
        for (const auto& a : m_poolList) total += static_cast<std::uint32_t>(a->GetTotalSize());
        return static_cast<std::int32_t>(total);
    }

    void Sweep() override {
        for (const auto& a : m_poolList) a->Sweep();
    }

    void Setting(float dequeuePeriod, float dequeuePercent, std::int32_t minLeftCount) {
        for (const auto& a : m_poolList) a->Setting(dequeuePeriod, dequeuePercent, minLeftCount);
    }

    // Allocators in creation order, for inspection.
    const std::vector<AllocatorPtr>& Allocators() const { return m_poolList; }

private:
    static std::unique_ptr<BlockPool>& Shared() {
        static std::unique_ptr<BlockPool> instance;
        return instance;
    }

    static std::int32_t BlockSizeOf(std::int32_t size) {
        if (size > MaxBlockSize) throw engine::ArgumentRangeError("size");
        return Utils::AlignToBlock(size);
    }

    static AllocatorPtr CreateAllocator(std::int32_t blockSize) {
        for (const Settings& row : DefaultSettings) {
            if (row.blockSize == blockSize) return std::make_shared<Allocator>(row.blockSize, row.maxBlockNum);
        }
        return std::make_shared<Allocator>(blockSize, 1);
    }

    AllocatorPtr Find(std::int32_t blockSize) const {
        const auto it = m_pools.find(blockSize);
        return it == m_pools.end() ? nullptr : it->second;
    }

    AllocatorPtr Add(AllocatorPtr allocator) {
        m_pools.emplace(allocator->blockSize(), allocator);
        m_poolList.push_back(allocator);
        SimplePoolStatistics::Register([allocator] { return allocator->GetStatisticsData(); });
        return allocator;
    }

    void Tick(float dtTime) {
        for (const auto& a : m_poolList) a->Tick(dtTime);
    }

    std::map<std::int32_t, AllocatorPtr> m_pools;
    std::vector<AllocatorPtr> m_poolList;
};

}  // namespace Common
