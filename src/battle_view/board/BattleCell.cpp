#include "battle_view/board/BattleCell.h"

#include "battle/BattleState.h"
#include "battle_view/screen/BattleSessionSystem.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"

void BattleCell::Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y) {
    const BattleSystem* session = BattleSessionSystem::Current();
    Init(playerIndex, x, y, session ? session->LocalPlayerIndex : 0);
}

void BattleCell::Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y, std::int32_t localIndex) {
    playerindex = playerIndex;
    X = x;
    Y = y;
    IsLocalPlayerCell = playerIndex == localIndex;
}

BattlefieldUnit* BattleCell::Unit() const {
    const BattleSystem* session = BattleSessionSystem::Current();
    if (session == nullptr || !session->State) return nullptr;
    return session->State->UnitAt(GlobalX(), Y);
}
