#pragma once

#include "support/LocalGameServer.h"

// The answers of the vitality, task and liveness, campaign progress, ladder, treasury, magic-box save and
// leaderboard modules that a server script may send. Built on its own, as the economy answers are: the
// reward records cannot share a translation unit with the battle referee's.
void AddModesTasksRanksScriptClasses(ScriptCatalogue& classes);
