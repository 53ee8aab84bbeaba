/*
 * Feeds a gift list and a single gift through the same GetGiftMap call.
 */
#include "protocol/gift/GiftHandlers.h"
#include "net/hooks/GiftHook.h"

void ResGiftsHandler::Action() { PassPresent<GiftHook>(Msg().Gifts(), &GiftHook::GetGiftMap); }

void ResGiftHandler::Action() { PassPresent<GiftHook>(Msg().Gifts(), &GiftHook::GetGiftMap); }

