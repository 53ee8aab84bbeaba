/*
 * Pages through the friend list with a small, fixed set of groups that are moved from one end of
 * the strip to the other. OnEnabled builds the groups once, and OnStarted asks for the first fill
 * and listens for friend data. RefreshFriends assigns the first pages, and InitChildren sizes the
 * strip a frame later. After a drag, UpdateChildren may move one end group and shift the strip to
 * match, and RefreshPage then works out the page number and refills the groups. The two share
 * oldPage and tempPage, so those must be set before RefreshPage runs.
 */
#include "social/screens/UIFBFriendListForm.h"

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Boxed.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "social/screens/SocialFormSupport.h"
#include "social/screens/UIFBFriendGroup.h"
#include "ui/framework/UIManagement.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UUICenterOnChild.h"

namespace fbfriendlist_detail {

SdkHooks& Sdk() { return AppHook<SdkHooks>::Current(); }

void BeginLoading() {
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
}

}  // namespace fbfriendlist_detail

using fbfriendlist_detail::Sdk;

void UIFBFriendListForm::OnEnabled() {
    // The form is hidden and shown again rather than rebuilt; without this guard another enable
    // would bind the buttons again.
    if (created_) return;
    created_ = true;
    socialforms::Kept(FBFriendGroupObj, kGroupTemplate);
    socialforms::Bind(SendBtn, this, &UIFBFriendListForm::SendInviteFriends);
    socialforms::Bind(CloseBtn, this, &UIFBFriendListForm::Close);
    // The pager snaps over the groups under the strip's content.
    if (UUICenterOnChild* center = centerOnChild.TryGet(); center != nullptr && !center->uUIGrid.TryGet()) {
        center->uUIGrid = ContentTran;
    }
    CreateFriends();
    // The back key hides the form (no close action of its own).
    socialforms::BackKey(Owner());
}

void UIFBFriendListForm::OnStarted() {
    Sdk().AddFBFriendCallback(Callback<>(this, &UIFBFriendListForm::RefreshFriends));
    // Started before RefreshFriends, which ends the loading display when friends are already
    // there.
    fbfriendlist_detail::BeginLoading();
    RefreshFriends();
}

void UIFBFriendListForm::OnDestroyed() {
    EventManager::Instance().UnRegisterType(UIEventDefine::GetFBFriend);
    // Built from the same object and method as the callback added in OnStarted, so that it names
    // the same registration.
    Sdk().RemoveFBFriendCallback(Callback<>(this, &UIFBFriendListForm::RefreshFriends));
}

void UIFBFriendListForm::CreateFriends() {
    if (!FBFriendGroups.empty()) return;
    engine::Transform* content = ContentTran.TryGet();
    if (content == nullptr || !FBFriendGroupObj) return;
    for (std::int32_t i = 0; i < kGroupCount; ++i) {
        engine::SceneObject* made = UITool::CreateObject(FBFriendGroupObj, content);
        UIFBFriendGroup* group = made != nullptr ? made->GetComponent<UIFBFriendGroup>() : nullptr;
        if (group == nullptr) continue;
        FBFriendGroups.emplace_back(group);
        // The first group with a usable width sets the width for the whole strip; groups are taken
        // to be equally wide.
        if (ItemWidth <= 0) {
            if (engine::UiRect* rect = group->rectTran.TryGet()) ItemWidth = rect->Size().x;
            FLogger::Log("宽度" + engine::Boxed(ItemWidth).ToString());
        }
    }
    if (engine::Scrollbar* bar = srollBar.TryGet()) bar->SetValue(0);
}

