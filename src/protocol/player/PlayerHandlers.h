#pragma once

#include "net/hooks/PlayerHook.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the player module's responses.

// The player record after a login: fills the player's data, stores the account's war index and new-player
// step, enters the world state, asks for the fun-match (and, with the lobby's treasury form shown, the
// treasury) win counts, and after a login of the reconnection asks for the gift list. The two lists are
// moved into the player's data.
class ResPlayerBaseInfoHandler : public SharedHandlerOf<ResPlayerBaseInfoMessage> {
public:
    static constexpr std::int32_t kVitality = 100;
    static constexpr std::int32_t kPveTotalNum = 10;
    static constexpr std::int32_t kNewPlayerStep = 1;
    static constexpr const char* kWarIndexKey = "WarIndex";
    static constexpr const char* kNewPlayerStepKey = "NewPlayerStep";
    void Action() override;
};

FORWARD_HANDLER(ResPlayerNewbieInfoHandler, ResPlayerNewbieInfoMessage, PlayerHook, InitGuide);

// Stores the own honour record and broadcasts UIHonorRefresh.
RESPONSE_HANDLER(ResPlayerHonorHandler, ResPlayerHonorMessage);

// Broadcasts UILookOtherRefresh with the message, shared, so a listener may keep it.
RESPONSE_HANDLER(ResLookOtherHandler, ResLookOtherMessage);

// The answer to a rename: 0 stores the accepted name, lowers the renames left by one and broadcasts
// RenameRefreshPlayerName; 11003 (the name is taken) and every other code show a floating tip. The tip's
// key is made of the code alone; the name goes along as the tip's argument, never into its format.
class ResChangePlayerNameHandler : public SharedHandlerOf<ResChangePlayerNameMessage> {
public:
    static constexpr std::int32_t kNameTaken = 11003;
    static constexpr const char* kNameTakenKey = "brul_名字重复";
    static constexpr const char* kErrorKeyPrefix = "brul_ResChangePlayerNameMessage";
    void Action() override;
};
