/*
 * Builds the fixed log lines of a battle and hands each to the state's Logdebug as alternating
 * texts and values. The joining adds two spaces after every part, so the spaces inside the
 * literals come on top of those and are part of the exact text.
 */
#include "battlesession/BattleLogLines.h"

#include "foundation/DateTime.h"

namespace BattleLogLines {

void RoundInfoLoaded(BattleState& state, std::int32_t round) { state.Logdebug("收到   回合信息   回合数", round); }

void CardUseReceived(BattleState& state, std::int32_t planSlot, std::int32_t localPlayerIndex, const CardUsePlan& use) {
    // Any planSlot other than 1 gets the text of the second plan.
    state.Logdebug(planSlot == 1 ? "卡牌使用方案1 = 本机玩家编号 =" : "卡牌使用方案2 = 本机玩家编号 =",
                   localPlayerIndex, " = 卡牌ID =", use.CardId, " = 卡牌guID = ", use.CardGuid,
                   " = 使用回合 = ", use.UseRound, " = 位置X = ", use.PosX, " = 位置Y = ", use.PosY);
}

void DeployRecordStored(BattleState& state, std::int32_t round) {
    state.Logdebug("收到部署记录  ==  回合部署记录.回合数   ==  ", round);
}

void OpponentUseFound(BattleState& state, std::int32_t cardId, std::int32_t guid) {
    state.Logdebug("发现对方部署.   卡牌ID  ==  ", cardId, " = 卡牌guID =", guid);
}

void OwnUseCancelled(BattleState& state, std::int32_t guid) {
    state.Logdebug("检测本方部署: 未出拳 确认取消部署 卡牌GUID == ", guid);
}

void DeploymentRejected(BattleState& state, std::int32_t error) {
    state.Logdebug("部署出现错误  上传日志 ==============  错误标记  ===  ", error, "   上传时间 : ", DateTime::Now());
}

}  // namespace BattleLogLines
