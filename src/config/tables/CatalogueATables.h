#pragma once

// The PvP, PvE, card display and tutorial tables of SrcFactory's list.
#include "config/tables/CardDisplayTables.h"
#include "config/tables/PveTables.h"
#include "config/tables/PvpTables.h"
#include "config/tables/TutorialTables.h"
