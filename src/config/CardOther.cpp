#include "config/CardOther.h"

void CardOther::CopyTo(const dCard_Other& source) {
    // Every field as the base has it, then the shared ones again under the twinkle id.
    dCard_Other::operator=(source);
    CopySharedAsTwinkle(source);
}
