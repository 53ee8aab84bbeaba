#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResBattlesMessage;

// The campaign progress (CampaignSystem): the opened campaigns and their stages, as the server lists them.
class CampaignHook {
public:
    virtual ~CampaignHook() = default;
    virtual void OnResBattles(std::shared_ptr<const ResBattlesMessage> message) = 0;
};
