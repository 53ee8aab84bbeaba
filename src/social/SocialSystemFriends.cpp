/*
 * Keeps the player's friends: looks them up, sends add and delete requests, and applies the
 * replies. Confirmed friends live in the FriendMap of Player::PlayerData, temporary ones in
 * m_tempFriendList. Sending a request changes neither store. The reply handlers change the stores
 * first and broadcast the refresh event afterwards, so a listener that reads back through the
 * lookups finds the new state.
 */
#include <algorithm>
#include <array>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "social/SocialSystem.h"

namespace socialfriends_detail {

// The key words of the add-friend codes 1 to 5.
constexpr std::array<const char*, 6> kAddFriendWords = {"", "不能添加自己", "已是好友", "好友已满", "找不到该玩家", "名字错误"};

// Null while there is no player data, so each caller tests the pointer before using it. It points
// into PlayerData, so fetch it again for each call instead of keeping it.
Map<std::int64_t, std::shared_ptr<FriendInfo>>* Friends() {
    return Player::PlayerData ? &Player::PlayerData->FriendMap : nullptr;
}

}  // namespace socialfriends_detail

std::shared_ptr<FriendInfo> SocialSystem::FindFriend(std::int64_t account) const {
    auto* friends = socialfriends_detail::Friends();
    std::shared_ptr<FriendInfo> found;
    if (friends == nullptr || !friends->TryGetValue(account, found)) return nullptr;
    return found;
}

std::shared_ptr<FriendInfo> SocialSystem::FindTempFriend(std::int64_t account) const {
    for (const auto& temp : m_tempFriendList) {
        if (temp && temp->FriendId() == account) return temp;
    }
    return nullptr;
}

// Scans the whole map for an exact, case-sensitive match. If two friends share a name, the first
// in the map's walking order wins. Entries without ShowInfo are passed over.
std::shared_ptr<FriendInfo> SocialSystem::FindFriendByName(const std::string& name) const {
    auto* friends = socialfriends_detail::Friends();
    if (friends == nullptr) return nullptr;
    for (const auto& pair : *friends) {
        if (pair.Value && pair.Value->ShowInfo() && pair.Value->ShowInfo()->Name() == name) return pair.Value;
    }
    return nullptr;
}

// The vector is a copy, so a caller may sort or trim it without touching the map, but the
// FriendInfo objects are shared with it.
std::vector<std::shared_ptr<FriendInfo>> SocialSystem::GetFriendList() const {
    std::vector<std::shared_ptr<FriendInfo>> list;
    if (auto* friends = socialfriends_detail::Friends()) {
        for (const auto& pair : *friends) list.push_back(pair.Value);
    }
    return list;
}

void SocialSystem::DelTempFriend(std::int64_t account) {
    std::erase_if(m_tempFriendList, [account](const auto& temp) { return temp && temp->FriendId() == account; });
}

void SocialSystem::AddFriendByAccount(std::int64_t account) {
    if (FindFriend(account)) {
        ShowBox("brul_对方已经是你好友了");
        return;
    }
    ReqAddFriendMessage request;
    request.FriendId(account);
    Send(request);
}

void SocialSystem::AddFriendByName(const std::string& name) {
    if (FindFriendByName(name)) {
        ShowBox("brul_对方已经是你好友了");
        return;
    }
    if (name.empty()) {
        ShowBox("brul_请输入你要添加的好友名称");
        return;
    }
    if (name == Player::Name) {
        ShowBox("brul_不能添加自己为好友");
        return;
    }
    // A name that passes the local checks may still belong to nobody; that answer comes back as a
    // reason code in OnAddFriendResult.
    ReqAddFriendByNameMessage request;
    request.FriendName(name);
    Send(request);
}

void SocialSystem::DelFriend(std::int64_t account) {
    ReqDelFriendMessage request;
    request.FriendId(account);
    Send(request);
}

// Codes 1 to 5 pick a word, any other code is appended as a number: 2 gives "brul_添加好友提示_已是好友", 9
// gives "brul_添加好友提示_9".
std::string SocialSystem::AddFriendTipKey(std::int32_t reason) {
    const auto& words = socialfriends_detail::kAddFriendWords;
    // The lower bound is tested before the cast, because a negative reason turned into size_t
    // would become a huge index.
    const std::string word = reason >= 1 && reason < static_cast<std::int32_t>(words.size())
                                 ? std::string(words[static_cast<std::size_t>(reason)])
                                 : std::to_string(reason);
    return "brul_添加好友提示_" + word;
}

void SocialSystem::OnAddFriendResult(std::shared_ptr<ResAddFriendMessage> message) {
    if (!message) return;
    if (message->Reason() != static_cast<std::int32_t>(AddFriendResult::Success)) {
        Tip(AddFriendTipKey(message->Reason()));
        FLogger::LogError("OnAddFriendResult error = " + std::to_string(message->Reason()));
        return;
    }
    auto* friends = socialfriends_detail::Friends();
    const std::shared_ptr<FriendInfo>& added = message->Friend();
    if (friends == nullptr || !added) {
        FLogger::LogError("OnAddFriendResult: success without a friend record");
        return;
    }
    // An entry already held stays as it is, unlike in OnFriendInfo, which overwrites it.
    if (!friends->ContainsKey(added->FriendId())) friends->Add(added->FriendId(), added);
    // Done before the broadcast, so that listeners do not find the same account both as a friend
    // and as a temporary one.
    DelTempFriend(added->FriendId());
    EventManager::Instance().Broadcast(UIEventDefine::UISocialRefreshFriendInfo);
    Tip("brul_添加好友成功");
    // friend1, friend3, friend5, friend10.
    switch (friends->Count()) {
    // The count is taken after the insert. A repeated success reply leaves it unchanged, so the
    // same mark goes out again.
    case 1: AppHook<SdkHooks>::Current().AppFlyer(14); break;
    case 3: AppHook<SdkHooks>::Current().AppFlyer(15); break;
    case 5: AppHook<SdkHooks>::Current().AppFlyer(16); break;
    case 10: AppHook<SdkHooks>::Current().AppFlyer(17); break;
    default: break;
    }
}

// Merges the list by id: known friends are overwritten, new ones added, and friends the message
// leaves out stay.
void SocialSystem::OnFriendInfo(std::shared_ptr<ResFriendsMessage> message) {
    if (!message) return;
    if (auto* friends = socialfriends_detail::Friends()) {
        for (const auto& info : message->Friends()) {
            if (!info) continue;
            (*friends)[info->FriendId()] = info;
        }
        FLogger::Log("OnFriendInfo: " + std::to_string(friends->Count()) + " friends held");
    }
    EventManager::Instance().Broadcast(UIEventDefine::UISocialRefreshFriendInfo);
}

void SocialSystem::OnFriendInfoChange(std::shared_ptr<ResFriendInfoMessage> message) {
    if (!message || !message->Friend()) return;
    if (auto* friends = socialfriends_detail::Friends()) (*friends)[message->Friend()->FriendId()] = message->Friend();
    EventManager::Instance().Broadcast(UIEventDefine::UISocialRefreshFriendInfo);
}

// The entry is gone before either event goes out, and the refresh comes before the delete event.
void SocialSystem::OnDelFriend(std::shared_ptr<ResDelFriendMessage> message) {
    if (!message) return;
    if (auto* friends = socialfriends_detail::Friends()) friends->Remove(message->FriendId());
    EventManager::Instance().Broadcast(UIEventDefine::UISocialRefreshFriendInfo);
    EventManager::Instance().Broadcast(UIEventDefine::UISocialDelFriend);
    Tip("brul_删除好友成功");
}
