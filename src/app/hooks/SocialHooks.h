#pragma once

#include "app/core/CallLog.h"

// What the app core calls of the social layer beyond the systems' lifecycle: the sensitive-word tree and
// the social system's data reset. The defaults record the call.
class SocialHooks {
public:
    virtual ~SocialHooks() = default;
    // WordFilter.BuildTreeOfBlockInGame: builds the word tree from the blocked-word table once.
    virtual void BuildTreeOfBlockInGame() { CallLog::Add("WordFilter.BuildTreeOfBlockInGame"); }
    // socialSystem.InitData: clears chat histories, temporary friends, unread states and challenges.
    virtual void InitData() { CallLog::Add("socialSystem.InitData"); }
};
