/*
 * Hosts the friend and world pages and passes data between them, the social system and the lobby.
 * OnCreated places the pages, binds the buttons and registers for the social events, which are
 * then handed to the page they concern. m_selectPage is the state most methods share: ShowChatPage
 * sets it, Hide clears it, and the challenge buttons and incoming lines are handled by its value.
 * A challenge runs from Challenge through the choice of a deck to ChallengeDeck.
 */
#include "social/screens/UISocialForm.h"

#include "app/core/Launcher.h"
#include "app/lobby/LobbyView.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxCalls.h"
#include "social/screens/SocialFormSupport.h"
#include "social/screens/UIFriendForm.h"
#include "social/screens/UIWorldForm.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/TemplateParts.h"

namespace uisocialform_detail {

using Chat = std::shared_ptr<ClientChatInfo>;
using ChallengeCall = Callback<std::shared_ptr<ClientChallengeInfo>, SocialSystem::ChallengeStateEnum>;

}  // namespace uisocialform_detail

void UISocialForm::OnCreated() {
    using socialforms::Bind;
    // The back key runs Hide instead of just switching the object off, so it also cancels the
    // challenge and brings back the lobby's main UI.
    m_UIment = socialforms::BackKey(Owner(), Callback<>(engine::Ref<UISocialForm>(this), &UISocialForm::Hide));

    if (engine::SceneObject* panel = m_friendChatPanel.TryGet()) {
        std::shared_ptr<engine::Template> shape;
        if (engine::SceneObject* page = socialforms::Place(socialforms::Kept(shape, kFriendFormTemplate), panel->GetTransform())) {
            m_friendForm = page->GetComponent<UIFriendForm>();
        }
        if (UIFriendForm* friends = m_friendForm.TryGet()) {
            const engine::Ref<UISocialForm> self(this);
            // The friend page knows nothing of this form and reports through the callback. The
            // form is looked up at each call, so a report that comes after it is gone does
            // nothing.
            friends->FriendRedPointCall = [self](bool on) {
                if (UISocialForm* form = self.TryGet()) form->ShowFriendRedPoint(on);
            };
        }
    }
    if (engine::SceneObject* panel = m_worldChatPanel.TryGet()) {
        std::shared_ptr<engine::Template> shape;
        if (engine::SceneObject* page = socialforms::Place(socialforms::Kept(shape, kWorldFormTemplate), panel->GetTransform())) {
            m_worldForm = page->GetComponent<UIWorldForm>();
        }
    }
    Bind(m_worldBtn, this, &UISocialForm::ShowWorldPage);
    Bind(m_friendBtn, this, &UISocialForm::ShowFriendPage);
    Bind(m_guildBtn, this, &UISocialForm::ShowGuildPage);
    Bind(m_challengeBtn, this, &UISocialForm::Challenge);
    Bind(m_cancelChallengeBtn, this, &UISocialForm::CancelChallenge);
    Bind(m_sendBtn, this, &UISocialForm::SendChatText);
    Bind(m_expressionBtn, this, &UISocialForm::OpenExpression);
    Bind(m_closeBtn, this, &UISocialForm::Hide);
    Bind(m_maskBtn, this, &UISocialForm::Hide);
    Handlers(true);
    if (engine::Component* tween = posAnima.TryGet()) tween->SetEnabled(false);
    uiparts::Show(m_friendRedPoint, false);
    // Hidden only after all is set up. The handlers stay registered while the form is hidden, so
    // messages and challenges reach the pages even before it is first opened.
    Owner()->SetActive(false);
}

