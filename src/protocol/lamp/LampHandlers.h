#pragma once

#include "protocol/lamp/LampMessages.h"
#include "protocol/records/HandlerSupport.h"

// A marquee line goes to the marquee, which makes its display text; the news feed to the guild system.
// Neither handler reads the texts: they are the server's and other players' data.

class ResLampHandler : public SharedHandlerOf<ResLampMessage> {
public:
    void Action() override;
};

class ResGuildUpdatingsHandler : public SharedHandlerOf<ResGuildUpdatingsMessage> {
public:
    void Action() override;
};
