/*
 * Runs the friend page: a list of friend rows, the conversation with the selected friend, the
 * invitation form and the challenge dialogs. Selecting a row sets m_selectAccount, and the rows'
 * highlights, the chat area and the filter for arriving lines follow from it. The red point
 * reported for the page is derived from the rows. Challenges run separately: the current challenge
 * id is stored through SelfChallengeID, and the buttons of the single message box read it when
 * pressed.
 */
#include "social/screens/UIFriendForm.h"

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Canvas.h"
#include "foundation/FLogger.h"
#include "pvp/PVPSystem.h"
#include "social/FriendSortFunc.h"
#include "social/screens/FriendItem.h"
#include "social/screens/UIFBFriendListForm.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxTime.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

void UIFriendForm::OnCreated() {
    socialforms::Kept(m_friendItem, kFriendItemTemplate);
    if (engine::Button* b = m_searchFriend.TryGet()) {
        b->onClick.AddPersistentListener(engine::Signal<>::Listener(this, &UIFriendForm::onShowSearchFriend));
    }
    if (engine::Button* b = m_blackListBtn.TryGet()) {
        b->onClick.AddPersistentListener(engine::Signal<>::Listener(this, &UIFriendForm::onShowBlackList));
    }
    socialforms::Bind(m_fbFriendsBtn, this, &UIFriendForm::onOpenFBFriends);
    // No challenge is pending when the page is created; 0 replaces an id left from an earlier one.
    SelfChallengeID(0);
}

void UIFriendForm::OnStarted() {
    const bool facebook = AppHook<SdkHooks>::Current().isFacebookChannel();
    uiparts::ShowOwner(m_fbFriendsBtn, facebook);
    FLogger::Log(std::string("  m_fbFriendsBtn 状态 ") + (facebook ? "true" : "false"));
}

void UIFriendForm::onOpenFBFriends() {
    FLogger::Log("打开FB好友邀请");
    SdkHooks& sdk = AppHook<SdkHooks>::Current();
    sdk.GetFBFriends();
    // The check keeps repeated presses from registering the callback twice, since one answer would
    // then run InitFBFriendItem more than once.
    if (!sdk.HasFBFriendCallback()) sdk.AddFBFriendCallback(Callback<>(this, &UIFriendForm::InitFBFriendItem));
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
}

void UIFriendForm::InitFBFriendItem() {
    FLogger::Log("开始初始化FB好友对象 ");
    // A form closed earlier still exists and is only inactive, so it is shown again and no second
    // one is stacked on the canvas.
    if (UIFBFriendListForm* form = m_FBForm.TryGet()) {
        form->Owner()->SetActive(true);
        return;
    }
    LobbyView* lobby = LobbyView::Current();
    engine::SceneObject* canvas = lobby != nullptr ? lobby->GameMainCanvasObj.TryGet() : nullptr;
    const std::shared_ptr<engine::Template> shape = CustomResources::GetTemplateByName(UIFBFriendListForm::kTemplate);
    if (canvas == nullptr || !shape) {
        FLogger::LogError("the invitation form cannot be made: no lobby canvas or template");
        return;
    }
    engine::SceneObject* made = UITool::CreateRectObject(shape, canvas->GetTransform());
    if (made != nullptr) m_FBForm = engine::Ref<UIFBFriendListForm>(made->GetComponent<UIFBFriendListForm>());
}

void UIFriendForm::OnEnabled() {
    // Only OnDisabled sets this flag, so the first activation does not try to restore a selection
    // that was never saved.
    if (!hidden_) return;
    hidden_ = false;
    onSelectFriend(m_lastSelectAccount);
}

void UIFriendForm::OnDisabled() {
    hidden_ = true;
    // Saved before the selection is dropped, because onSelectFriend(0) overwrites m_selectAccount.
    // With friend 11 selected, hiding stores 11 and selects 0; showing the page then selects 11
    // again and redraws the chat.
    m_lastSelectAccount = m_selectAccount;
    onSelectFriend(0);
}

void UIFriendForm::OnDestroyed() {
    // The hook outlives this page and was given a plain pointer to it, so the callback is
    // withdrawn here; it has to name the same object and method as when it was added.
    AppHook<SdkHooks>::Current().RemoveFBFriendCallback(Callback<>(this, &UIFriendForm::InitFBFriendItem));
    CloseChallengeBox();
    SelfChallengeID(0);
}

void UIFriendForm::OnFrame(float) { updatePosition(false); }

void UIFriendForm::onShowSearchFriend() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowSearchFriend();
}

