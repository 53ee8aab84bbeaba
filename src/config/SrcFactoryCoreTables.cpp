// Names the core section's header and entry function before the shared include.
#define SRC_FACTORY_SECTION_HEADER "config/SrcFactoryCoreTables.h"
#define SRC_FACTORY_SECTION CoreTables
#include "config/SrcFactorySection.inc"
