#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The treasury match (126): its requests.

// Pays diamonds to multiply the bonus of the treasury battle just won.
class ReqJinkuTurnTimesMessage : public MessageOf<ReqJinkuTurnTimesMessage, 126202> {
public:
    std::int32_t DiamondCost() const { return diamondCost; }
    void DiamondCost(std::int32_t in) { diamondCost = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("diamondCost", diamondCost);
        v.Int("rewardTimes", rewardTimes);
    }

    std::int32_t diamondCost = 0;
    std::int32_t rewardTimes = 0;
};

// Collects the treasury's coin box.
class ReqJinkuGetGoldMessage : public MessageOf<ReqJinkuGetGoldMessage, 126203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers the requests of this file.
void RegisterJinkuMessages(MessageCatalogue& catalogue);