// One table serves both adding and removing, so an event added here is also removed in the end.
// registered_ keeps the last direction, and OnDestroyed removes the handlers only if they were
// added.
void UISocialForm::Handlers(bool add) {
    using namespace uisocialform_detail;
    const engine::Ref<UISocialForm> self(this);
    ListenEvents(add, {{UIEventDefine::UISocialReceiveWorldMsg, Callback<Chat>(self, &UISocialForm::OnWorldMsg)},
                       {UIEventDefine::UISocialReceiveFriendMsg, Callback<Chat>(self, &UISocialForm::OnFriendMsg)},
                       {UIEventDefine::UISocialRefreshFriendInfo, Callback<>(self, &UISocialForm::OnRefreshFriendInfo)},
                       {UIEventDefine::UISocialDelFriend, Callback<>(self, &UISocialForm::OnDelFriend)},
                       {UIEventDefine::UISocialReceiveChallenge, ChallengeCall(self, &UISocialForm::UpdateChallengeState)},
                       {UIEventDefine::UISocialCancelChallenge,
                        Callback<std::int64_t>(self, &UISocialForm::OnChallengeCancel)}});
    registered_ = add;
}

void UISocialForm::OnEnabled() {
    SocialSystem* system = socialforms::System();
    // Reads the unread state afresh at each opening, so the red point does not depend on what was
    // reported while the form was hidden.
    ShowFriendRedPoint(system != nullptr && system->isHaveUnread());
}

void UISocialForm::OnDestroyed() {
    if (registered_) Handlers(false);
}

// The page is chosen before the form becomes visible. For the guild page ShowChatPage only shows a
// notice, so the form opens with m_selectPage unchanged.
void UISocialForm::Show(std::int32_t page) {
    Launcher::SetBackAction(Callback<>(engine::Ref<UISocialForm>(this), &UISocialForm::Hide));
    ShowChatPage(static_cast<Page>(page));
    Owner()->SetActive(true);
}

void UISocialForm::Hide() {
    Owner()->SetActive(false);
    if (UIWorldForm* world = m_worldForm.TryGet()) world->DestoryAllObj();
    // A cancel goes out on every hide, pending challenge or not.
    CancelChallenge();
    // Must come after CancelChallenge, which uses the page to find the id: with 901 pending on the
    // friend page it sends 901, but after this line it would send 0. The reset also lets the next
    // Show of the same page get past the early return in ShowChatPage.
    m_selectPage = Page::socialNull;
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowMainUIAnima(true);
}

void UISocialForm::ShowChatPage(Page page) {
    if (page == Page::SocialPageGuild) {
        messageboxes::Show("brul_提示", "brul_暂未开放敬请期待", false,
                           static_cast<std::int32_t>(MessageBoxButtonChoice::Ok));
        return;
    }
    // Pressing the tab that is already open redraws nothing. The guild case returns before this
    // point, so it never becomes the selected page.
    if (page == m_selectPage) return;
    m_selectPage = page;
    const bool world = page == Page::SocialPageWorld;
    const bool friends = page == Page::SocialPageFriend;
    uiparts::Show(m_worldChatPanel, world);
    uiparts::Show(m_battlePanel, world);
    socialforms::ShowChild(m_worldBtn ? m_worldBtn->Owner()->GetTransform() : nullptr, "pressDown", world);
    uiparts::Show(m_friendChatPanel, friends);
    socialforms::ShowChild(m_friendBtn ? m_friendBtn->Owner()->GetTransform() : nullptr, "pressDown", friends);
    if (world) {
        uiparts::ShowOwner(m_challengeBtn, false);
        uiparts::ShowOwner(m_cancelChallengeBtn, false);
        if (UIWorldForm* page = m_worldForm.TryGet()) page->ShowWordMsg();
    } else if (friends) {
        if (UIFriendForm* page = m_friendForm.TryGet()) page->RefreshFriendItem();
        // The world page's objects are dropped on leaving it; ShowWordMsg draws the lines again on
        // return.
        if (UIWorldForm* page = m_worldForm.TryGet()) page->DestoryAllObj();
        RefreshChallengeButtons();
    }
}

