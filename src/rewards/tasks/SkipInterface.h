#pragma once

#include <cstdint>

class LobbyView;

// Where the go button of a task or an achievement leads, by the row's skipInterface; the steps both screens
// take alike.
namespace skipinterface {

// The campaign map a skip of 9..16 opens (the skips list the campaigns in the lobby's order, not by id);
// 0 for any other skip.
std::int32_t CampaignMapOf(std::int32_t skip);

// Takes the skips that only open a lobby page: the shop (3), the deck manager (7), the campaign list (8),
// the honours (17) and the friends (18). False for any other skip, which the screen takes itself.
bool EnterLobbyPage(LobbyView* lobby, std::int32_t skip);

}  // namespace skipinterface
