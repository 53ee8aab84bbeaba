/*
 * Starts the social layer and connects it to the rest of the client. InstallSocial registers the
 * static reset, the component types and the three systems, then sets four hook objects through
 * which the network handlers and the lobby reach the layer. Those objects hold no state: each call
 * finds the hub's current system, or resolves the form it was given, and forwards to it. When the
 * target is missing, the call does nothing or returns an empty value, so the hooks can be in place
 * before the hub has made its systems.
 */
#include "social/SocialSetup.h"

#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SocialHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "foundation/FLogger.h"
#include "net/hooks/EmailHook.h"
#include "net/hooks/LampHook.h"
#include "net/hooks/SocialHook.h"
#include "social/EmailSystem.h"
#include "social/LampMessagelSystem.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "social/WordFilter.h"
#include "social/screens/BroadcastSys.h"
#include "social/screens/ChallengeItem.h"
#include "social/screens/ChatItemText.h"
#include "social/screens/FriendItem.h"
#include "social/screens/MailFormBase.h"
#include "social/screens/NoticeItem.h"
#include "social/screens/UIBlackListForm.h"
#include "social/screens/UIEmail.h"
#include "social/screens/UIEmailCard.h"
#include "social/screens/UIEmailForm.h"
#include "social/screens/UIEmailItem.h"
#include "social/screens/UIExpressionForm.h"
#include "social/screens/UIFBFriendGroup.h"
#include "social/screens/UIFBFriendItemForm.h"
#include "social/screens/UIFBFriendListForm.h"
#include "social/screens/UIFriendChatForm.h"
#include "social/screens/UIFriendForm.h"
#include "social/screens/UIPlayerCheckForm.h"
#include "social/screens/UISearchPlayerForm.h"
#include "social/screens/UISocialForm.h"
#include "social/screens/UIWorldForm.h"

