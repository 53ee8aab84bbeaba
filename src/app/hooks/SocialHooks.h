#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"

class ClientChatInfo;
class ShowInfo;
class FriendInfo;
class UIExpressionForm;
class UIFriendChatForm;
class UISearchPlayerForm;
class UISocialForm;

// What the app core calls of the social layer beyond the systems' lifecycle: the sensitive-word tree, the
// social system's data reset, and the social forms the lobby creates and drives. The social layer answers.
class SocialHooks {
public:
    virtual ~SocialHooks() = default;
    // WordFilter.BuildTreeOfBlockInGame: builds the word tree from the blocked-word table once.
    virtual void BuildTreeOfBlockInGame() = 0;
    // socialSystem.InitData: clears chat histories, temporary friends, unread states and challenges.
    virtual void InitData() = 0;
    // WordFilter.ReplaceKeyWordsEx: the text with its blocked words starred, and in `ex` the words reported
    // (empty: the text is allowed and comes back unchanged).
    virtual std::string ReplaceKeyWordsEx(const std::string& str, std::string& ex) = 0;
    // socialSystem.FindFriend: the friend of that player id, none when the player is no friend.
    virtual std::shared_ptr<FriendInfo> FindFriend(std::int64_t playerId) = 0;
    // socialSystem.AddFriendByAccount: asks the server to add that player as a friend.
    virtual void AddFriendByAccount(std::int64_t playerId) = 0;
    // emailSystem.UpdateMailTips: whether the lobby's mail badge shows.
    virtual bool UpdateMailTips() = 0;
    // The lobby's marquee bar and announcement board (BroadcastSys) on its broadcast canvas, and the mail
    // button opening the mail form; the lobby calls it once it is created.
    virtual void AttachBroadcast(engine::SceneObject* broadCanvas, engine::SceneObject* mailButton) = 0;
    // socialSystem.SendChatMsg(chatType, receiver, content): true when a line was sent.
    virtual bool SendChatMsg(std::int32_t chatType, std::int64_t receiver, const std::string& content) = 0;

    // UIPlayerCheckForm.Show, then Refresh(info, playerID), on the card form's object.
    virtual void ShowPlayerCheckForm(engine::SceneObject* form, std::shared_ptr<ShowInfo> info, std::int64_t playerID) = 0;
    // The social layer's form components on the objects the lobby made from their templates; an empty
    // handle when the object carries none.
    virtual engine::Ref<UISocialForm> SocialFormOf(engine::SceneObject* made) = 0;
    virtual engine::Ref<UISearchPlayerForm> SearchPlayerFormOf(engine::SceneObject* made) = 0;
    virtual engine::Ref<UIFriendChatForm> FriendChatFormOf(engine::SceneObject* made) = 0;
    virtual engine::Ref<UIExpressionForm> ExpressionFormOf(engine::SceneObject* made) = 0;
    // UISocialForm: Show(page), RefreshFriendRedPoint(player, flag), and its emote and chat nodes.
    virtual void SocialShow(const engine::Ref<UISocialForm>& form, std::int32_t page) = 0;
    virtual void RefreshFriendRedPoint(const engine::Ref<UISocialForm>& form, std::int64_t playerID, bool on) = 0;
    virtual engine::Transform* ExpressionNode(const engine::Ref<UISocialForm>& form) = 0;
    virtual engine::Transform* FriendChatNode(const engine::Ref<UISocialForm>& form) = 0;
    // UIExpressionForm.ShowExpressionUI.
    virtual void ShowExpressionUI(const engine::Ref<UIExpressionForm>& form, std::int64_t playerID) = 0;
    // UIFriendChatForm: ShowFrinedChat, ClearChatInfo, AddSocialItem and PlayerID.
    virtual void ShowFrinedChat(const engine::Ref<UIFriendChatForm>& form, std::int64_t playerID) = 0;
    virtual void ClearChatInfo(const engine::Ref<UIFriendChatForm>& form) = 0;
    virtual void AddSocialItem(const engine::Ref<UIFriendChatForm>& form, std::shared_ptr<ClientChatInfo> data, bool isNew) = 0;
    virtual std::int64_t PlayerID(const engine::Ref<UIFriendChatForm>& form) = 0;
};
