/*
 * Keeps the claimed milestones in one map, filled from two sides: the server's list sets many
 * entries, and a successful claim answer sets one. An answer first ends the loading overlay, then
 * either records the claim and tells the popup, the lobby and the screens, or shows a refusal.
 * Message boxes and the overlay are reached through hooks that may be unset, in which case that
 * step is skipped.
 */
#include "rewards/welfare/IntegralSystem.h"

#include <array>
#include <string_view>

#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/lang/LanguageTool.h"

namespace integralsystem_detail {

// The refusal text of claim results 1 to 4, by result.
constexpr std::array<std::string_view, 5> kRefusals = {"", "brul_配置错误", "brul_积分不足", "brul_没有这个奖品",
                                                       "brul_已经领过这个奖励"};

void ShowNotice(const std::string& text, bool isWarning) {
    if (auto boxes = Hook<MessageBoxHook>::Get()) boxes->ShowMessage("brul_提示", text, isWarning, 1, {}, {}, "", "");
}

}  // namespace integralsystem_detail

void IntegralSystem::UnInitialization() { integralRewards.Clear(); }

void IntegralSystem::SetIntegralRewards(std::vector<std::shared_ptr<CardPointRewardInfo>> rewards) {
    for (const auto& info : rewards) {
        // Nothing is cleared beforehand, so an id missing from a later list stays claimed until
        // UnInitialization.
        if (info) integralRewards.SetItem(info->RewardId(), info->SelectIndex());
    }
}

void IntegralSystem::ResIntegralRewards(std::shared_ptr<ResCardPointRewardMessage> message) {
    // Comes before the null check so that the overlay closes even when the message is empty.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    if (!message) return;
    const std::int32_t result = message->Result();
    if (result == 0) {
        const auto& info = message->RewardInfo();
        if (!info) {
            // A success that names no milestone cannot be recorded; the rewards are still the player's.
            FLogger::LogWarning("IntegralSystem: claim answer without its reward info");
        } else {
            integralRewards.SetItem(info->RewardId(), info->SelectIndex());
        }
        // A copy, because the popup's callback runs only at OK and must own its rewards by then.
        std::vector<std::shared_ptr<Reward>> rewards = message->Rewards();
        if (auto boxes = Hook<MessageBoxHook>::Get()) {
            boxes->ShowReward(rewards, {}, Callback<>([rewards] { CardShowTips(rewards); }), true);
        }
        // The claim is already in the map here, so the red dot and the refreshed screens can see
        // it.
        if (LobbyView* lobby = LobbyView::Current()) lobby->CheckWelfareRedDot();
        EventManager::Instance().Broadcast(UIEventDefine::UIIntegral_Refresh);
        return;
    }
    // Keeps the index inside kRefusals: 5 or -1 shows nothing.
    if (result >= 1 && result < static_cast<std::int32_t>(integralsystem_detail::kRefusals.size())) {
        integralsystem_detail::ShowNotice(std::string(integralsystem_detail::kRefusals[static_cast<std::size_t>(result)]),
                                          true);
    }
}

void IntegralSystem::CardShowTips(const std::vector<std::shared_ptr<Reward>>& results) {
    if (const auto tip = Player::OverCapTip(results)) integralsystem_detail::ShowNotice(*tip, false);
}
