// The one list of loaded tables: `CONFIG_TABLE(file name, container type, SrcFactory field)`, one line per
// table, in any order (the load order is SrcFactory::loadFileName's). A name of the load order without a
// line here is skipped with one debug line. Adding a table: its header is included by the group header
// (the __has_include lines below), and its line goes into the section file below that fits.
// Each section's containers are made by a source of their own (SrcFactoryCoreTables.cpp and its siblings), so no one
// file compiles every table's reader.
//
// No include guard: SrcFactory.h includes this once without CONFIG_TABLE (the headers) and again with it.
#ifndef CONFIG_TABLE

#include "config/Language_UIContainer.h"
#include "config/tables/AiBehaviorTables.h"
#include "config/tables/BattleTables.h"
#include "config/tables/CardBuffTables.h"
#if __has_include("config/tables/CatalogueATables.h")
#include "config/tables/CatalogueATables.h"
#endif
#if __has_include("config/tables/CatalogueBTables.h")
#include "config/tables/CatalogueBTables.h"
#endif

#else

#include "config/SrcFactoryCoreTables.h"
#include "config/SrcFactoryModeTables.h"
#include "config/SrcFactoryShopTables.h"
#include "config/SrcFactoryTaskTables.h"

#endif
