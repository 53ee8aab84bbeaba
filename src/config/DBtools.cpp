/*
 * Each lookup forwards to its registered function and gives null while none is set, because
 * calling an empty std::function would throw std::bad_function_call.
 */
#include "config/DBtools.h"

std::shared_ptr<const dCard> DBtools::GetCardMod(std::int32_t id) { return getCardMod ? getCardMod(id) : nullptr; }

std::shared_ptr<const UnitBuffMod> DBtools::GetBuffMod(std::int32_t id) {
    return getbufmod ? getbufmod(id) : nullptr;
}

std::shared_ptr<const EventMod> DBtools::GetEventMod(const std::string& name) {
    return getevnet ? getevnet(name) : nullptr;
}

void DBtools::ResetStatics() {
    getevnet = nullptr;
    getbufmod = nullptr;
    getCardMod = nullptr;
    NotInitialized = true;
}
