/*
 * Stores the server's sign-in reports and tells the rest of the client about them. Both message
 * handlers ignore a null message, update the fields first and broadcast afterwards, so listeners
 * that read the system see the new values. The lobby's red dot is recomputed last, after the
 * events.
 */
#include "rewards/signin/SignSystem.h"

#include <array>
#include <string_view>

#include "app/core/GameCenter.h"
#include "app/lobby/LobbyView.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"

namespace signsystem_detail {

// The notice of refusals 1 to 3, by result; plain texts, shown as they are.
constexpr std::array<std::string_view, 4> kRefusals = {"", "今日已签到", "所有签到已签完", "签到参数错误"};

void CheckLobbyWelfareDot() {
    // There may be no lobby view at the moment; the dot is then left alone.
    if (LobbyView* lobby = LobbyView::Current()) lobby->CheckWelfareRedDot();
}

}  // namespace signsystem_detail

SignSystem* CurrentSignSystem() { return GameCenter::System<SignSystem>(GameCenter::signSystem); }

void SignSystem::UnInitialization() { signTimes = signRounds = signDeal = stayDays = isGetReward = 0; }

void SignSystem::GetSignInfo(std::shared_ptr<const ResSigninInfoMessage> message) {
    if (!message) return;
    signTimes = message->SiginTimes();
    signRounds = message->SigninRound();
    signDeal = message->SigninDeal();
    stayDays = message->PlayerStayDays();
    isGetReward = message->GetStayRewards();
    // With a seven-entry row, 7 days in round 0 become 0 days in round 1. If today is already
    // signed, the 7 stays, because the round was completed today.
    if (signDeal == 0) {
        const auto& table = SrcFactory::t_signinContainer;
        const auto row = table ? table->GetBean(signRounds) : nullptr;
        // A round completed on an earlier day: today opens the next one, whether or not it has a row.
        if (row && signTimes == static_cast<std::int32_t>(row->RewardList().size())) {
            signTimes = 0;
            ++signRounds;
        }
        EventManager::Instance().Broadcast(UIEventDefine::UISignIn_Tip);
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIPlayerStayDay);
    signsystem_detail::CheckLobbyWelfareDot();
}

void SignSystem::ResSignReward(std::shared_ptr<const ResSigninRewardMessage> message) {
    if (!message) return;
    const std::int32_t result = message->Result();
    if (result == 0) {
        signTimes = message->SiginTimes();
        signRounds = message->SigninRound();
        // Set locally, as the reply is not asked for this value; stay days and the stay-reward
        // flag keep their old values.
        signDeal = 1;
        EventManager::Instance().Broadcast(UIEventDefine::UISignIn_Refresh, message);
        EventManager::Instance().Broadcast(UIEventDefine::UISignIn_Tip);
        signsystem_detail::CheckLobbyWelfareDot();
        return;
    }
    // Keeps the index inside the table: 4 and negative codes show nothing.
    if (result >= 1 && result < static_cast<std::int32_t>(signsystem_detail::kRefusals.size())) {
        if (auto boxes = Hook<MessageBoxHook>::Get()) {
            boxes->ShowMessage("提示", std::string(signsystem_detail::kRefusals[static_cast<std::size_t>(result)]), false,
                               1, {}, {}, "", "");
        }
    }
}
