#pragma once

#include "support/LocalGameServer.h"

// Every answer class a family script may send, as cardserver-local knows them: the heartbeat, errors, the
// day change, the server change, the sign-in's two answers and each family's classes.
void AddFamilyScriptClasses(ScriptCatalogue& classes);
