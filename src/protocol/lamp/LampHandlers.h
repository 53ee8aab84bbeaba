#pragma once

#include "net/hooks/GuildHook.h"
#include "net/hooks/LampHook.h"
#include "protocol/lamp/LampMessages.h"
#include "protocol/records/HandlerSupport.h"

// A marquee line goes to the marquee, which makes its display text; the news feed to the guild system.
// Neither handler reads the texts: they are the server's and other players' data.

FORWARD_HANDLER(ResLampHandler, ResLampMessage, LampHook, SetLampMessageInfo);
FORWARD_HANDLER(ResGuildUpdatingsHandler, ResGuildUpdatingsMessage, GuildHook, GetGuildUpdatingsMessage);
