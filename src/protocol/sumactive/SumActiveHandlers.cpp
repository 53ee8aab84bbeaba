#include "protocol/sumactive/SumActiveHandlers.h"
#include "net/hooks/BlessHook.h"

void ResSumActiveHandler::Action() {
    const auto& info = Msg().Info();
    if (!info) return;
    if (auto bless = Require<BlessHook>()) bless->OnSetSumRechargeInfo(info);
}

