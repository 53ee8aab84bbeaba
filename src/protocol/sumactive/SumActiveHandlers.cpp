#include "protocol/sumactive/SumActiveHandlers.h"

void ResSumActiveHandler::Action() {
    const auto& info = Msg().Info();
    if (!info) return;
    if (auto bless = Require<BlessHook>()) bless->OnSetSumRechargeInfo(info);
}

void ResSumActiveRewardHandler::Action() {
    if (auto bless = Require<BlessHook>()) bless->OnSetReward(SharedMsg());
}
