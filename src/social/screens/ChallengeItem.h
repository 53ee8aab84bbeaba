#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/challenge/ChallengeRecords.h"
#include "social/SocialSystem.h"

// One world challenge on the world page: the requester with an accept button while it is open, the
// accepted note once taken, and both sides with the victor's mark when it is over.
class ChallengeItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "ChallengeItem";

    SCREEN_FIELDS(ChallengeItem,
        (engine::Ref<engine::SceneObject>, m_acceptedPanel)
        (engine::Ref<engine::Text>, m_acceptedInfo)
        (engine::Ref<engine::SceneObject>, m_challengePanel)
        (engine::Ref<engine::Image>, m_requesterHead)
        (engine::Ref<engine::Text>, m_requesterName)
        (engine::Ref<engine::Button>, m_requesterBtn)
        (engine::Ref<engine::SceneObject>, m_accepterPanel)
        (engine::Ref<engine::Image>, m_accepterHead)
        (engine::Ref<engine::Text>, m_accepterName)
        (engine::Ref<engine::Button>, m_accepterBtn)
        (engine::Ref<engine::Button>, m_acceptBtn)
        (engine::Ref<engine::Button>, m_cancelBtn)
        (engine::Ref<engine::SceneObject>, m_requesterWin)
        (engine::Ref<engine::SceneObject>, m_accepterWin))

    std::shared_ptr<ClientChallengeInfo> m_challengeInfo;
    SocialSystem::ChallengeStateEnum m_challengeState = SocialSystem::ChallengeStateEnum::ChallengeStateRequest;

    // The record's challenge id, 0 without one.
    std::int64_t ChallengeID() const;
    void Refresh(const std::shared_ptr<ClientChallengeInfo>& challengeInfo, SocialSystem::ChallengeStateEnum state);
    void OnAccept();
    void OnCancel();
    void OnRequesterClick();
    void OnAccepterClick();

    void OnCreated() override;

    // The state's own name ("ChallengeStateAccepted"), for the log.
    static const char* StateName(SocialSystem::ChallengeStateEnum state);

private:
    void OpenCard(const std::shared_ptr<ChallengerInfo>& side, const std::shared_ptr<ShowInfo>& face);
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterChallengeItemTypes();
