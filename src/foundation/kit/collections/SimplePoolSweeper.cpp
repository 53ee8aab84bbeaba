/*
 * Keeps the registered pools as three parallel lists of actions and runs them on request. The
 * public sweeper calls fetch the state through SetUpSweeper, so the five shared block pools are
 * registered before a caller's own pool, whichever call comes first. Tick counts a remaining time
 * down and runs the tick actions when it is used up, while Sweep and GetTotalSize walk their lists
 * at once. The byte counters live in a separate static and do not trigger the set-up.
 */
#include "foundation/kit/collections/SimplePoolSweeper.h"

#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "foundation/kit/collections/BlockPool.h"
#include "foundation/kit/collections/KitStatics.h"

namespace Common {

namespace kitsweeperdetail {

struct SweeperState {
    std::vector<SimplePoolSweeper::SweepAction> sweepActionList;
    std::vector<SimplePoolSweeper::TotalSizeFunc> getTotalSizeActionList;
    std::vector<SimplePoolSweeper::TickAction> tickActionList;
    // Time left until the next round, not the length of a round.
    float m_tickTimeInterval = 1.0f;
    // Held beside the lists, so a fresh state also makes the block pools register again.
    bool blockPoolsMade = false;
};

struct Counters {
    std::int64_t _TotalAllocated = 0;
    std::int64_t _TotalSaved = 0;
};

SweeperState& Sweeper() { return kitstaticsdetail::ResettableStatic<SweeperState>("Common.SimplePoolSweeper"); }

Counters& MemoryCounters() { return kitstaticsdetail::ResettableStatic<Counters>("Common.MemoryHelper"); }

// The sweeper's set-up makes sure the five shared block pools exist; each registers itself when made. The
// flag is set first, so a pool registering from inside this step does not start it again.
SweeperState& SetUpSweeper() {
    SweeperState& s = Sweeper();
    if (!s.blockPoolsMade) {
        s.blockPoolsMade = true;
        (void)BlockPool<std::int32_t>::sharedInstance().GetTotalSize();
        (void)BlockPool<engine::Vector2>::sharedInstance().GetTotalSize();
        (void)BlockPool<engine::Vector3>::sharedInstance().GetTotalSize();
        (void)BlockPool<engine::Vector4>::sharedInstance().GetTotalSize();
        (void)BlockPool<engine::Color32>::sharedInstance().GetTotalSize();
    }
    return s;
}

}  // namespace kitsweeperdetail

void SimplePoolSweeper::Register(SweepAction sweepAction, TotalSizeFunc getTotalSizeAction, TickAction tickAction) {
    auto& s = kitsweeperdetail::SetUpSweeper();
    // The set-up above has already added the block pools, so the first pool registered from
    // outside lands at index 5.
    s.sweepActionList.push_back(std::move(sweepAction));
    s.getTotalSizeActionList.push_back(std::move(getTotalSizeAction));
    s.tickActionList.push_back(std::move(tickAction));
}

void SimplePoolSweeper::Sweep() {
    auto& s = kitsweeperdetail::SetUpSweeper();
    // By index: an action may register another pool.
    for (std::size_t i = 0; i < s.sweepActionList.size(); ++i) {
        // An empty std::function would throw when called, so a pool may leave an action out.
        if (s.sweepActionList[i]) s.sweepActionList[i]();
    }
}

std::int32_t SimplePoolSweeper::GetTotalSize() {
    auto& s = kitsweeperdetail::SetUpSweeper();
    std::uint32_t total = 0;
    for (std::size_t i = 0; i < s.getTotalSizeActionList.size(); ++i) {
        // Added unsigned because signed overflow is undefined: 2,000,000,000 twice gives
        // 4,000,000,000, returned as -294,967,296.
        if (s.getTotalSizeActionList[i]) total += static_cast<std::uint32_t>(s.getTotalSizeActionList[i]());
    }
    return static_cast<std::int32_t>(total);
}

void SimplePoolSweeper::Tick(float dtTime) {
    auto& s = kitsweeperdetail::SetUpSweeper();
    if (s.m_tickTimeInterval > 0) s.m_tickTimeInterval -= dtTime;
    if (s.m_tickTimeInterval <= 0) {
        // Restarted before the actions run, so an action that throws still leaves a full second to
        // count down.
        s.m_tickTimeInterval = 1.0f;
        for (std::size_t i = 0; i < s.tickActionList.size(); ++i) {
            if (s.tickActionList[i]) s.tickActionList[i](1.0f);
        }
    }
}

// Counting also runs the set-up, so the result includes the block pools even on the first call.
std::size_t SimplePoolSweeper::Count() { return kitsweeperdetail::SetUpSweeper().tickActionList.size(); }

std::int64_t MemoryHelper::TotalAllocated() { return kitsweeperdetail::MemoryCounters()._TotalAllocated; }
void MemoryHelper::TotalAllocated(std::int64_t value) { kitsweeperdetail::MemoryCounters()._TotalAllocated = value; }
std::int64_t MemoryHelper::TotalSaved() { return kitsweeperdetail::MemoryCounters()._TotalSaved; }
void MemoryHelper::TotalSaved(std::int64_t value) { kitsweeperdetail::MemoryCounters()._TotalSaved = value; }

}  // namespace Common
