#pragma once

#include "net/MessageCatalogue.h"

namespace protocol {

// Every protocol module's registration, into `catalogue`.
void RegisterAll(MessageCatalogue& catalogue);
// Fills MessageCatalogue::Instance() once; later calls find it filled and do nothing.
void RegisterAll();

}  // namespace protocol
