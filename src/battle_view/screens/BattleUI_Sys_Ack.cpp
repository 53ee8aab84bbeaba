// The server's acknowledgement of the local deployment on the real screen. The reconciliation and the
// error path (log upload once per view, reconnect box each time, no correction from an erroneous reply)
// are the session's; the screen first drops every record that would index outside the board, then lets
// the previews and the planned looks follow what the reconciliation left.

#include <string>

#include "battle/BattleState.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleScreenSession.h"
#include "foundation/FLogger.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"

namespace battle_ui_sys_ack_local {

// Columns from 100 up are burns and take-backs, not board deployments; the reconciliation passes them.
constexpr std::int32_t kFirstOffBoardColumn = 100;

bool Indexable(const Deploy& record) {
    return record.X() >= kFirstOffBoardColumn ||
           (BattleState::IsOnBoard(record.X(), record.Y()) && (record.Fighter() == 0 || record.Fighter() == 1));
}

}  // namespace battle_ui_sys_ack_local

using namespace battle_ui_sys_ack_local;

void BattleUI_Sys::OnResDeploye(const ResDeployedMessage& message) {
    BattleState* state = State();
    if (state == nullptr) return;
    ResDeployedMessage checked;
    checked.Error(message.Error());
    for (const auto& record : message.Deploys()) {
        if (!record) continue;
        if (!Indexable(*record)) {
            FLogger::LogError("BattleUI_Sys: acknowledged card " + std::to_string(record->Guid()) + " at X " +
                              std::to_string(record->X()) + " Y " + std::to_string(record->Y()) + " fighter " +
                              std::to_string(record->Fighter()) + " is off the board; dropped");
            continue;
        }
        checked.Deploys().push_back(record);
    }
    BattleScreenSession::OnResDeploye(*state, *this, checked);
    // A correction or a plan from the server moved local cards: their previews follow.
    if (message.Error() == 0) SyncPlanViews(0);
}
