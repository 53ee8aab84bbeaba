#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/core/CallLog.h"
#include "engine/objects/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}

class ClientChatInfo;
class ShowInfo;
class FriendInfo;
class UIExpressionForm;
class UIFriendChatForm;
class UISearchPlayerForm;
class UISocialForm;

// What the app core calls of the social layer beyond the systems' lifecycle: the sensitive-word tree, the
// social system's data reset, and the social forms the lobby creates and drives. The defaults record the
// call; the social layer's subclass drives its real forms.
class SocialHooks {
public:
    virtual ~SocialHooks() = default;
    // WordFilter.BuildTreeOfBlockInGame: builds the word tree from the blocked-word table once.
    virtual void BuildTreeOfBlockInGame() { CallLog::Add("WordFilter.BuildTreeOfBlockInGame"); }
    // socialSystem.InitData: clears chat histories, temporary friends, unread states and challenges.
    virtual void InitData() { CallLog::Add("socialSystem.InitData"); }
    // WordFilter.ReplaceKeyWordsEx: the text with its blocked words starred, and in `ex` the words reported
    // (empty: the text is allowed and comes back unchanged). The default reports nothing.
    virtual std::string ReplaceKeyWordsEx(const std::string& str, std::string& ex) {
        ex.clear();
        return str;
    }
    // socialSystem.FindFriend: the friend of that player id, none when the player is no friend.
    virtual std::shared_ptr<FriendInfo> FindFriend(std::int64_t) { return nullptr; }
    // socialSystem.AddFriendByAccount: asks the server to add that player as a friend.
    virtual void AddFriendByAccount(std::int64_t) { CallLog::Add("socialSystem.AddFriendByAccount"); }
    // emailSystem.UpdateMailTips: whether the lobby's mail badge shows. No mail is known by default.
    virtual bool UpdateMailTips() { return false; }
    // The lobby's marquee bar and announcement board (BroadcastSys) on its broadcast canvas, and the mail
    // button opening the mail form; the lobby calls it once it is created. None by default.
    virtual void AttachBroadcast(engine::SceneObject* /*broadCanvas*/, engine::SceneObject* /*mailButton*/) {}
    // socialSystem.SendChatMsg(chatType, receiver, content): true when a line was sent.
    virtual bool SendChatMsg(std::int32_t chatType, std::int64_t, const std::string&) {
        CallLog::Add("socialSystem.SendChatMsg " + std::to_string(chatType));
        return false;
    }

    // UIPlayerCheckForm.Show, then Refresh(info, playerID), on the card form's object.
    virtual void ShowPlayerCheckForm(engine::SceneObject* form, std::shared_ptr<ShowInfo> info, std::int64_t playerID);
    // The social layer's form components on the objects the lobby made from their templates. The forms are
    // the social layer's: by default there is none, and the lobby keeps an empty handle.
    virtual engine::Ref<UISocialForm> SocialFormOf(engine::SceneObject*) { return {}; }
    virtual engine::Ref<UISearchPlayerForm> SearchPlayerFormOf(engine::SceneObject*) { return {}; }
    virtual engine::Ref<UIFriendChatForm> FriendChatFormOf(engine::SceneObject*) { return {}; }
    virtual engine::Ref<UIExpressionForm> ExpressionFormOf(engine::SceneObject*) { return {}; }
    // UISocialForm: Show(page), RefreshFriendRedPoint(player, flag), and its emote and chat nodes. The
    // defaults record the call on a live form.
    virtual void SocialShow(const engine::Ref<UISocialForm>& form, std::int32_t page);
    virtual void RefreshFriendRedPoint(const engine::Ref<UISocialForm>& form, std::int64_t playerID, bool on);
    virtual engine::Transform* ExpressionNode(const engine::Ref<UISocialForm>& form);
    virtual engine::Transform* FriendChatNode(const engine::Ref<UISocialForm>& form);
    // UIExpressionForm.ShowExpressionUI.
    virtual void ShowExpressionUI(const engine::Ref<UIExpressionForm>& form, std::int64_t playerID);
    // UIFriendChatForm: ShowFrinedChat, ClearChatInfo, AddSocialItem and PlayerID.
    virtual void ShowFrinedChat(const engine::Ref<UIFriendChatForm>& form, std::int64_t playerID);
    virtual void ClearChatInfo(const engine::Ref<UIFriendChatForm>& form);
    virtual void AddSocialItem(const engine::Ref<UIFriendChatForm>& form, std::shared_ptr<ClientChatInfo> data, bool isNew);
    virtual std::int64_t PlayerID(const engine::Ref<UIFriendChatForm>& form);
};