namespace socialsetup_detail {

// Runs with the engine's static resets and covers the word filter, the instances of the marquee
// and mail screens, and the social system's send hook and lobby seams. A new static in this layer
// has to be reset here too, or its value carries over into whatever runs after the reset. State
// held by a SocialSystem object is not touched; InitData clears that.
void ResetSocialStatics() {
    WordFilter::ResetStatics();
    BroadcastSys::Instance.Set(nullptr);
    UIEmailForm::Instance.Reset();
    UIEmail::Instance.Reset();
    SocialSystem::ResetStatics();
}

// The main link's replies go to whichever social system the hub holds now (it is made anew on a reset).
class SocialReplies : public SocialHook {
public:
    // Passes one reply to the SocialSystem method given by pointer, which keeps the overrides
    // below to one line each. The method's type is deduced, so a handler whose parameter does not
    // fit its message fails to compile. The system is looked up for each message because a stored
    // pointer would dangle once the hub replaced it. With no system the reply is dropped, not
    // queued.
    template <class M, class F>
    static void To(std::shared_ptr<M> message, F method) {
        if (SocialSystem* system = CurrentSocialSystem()) (system->*method)(std::move(message));
    }
    void OnChallengeRequest(std::shared_ptr<ResChallengeMessage> m) override { To(m, &SocialSystem::OnChallengeRequest); }
    void OnChallengeError(std::shared_ptr<ResChallengeErrorMessage> m) override { To(m, &SocialSystem::OnChallengeError); }
    void OnChallengeAccept(std::shared_ptr<ResChallengeResultMessage> m) override { To(m, &SocialSystem::OnChallengeAccept); }
    void OnChallengeTimeOut(std::shared_ptr<ResChallengeOverdueMessage> m) override { To(m, &SocialSystem::OnChallengeTimeOut); }
    void OnChallengeFightResult(std::shared_ptr<ResChallengeFightResultMessage> m) override {
        To(m, &SocialSystem::OnChallengeFightResult);
    }
    void OnDelFriend(std::shared_ptr<ResDelFriendMessage> m) override { To(m, &SocialSystem::OnDelFriend); }
    void OnReceiveChatMsg(std::shared_ptr<ResChatMessage> m) override { To(m, &SocialSystem::OnReceiveChatMsg); }
    void OnFriendChatHistory(std::shared_ptr<ResChatsMessage> m) override { To(m, &SocialSystem::OnFriendChatHistory); }
    void OnFriendInfo(std::shared_ptr<ResFriendsMessage> m) override { To(m, &SocialSystem::OnFriendInfo); }
    void OnAddFriendResult(std::shared_ptr<ResAddFriendMessage> m) override { To(m, &SocialSystem::OnAddFriendResult); }
    void OnFriendInfoChange(std::shared_ptr<ResFriendInfoMessage> m) override { To(m, &SocialSystem::OnFriendInfoChange); }
    void OnReadMoreChatMsg(std::shared_ptr<ResReadMoreChatsMessage> m) override { To(m, &SocialSystem::OnReadMoreChatMsg); }
    void OnRespondsChallengeError(std::shared_ptr<ResRespondsChallengeErrorMessage> m) override {
        To(m, &SocialSystem::OnRespondsChallengeError);
    }
    void OnChallengeRefuse(std::shared_ptr<ResRefuseChallengeMessage> m) override { To(m, &SocialSystem::OnChallengeRefuse); }
    void OnChallengeCancel(std::shared_ptr<ResCancelChallengeMessage> m) override { To(m, &SocialSystem::OnChallengeCancel); }
};

// The mail handlers reach the hub's mailbox; without one nothing is known and nothing is kept.
class EmailReplies : public EmailHook {
public:
    void SetEmailInfo(std::shared_ptr<ResMailsMessage> m) override {
        if (EmailSystem* system = CurrentEmailSystem()) system->SetEmailInfo(std::move(m));
    }
    // The overload is picked by the argument's type: a whole mail message above, a single mail
    // here. Each goes on to the mailbox's overload for the same type.
    void SetEmailInfo(std::shared_ptr<MailInfo> m) override {
        if (EmailSystem* system = CurrentEmailSystem()) system->SetEmailInfo(std::move(m));
    }
    std::shared_ptr<MailInfo> FindMail(std::int64_t mailId) override {
        EmailSystem* system = CurrentEmailSystem();
        return system != nullptr ? system->FindMail(mailId) : nullptr;
    }
    void RemoveEmail(std::int64_t mailId) override {
        if (EmailSystem* system = CurrentEmailSystem()) system->RemoveEmail(mailId);
    }
};

// A marquee message that arrives before the hub has its marquee system is dropped, not held back
// for it.
class LampReplies : public LampHook {
public:
    void SetLampMessageInfo(std::shared_ptr<ResLampMessage> m) override {
        if (LampMessagelSystem* system = CurrentLampMessagelSystem()) system->SetLampMessageInfo(std::move(m));
    }
};

// The app's way into this layer without knowing its classes. Forms cross as engine refs and are
// resolved with TryGet on each call, so a ref that no longer leads to a form turns the call into a
// no-op or gives null or 0. Raw scene objects are checked for null instead.
class SocialLayerHooks : public SocialHooks {
public:
    // Without a mailbox the answer is false, so the caller needs no separate check for one.
    bool UpdateMailTips() override {
        EmailSystem* system = CurrentEmailSystem();
        return system != nullptr && system->UpdateMailTips();
    }
    void AttachBroadcast(engine::SceneObject* broadCanvas, engine::SceneObject* mailButton) override {
        BroadcastSys::AttachTo(broadCanvas, mailButton);
    }
    void BuildTreeOfBlockInGame() override { WordFilter::BuildTreeOfBlockInGame(); }
    void InitData() override {
        if (SocialSystem* system = CurrentSocialSystem()) system->InitData();
    }
    // The filter is static, so this and the tree build above need no social system in the hub.
    std::string ReplaceKeyWordsEx(const std::string& str, std::string& ex) override {
        return WordFilter::ReplaceKeyWordsEx(str, ex);
    }
    std::shared_ptr<FriendInfo> FindFriend(std::int64_t account) override {
        SocialSystem* system = CurrentSocialSystem();
        return system != nullptr ? system->FindFriend(account) : nullptr;
    }
    void AddFriendByAccount(std::int64_t account) override {
        if (SocialSystem* system = CurrentSocialSystem()) system->AddFriendByAccount(account);
    }
    // The chat type crosses as a plain number so that callers need not know SocialSystem's enum;
    // 4, for example, becomes ChatType_Guild. False covers a missing system as well as a line
    // SendChatMsg refuses, such as an empty one or one sent during a cooldown.
    bool SendChatMsg(std::int32_t chatType, std::int64_t receiver, const std::string& content) override {
        SocialSystem* system = CurrentSocialSystem();
        return system != nullptr &&
               system->SendChatMsg(static_cast<SocialSystem::ChatTypeEnum>(chatType), receiver, content);
    }

