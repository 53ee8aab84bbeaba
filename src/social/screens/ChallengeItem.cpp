/*
 * Shows one challenge between two players and handles its buttons. Refresh stores the challenge
 * with its state and picks the panels to show, and the click handlers later work from those stored
 * values. Accepting and cancelling go out through the social system, which is looked up at each
 * use because it may be absent. A click on a player's button opens that player's card, except for
 * the user's own.
 */
#include "social/screens/ChallengeItem.h"

#include <string>

#include "app/lobby/LobbyView.h"
#include "app/profile/PlayerCheck.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "social/screens/ChatItemText.h"
#include "social/screens/SocialFormSupport.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"

namespace challengeitem_detail {

// A missing face clears the name, whereas SetHead leaves the picture as it is.
void SetName(const engine::Ref<engine::Text>& text, const std::shared_ptr<ShowInfo>& face) {
    if (engine::Text* t = text.TryGet()) t->SetText(face ? face->Name() : std::string());
}

void SetHead(const engine::Ref<engine::Image>& head, const std::shared_ptr<ShowInfo>& face) {
    if (face) chatitem_detail::FillHead(head.TryGet(), face->Head());
}

}  // namespace challengeitem_detail

const char* ChallengeItem::StateName(SocialSystem::ChallengeStateEnum state) {
    switch (state) {
        case SocialSystem::ChallengeStateEnum::ChallengeStateRequest: return "ChallengeStateRequest";
        case SocialSystem::ChallengeStateEnum::ChallengeStateAccepted: return "ChallengeStateAccepted";
        case SocialSystem::ChallengeStateEnum::ChallengeStateOver: return "ChallengeStateOver";
    }
    // Reached only by a value outside the named states, such as a number cast to the enum. Having
    // no default case lets compilers warn when a new state is not handled.
    return "unknown";
}

void ChallengeItem::OnCreated() {
    using socialforms::Bind;
    Bind(m_acceptBtn, this, &ChallengeItem::OnAccept);
    Bind(m_cancelBtn, this, &ChallengeItem::OnCancel);
    Bind(m_requesterBtn, this, &ChallengeItem::OnRequesterClick);
    Bind(m_accepterBtn, this, &ChallengeItem::OnAccepterClick);
    uiparts::ShowOwner(m_cancelBtn, false);
}

// Returns 0 when there is no challenge or when its inner record is missing.
std::int64_t ChallengeItem::ChallengeID() const {
    return m_challengeInfo && m_challengeInfo->Challenge() ? m_challengeInfo->Challenge()->ChallengeId() : 0;
}

// A request shows the requester with the accept button, an accepted challenge shows a single
// sentence naming both players, and a finished one shows both players and the winner.
void ChallengeItem::Refresh(const std::shared_ptr<ClientChallengeInfo>& challengeInfo,
                            SocialSystem::ChallengeStateEnum state) {
    using State = SocialSystem::ChallengeStateEnum;
    m_challengeInfo = challengeInfo;
    m_challengeState = state;
    // The null is stored first, so later clicks find no challenge, while the panels keep their
    // last look.
    if (!challengeInfo) return;
    const auto& requester = challengeInfo->SenderShowInfo();
    const auto& accepter = challengeInfo->ReceiverShowInfo();
    engine::Transform* panel = m_challengePanel ? m_challengePanel->GetTransform() : nullptr;
    if (state == State::ChallengeStateAccepted) {
        uiparts::Show(m_acceptedPanel, true);
        uiparts::Show(m_challengePanel, false);
        if (engine::Text* info = m_acceptedInfo.TryGet()) {
            // The accepter's name fills the first place in the text and the requester's the
            // second; a missing face gives an empty name.
            info->SetText(LanguageTool::GetTextByKey("brul_接受了挑战", accepter ? accepter->Name() : std::string(),
                                                     requester ? requester->Name() : std::string()));
        }
    } else {
        uiparts::Show(m_acceptedPanel, false);
        uiparts::Show(m_challengePanel, true);
        challengeitem_detail::SetName(m_requesterName, requester);
        challengeitem_detail::SetHead(m_requesterHead, requester);
    }
    // Accepted challenges pass through here too. Only a finished one goes on to the accepter's
    // side and the result.
    if (state != State::ChallengeStateOver) {
        uiparts::Show(m_accepterPanel, false);
        uiparts::ShowOwner(m_acceptBtn, true);
        socialforms::ShowChild(panel, "background", true);
        return;
    }
    challengeitem_detail::SetName(m_accepterName, accepter);
    challengeitem_detail::SetHead(m_accepterHead, accepter);
    uiparts::Show(m_accepterPanel, true);
    uiparts::ShowOwner(m_acceptBtn, false);
    socialforms::ShowChild(panel, "background", false);
    SocialSystem* system = socialforms::System();
    // The value -1 covers both a missing social system and a result not known. Either way the win
    // marks are left untouched.
    const std::int32_t winner = system != nullptr ? system->getChallengeResult(ChallengeID()) : -1;
    if (winner == -1) {
        FLogger::LogError("ChallengeResult is Empty, ChallengeId = " + std::to_string(ChallengeID()));
        return;
    }
    // Winner 0 is the requester and any other value the accepter, so exactly one mark is asked to
    // show.
    uiparts::Show(m_requesterWin, winner == 0);
    uiparts::Show(m_accepterWin, winner != 0);
}