// Keeps the tab's red point and the lobby's in step, so callers should use this instead of
// switching m_friendRedPoint themselves.
void UISocialForm::ShowFriendRedPoint(bool isShow) {
    uiparts::Show(m_friendRedPoint, isShow);
    if (LobbyView* lobby = LobbyView::Current()) lobby->showSocilaRedPoint(isShow);
}

// A private line lights its friend's row and is handed to the lobby; a world line goes to the
// world page. Other chat types are ignored.
void UISocialForm::AddChatData(std::shared_ptr<ClientChatInfo> msg, SocialSystem::ChatTypeEnum chatType) {
    if (!msg || !msg->Chat()) return;
    if (chatType == SocialSystem::ChatTypeEnum::ChatType_Private) {
        const std::int64_t other = socialforms::OtherParty(*msg->Chat());
        if (UIFriendForm* friends = m_friendForm.TryGet()) friends->RefreshRedPoint(other, true);
        LobbyView* lobby = LobbyView::Current();
        if (lobby != nullptr) lobby->AddFriendChat(msg, true);
        // The tab's point stays untouched here only when the friend tab is selected and the lobby
        // reports the social form visible. A selected friend tab alone is not enough, and without
        // a lobby the point is lit.
        if (m_selectPage != Page::SocialPageFriend || lobby == nullptr || !lobby->isSocilaVisible()) ShowFriendRedPoint(true);
    } else if (chatType == SocialSystem::ChatTypeEnum::ChatType_World) {
        // A world line on another tab stays in the history; the next ShowWordMsg draws it.
        if (m_selectPage != Page::SocialPageWorld) return;
        if (UIWorldForm* world = m_worldForm.TryGet()) world->AddSocialItem(msg, false);
    }
}

void UISocialForm::OnRefreshFriendInfo() {
    if (UIFriendForm* friends = m_friendForm.TryGet()) friends->RefreshFriendItem();
}

// The event carries no account, so any deletion clears the selection and the shown conversation,
// even if another friend was selected.
void UISocialForm::OnDelFriend() {
    if (UIFriendForm* friends = m_friendForm.TryGet()) friends->onSelectFriend(0);
}

// The challenge's type picks the page, not the open tab, so a friend challenge reaches the friend
// page while the world tab is shown. The buttons are refreshed last because they read the id that
// the page has just updated.
void UISocialForm::UpdateChallengeState(std::shared_ptr<ClientChallengeInfo> challengeInfo,
                                        SocialSystem::ChallengeStateEnum state) {
    if (!challengeInfo || !challengeInfo->Challenge()) return;
    const auto type = static_cast<SocialSystem::ChallengeTypeEnum>(challengeInfo->Challenge()->ChallengeType());
    if (type == SocialSystem::ChallengeTypeEnum::ChallengeType_World) {
        if (UIWorldForm* world = m_worldForm.TryGet()) world->AddChallengeMsg(challengeInfo, state);
    } else if (type == SocialSystem::ChallengeTypeEnum::ChallengeType_Friend) {
        if (UIFriendForm* friends = m_friendForm.TryGet()) friends->UpdateChallengeMsg(challengeInfo, state);
    }
    RefreshChallengeButtons();
}

void UISocialForm::OnChallengeCancel(std::int64_t challengeID) {
    // The message has only an id, so the friend page's own id decides: if that is 901, a cancel of
    // 901 goes to the friend page and one of 905 to the world page.
    UIFriendForm* friends = m_friendForm.TryGet();
    if (friends == nullptr || challengeID != friends->SelfChallengeID()) {
        if (UIWorldForm* world = m_worldForm.TryGet()) world->OnChallengeCancel(challengeID);
    } else {
        friends->OnChallengeCancel(challengeID);
    }
    RefreshChallengeButtons();
}

