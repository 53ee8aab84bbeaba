#pragma once

#include "config/dCard_Other.h"

// The twinkle (foil) copy of a support card, registered under the base id + 100000.
struct CardOther : dCard_Other {
    void CopyTo(const dCard_Other& source);
};
