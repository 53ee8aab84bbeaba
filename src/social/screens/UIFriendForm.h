#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiForward.h"
#include "protocol/challenge/ChallengeRecords.h"
#include "protocol/chat/ChatRecords.h"
#include "social/SocialSystem.h"
#include "social/screens/SocialFormSupport.h"

class FriendItem;
class MessageBoxTime;
class UIFBFriendListForm;

// The friend tab: the temporary friends and friends in order with their red points and the friend count,
// the selected friend's conversation, and the popup of a friend challenge (sent or received).
class UIFriendForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFriendForm";
    static constexpr const char* kFriendItemTemplate = "UI/Social/FriendItem";
    static constexpr std::int32_t kMaxChatLines = 30;
    static constexpr std::int32_t kFriendLimit = 100;
    // The friend challenge popup's count-down.
    static constexpr float kChallengeSeconds = 60;

    SCREEN_FIELDS(UIFriendForm,
        (engine::Ref<engine::Transform>, m_transform)
        (engine::Ref<engine::Transform>, m_friendScrollView)
        (engine::Ref<engine::Transform>, m_chatScrollView)
        (engine::Ref<engine::Button>, m_searchFriend)
        (engine::Ref<engine::Button>, m_blackListBtn)
        (engine::Ref<engine::Button>, m_fbFriendsBtn)
        (engine::Ref<engine::Text>, m_friendCount))
    engine::Ref<engine::Transform> m_searchNode;
    engine::Ref<engine::SceneObject> m_searchUI;
    socialforms::ChatLineTemplates lines;
    std::shared_ptr<engine::Template> m_friendItem;
    std::vector<engine::Ref<FriendItem>> m_friendItemList;
    std::int32_t m_chatItemCount = 0;
    float m_chatHeight = 0;
    engine::Ref<MessageBoxTime> m_messageBox;
    std::function<void(bool)> FriendRedPointCall;
    std::int64_t m_lastSelectAccount = 0;

    std::int64_t SelectAccount() const { return m_selectAccount; }
    std::int64_t SelfChallengeID() const { return selfChallengeID_; }
    void SelfChallengeID(std::int64_t id) { selfChallengeID_ = id; }

    void RefreshFriendItem();
    void onSelectFriend(std::int64_t account);
    void RefreshFriendChat();
    void AddSocialItem(const std::shared_ptr<ClientChatInfo>& msg, bool isNew);
    void RefreshRedPoint(std::int64_t account, bool isNew);
    void UpdateChallengeMsg(const std::shared_ptr<ClientChallengeInfo>& challengeInfo, SocialSystem::ChallengeStateEnum state);
    void OnChallengeCancel(std::int64_t challengeID);
    void AcceptChallenge();
    void RefuseChallenge();
    void CancelChallenge();
    void DestoryChatItem();
    void updatePosition(bool isForce);
    void onShowSearchFriend();
    void onShowBlackList() {}
    // The social-network invitations: ask for the friend list, then show (or make) the invitation form.
    void onOpenFBFriends();
    void InitFBFriendItem();
    engine::Ref<UIFBFriendListForm> m_FBForm;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame(float deltaTime) override;
    void OnDestroyed() override;

private:
    void CloseChallengeBox();
    // Shows (isNew) or hides the red point of every row of `account`; true when such a row exists.
    bool SetRowRedPoints(std::int64_t account, bool on);
    bool AnyRowUnread() const;
    void ReportRedPoint(bool on) {
        if (FriendRedPointCall) FriendRedPointCall(on);
    }
    std::int64_t m_selectAccount = 0;
    std::int64_t selfChallengeID_ = 0;
    bool hidden_ = false;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIFriendFormTypes();