    // ---- the lobby's social forms ----
    template <class T>
    static engine::Ref<T> On(engine::SceneObject* made) {
        // A null object gives an empty ref, so the lobby can pass on whatever it made and check
        // only the result.
        return engine::Ref<T>(made != nullptr ? made->GetComponent<T>() : nullptr);
    }
    engine::Ref<UISocialForm> SocialFormOf(engine::SceneObject* made) override { return On<UISocialForm>(made); }
    engine::Ref<UISearchPlayerForm> SearchPlayerFormOf(engine::SceneObject* made) override {
        return On<UISearchPlayerForm>(made);
    }
    engine::Ref<UIFriendChatForm> FriendChatFormOf(engine::SceneObject* made) override { return On<UIFriendChatForm>(made); }
    engine::Ref<UIExpressionForm> ExpressionFormOf(engine::SceneObject* made) override { return On<UIExpressionForm>(made); }
    void SocialShow(const engine::Ref<UISocialForm>& form, std::int32_t page) override {
        if (UISocialForm* f = form.TryGet()) f->Show(page);
    }
    // Two refs have to resolve, the social form and then the friend form inside it. If either is
    // missing, the red point is left as it is.
    void RefreshFriendRedPoint(const engine::Ref<UISocialForm>& form, std::int64_t playerID, bool on) override {
        UISocialForm* f = form.TryGet();
        if (UIFriendForm* friends = f != nullptr ? f->m_friendForm.TryGet() : nullptr) friends->RefreshRedPoint(playerID, on);
    }
    // The node is returned as a raw pointer that no ref guards, so a caller should use it at once
    // and ask again later instead of keeping it. The same holds for FriendChatNode.
    engine::Transform* ExpressionNode(const engine::Ref<UISocialForm>& form) override {
        UISocialForm* f = form.TryGet();
        return f != nullptr ? f->m_expressionUINode.TryGet() : nullptr;
    }
    engine::Transform* FriendChatNode(const engine::Ref<UISocialForm>& form) override {
        UISocialForm* f = form.TryGet();
        return f != nullptr ? f->m_friendChatNode.TryGet() : nullptr;
    }
    void ShowExpressionUI(const engine::Ref<UIExpressionForm>& form, std::int64_t playerID) override {
        if (UIExpressionForm* f = form.TryGet()) f->ShowExpressionUI(playerID);
    }
    void ShowFrinedChat(const engine::Ref<UIFriendChatForm>& form, std::int64_t playerID) override {
        if (UIFriendChatForm* f = form.TryGet()) f->ShowFrinedChat(playerID);
    }
    void ClearChatInfo(const engine::Ref<UIFriendChatForm>& form) override {
        if (UIFriendChatForm* f = form.TryGet()) f->ClearChatInfo();
    }
    void AddSocialItem(const engine::Ref<UIFriendChatForm>& form, std::shared_ptr<ClientChatInfo> data, bool isNew) override {
        if (UIFriendChatForm* f = form.TryGet()) f->AddSocialItem(data, isNew);
    }
    // 0 stands for no form, and SendChatMsg also reads a target of 0 as no player chosen.
    std::int64_t PlayerID(const engine::Ref<UIFriendChatForm>& form) override {
        UIFriendChatForm* f = form.TryGet();
        return f != nullptr ? f->PlayerID() : 0;
    }
    void ShowPlayerCheckForm(engine::SceneObject* form, std::shared_ptr<ShowInfo> info, std::int64_t playerID) override {
        UIPlayerCheckForm* card = form != nullptr ? form->GetComponent<UIPlayerCheckForm>() : nullptr;
        // A null object and an object without the component end up here alike. The warning is
        // there because the card would otherwise just fail to appear, with nothing to show why.
        if (card == nullptr) {
            FLogger::LogWarning("the player card has no UIPlayerCheckForm");
            return;
        }
        card->Show(true);
        card->Refresh(info, playerID);
    }
};

// The board's and the mailbox's components, so templates can carry them.
void RegisterSocialTypes() {
    auto& types = engine::TypeRegistry::Current();
    // The templates' transform and rect refs name these.
    if (!types.Find<engine::Transform>()) types.Register<engine::Transform>("Transform");
    // Transform and UiRect are not this layer's own types and may already be in the registry, so
    // both are looked up before they are registered. The layer's own types below are registered
    // without such a look-up here.
    if (!types.Find<engine::UiRect>()) types.Register<engine::UiRect>("UiRect");
    RegisterNoticeItemTypes();
    RegisterBroadcastSysTypes();
    RegisterUIEmailItemTypes();
    RegisterUIEmailCardTypes();
    RegisterUIEmailFormTypes();
    RegisterUIEmailTypes();
}

}  // namespace socialsetup_detail

