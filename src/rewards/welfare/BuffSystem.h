#pragma once

#include <cstdint>
#include <memory>

#include "app/core/LogicSystem.h"
#include "hashmap/Map.h"
#include "net/hooks/BuffHook.h"
#include "protocol/records/RewardRecords.h"

// The account buffs the server grants (GameCenter.buffSystem): the month and week cards, the balloon's
// vitality bonus and whatever else `t_toolsbuf` defines, one record per buff id. Every change has the
// player model sum the buff totals again. Whether a buff still runs is its readers' concern: nothing here
// looks at the clock. Fed by the main link's handlers through BuffHook. Main thread only.
class BuffSystem : public LogicSystem, public BuffHook {
public:
    using BuffPtr = std::shared_ptr<BuffInfo>;

    // ---- lifecycle ----
    // The totals from the (possibly just emptied) map.
    void Initialization() override;
    void Update() override {}
    void Update(float) override {}
    // Empties the map without summing: the next Initialization does.
    void UnInitialization() override;

    // ---- the server's messages ----
    // Stores the record under its id, replacing one already there (its num is not added to), then sums.
    void GetBuffSystem(BuffPtr info) override;
    // Drops the record of that id when there is one, and sums in every case.
    void RemoveBuff(std::int32_t buffId) override;

    // Readers only look records up.
    const Map<std::int32_t, BuffPtr>& BuffMap() const { return buffMap; }

private:
    Map<std::int32_t, BuffPtr> buffMap;
};
