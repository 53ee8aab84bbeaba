#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResDrawMoheFailMessage;
class ResEnterPvpMessage;
class ResMoheCompleteVictoryRewardMessage;
class ResMoheRewardMessage;
class ResMoheWinTimesMessage;
class ResOpenMoheFailMessage;
class ResSaveMoheFailMessage;

// The magic-box limited run (MagicBoxPVPSystem).
class MagicBoxHook {
public:
    virtual ~MagicBoxHook() = default;
    virtual void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage> message) = 0;
    virtual void onResMoheWinTimesHandler(std::shared_ptr<const ResMoheWinTimesMessage> message) = 0;
    virtual void onResMoheRewardHandler(std::shared_ptr<const ResMoheRewardMessage> message) = 0;
    virtual void onResMoheCompleteVictoryRewardHandler(
        std::shared_ptr<const ResMoheCompleteVictoryRewardMessage> message) = 0;
    virtual void onResOpenMoheFailMessage(std::shared_ptr<const ResOpenMoheFailMessage> message) = 0;
    virtual void onResDrawMoheFailHandler(std::shared_ptr<const ResDrawMoheFailMessage> message) = 0;
    // The deck save's answer, also on success (`reason` 0).
    virtual void onResSaveMoheFailHandler(std::shared_ptr<const ResSaveMoheFailMessage>) = 0;
};