// On the friend tab exactly one of the two buttons shows, depending on whether a challenge id is
// held; on the world tab both are hidden. With no page selected they stay as they are.
void UISocialForm::RefreshChallengeButtons() {
    if (m_selectPage == Page::SocialPageFriend) {
        UIFriendForm* friends = m_friendForm.TryGet();
        const bool pending = friends != nullptr && friends->SelfChallengeID() != 0;
        uiparts::ShowOwner(m_challengeBtn, !pending);
        uiparts::ShowOwner(m_cancelChallengeBtn, pending);
    } else if (m_selectPage == Page::SocialPageWorld) {
        uiparts::ShowOwner(m_challengeBtn, false);
        uiparts::ShowOwner(m_cancelChallengeBtn, false);
    }
}

// Checks run from the general to the particular, and the first that fails shows its tip and ends
// the attempt. The cool-down holds for both pages, the friend checks only for the friend page.
void UISocialForm::Challenge() {
    SocialSystem* system = socialforms::System();
    if (system == nullptr) return;
    if (system->ChallengeCD() > 0) {
        socialforms::Tip("brul_对战请求冷却中");
        return;
    }
    if (m_selectPage == Page::SocialPageFriend) {
        UIFriendForm* friends = m_friendForm.TryGet();
        if (system->GetFriendList().empty()) {
            socialforms::Tip("brul_请先添加好友");
            return;
        }
        if (friends == nullptr || friends->SelectAccount() == 0) {
            socialforms::Tip("brul_请选择你要挑战的好友");
            return;
        }
        // The list also shows temporary friends, so a selected account need not be a friend.
        if (!system->FindFriend(friends->SelectAccount())) {
            socialforms::Tip("brul_对方不是你好友不能挑战");
            return;
        }
    }
    LobbyView* lobby = LobbyView::Current();
    // Nothing is sent yet; ChallengeDeck sends the challenge when it is called back.
    socialforms::WithDeck(lobby != nullptr ? lobby->GameMainCanvasObj.TryGet() : nullptr,
                          Callback<>(engine::Ref<UISocialForm>(this), &UISocialForm::ChallengeDeck), false);
}

// Page and selected account are read now, not when the button was pressed. If the form was hidden
// in between, no page is selected and nothing is sent. Account 0 makes it a world challenge.
void UISocialForm::ChallengeDeck() {
    SocialSystem* system = socialforms::System();
    if (system == nullptr) return;
    if (m_selectPage == Page::SocialPageFriend) {
        if (UIFriendForm* friends = m_friendForm.TryGet()) system->SendChallengeMsg(friends->SelectAccount());
    } else if (m_selectPage == Page::SocialPageWorld) {
        system->SendChallengeMsg(0);
    }
}

void UISocialForm::CancelChallenge() {
    SocialSystem* system = socialforms::System();
    if (system == nullptr) return;
    // Stays 0 when no page is selected or the page holds no challenge, and is sent all the same.
    std::int64_t id = 0;
    if (m_selectPage == Page::SocialPageFriend) {
        if (UIFriendForm* friends = m_friendForm.TryGet()) id = friends->SelfChallengeID();
    } else if (m_selectPage == Page::SocialPageWorld) {
        if (UIWorldForm* world = m_worldForm.TryGet()) id = world->SelfChallengeID();
    }
    system->SendCancelChallengeMsg(id);
}

void UISocialForm::SendChatText() {
    SocialSystem* system = socialforms::System();
    engine::TextInput* input = m_inputText.TryGet();
    if (system == nullptr || input == nullptr) return;
    // The line goes out as a world line with account 0, whichever tab is open. The input is
    // emptied only when SendChatMsg reports success, so a rejected text stays for the player to
    // change.
    if (system->SendChatMsg(SocialSystem::ChatTypeEnum::ChatType_World, 0, input->GetText())) {
        input->SetText("");
        if (engine::Text* label = input->textComponent.TryGet()) label->SetText("");
    }
}

void UISocialForm::OpenExpression() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowExpression(true, 0);
}

void RegisterUISocialFormTypes() { SCREEN_TYPE(UISocialForm); }