// Only hands over the function's address under the name "social"; the reset itself runs when the
// engine does its resets.
void RegisterSocialStatics() {
    engine::StaticResets::Register("social", &socialsetup_detail::ResetSocialStatics);
}

// The order is statics, component types, systems, hooks. The hook objects have no fields, so a
// repeated call that sets new ones loses no state.
void InstallSocial() {
    RegisterSocialStatics();
    socialsetup_detail::RegisterSocialTypes();
    RegisterChatLineTypes();
    RegisterUIFBFriendItemFormTypes();
    RegisterUIFBFriendGroupTypes();
    RegisterUIFBFriendListFormTypes();
    RegisterUIExpressionFormTypes();
    RegisterUISocialFormTypes();
    RegisterUIWorldFormTypes();
    RegisterChallengeItemTypes();
    RegisterUIFriendFormTypes();
    RegisterUIFriendChatFormTypes();
    RegisterFriendItemTypes();
    RegisterUIPlayerCheckFormTypes();
    RegisterUISearchPlayerFormTypes();
    RegisterUIBlackListFormTypes();
    // The hub gets factories here, not finished systems. Until it makes them, the look-ups in
    // SocialServices.cpp return null.
    GameCenter::RegisterSystem<SocialSystem>("socialSystem");
    GameCenter::RegisterSystem<EmailSystem>("emailSystem");
    GameCenter::RegisterSystem<LampMessagelSystem>("lampMessagelSystem");
    // These can be set before any system exists, because each one looks up its target only when it
    // is called.
    Hook<SocialHook>::Set(std::make_shared<socialsetup_detail::SocialReplies>());
    Hook<EmailHook>::Set(std::make_shared<socialsetup_detail::EmailReplies>());
    Hook<LampHook>::Set(std::make_shared<socialsetup_detail::LampReplies>());
    AppHook<SocialHooks>::Set(std::make_shared<socialsetup_detail::SocialLayerHooks>());
}
