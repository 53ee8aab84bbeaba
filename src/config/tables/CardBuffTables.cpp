/*
 * Parses a buff row's effect text into its list after reading.
 */
#include "config/tables/CardBuffTables.h"

void T_toolsbufBean::AfterRead() { buffEffectList = ParseJsonLists(buffEffect, CellSite::Of("buffEffect", id)); }