void UIFBFriendListForm::RefreshFriends() {
    const std::int32_t total = Sdk().PageTotal();
    // With no pages yet the loading display stays up, and the friend callback runs this method
    // again when data arrives.
    if (FBFriendGroups.empty() || total == 0) return;
    Sdk().SetPageNow(1);
    if (total <= kGroupCount) FLogger::Log("   ==========================不需要打开循环功能");
    for (std::int32_t i = 0; i < kGroupCount && i < static_cast<std::int32_t>(FBFriendGroups.size()); ++i) {
        UIFBFriendGroup* group = FBFriendGroups[static_cast<std::size_t>(i)].TryGet();
        if (group == nullptr) continue;
        // Pages count from 1 and groups from 0, so group 0 gets page 1. When there are fewer pages
        // than groups, the surplus groups are hidden.
        if (total > kGroupCount || i < total) {
            group->Refresh(i + 1);
        } else {
            group->Owner()->SetActive(false);
        }
    }
    RefreshPage();
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->EndLoading();
    // Set before the routine starts, because InitChildren uses it to decide which groups are
    // visible and how wide the strip is.
    amount = total;
    StartRoutine(InitChildren());
    if (UUICenterOnChild* center = centerOnChild.TryGet()) {
        center->AddEndDragAction(Callback<int>(this, &UIFBFriendListForm::UpdateChildren));
    }
}

float UIFBFriendListForm::Spacing() const {
    const engine::HorizontalLayout* layout = horiGroup.TryGet();
    return layout != nullptr ? layout->spacing : 0.0f;
}

float UIFBFriendListForm::BarValue() const {
    const engine::Scrollbar* bar = srollBar.TryGet();
    return bar != nullptr ? bar->value : 0.0f;
}

engine::Routine UIFBFriendListForm::InitChildren() {
    co_await engine::NextFrame{};
    for (std::size_t i = 0; i < FBFriendGroups.size(); ++i) {
        if (UIFBFriendGroup* group = FBFriendGroups[i].TryGet()) {
            // This also shows groups again that were hidden while there were fewer pages.
            group->Owner()->SetActive(static_cast<std::int32_t>(i) < amount);
        }
    }
    // One step is a group plus the gap after it: a width of 800 and a spacing of 20 give 820, so
    // three groups take 2460.
    const float step = ItemWidth + Spacing();
    if (engine::UiRect* strip = ScrollRectTran.TryGet()) {
        const std::int32_t shown = hasInit || amount < kGroupCount ? amount : kGroupCount;
        strip->SetSizeWithCurrentAnchors(engine::UiRect::Axis::Horizontal, static_cast<float>(shown) * step);
        startPosition = strip->AnchoredPosition();
    }
    if (engine::ScrollView* scroll = FBFriendScroll.TryGet()) scroll->SetHorizontalNormalizedPosition(0);
    if (engine::Scrollbar* bar = srollBar.TryGet()) bar->SetValue(0);
    // Called after the strip has its new width and is back at the start, so the pager works from
    // the final layout.
    if (UUICenterOnChild* center = centerOnChild.TryGet()) center->InitPageArray();
    hasInit = true;
}

// Changes how many groups are laid out, from the next frame on; it does not refill them with
// friends.
void UIFBFriendListForm::SetAmount(std::int32_t count) {
    amount = count;
    StartRoutine(InitChildren());
}

// Compares the pager's index with the one from the last call to find the direction, and moves the
// page number by at most one. The number stays between 1 and the total, however far the pager
// moved.
void UIFBFriendListForm::RefreshPage() {
    const UUICenterOnChild* center = centerOnChild.TryGet();
    const std::int32_t k = center != nullptr ? center->GetCurrentPageIndex() : 0;
    FLogger::Log("获取当前页码" + std::to_string(oldPage) + "   " + std::to_string(k + 1));
    const std::int32_t total = Sdk().PageTotal();
    std::int32_t now = Sdk().PageNow();
    if (oldPage < k && now < total) {
        ++now;
    } else if (k < oldPage && now > 1) {
        --now;
    }
    Sdk().SetPageNow(now);
    oldPage = k;
    if (engine::Text* text = PageText.TryGet()) text->SetText(std::to_string(now) + "/" + std::to_string(total));
    // With fewer pages than groups nothing is recycled, and the groups keep the pages
    // RefreshFriends gave them.
    if (total < kGroupCount) return;
    engine::Transform* content = ContentTran.TryGet();
    if (content == nullptr) return;
    for (std::int32_t i = 0; i < kGroupCount && i < content->ChildCount(); ++i) {
        UIFBFriendGroup* group = content->GetChild(i)->Owner()->GetComponent<UIFBFriendGroup>();
        if (group == nullptr || static_cast<std::size_t>(i) >= FBFriendGroups.size()) continue;
        // The list is rebuilt in the order of the strip's children, which UpdateChildren may just
        // have changed. Its use of front() and back() depends on these being the leftmost and
        // rightmost groups.
        FBFriendGroups[static_cast<std::size_t>(i)] = engine::Ref<UIFBFriendGroup>(group);
        group->Owner()->SetName("index " + std::to_string(i));
        // The group under the pager, i = k, shows page now when nothing was recycled. After a
        // forward move with k = 2, now = 5 and tempPage = 1, child 1 gets 1 + 5 + 1 - 2 = 5. It is
        // the group that stood at index 2 before the move, so its page does not change.
        group->Refresh(i + now + tempPage - k);
        FLogger::Log("index " + std::to_string(i) + " current " + std::to_string(k) + " tempPage " + std::to_string(tempPage));
    }
}

