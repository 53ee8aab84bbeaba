#pragma once

// The shop, global settings, task, guild, gift and mail text tables.
#include "config/tables/GiftTables.h"
#include "config/tables/GuildTables.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/ShopTables.h"
#include "config/tables/TaskTables.h"
#include "config/tables/TextTables.h"
