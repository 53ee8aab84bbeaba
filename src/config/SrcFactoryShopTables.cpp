// Names the shop section's header and entry function before the shared include.
#define SRC_FACTORY_SECTION_HEADER "config/SrcFactoryShopTables.h"
#define SRC_FACTORY_SECTION ShopTables
#include "config/SrcFactorySection.inc"
