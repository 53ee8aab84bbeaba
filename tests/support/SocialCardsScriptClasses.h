#pragma once

#include "support/LocalGameServer.h"

// Adds the answers of the challenge, friend, chat, binding, guild, card and card-pack modules to the
// classes a server script may send. Compiled apart from the battle referee, whose records share names
// with the reward records these messages carry.
void AddSocialCardsScriptClasses(ScriptCatalogue& classes);
