#pragma once

#include <memory>

#include "net/Handler.h"
#include "net/hooks/Hook.h"

// The battle system's message list: battle responses run one at a time in the battle's own order.
class BattleQueueHook {
public:
    virtual ~BattleQueueHook() = default;
    // Takes the handler; the battle system runs its Action() later and then destroys it.
    virtual void Append(std::unique_ptr<Handler> handler) = 0;
};
