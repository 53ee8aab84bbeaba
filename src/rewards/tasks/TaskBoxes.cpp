/*
 * Runs the task screen's reward boxes and the panel that describes their contents. TaskBoxDes
 * shows either a text or a row's rewards, and clears its icon and card views before each so that
 * nothing remains from the last one. TaskBoxItem holds a box's claim state, sends the claim on a
 * click and handles a held finger. For the hold it only keeps the press flag, time and target, and
 * hands them to TaskControl, whose single instance all boxes share.
 */
#include "rewards/tasks/TaskBoxes.h"

#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "net/Networker.h"
#include "protocol/task/TaskMessages.h"
#include "rewards/tasks/TaskControl.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/UITool.h"

namespace taskboxes_detail {

using welfarelayout::SetText;

// Gives null for an index past the end as well as for an empty reference, so callers need one
// check for both.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].TryGet() : nullptr;
}

constexpr std::array<const char*, 7> kTipKeys{"活跃宝箱一tips提示", "活跃宝箱二tips提示", "活跃宝箱三tips提示",
                                              "活跃宝箱四tips提示", "活跃宝箱五tips提示", "活跃宝箱六tips提示",
                                              "活跃宝箱七tips提示"};

}  // namespace taskboxes_detail

void TaskBoxDes::OnCreated() {
    uiment = engine::Ref<UIManagement>(UIManagementOf(Owner()));
}

void TaskBoxDes::OnEnabled() {
    // Set at each enable, so that closing through UIManagement goes to CloseWindow, which hides
    // the panel and keeps it for the next Show.
    if (UIManagement* back = uiment.TryGet()) back->callback = Callback<>(engine::Ref<TaskBoxDes>(this), &TaskBoxDes::CloseWindow);
}

void TaskBoxDes::HideViews() {
    for (const auto& slot : IconObj) welfarelayout::Show(slot, false);
    welfarelayout::Show(CardObj, false);
}

void TaskBoxDes::Show(const std::string& text) {
    HideViews();
    welfarelayout::Show(DesContent, false);
    welfarelayout::Show(DesContent_2, true);
    taskboxes_detail::SetText(DesContent_2, text);
    Owner()->SetActive(true);
}

void TaskBoxDes::Show(const std::shared_ptr<T_activeResolve>& row) {
    using namespace taskboxes_detail;
    HideViews();
    welfarelayout::Show(DesContent, true);
    welfarelayout::Show(DesContent_2, false);
    // The panel is opened before the row is checked, so a null row shows it with no rewards.
    Owner()->SetActive(true);
    if (!row) return;
    const auto& types = row->RewardType();
    const auto& amounts = row->RewardNum();
    // Stops at the shorter list: three types with two amounts show two rewards.
    for (std::size_t i = 0; i < types.size() && i < amounts.size(); ++i) {
        const std::int32_t type = types[i];
        const std::string amount = "x" + std::to_string(amounts[i]);
        if (type == kEpicShards || type == kLegendShards) {
            // Shards take over the whole panel. Icons already shown for earlier rewards are hidden
            // again, and the return leaves out whatever follows, so a row of one plain reward and
            // then shards shows the shards alone.
            for (const auto& slot : IconObj) welfarelayout::Show(slot, false);
            welfarelayout::Show(CardObj, true);
            if (engine::Image* png = CardPng.TryGet()) png->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
            SetText(CardNum, amount);
            return;
        }
        // Two slots: later plain rewards have no place.
        if (i >= IconObj.size()) continue;
        welfarelayout::Show(IconObj[i], true);
        if (engine::Image* icon = At(IconImage, i)) icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
        if (engine::Text* text = At(IconText, i)) text->SetText(amount);
    }
}

void TaskBoxDes::CloseWindow() { Owner()->SetActive(false); }

std::string TaskBoxItem::TipKey(std::int32_t index) {
    // Indexes count from 1 to 7, so 3 reads the third key at position 2. Any other index gives the
    // bare prefix.
    if (index < 1 || index > 7) return "brul_";
    return std::string("brul_") + taskboxes_detail::kTipKeys[static_cast<std::size_t>(index - 1)];
}

