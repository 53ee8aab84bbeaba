#pragma once

#include "protocol/qq/QQMessages.h"
#include "protocol/records/HandlerSupport.h"

// The account binding's answers.

// Sets the SDK's bound flag to `bind` equal to 1.
class ResFaceBookInfoHandler : public SharedHandlerOf<ResFaceBookInfoMessage> {
public:
    void Action() override;
};

// `result` 0: shows the rewards, marks the account bound and lets the lobby hide its bind offers; any
// other result: the already-bound box, nothing else changed.
class ResFaceBookBindResultHandler : public SharedHandlerOf<ResFaceBookBindResultMessage> {
public:
    void Action() override;
};
