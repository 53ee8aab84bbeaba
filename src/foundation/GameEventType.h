#pragma once

#include <cstdint>

// Game-wide events of the connection and of logging in and out: the keys of KyrEventDispatch.
enum class GameEventType : std::int32_t {
    PlayerMatchRecordUpdated = 0,
    StarSeaExpeditionUpdated = 1,
    HandshakeDone = 2,
    PlayerDataUpdated = 3,
    OnDisconnect = 4,
    OnConnect = 5,
    ConnectError = 6,
    PlayerStateUpdated = 7,
    LoginOut = 8,
    PlayerDeckSelected = 9,
};
