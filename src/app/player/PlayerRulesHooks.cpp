/*
 * Reaches the live lobby for the player rules, answering false or doing nothing when there is
 * none. The world map's refresh also needs the map itself and is passed on through the PvE hooks.
 */
#include "app/player/PlayerRulesHooks.h"

#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/NewWorldMap.h"

bool PlayerRulesHooks::IsLobbyLoadFinish() {
    const GameMain* lobby = GameMain::Instance.TryGet();
    return lobby != nullptr && lobby->isLoadFinish;
}

void PlayerRulesHooks::LobbyInitGuide() {
    if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->initGuide();
}

void PlayerRulesHooks::RefreshWorldMap() {
    GameMain* lobby = GameMain::Instance.TryGet();
    NewWorldMap* worldMap = lobby != nullptr ? lobby->m_worldMap.TryGet() : nullptr;
    if (worldMap != nullptr) AppHook<PveHooks>::Current().WorldMapRefresh(worldMap);
}