void ChallengeItem::OnAccept() {
    if (!m_challengeInfo || !m_challengeInfo->Challenge()) {
        FLogger::LogError("challengeInfo is null");
        return;
    }
    // The stored state may have moved on since the challenge was sent, and only an open request
    // can be accepted.
    if (m_challengeState != SocialSystem::ChallengeStateEnum::ChallengeStateRequest) {
        FLogger::LogError(std::string("challengeState is error = ") + StateName(m_challengeState));
        return;
    }
    const auto& sender = m_challengeInfo->Challenge()->Sender();
    // Players cannot accept their own challenge; the click is dropped without a message.
    if (sender && socialforms::IsSelf(sender->PlayerId())) return;
    // The id is copied into the callback, which therefore does not depend on this item still
    // existing or still showing the same challenge when it runs.
    const std::int64_t id = ChallengeID();
    LobbyView* lobby = LobbyView::Current();
    socialforms::WithDeck(lobby != nullptr ? lobby->GameMainCanvasObj.TryGet() : nullptr, Callback<>([id] {
                              if (SocialSystem* system = socialforms::System()) system->SendAcceptChallengeMsg(id);
                          }),
                          true);
}

void ChallengeItem::OnCancel() {
    if (SocialSystem* system = socialforms::System()) system->SendCancelChallengeMsg(ChallengeID());
}

// Does nothing without a side or when the side is the user. The face may be null and is passed on
// as it is.
void ChallengeItem::OpenCard(const std::shared_ptr<ChallengerInfo>& side, const std::shared_ptr<ShowInfo>& face) {
    if (!side || socialforms::IsSelf(side->PlayerId())) return;
    LobbyView* lobby = LobbyView::Current();
    PlayerCheck::Instance().Show(lobby != nullptr ? lobby->GameMainCanvasObj.TryGet() : nullptr, face, side->PlayerId());
}

void ChallengeItem::OnRequesterClick() {
    if (m_challengeInfo && m_challengeInfo->Challenge()) {
        OpenCard(m_challengeInfo->Challenge()->Sender(), m_challengeInfo->SenderShowInfo());
    }
}

// The accepter is the receiver of the challenge and the requester its sender; each id must be
// paired with the face of the same side.
void ChallengeItem::OnAccepterClick() {
    if (m_challengeInfo && m_challengeInfo->Challenge()) {
        OpenCard(m_challengeInfo->Challenge()->Receiver(), m_challengeInfo->ReceiverShowInfo());
    }
}

void RegisterChallengeItemTypes() { SCREEN_TYPE(ChallengeItem); }
