/*
 * Declares the screen that sits between the social system's events and the two chat pages. Tab
 * presses funnel into ShowChatPage, and incoming lines from either channel funnel into
 * AddChatData, so page switching and message routing each have a single entry point. m_selectPage
 * is the state these paths share: it decides whether a tab press changes anything and whether a
 * world line is drawn at once or waits.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInput.h"
#include "protocol/challenge/ChallengeRecords.h"
#include "protocol/chat/ChatRecords.h"
#include "social/SocialSystem.h"

// Names alone are enough here because these types appear only inside engine::Ref; a source that
// calls into them needs their own headers.
class UIExpressionForm;
class UIFriendForm;
class UIManagement;
class UIWorldForm;

// The lobby's chat screen: the world, friend and guild tabs, the world chat input with its emote button,
// and the challenge buttons. It draws incoming world lines and world challenges on the world page, hands
// private lines and friend challenges to the friend page, and shows the friend tab's red point.
class UISocialForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISocialForm";
    static constexpr const char* kTemplate = "UI/Social/UISocialForm";
    static constexpr const char* kFriendFormTemplate = "UI/Social/UIFriendForm";
    static constexpr const char* kWorldFormTemplate = "UI/Social/UIWorldForm";
    using Page = SocialSystem::SocialPageEum;

    SCREEN_FIELDS(UISocialForm,
        (engine::Ref<engine::Button>, m_worldBtn)
        (engine::Ref<engine::Button>, m_friendBtn)
        (engine::Ref<engine::Button>, m_guildBtn)
        (engine::Ref<engine::Button>, m_challengeBtn)
        (engine::Ref<engine::Button>, m_sendBtn)
        (engine::Ref<engine::Button>, m_expressionBtn)
        (engine::Ref<engine::Button>, m_cancelChallengeBtn)
        (engine::Ref<engine::SceneObject>, m_worldChatPanel)
        (engine::Ref<engine::SceneObject>, m_friendChatPanel)
        (engine::Ref<engine::SceneObject>, m_friendRedPoint)
        (engine::Ref<engine::TextInput>, m_inputText)
        (engine::Ref<engine::Transform>, m_expressionUINode)
        (engine::Ref<engine::Transform>, m_friendChatNode)
        (engine::Ref<engine::Button>, m_closeBtn)
        (engine::Ref<engine::Button>, m_maskBtn)
        (engine::Ref<engine::SceneObject>, m_battlePanel))
    engine::Ref<engine::Component> posAnima;
    engine::Ref<UIFriendForm> m_friendForm;
    engine::Ref<UIWorldForm> m_worldForm;
    engine::Ref<UIExpressionForm> m_expressionFrom;
    // The tab on show, or socialNull while the form is hidden. Hide has to put socialNull back,
    // because pressing the selected tab does nothing and the next opening would otherwise draw no
    // lines.
    Page m_selectPage = Page::socialNull;
    engine::Ref<UIManagement> m_UIment;

    void Show(std::int32_t page);
    // Sends the challenge cancel even when no challenge is pending, and removes the world lines.
    void Hide();
    // The guild page only brings up a notice and leaves m_selectPage on the previous tab, so the
    // page behind it stays as it was.
    void ShowChatPage(Page page);
    void ShowFriendRedPoint(bool isShow);
    void AddChatData(std::shared_ptr<ClientChatInfo> msg, SocialSystem::ChatTypeEnum chatType);
    void UpdateChallengeState(std::shared_ptr<ClientChallengeInfo> challengeInfo, SocialSystem::ChallengeStateEnum state);
    void OnChallengeCancel(std::int64_t challengeID);
    void Challenge();
    void ChallengeDeck();
    void CancelChallenge();
    void SendChatText();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    // The tab handlers differ only in the page they pass; rules about repeated or unavailable tabs
    // belong in ShowChatPage.
    void ShowWorldPage() { ShowChatPage(Page::SocialPageWorld); }
    void ShowFriendPage() { ShowChatPage(Page::SocialPageFriend); }
    void ShowGuildPage() { ShowChatPage(Page::SocialPageGuild); }
    void OpenExpression();
    // The channel is fixed by which handler ran, not read from the message. The by-value pointer
    // is moved on, which spares a second reference count change.
    void OnWorldMsg(std::shared_ptr<ClientChatInfo> msg) { AddChatData(std::move(msg), SocialSystem::ChatTypeEnum::ChatType_World); }
    void OnFriendMsg(std::shared_ptr<ClientChatInfo> msg) { AddChatData(std::move(msg), SocialSystem::ChatTypeEnum::ChatType_Private); }
    void OnRefreshFriendInfo();
    void OnDelFriend();
    void RefreshChallengeButtons();
    void Handlers(bool add);
    bool registered_ = false;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUISocialFormTypes();