void UIFriendForm::RefreshFriendItem() {
    SocialSystem* system = socialforms::System();
    engine::Transform* content = m_friendScrollView.TryGet();
    if (system == nullptr || content == nullptr) return;
    std::vector<std::shared_ptr<FriendInfo>> list;
    // Temporary friends get rows but are not counted: two of them and five friends make seven rows
    // and a count text that starts with "5/".
    for (const auto& f : system->GetTempFriendList()) {
        if (f) list.push_back(f);
    }
    std::int32_t friendCount = 0;
    for (const auto& f : system->GetFriendList()) {
        if (!f) continue;
        list.push_back(f);
        ++friendCount;
    }
    FriendSortFunc::Sort(*system, list);
    m_friendItemList.clear();
    const engine::Ref<UIFriendForm> self(this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Rows are reused by position and a new one is placed only when the children run out, so a
        // refresh does not rebuild the list. Since the order can change, a reused row may now show
        // another friend and has to be filled again in full.
        engine::SceneObject* row = static_cast<std::int32_t>(i) < content->ChildCount()
                                       ? content->GetChild(static_cast<std::int32_t>(i))->Owner()
                                       : socialforms::Place(m_friendItem, content);
        if (row == nullptr) break;
        row->SetActive(true);
        FriendItem* item = row->GetComponent<FriendItem>();
        if (item == nullptr) continue;
        item->Refresh(list[i]);
        item->Select(list[i]->FriendId() == m_selectAccount);
        // The row keeps this function, so it holds a Ref and checks it; a call after the page is
        // gone then does nothing.
        item->selectFriendCall = [self](std::int64_t account) {
            if (UIFriendForm* form = self.TryGet()) form->onSelectFriend(account);
        };
        m_friendItemList.emplace_back(item);
    }
    // Surplus rows are hidden and kept for later. With 8 children and 5 entries, children 5, 6 and
    // 7 are switched off.
    for (std::int32_t i = static_cast<std::int32_t>(list.size()); i < content->ChildCount(); ++i) {
        content->GetChild(i)->Owner()->SetActive(false);
    }
    if (engine::Text* count = m_friendCount.TryGet()) {
        count->SetText(std::to_string(friendCount) + "/" + std::to_string(kFriendLimit));
    }
}

void UIFriendForm::onSelectFriend(std::int64_t account) {
    if (account == m_selectAccount) return;
    // Has to be set before the chat is redrawn, because RefreshFriendChat and AddSocialItem
    // compare against it.
    m_selectAccount = account;
    bool unread = false;
    for (const auto& ref : m_friendItemList) {
        FriendItem* row = ref.TryGet();
        if (row == nullptr) continue;
        // Account 0 clears the selection, so it must not match a row whose own account happens to
        // be 0.
        const bool selected = account != 0 && row->PlayerAccount() == account;
        row->Select(selected);
        // Switched off before isUnread is read below, so that opening a conversation does not
        // leave its own row counted as unread.
        if (selected) row->ShowRedPoint(false);
        unread = unread || row->isUnread();
    }
    ReportRedPoint(unread);
    // The old conversation goes first; otherwise the new lines would be added beneath it.
    DestoryChatItem();
    RefreshFriendChat();
}

void UIFriendForm::RefreshFriendChat() {
    socialforms::DrawConversation(m_selectAccount, [this](const std::shared_ptr<ClientChatInfo>& line) { AddSocialItem(line, false); });
}

void UIFriendForm::AddSocialItem(const std::shared_ptr<ClientChatInfo>& msg, bool isNew) {
    if (!msg || !msg->Chat()) return;
    const std::int64_t other = socialforms::OtherParty(*msg->Chat());
    if (other != m_selectAccount || m_selectAccount == 0) {
        // A new line for someone else only lights that player's row. Stored lines (isNew false)
        // are skipped, since drawing history must not raise red points.
        if (isNew) SetRowRedPoints(other, true);
        return;
    }
    socialforms::AddConversationLine(lines, msg, m_chatScrollView.TryGet(), kMaxChatLines, m_selectAccount,
                                     Owner()->ActiveInHierarchy() && isNew, m_chatItemCount, m_chatHeight);
}

// Returns false when no live row has the account, which lets RefreshRedPoint tell a marked row
// from a player who is not listed.
bool UIFriendForm::SetRowRedPoints(std::int64_t account, bool on) {
    bool found = false;
    for (const auto& ref : m_friendItemList) {
        FriendItem* row = ref.TryGet();
        if (row == nullptr || row->PlayerAccount() != account) continue;
        row->ShowRedPoint(on);
        found = true;
    }
    return found;
}

bool UIFriendForm::AnyRowUnread() const {
    return std::any_of(m_friendItemList.begin(), m_friendItemList.end(), [](const engine::Ref<FriendItem>& ref) {
        FriendItem* row = ref.TryGet();
        return row != nullptr && row->isUnread();
    });
}

// With player 11 open in the lobby's chat window, a new line from 12 lights the row of 12 and
// reports true if that row exists. A call for 11 itself turns its point off and reports whether
// another row is still unread.
void UIFriendForm::RefreshRedPoint(std::int64_t account, bool isNew) {
    LobbyView* lobby = LobbyView::Current();
    const std::int64_t open = lobby != nullptr ? lobby->GetChatFriendID() : 0;
    bool result = false;
    if (account != open) {
        // isNew is tested first, so an old line leaves the rows untouched.
        result = isNew && SetRowRedPoints(account, true);
    } else {
        SetRowRedPoints(account, false);
        result = AnyRowUnread();
    }
    ReportRedPoint(result);
}

