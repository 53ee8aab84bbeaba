#pragma once

#include <cstdint>
#include <string>

// The signed-in player's data record. Only the members the start-up and the logout use are here; the
// player-data issue fills in the rest.
class PlayerDataInfo {
public:
    // The tutorial step the player has reached.
    std::int32_t GuideId = 0;
    // The account name the game server reported, and the player's id.
    std::string PlayerAccount;
    std::int64_t PlayerId = 0;

    // Clears the record for the next sign-in: every member back to its start value.
    void ClearInof();
};
