/*
 * Shows the QQ member reward and starts either a claim or the membership offer. Member and claim
 * state are read from the SDK hook on each refresh, and reward lists come from the t_qqreward
 * table, so the form itself stores only its cells. Enabling the form and the QQRewardRefresh event
 * both run RefreshTextInfo and RefreshReward. The button ends in GetVipReward, which sends the
 * claim but changes nothing on screen; the look changes with the next refresh.
 */
#include "rewards/welfare/qq/UIQQRewardForm.h"

#include <exception>
#include <optional>
#include <string>

#include "app/lobby/LobbyView.h"
#include "config/BeanExcel.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/hooks/SdkHook.h"
#include "protocol/qq/QQMessages.h"
#include "rewards/welfare/WelfareLayout.h"
#include "rewards/welfare/qq/UIRewardItemForm.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace uiqqrewardform_detail {

// A zero-based position in the table's list, not a row id: 1 is the second row.
constexpr std::int32_t kWeeklyRow = 1;

// Null while no hook is set; the two predicates below then answer false, so the form shows the
// non-member texts.
SdkHook* Sdk() { return Hook<SdkHook>::Get().get(); }
bool IsMember() { return Sdk() != nullptr && Sdk()->isQQVip(); }
bool Taken() { return Sdk() != nullptr && Sdk()->isGetVipReward(); }

// The Chinese name of a reward kind as the weekly line writes it; other kinds in decimal.
std::string KindName(std::int32_t kind) {
    switch (kind) {
        case 0: return "金币";
        case 1: return "粉尘";
        case 2: return "卡牌";
        case 13: return "钻石";
        default: return std::to_string(kind);
    }
}

// The reward entries of the t_qqreward row at `position`; none (with a warning) when the row is missing
// or its cell does not parse.
std::optional<std::vector<std::vector<std::int32_t>>> Entries(std::int32_t position) {
    const auto& table = SrcFactory::t_qqrewardContainer;
    // The null test comes first because the size is read from the table, and the negative test
    // keeps the later cast to size_t from wrapping.
    if (!table || position < 0 || position >= static_cast<std::int32_t>(table->GetList().size())) {
        FLogger::LogWarning("UIQQRewardForm: t_qqreward has no row at position " + std::to_string(position));
        return std::nullopt;
    }
    try {
        return BeanExcel::ParseJsonLists(table->GetList()[static_cast<std::size_t>(position)]->Qqreward());
    } catch (const std::exception&) {
        FLogger::LogWarning("UIQQRewardForm: t_qqreward row at position " + std::to_string(position) +
                            " is not a reward list");
        return std::nullopt;
    }
}

// Writes one entry as name*amount, so [1,7] becomes 粉尘*7. A missing entry, or one without an
// amount, gives an empty text.
std::string Written(const std::vector<std::vector<std::int32_t>>& entries, std::size_t i) {
    if (i >= entries.size() || entries[i].size() < 2) return {};
    return KindName(entries[i][0]) + "*" + std::to_string(entries[i][1]);
}

}  // namespace uiqqrewardform_detail

void UIQQRewardForm::OnCreated() {
    // The cell template must be loaded before the first RefreshReward, which builds cells from it.
    RewardItem = CustomResources::GetTemplateByName(UIRewardItemForm::kTemplate);
    engine::Ref<UIQQRewardForm> self(this);
    if (engine::Button* b = CloseBtn.TryGet()) b->onClick.AddListener(Callback<>(self, &UIQQRewardForm::Close)).Release();
    if (engine::Button* b = GetBtn.TryGet()) b->onClick.AddListener(Callback<>(self, &UIQQRewardForm::GetVipReward)).Release();
    EventManager::Instance().RegisterEventHandle(static_cast<std::int32_t>(UIEventDefine::QQRewardRefresh),
                                                 Callback<>(self, &UIQQRewardForm::AfterGetReward));
}

void UIQQRewardForm::OnDestroyed() {
    if (!EventManager::HasInstance()) return;
    // The callback is built again from the same object and method as in OnCreated, so the two
    // calls must be changed together.
    EventManager::Instance().UnRegisterEventHandle(static_cast<std::int32_t>(UIEventDefine::QQRewardRefresh),
                                                   Callback<>(engine::Ref<UIQQRewardForm>(this), &UIQQRewardForm::AfterGetReward));
}

