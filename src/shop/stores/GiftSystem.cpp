/*
 * Keeps the latest record of each gift and answers a claim with a reward popup, both paths ending
 * in the same refresh broadcast that carries the gift's id.
 */
#include "shop/stores/GiftSystem.h"

#include "app/lobby/LobbyView.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/lang/LanguageTool.h"

void GiftSystem::GetGiftMap(std::shared_ptr<GiftInfo> info) {
    if (!info) return;
    // Read before the move below empties the pointer; the map key and the broadcast both need it.
    const std::int32_t id = info->GiftId();
    MapGifts[id] = std::move(info);
    EventManager::Instance().Broadcast(UIEventDefine::GetMonthCardRefresh, id);
    if (LobbyView* lobby = LobbyView::Current()) lobby->CheckWelfareRedDot();
}

void GiftSystem::ShowGiftReward(const std::shared_ptr<const ResGiftRewardMessage>& msg) {
    if (!msg) return;
    if (msg->Result() == 0) {
        if (auto box = Hook<MessageBoxHook>::Get()) {
            box->ShowReward(msg->Rewards(), {LanguageTool::GetTextByKey("brul_恭喜你获得如下奖励")}, {}, true);
        }
    }
    EventManager::Instance().Broadcast(UIEventDefine::GetMonthCardRefresh, msg->GiftId());
}
