/*
 * Keeps the state of the cumulative-recharge activity and reacts to the server's two messages. A
 * record replaces the claimed list, while a successful claim appends to it; both then announce the
 * change and have the lobby recheck its bless tip. A claim also opens a reward popup, and closing
 * that popup leads to OnRewardClosed, which may hide the lobby button.
 */
#include "shop/recharge/BlessSystem.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/core/GameCenter.h"
#include "app/lobby/LobbyView.h"
#include "config/SrcFactory.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/lang/LanguageTool.h"

namespace blesssystemdetail {

// Language key for a refused claim; null for a code without a text, which the caller treats as
// nothing to show.
const char* ClaimFailureKey(std::int32_t result) {
    switch (result) {
        case 1: return "brul_已领取";
        case 2: return "brul_错误的索引";
        case 3: return "brul_超过卡牌选择数";
        case 4: return "brul_选择不存在的卡牌";
        case 5: return "brul_条件不满足";
        default: return nullptr;
    }
}

void TestingBlessTip() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->TestingBlessTip();
}

}  // namespace blesssystemdetail

void BlessSystem::Clear() {
    SumInfo.reset();
    RewardIDs.clear();
    cardId = 0;
}

void BlessSystem::OnSetSumRechargeInfo(std::shared_ptr<SumRechargeInfo> info) {
    SumInfo = std::move(info);
    RewardIDs.clear();
    if (SumInfo) {
        auto& rows = SumInfo->RewardIndex();
        // Collected before the sort below, which reorders the record's own rows through the
        // reference; afterwards the received order would be lost.
        for (const auto& row : rows) {
            if (row) RewardIDs.push_back(row->Index());
        }
        // Equal indices keep their order; a missing row sorts first.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return (a ? a->Index() : INT32_MIN) < (b ? b->Index() : INT32_MIN);
        });
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIBlessTip);
    blesssystemdetail::TestingBlessTip();
}

void BlessSystem::OnSetReward(const std::shared_ptr<const ResSumActiveRewardMessage>& info) {
    if (!info) return;
    // Ends the wait before the result is examined, so a refused claim does not leave the loading
    // tip up.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    if (info->Result() != 0) {
        const char* key = blesssystemdetail::ClaimFailureKey(info->Result());
        if (key == nullptr) return;
        if (auto box = Hook<MessageBoxHook>::Get()) box->ShowMessage("brul_提示", key, false, 1, {}, {}, "", "");
        return;
    }
    // Added before the broadcast, so listeners already find the new index in the list.
    RewardIDs.push_back(info->Index());
    // Only the first reward counts; an answer without one keeps the previous card.
    if (!info->Rewards().empty() && info->Rewards().front()) cardId = info->Rewards().front()->RewardId();
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshBless, info->Index());
    blesssystemdetail::TestingBlessTip();
    if (auto box = Hook<MessageBoxHook>::Get()) {
        box->ShowReward(info->Rewards(), {LanguageTool::GetTextByKey("brul_恭喜你获得如下奖励")},
                        Callback<>([] {
                            // The popup may outlive a reset: the close finds the live system.
                            if (auto* self = GameCenter::System<BlessSystem>(GameCenter::blessSystem)) self->OnRewardClosed();
                        }), true);
    }
}

void BlessSystem::OnRewardClosed() {
    LobbyView* lobby = LobbyView::Current();
    if (!lobby) return;
    const auto& table = SrcFactory::t_sumRechargeContainer;
    const std::size_t rows = table ? table->GetList().size() : 0;
    // Compares counts and not the indices themselves: with 2 table rows, one claimed entry returns
    // here and two go on.
    if (RewardIDs.size() < rows) return;
    engine::Button* button = lobby->BlessBtn.TryGet();
    if (!button) return;
    engine::Transform* transform = button->GetTransform();
    // The button is hidden by scaling it to zero, and only from exactly (1, 1, 1); any other scale
    // stays.
    if (transform && transform->LocalScale() == engine::Vector3{1, 1, 1}) transform->SetLocalScale({0, 0, 0});
}
