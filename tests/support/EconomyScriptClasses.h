#pragma once

#include "support/LocalGameServer.h"

// The answers of the economy, campaign, star-sea and PvP-mode modules that a server script may send. In a
// source of its own: their reward records cannot share a translation unit with the battle referee's.
void AddEconomyScriptClasses(ScriptCatalogue& classes);
