#pragma once

// The older game-server link's facade lives with the link.
#include "net/older/Network.h"
