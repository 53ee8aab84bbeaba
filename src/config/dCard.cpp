/*
 * Names card art: id 103001 gives "3001", 100000 stays "100000".
 */
#include "config/dCard.h"

std::string dCard::SpriteName() const {
    return std::to_string(ID < TwinkleIdOffset + 1 ? ID : ID % TwinkleIdOffset);
}