void TaskBoxItem::OnCreated() {
    welfarelayout::Show(BoxEffect, false);
    // The finger's press shows the box's tip and its release hides it; the click (claim) stays the button's.
    engine::PointerRelay* relay = Owner()->GetComponent<engine::PointerRelay>();
    // A box without a pointer relay keeps its click but has no press tip.
    if (relay == nullptr) return;
    const engine::Ref<TaskBoxItem> self(this);
    // The reference is tested at each event, so one that arrives after the box is gone does
    // nothing.
    relay->AddEntry(engine::PointerEventKind::Down, [self](engine::PointerData&) {
        if (TaskBoxItem* box = self.TryGet()) box->OnPressMp(0);
    });
    relay->AddEntry(engine::PointerEventKind::Up, [self](engine::PointerData&) {
        if (TaskBoxItem* box = self.TryGet()) box->OnUnPressMp(0);
    });
}

void TaskBoxItem::OnStarted() {
    TaskControl* screen = TaskControl::Instance.TryGet();
    // With no task screen, or an index outside its amounts, the label keeps the text it has.
    if (screen != nullptr && mItemindex >= 0 && static_cast<std::size_t>(mItemindex) < screen->mitemNum.size()) {
        taskboxes_detail::SetText(RewardAmount, std::to_string(screen->mitemNum[static_cast<std::size_t>(mItemindex)]));
    }
}

void TaskBoxItem::UpdateState(BoxClaimState state) {
    CurrentState = state;
    bSend = state == BoxClaimState::Claimable;
    welfarelayout::Show(BoxEffect, bSend);
    // Sprites are ordered closed, opened for the small box, then the same for the big one: a
    // claimed big box gives 2 + 1 = 3. Claimable and unclaimable boxes share a sprite and differ
    // only by the effect.
    const std::size_t sprite = (CurrentType == BoxSize::BigBox ? 2 : 0) + (state == BoxClaimState::Claimed ? 1 : 0);
    if (engine::Image* image = mboxPng.TryGet(); image != nullptr && sprite < BoxSprites.size()) {
        image->SetSprite(CustomResources::GetSpriteByName(BoxSprites[sprite]));
    }
}

void TaskBoxItem::DailyBoxButton(std::int32_t id) {
    if (CurrentState != BoxClaimState::Claimed && bSend) {
        ReqLivenessRewardMessage request;
        request.RewardId(id);
        Networker::Instance().SendMessage(request, ReqLivenessRewardMessage::ID);
        // Cleared at once, so a second tap shows the tip and does not repeat the claim.
        // UpdateState with Claimable sets it again.
        bSend = false;
        return;
    }
    welfarelayout::Show(Tipsbox, true);
}

// Only prepares the hold: the text and target are set first, and isPressMp last. OnFrame passes
// these to HoldPress on each frame until OnUnPressMp ends the press.
void TaskBoxItem::OnPressMp(std::int32_t) {
    TaskControl* screen = TaskControl::Instance.TryGet();
    if (screen != nullptr) {
        welfarelayout::Show(screen->ActiveObj, false);
        taskboxes_detail::SetText(screen->ActiveText, LanguageTool::GetTextByKey(TipKey(mItemindex)));
    }
    welfarelayout::Show(TipsObj, false);
    // Without a box image the target is empty, and OnFrame then passes null on.
    mTarget = engine::Ref<engine::Transform>(mboxPng ? mboxPng->GetTransform() : nullptr);
    isPressMp = true;
}

void TaskBoxItem::OnUnPressMp(std::int32_t) {
    TaskControl::EndPress(TaskControl::Instance.TryGet(), isPressMp, mpPressTime, tran);
}

void TaskBoxItem::OnFrame(float delta) {
    TaskControl::HoldPress(TaskControl::Instance.TryGet(), delta, isPressMp, mpPressTime, 0.1f, mTarget.TryGet(), -120, tran);
}

void TaskBoxItem::ShowBoxRewards(const std::shared_ptr<T_activeResolve>& row) {
    if (!row) return;
    MessageBox::ShowRewardTypePopup(row->RewardType(), row->RewardNum());
}

void RegisterTaskBoxTypes() {
    SCREEN_TYPE(TaskBoxDes) SCREEN_METHODS(TaskBoxDes, CloseWindow);
    // The names are registered so that a template can give the box size as SmallBox or BigBox.
    engine::TemplateTypes::Enum<BoxSize>("BoxSize", {{"SmallBox", BoxSize::SmallBox}, {"BigBox", BoxSize::BigBox}});
    SCREEN_TYPE(TaskBoxItem)
        SCREEN_METHODS(TaskBoxItem, DailyBoxButton, OnPressMp, OnUnPressMp);
}
