/*
 * Passes the record inside the message, not the message itself, to BlessHook.
 */
#include "protocol/sumactive/SumActiveHandlers.h"
#include "net/hooks/BlessHook.h"

void ResSumActiveHandler::Action() { PassPresent<BlessHook>(Msg().Info(), &BlessHook::OnSetSumRechargeInfo); }