void UIQQRewardForm::OnEnabled() {
    RefreshTextInfo();
    RefreshReward();
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowMainUIAnima(false);
}

// Undoes OnEnabled: the lobby's main UI is brought back, then the object is deactivated rather
// than destroyed, so its cells remain for the next opening.
void UIQQRewardForm::Close() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowMainUIAnima(true);
    Owner()->SetActive(false);
}

void UIQQRewardForm::AfterGetReward() {
    RefreshTextInfo();
    RefreshReward();
}

void UIQQRewardForm::RefreshTextInfo() {
    using namespace uiqqrewardform_detail;
    const bool taken = Taken();
    if (engine::Button* b = GetBtn.TryGet()) {
        b->SetInteractable(!taken);
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) image->SetMaterial(taken ? UITool::DisColor() : nullptr);
    }
    if (IsMember()) {
        welfarelayout::SetText(BtnText, taken ? "已领取" : "领取");
        welfarelayout::SetText(DescHeadText, taken ? "" : "你已是QQ超级会员，每周可以获得如下奖励");
        welfarelayout::SetText(DescBottomText, taken ? "（周日24点重置领取次数）" : "");
        return;
    }
    welfarelayout::SetText(BtnText, "前往开通");
    welfarelayout::SetText(DescHeadText, "开通QQ超级会员可获得如下奖励");
    // Only non-members get here. With [[1,7],[13,2]] in the weekly row the line names 粉尘*7 and
    // 钻石*2; entries after the second are not written.
    const auto weekly = Entries(kWeeklyRow);
    const std::vector<std::vector<std::int32_t>> none;
    const auto& entries = weekly ? *weekly : none;
    welfarelayout::SetText(DescBottomText, Format("此后每周还可以领取{0}，{1}", Written(entries, 0), Written(entries, 1)));
}

void UIQQRewardForm::RefreshReward() {
    using namespace uiqqrewardform_detail;
    const auto& table = SrcFactory::t_qqrewardContainer;
    FLogger::Log("t_qqreward rows: " + std::to_string(table ? table->GetList().size() : 0));
    // Without a hook the first row is shown. When no list can be read, the method returns before
    // touching a cell, so the previous reward stays visible.
    const auto entries = Entries(Sdk() != nullptr ? Sdk()->GetAwardDay() : 0);
    if (!entries) return;
    // The list only grows: going from two entries to one keeps both cells and hides the second
    // below.
    while (rewardItemList.size() < entries->size()) {
        UIRewardItemForm* cell = welfarelayout::CreateUnderWith<UIRewardItemForm>(
            RewardItem, ItemGroupTran, "UIQQRewardForm: the reward cell template is missing");
        // Leaves before any cell is hidden or filled; cells already added stay in the list and
        // count at the next refresh.
        if (cell == nullptr) return;
        rewardItemList.emplace_back(cell);
    }
    for (std::size_t i = entries->size(); i < rewardItemList.size(); ++i) {
        if (UIRewardItemForm* cell = rewardItemList[i].TryGet()) cell->Owner()->SetActive(false);
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        UIRewardItemForm* cell = rewardItemList[i].TryGet();
        const auto& entry = (*entries)[i];
        if (cell == nullptr || entry.size() < 2) continue;
        const std::int32_t kind = entry[0];
        if (kind == 0 || kind == 1 || kind == 13) {
            // These kinds have no card, so the id is passed as 0, which the cell does not read for
            // them.
            cell->Refresh(kind, entry[1], 0);
        } else if (kind == 2 && entry.size() >= 3) {
            cell->Refresh(kind, entry[1], entry[2]);
        }
        // Brings back a cell that an earlier, shorter row had hidden, after its new content is
        // set.
        if (!cell->Owner()->ActiveSelf()) cell->Owner()->SetActive(true);
    }
}

void UIQQRewardForm::GetVipReward() {
    using namespace uiqqrewardform_detail;
    // Membership is tested first, so a non-member is sent to the offer and no claim request goes
    // out.
    if (!IsMember()) {
        if (SdkHook* sdk = Sdk()) sdk->GoQQVipWay();
        return;
    }
    if (Taken()) return;
    ReqQQVipAwardMessage request;
    Networker::Instance().SendMessage(request, ReqQQVipAwardMessage::ID);
}

void RegisterUIQQRewardFormType() { SCREEN_TYPE(UIQQRewardForm); }
