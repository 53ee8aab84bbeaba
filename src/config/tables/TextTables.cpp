#include "config/tables/TextTables.h"

// The text tables have no read-time step; this unit compiles their header on its own.
