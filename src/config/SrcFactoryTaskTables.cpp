// Names the task section's header and entry function before the shared include.
#define SRC_FACTORY_SECTION_HEADER "config/SrcFactoryTaskTables.h"
#define SRC_FACTORY_SECTION TaskTables
#include "config/SrcFactorySection.inc"
