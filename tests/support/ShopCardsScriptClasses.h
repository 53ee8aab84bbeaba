#pragma once

#include "support/LocalGameServer.h"

// Adds the answers of the deck-saving, card-grant, pack, shop, recharge, gift, cumulative-recharge,
// sign-in, head, buff and book messages to the classes a server script may send. In a source of its own:
// their reward records cannot share a translation unit with the battle referee's.
void AddShopCardsScriptClasses(ScriptCatalogue& classes);
