/*
 * Gives callers one shared view object while the lobby neighbours' flag is set and null otherwise,
 * and logs back-button presses by name.
 */
#include "pve/views/PveTournament.h"

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"

namespace pveview {

namespace {
PveTournament pveTournamentSeam;
}  // namespace

PveTournament* PveTournament::Instance() {
    return AppHook<LobbyNeighbours>::Current().pveTournamentExists ? &pveTournamentSeam : nullptr;
}

void PveTournament::BackBtnOnClick() { CallLog::Add("PveTournament.BackBtnOnClick"); }

}  // namespace pveview
