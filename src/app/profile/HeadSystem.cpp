/*
 * Keeps one HeadData for each avatar row, sorted for display, and records which ones the player
 * owns. InitHeadList fills the list with every avatar unowned. Server messages then arrive through
 * HubHeadHook, change the matching entry and are broadcast as UI events. The selection form is
 * held here as well, so that it can be reopened and refreshed.
 */
#include "app/profile/HeadSystem.h"

#include <algorithm>
#include <string>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/profile/UIPlayerHeadIconForm.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/HeadHook.h"
#include "protocol/head/HeadRecords.h"
#include "ui/framework/UIManager.h"

// Keys are compared and not subtracted, so extreme ids or costs cannot overflow.
std::int32_t HeadSortFunc::Compare(const HeadData& x, const HeadData& y) {
    if (x.race != y.race) return x.race > y.race ? 1 : -1;
    if (x.rarity != y.rarity) return x.rarity > y.rarity ? -1 : 1;
    if (x.cost != y.cost) return x.cost > y.cost ? 1 : -1;
    if (x.Id() != y.Id()) return x.Id() > y.Id() ? -1 : 1;
    return 0;
}

// The selection form opens on its first use rather than at start, before any screen can show it.
void HeadSystem::Initialize() {}

// OnClose and InitHeadIcon run only when the form has just been opened; later calls go straight to
// Show. If Open yields no form, nothing is shown.
void HeadSystem::OnOpenHeadForm() {
    if (!plaerHeadForm) {
        plaerHeadForm = UIManager::Instance().Open<UIPlayerHeadIconForm>(UILevelDefine::KNone, UIPlayerHeadIconForm::kTemplate);
        UIPlayerHeadIconForm* form = plaerHeadForm.TryGet();
        if (!form) return;
        form->OnClose();
        form->InitHeadIcon();
    }
    if (UIPlayerHeadIconForm* form = plaerHeadForm.TryGet()) form->Show();
}

// Rows are appended to whatever the list holds, so UnInitialization must come between two calls or
// each avatar appears twice. Race, rarity and cost are the same for all entries here, which leaves
// the id to decide: ids 1, 2, 3 end up as 3, 2, 1.
void HeadSystem::InitHeadList() {
    const auto& table = SrcFactory::t_headContainer;
    if (!table) {
        FLogger::LogWarning("HeadSystem.InitHeadList: no avatar table");
        return;
    }
    for (const auto& row : table->GetList()) {
        if (!row) continue;
        allHeadData.emplace_back(RaceEnum{}, CardRarity{}, 0, row, 0, false, false);
    }
    std::stable_sort(allHeadData.begin(), allHeadData.end(), HeadSortFunc{});
}

void HeadSystem::UnInitialization() { allHeadData.clear(); }

// A limit of 0 marks a permanent avatar; another value is kept as the expiry. The entry changes
// before the broadcast, so listeners that read the list see the new state. An id outside the table
// is still broadcast, a null head is not.
void HeadSystem::SetActivationHead(const std::shared_ptr<HeadInfo>& head) {
    if (!head) return;
    auto found = std::find_if(allHeadData.begin(), allHeadData.end(),
                              [&](const HeadData& data) { return data.Id() == head->HeadId(); });
    if (found != allHeadData.end()) {
        found->isHave = true;
        found->isPermanent = head->Limit() == 0;
        found->dateTime = head->Limit();
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIActivation, head);
}

void HeadSystem::SetUndoActivationHead(std::int32_t headId) {
    auto found = std::find_if(allHeadData.begin(), allHeadData.end(),
                              [&](const HeadData& data) { return data.Id() == headId; });
    if (found != allHeadData.end()) {
        found->isHave = false;
        found->isPermanent = false;
        found->dateTime = 0;
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIUndoActivation, headId);
}

// Matches are added after what `heads` already holds, in list order. They are copies, so later
// activations do not reach them.
void HeadSystem::GetHeadByType(std::int32_t headType, std::vector<HeadData>& heads) const {
    for (const auto& data : allHeadData) {
        if (data.headCfg && data.headCfg->Type() == headType) heads.push_back(data);
    }
}

namespace headsystemdetail {

// The avatar module's handlers reach the hub's current system; between a reset's teardown and the next
// build there is none, and a message then changes only the player record.
class HubHeadHook : public HeadHook {
public:
    void SetUndoActivationHead(std::int32_t headId) override {
        if (auto* heads = GameCenter::headSystem.get()) heads->SetUndoActivationHead(headId);
    }
    void SetPlayerHead(std::int32_t headId) override {
        if (Player::PlayerData) Player::PlayerData->Head = headId;
    }
    void SetActivationHead(std::shared_ptr<HeadInfo> head) override {
        if (auto* heads = GameCenter::headSystem.get()) heads->SetActivationHead(head);
    }
    // The form exists only after OnOpenHeadForm has run, so a message that comes earlier is logged
    // and dropped.
    void RefreshPermanentHead() override {
        UIPlayerHeadIconForm* form = GameCenter::headSystem ? GameCenter::headSystem->plaerHeadForm.TryGet() : nullptr;
        if (!form) {
            FLogger::LogWarning("HeadSystem.RefreshPermanentHead: no avatar form");
            return;
        }
        form->RefreshPermanentHead();
    }
};

}  // namespace headsystemdetail

// The hook holds no system of its own and looks up GameCenter::headSystem on each call, so it
// keeps working after the system is rebuilt.
void HeadSystem::RegisterHook() { Hook<HeadHook>::Set(std::make_shared<headsystemdetail::HubHeadHook>()); }
