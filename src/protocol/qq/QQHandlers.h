#pragma once

#include "net/hooks/SdkHook.h"
#include "protocol/qq/QQMessages.h"
#include "protocol/records/HandlerSupport.h"

// The account binding's answers.

// Sets the SDK's bound flag to `bind` equal to 1.
RESPONSE_HANDLER(ResFaceBookInfoHandler, ResFaceBookInfoMessage);

// `result` 0: shows the rewards, marks the account bound and lets the lobby hide its bind offers; any
// other result: the already-bound box, nothing else changed.
RESPONSE_HANDLER(ResFaceBookBindResultHandler, ResFaceBookBindResultMessage);

// The QQ member state and reward and the rewarded-video adverts.

FORWARD_HANDLER(ResQQInfoHandler, ResQQInfoMessage, SdkHook, RefreshQQInfo);

// `result` 0: the reward popup, then the reward recorded as taken. A failed claim changes nothing, so the
// member reward form still offers it.
RESPONSE_HANDLER(ResQQVipAwardResultHandler, ResQQVipAwardResultMessage);

RESPONSE_HANDLER(ResAdvertisementRefreshHandler, ResAdvertisementRefreshMessage);

// Only `haveAD` 1 makes the position current; any other value leaves the advert state alone.
RESPONSE_HANDLER(ResAdvertisementInfoHandler, ResAdvertisementInfoMessage);

// A failure (1 or more) is reported; a pack-store advert (position 4) takes the pack's discount instead of
// a reward popup; any other shows the rewards. Then the current advert is cleared and the adverts closed.
RESPONSE_HANDLER(ResReadADResultHandler, ResReadADResultMessage);
