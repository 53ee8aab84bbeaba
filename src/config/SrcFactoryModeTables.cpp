// Names the mode section's header and entry function before the shared include.
#define SRC_FACTORY_SECTION_HEADER "config/SrcFactoryModeTables.h"
#define SRC_FACTORY_SECTION ModeTables
#include "config/SrcFactorySection.inc"
