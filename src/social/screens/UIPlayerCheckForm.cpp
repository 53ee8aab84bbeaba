/*
 * Fills the player card and carries out its add and delete actions. Refresh stores the account and
 * looks it up in the friend list to choose which of the two buttons shows. The button handlers act
 * on that stored account, so Refresh has to run before the card is used.
 */
#include "social/screens/UIPlayerCheckForm.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "net/hooks/MessageBoxCalls.h"
#include "social/SocialSystem.h"
#include "social/screens/ChatItemText.h"
#include "social/screens/SocialFormSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/TemplateParts.h"

void UIPlayerCheckForm::OnCreated() {
    using socialforms::Bind;
    Bind(m_addFriendBtn, this, &UIPlayerCheckForm::OnAddFriend);
    Bind(m_delFriendBtn, this, &UIPlayerCheckForm::OnDelFriend);
    Bind(m_blackListBtn, this, &UIPlayerCheckForm::OnBlackList);
    // The back key hides the card.
    socialforms::BackKey(Owner());
}

void UIPlayerCheckForm::Show(bool isShow) { Owner()->SetActive(isShow); }

// The friend's values are written into `data` before the texts are set, so the card shows them;
// the caller's record changes as well, since it is shared. With null data the buttons still follow
// the friend list, but the head, name and level stay as they were.
void UIPlayerCheckForm::Refresh(const std::shared_ptr<ShowInfo>& data, std::int64_t playerID) {
    m_playerBaseInfo = data;
    m_playerID = playerID;
    SocialSystem* system = socialforms::System();
    std::shared_ptr<FriendInfo> entry = system != nullptr ? system->FindFriend(playerID) : nullptr;
    if (entry && entry->ShowInfo() && data) {
        const ShowInfo& known = *entry->ShowInfo();
        data->Online(known.Online());
        data->Country(known.Country());
        data->Head(known.Head());
        data->Level(known.Level());
    }
    uiparts::ShowOwner(m_addFriendBtn, !entry);
    uiparts::ShowOwner(m_delFriendBtn, entry != nullptr);
    uiparts::ShowOwner(m_blackListBtn, false);
    if (!data) return;
    if (engine::Text* name = m_playerName.TryGet()) name->SetText(data->Name());
    if (engine::Text* level = m_level.TryGet()) level->SetText(std::to_string(data->Level()));
    chatitem_detail::FillHead(m_head.TryGet(), data->Head());
}

void UIPlayerCheckForm::OnAddFriend() {
    if (SocialSystem* system = socialforms::System()) system->AddFriendByAccount(m_playerID);
    Show(false);
}

void UIPlayerCheckForm::OnDelFriend() {
    const engine::Ref<UIPlayerCheckForm> self(this);
    // The account is copied because the card may be refreshed for another player before the box is
    // confirmed. The card itself is looked up again in the callback, and the deletion goes out
    // even when it is gone.
    const std::int64_t account = m_playerID;
    messageboxes::Show("brul_提示", "brul_是否删除该好友", false,
                       static_cast<std::int32_t>(MessageBoxButtonChoice::OkAndCancel), Callback<>([self, account] {
                           if (SocialSystem* system = socialforms::System()) system->DelFriend(account);
                           if (UIPlayerCheckForm* card = self.TryGet()) card->Show(false);
                       }));
}

void RegisterUIPlayerCheckFormTypes() { SCREEN_TYPE(UIPlayerCheckForm); }
