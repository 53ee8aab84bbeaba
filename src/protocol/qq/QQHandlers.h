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

// The QQ member state and reward and the rewarded-video adverts.

class ResQQInfoHandler : public SharedHandlerOf<ResQQInfoMessage> {
public:
    void Action() override;
};

// `result` 0: the reward popup, then the reward recorded as taken. A failed claim changes nothing, so the
// member reward form still offers it.
class ResQQVipAwardResultHandler : public SharedHandlerOf<ResQQVipAwardResultMessage> {
public:
    void Action() override;
};

class ResAdvertisementRefreshHandler : public SharedHandlerOf<ResAdvertisementRefreshMessage> {
public:
    void Action() override;
};

// Only `haveAD` 1 makes the position current; any other value leaves the advert state alone.
class ResAdvertisementInfoHandler : public SharedHandlerOf<ResAdvertisementInfoMessage> {
public:
    void Action() override;
};

// A failure (1 or more) is reported; a pack-store advert (position 4) takes the pack's discount instead of
// a reward popup; any other shows the rewards. Then the current advert is cleared and the adverts closed.
class ResReadADResultHandler : public SharedHandlerOf<ResReadADResultMessage> {
public:
    void Action() override;
};
