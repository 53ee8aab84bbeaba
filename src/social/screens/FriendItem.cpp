/*
 * Draws one friend row and turns its buttons into calls on the social system and the lobby.
 * Refresh stores the record and then chooses the buttons by looking the id up in the friend list,
 * while the online look comes from the record's face. The handlers work from the stored record or
 * id when pressed. Deleting and challenging finish later, in callbacks that carry a copy of the
 * account and fetch the social system again.
 */
#include "social/screens/FriendItem.h"

#include <cmath>
#include <string>

#include "app/lobby/LobbyView.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "net/hooks/MessageBoxCalls.h"
#include "social/SocialSystem.h"
#include "social/screens/ChatItemText.h"
#include "social/screens/SocialFormSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

void FriendItem::OnCreated() {
    using socialforms::Bind;
    Bind(m_addFriendBtn, this, &FriendItem::OnAddFriend);
    Bind(m_delFriendBtn, this, &FriendItem::OnDelFriend);
    Bind(m_chatBtn, this, &FriendItem::OnChat);
    Bind(m_challengeBtn, this, &FriendItem::OnChallenge);
    Bind(m_headBtn, this, &FriendItem::OnHead);
    Bind(m_profileBtn, this, &FriendItem::OnProfile);
    uiparts::Show(m_redPoint, false);
}

void FriendItem::Refresh(const std::shared_ptr<FriendInfo>& friendInfo) {
    m_friendInfo = friendInfo;
    // The record and id are replaced before the face is checked, so a row without a face already
    // acts on the new id while its texts and buttons keep their last look. A null record gives id
    // 0.
    m_playerID = friendInfo ? friendInfo->FriendId() : 0;
    if (!friendInfo || !friendInfo->ShowInfo()) return;
    const ShowInfo& face = *friendInfo->ShowInfo();
    if (engine::Text* name = m_playerName.TryGet()) name->SetText(face.Name());
    if (engine::Text* guild = m_guildName.TryGet()) {
        guild->Owner()->SetActive(face.GuildId() != 0);
        if (face.GuildId() != 0) guild->SetText("【" + face.GuildName() + "】");
    }
    chatitem_detail::FillHead(m_head.TryGet(), face.Head());
    SocialSystem* system = socialforms::System();
    // Friendship comes from the social system's list and not from the record. A temporary friend
    // is not found there, so the row offers add and hides delete, challenge and the online panel;
    // without a social system the same happens.
    const bool isFriend = system != nullptr && system->FindFriend(m_playerID) != nullptr;
    uiparts::ShowOwner(m_addFriendBtn, !isFriend);
    uiparts::ShowOwner(m_delFriendBtn, isFriend);
    uiparts::ShowOwner(m_challengeBtn, isFriend);
    uiparts::Show(m_onlinePanel, isFriend);
    // Only the value 1 counts as online.
    const bool online = face.Online() == 1;
    if (engine::SceneObject* panel = m_onlinePanel.TryGet()) {
        // The label is not a bound field; it is found by its child name, so renaming "text" in the
        // template would leave the panel's wording unchanged.
        if (engine::Transform* text = panel->GetTransform()->Find("text")) {
            if (auto* label = text->Owner()->GetComponent<engine::Text>()) {
                label->SetText(LanguageTool::GetTextByKey(online ? "brul_在线" : "brul_离线"));
            }
        }
    }
    if (engine::Button* challenge = m_challengeBtn.TryGet()) {
        challenge->SetInteractable(online);
        // Passing null when online takes the grey material off again, which matters when a row
        // drawn for an offline friend is refreshed.
        if (auto* look = challenge->Owner()->GetComponent<engine::Image>()) look->SetMaterial(online ? nullptr : UITool::DisColor());
    }
    ShowRedPoint(system != nullptr && system->isHaveUnread(m_playerID));
    uiparts::ShowOwner(m_addFBFriendBtn, false);
}

void FriendItem::ShowRedPoint(bool isShow) { uiparts::Show(m_redPoint, isShow); }

// The red point's active flag is the only record of the unread state, so hiding the point also
// marks the row as read. A row without the point is never unread.
bool FriendItem::isUnread() const {
    engine::SceneObject* point = m_redPoint.TryGet();
    return point != nullptr && point->ActiveSelf();
}

void FriendItem::Select(bool isSelect) { uiparts::Show(m_selectMark, isSelect); }

void FriendItem::OnAddFriend() {
    if (SocialSystem* system = socialforms::System()) system->AddFriendByAccount(PlayerAccount());
}

void FriendItem::OnDelFriend() {
    // The account is copied before the dialog opens, because the row may show another friend or be
    // gone when the player confirms. The callback therefore must not capture the row.
    const std::int64_t account = PlayerAccount();
    messageboxes::Show("brul_提示", "brul_你确定要删除该好友嘛", true,
                       static_cast<std::int32_t>(MessageBoxButtonChoice::OkAndCancel), Callback<>([account] {
                           if (SocialSystem* system = socialforms::System()) system->DelFriend(account);
                       }));
}

void FriendItem::OnChat() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowFriendChat(true, PlayerAccount());
}

void FriendItem::OnProfile() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterHonorForm(m_playerID);
}

void FriendItem::OnChallenge() {
    SocialSystem* system = socialforms::System();
    if (system == nullptr) return;
    const std::int64_t account = PlayerAccount();
    // Refresh hides the button for a non-friend, but the list can change after the row was drawn,
    // so it is asked again on the press.
    if (system->FindFriend(account) == nullptr) {
        socialforms::Tip("brul_对方不是你好友不能挑战");
        return;
    }
    // Any positive rest blocks the challenge: with 0.5 left the tip reads 0 and nothing is sent.
    if (system->BattleChallengeCD() > 0) {
        // Whole seconds, cut toward zero.
        socialforms::Tip("brul_好友挑战冷却倒计时", {engine::Boxed(static_cast<std::int32_t>(std::trunc(system->BattleChallengeCD())))});
        return;
    }
    LobbyView* lobby = LobbyView::Current();
    // The challenge goes out only when the deck step calls back, with the account taken at the
    // press. The final false keeps the picker's skip toggle hidden, unlike when a world challenge
    // is accepted.
    socialforms::WithDeck(lobby != nullptr ? lobby->GameMainCanvasObj.TryGet() : nullptr, Callback<>([account] {
                              if (SocialSystem* system = socialforms::System()) system->SendChallengeMsg(account);
                          }),
                          false);
}

void RegisterFriendItemTypes() { SCREEN_TYPE(FriendItem); }
