#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"

// The campaign's records: the failures at one dungeon portal, and the player's state of one stage, which
// the campaign progress carries per campaign.

// The failures at one dungeon portal stage (`portalId`: campaign id, underscore, stage number).
class DungeonFailInfo : public BeanOf<DungeonFailInfo> {
public:
    const std::string& PortalId() const { return portalId; }
    void PortalId(std::string in) { portalId = std::move(in); }
    std::int32_t FailTimes() const { return failTimes; }
    void FailTimes(std::int32_t in) { failTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("portalId", portalId);
        v.Int("failTimes", failTimes);
    }

    std::string portalId;
    std::int32_t failTimes = 0;
};

// The player's state of one stage: wins, challenges, the stage type and, for a dungeon portal, its failures.
class BarrierInfo : public BeanOf<BarrierInfo> {
public:
    const std::string& BarrierId() const { return barrierId; }
    void BarrierId(std::string in) { barrierId = std::move(in); }
    std::int32_t Success() const { return success; }
    void Success(std::int32_t in) { success = in; }
    std::int32_t ChallengeTimes() const { return challengeTimes; }
    void ChallengeTimes(std::int32_t in) { challengeTimes = in; }
    std::int32_t BarrierType() const { return barrierType; }
    void BarrierType(std::int32_t in) { barrierType = in; }
    std::int32_t TransPointFallTimes() const { return transPointFallTimes; }
    void TransPointFallTimes(std::int32_t in) { transPointFallTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("barrierId", barrierId);
        v.Int("success", success);
        v.Int("challengeTimes", challengeTimes);
        v.Int("barrierType", barrierType);
        v.Int("transPointFallTimes", transPointFallTimes);
    }

    std::string barrierId;
    std::int32_t success = 0;
    std::int32_t challengeTimes = 0;
    std::int32_t barrierType = 0;
    std::int32_t transPointFallTimes = 0;
};

// The player's progress in one opened campaign (`t_battle` row): `enter`, and the stages played so far.
class BattleInfo : public BeanOf<BattleInfo> {
public:
    std::int32_t BattleId() const { return battleId; }
    void BattleId(std::int32_t in) { battleId = in; }
    std::int32_t Enter() const { return enter; }
    void Enter(std::int32_t in) { enter = in; }
    const std::vector<std::shared_ptr<BarrierInfo>>& Barriers() const { return barriers; }
    std::vector<std::shared_ptr<BarrierInfo>>& Barriers() { return barriers; }
    void Barriers(std::vector<std::shared_ptr<BarrierInfo>> in) { barriers = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("battleId", battleId);
        v.Int("enter", enter);
        v.List("barriers", barriers);
    }

    std::int32_t battleId = 0;
    std::int32_t enter = 0;
    std::vector<std::shared_ptr<BarrierInfo>> barriers;
};
