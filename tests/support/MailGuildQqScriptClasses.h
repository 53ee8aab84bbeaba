#pragma once

#include "support/LocalGameServer.h"

// Adds the mail results, friend, chat and duel replies, marquee, guild replies and QQ and advert answers
// to the classes a server script may send. Compiled apart from the battle referee, whose records share
// names with the reward records these messages carry.
void AddMailGuildQqScriptClasses(ScriptCatalogue& classes);
