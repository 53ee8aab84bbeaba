/*
 * Fills one page of friend items from the SDK's friend list. OnCreated makes the items once, and
 * Refresh reuses them for whichever page the list form asks for. Refresh may hide the group but
 * does not show it again; the list form does that.
 */
#include "social/screens/UIFBFriendGroup.h"

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "social/screens/SocialFormSupport.h"
#include "social/screens/UIFBFriendItemForm.h"
#include "ui/tool/UITool.h"

void UIFBFriendGroup::OnCreated() {
    rectTran = engine::Ref<engine::UiRect>(GetTransform()->AsUiRect());
    socialforms::Kept(FBTemplate, kItemTemplate);
    if (!FBTemplate) return;
    for (std::int32_t i = 0; i < kItemCount; ++i) {
        engine::SceneObject* made = UITool::CreateObject(FBTemplate, GetTransform());
        UIFBFriendItemForm* item = made != nullptr ? made->GetComponent<UIFBFriendItemForm>() : nullptr;
        // Items that could not be made are left out, so the list can be shorter than kItemCount
        // and Refresh goes by its real size.
        if (item != nullptr) FBFriendItemList.emplace_back(item);
    }
}

void UIFBFriendGroup::Refresh(std::int32_t page) {
    if (page == pageIndex) return;
    const std::vector<FBFriendInfo> friends = AppHook<SdkHooks>::Current().GetFBFriendsByPage(page);
    if (friends.empty()) {
        Owner()->SetActive(false);
        return;
    }
    for (std::size_t j = 0; j < FBFriendItemList.size(); ++j) {
        UIFBFriendItemForm* item = FBFriendItemList[j].TryGet();
        if (item == nullptr) continue;
        // A page of 5 friends fills items 0 to 4 and hides 5 to 7.
        if (j >= friends.size()) {
            item->Owner()->SetActive(false);
            continue;
        }
        // Shown first: a hidden item could not run its picture routine.
        if (!item->Owner()->ActiveSelf()) item->Owner()->SetActive(true);
        item->Refresh(friends[j]);
    }
}

void RegisterUIFBFriendGroupTypes() { SCREEN_TYPE(UIFBFriendGroup); }
