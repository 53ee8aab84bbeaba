#include "rewards/tasks/SkipInterface.h"

#include <array>
#include <cstddef>

#include "app/lobby/LobbyView.h"
#include "engine/objects/SceneObject.h"

namespace skipinterface {

std::int32_t CampaignMapOf(std::int32_t skip) {
    constexpr std::array<std::int32_t, 8> kCampaignMaps{1, 8, 2, 5, 6, 3, 7, 4};
    if (skip < 9 || skip > 16) return 0;
    return kCampaignMaps[static_cast<std::size_t>(skip - 9)];
}

bool EnterLobbyPage(LobbyView* lobby, std::int32_t skip) {
    switch (skip) {
        case 3:
            if (lobby != nullptr) lobby->EnterShop();
            return true;
        case 7:
            // The card manager returns to the lobby: the screen that sent the player there has no object of
            // its own to come back to.
            if (lobby != nullptr) lobby->EnterDeckManager(lobby->GameMainCanvasObj.TryGet());
            return true;
        case 8:
            if (lobby != nullptr) lobby->EnterPVE();
            return true;
        case 17:
            if (lobby != nullptr) lobby->ShowRongYu(true);
            return true;
        case 18:
            if (lobby != nullptr) lobby->ShowSocialUI(true);
            return true;
        default:
            return false;
    }
}

}  // namespace skipinterface
