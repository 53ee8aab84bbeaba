#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResChallengeXinghaiBarrierMessage;
class ResChallengeXinghaiBarrierResultMessage;
class ResXinghaiBarriersMessage;

// The star-sea system (OceanStarSystem).
class OceanStarHook {
public:
    virtual ~OceanStarHook() = default;
    virtual void onResXinghaiBarriersHandler(std::shared_ptr<const ResXinghaiBarriersMessage> message) = 0;
    virtual void onResChallengeXinghaiBarrierHandler(
        std::shared_ptr<const ResChallengeXinghaiBarrierMessage> message) = 0;
    virtual void onResChallengeXinghaiBarrierResultHandler(
        std::shared_ptr<const ResChallengeXinghaiBarrierResultMessage> message) = 0;
};