void UIFriendForm::CloseChallengeBox() {
    if (MessageBoxTime* box = m_messageBox.TryGet()) box->CloseWin();
    // Emptied even if no box was live, so m_messageBox does not keep pointing at a closed one.
    m_messageBox.Reset();
}

void UIFriendForm::UpdateChallengeMsg(const std::shared_ptr<ClientChallengeInfo>& challengeInfo,
                                      SocialSystem::ChallengeStateEnum state) {
    using State = SocialSystem::ChallengeStateEnum;
    if (!challengeInfo || !challengeInfo->Challenge()) return;
    PVPSystem* pvp = CurrentPvpSystem();
    // During a battle, or while the PVP system has its own timed box, no challenge dialog may
    // appear and an open one is closed. The id is dropped only when the challenge is over; in
    // other states it stays as it was.
    if (Player::IsInBattle || (pvp != nullptr && pvp->m_messageboxTime)) {
        CloseChallengeBox();
        if (state == State::ChallengeStateOver) SelfChallengeID(0);
        return;
    }
    if (state == State::ChallengeStateOver) {
        SelfChallengeID(0);
    } else if (state == State::ChallengeStateAccepted) {
        CloseChallengeBox();
    } else if (state == State::ChallengeStateRequest) {
        // One box at a time: a second request replaces the first, whose buttons would otherwise
        // act on the new id.
        CloseChallengeBox();
        // Stored before the box opens, because the accept, refuse and cancel handlers read the id
        // from here and not from the message.
        SelfChallengeID(challengeInfo->Challenge()->ChallengeId());
        const auto& sender = challengeInfo->Challenge()->Sender();
        const engine::Ref<UIFriendForm> self(this);
        MessageBoxTime* box = nullptr;
        // A request from another player offers accept and refuse. If the sender is this player, or
        // is missing, the box has one button, which cancels the challenge.
        if (sender && !socialforms::IsSelf(sender->PlayerId())) {
            const std::string name = challengeInfo->SenderShowInfo() ? challengeInfo->SenderShowInfo()->Name() : std::string();
            box = MessageBox::ShowMessage("brul_提示", LanguageTool::GetTextByKey("brul_接受对战倒计时", name),
                                          kChallengeSeconds, MessageBoxButtonChoice::OkAndCancel,
                                          Callback<>(self, &UIFriendForm::AcceptChallenge),
                                          Callback<>(self, &UIFriendForm::RefuseChallenge), Callback<>(), "brul_接受",
                                          "brul_拒绝");
        } else {
            box = MessageBox::ShowMessage("brul_提示", "brul_邀请对战倒计时", kChallengeSeconds, MessageBoxButtonChoice::Ok,
                                          Callback<>(self, &UIFriendForm::CancelChallenge), Callback<>(), Callback<>(),
                                          "brul_取消", "");
        }
        m_messageBox = box;
    }
}

void UIFriendForm::OnChallengeCancel(std::int64_t) {
    SelfChallengeID(0);
    CloseChallengeBox();
}

void UIFriendForm::AcceptChallenge() {
    // Copied now, because the answer is sent only once the deck step calls back, and by then the
    // shared id may have been reset to 0 or replaced. The callback captures just this number, so
    // it does not depend on the page still existing.
    const std::int64_t id = SelfChallengeID();
    LobbyView* lobby = LobbyView::Current();
    engine::Canvas* bonus = lobby != nullptr ? lobby->canvasBonus.TryGet() : nullptr;
    socialforms::WithDeck(bonus != nullptr ? bonus->Owner() : nullptr, Callback<>([id] {
                              if (SocialSystem* system = socialforms::System()) system->SendAcceptChallengeMsg(id);
                          }),
                          false);
}

void UIFriendForm::RefuseChallenge() {
    if (SocialSystem* system = socialforms::System()) system->SendRefuseChallengeMsg(SelfChallengeID(), 0);
}

void UIFriendForm::CancelChallenge() {
    if (SocialSystem* system = socialforms::System()) system->SendCancelChallengeMsg(SelfChallengeID());
}

void UIFriendForm::DestoryChatItem() { socialforms::DestroyChildren(m_chatScrollView.TryGet()); }

// Called unforced every frame with the count and height that AddSocialItem passes on when it adds
// lines, so a change in the chat area is picked up on the next frame.
void UIFriendForm::updatePosition(bool isForce) {
    socialforms::Repin(m_chatScrollView.TryGet(), m_chatItemCount, m_chatHeight, isForce);
}

void RegisterUIFriendFormTypes() { SCREEN_TYPE(UIFriendForm); }