void UIFBFriendListForm::UpdateChildren(int) {
    const std::int32_t total = Sdk().PageTotal();
    engine::UiRect* strip = ScrollRectTran.TryGet();
    if (FBFriendGroups.empty() || total < minAmount || strip == nullptr) {
        RefreshPage();
        return;
    }
    const float a = strip->AnchoredPosition().x;
    const float w = strip->Size().x;
    const float W = ItemWidth;
    // Both tests below hold while the offset is smaller than (w - W) / 2 in either direction. With
    // W = 800, w = 2460 and a = -820, c = -1640 - 800 + 2460 = 20, so the strip may still move on.
    const float c = a > 0 ? 2 * a + W - w : 2 * a - W + w;
    tempPage = 0;
    const UUICenterOnChild* center = centerOnChild.TryGet();
    const std::int32_t k = center != nullptr ? center->GetCurrentPageIndex() : 0;
    const float bar = BarValue();
    const std::int32_t now = Sdk().PageNow();
    const auto widthOf = [](const engine::Ref<UIFBFriendGroup>& g) {
        const UIFBFriendGroup* group = g.TryGet();
        const engine::UiRect* rect = group != nullptr ? group->rectTran.TryGet() : nullptr;
        return rect != nullptr ? rect->Size().x : 0.0f;
    };
    // Near the right end with more pages to come: the leftmost group goes to the right end to
    // carry the next page.
    if (a < 0 && c > 0 && bar > 0.9f && now < total) {
        // Makes RefreshPage see a forward step, whatever index was stored before.
        oldPage = k - 1;
        const engine::Ref<UIFBFriendGroup>& first = FBFriendGroups.front();
        if (UIFBFriendGroup* group = first.TryGet()) group->GetTransform()->SetAsLastSibling();
        const engine::Vector2 at = strip->AnchoredPosition();
        // Taking the first group away pulls the others left by its width plus the gap. Moving the
        // strip right by the same amount, for example from -820 to 0, keeps the visible group in
        // place.
        strip->SetAnchoredPosition({at.x + widthOf(first) + Spacing(), at.y});
        // Makes up for the one-place shift of the children when RefreshPage assigns pages.
        tempPage = 1;
    } else if (a > 0 && c < 0 && bar < 0.1f && now > 1) {
        oldPage = k + 1;
        if (UIFBFriendGroup* group = FBFriendGroups.back().TryGet()) {
            group->GetTransform()->SetAsFirstSibling();
            // The last group may have hidden itself on a page without friends, and its Refresh
            // does not show it again.
            if (!group->Owner()->ActiveSelf()) group->Owner()->SetActive(true);
        }
        const engine::Vector2 at = strip->AnchoredPosition();
        strip->SetAnchoredPosition({at.x - (widthOf(FBFriendGroups.front()) + Spacing()), at.y});
        tempPage = -1;
    }
    startPosition = {a, strip->AnchoredPosition().y};
    RefreshPage();
}

// The chosen ids are gathered on the SDK side through the items' SelectFriend, so the form keeps
// no selection of its own.
void UIFBFriendListForm::SendInviteFriends() { Sdk().InviteFBFriend(Sdk().FriendUserIds()); }

void UIFBFriendListForm::Close() { Owner()->SetActive(false); }

void RegisterUIFBFriendListFormTypes() { SCREEN_TYPE(UIFBFriendListForm); }
