/*
 * Runs one challenge line of the guild chat from its open state to its end. SendPlayerInfo stores
 * the challenge and shows the challenger, RefreshBtn picks the button for the reader, and the
 * withdrawn, timed-out and accepted states each hide both buttons and replace the text. The click
 * handlers pass the work on to the guild system, the deck list or the lobby.
 */
#include "guild/screens/UIGuildFightInfo.h"

#include "app/lobby/LobbyCalls.h"
#include "engine/templates/TemplateFields.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildHomeCalls.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace guildfightinfo_detail {

// Returns a reference, so the fallback for a missing face is a static that outlives the call; a
// local string would dangle.
const std::string& NameOf(const std::shared_ptr<ShowInfo>& face) {
    static const std::string none;
    return face ? face->Name() : none;
}

}  // namespace guildfightinfo_detail

using guildfightinfo_detail::NameOf;

void UIGuildFightInfo::OnCreated() {
    guildforms::OnClick(CancelBtn, this, &UIGuildFightInfo::CancelOnClick);
    guildforms::OnClick(ChanllageBtn, this, &UIGuildFightInfo::ChanllageOnClick);
    guildforms::OnClick(HeadButton, this, &UIGuildFightInfo::HeadOnClick);
}

void UIGuildFightInfo::SendPlayerInfo(const std::shared_ptr<ShowInfo>& senderShowInfo,
                                      const std::shared_ptr<ChallengeInfo>& challenge) {
    // The id comes from the challenge, while name and head come from the separate show record, so
    // either can be missing on its own. 0 stands for no known sender.
    player1_ID = challenge && challenge->Sender() ? challenge->Sender()->PlayerId() : 0;
    if (senderShowInfo) guildforms::SetHead(headImage, senderShowInfo->Head());
    uiparts::SetText(PlayerName, NameOf(senderShowInfo));
    if (challenge) uiparts::SetText(PlayerTime, UITool::localTime(challenge->SendTime()));
    mChallengeInfo = challenge;
}

void UIGuildFightInfo::RefreshBtn(bool isSelf, const std::shared_ptr<ShowInfo>& senderShowInfo) {
    uiparts::ShowOwner(ChanllageBtn, !isSelf);
    uiparts::ShowOwner(CancelBtn, isSelf);
    uiparts::SetText(PlayerContent, LanguageTool::GetTextByKey("brul_公会_发起挑战", NameOf(senderShowInfo)));
}

void UIGuildFightInfo::HideButtons() {
    uiparts::ShowOwner(ChanllageBtn, false);
    uiparts::ShowOwner(CancelBtn, false);
}

void UIGuildFightInfo::CancelFightInfo(const std::shared_ptr<ShowInfo>& showInfo) {
    HideButtons();
    uiparts::SetText(PlayerContent, LanguageTool::GetTextByKey("brul_取消挑战", NameOf(showInfo)));
}

void UIGuildFightInfo::TimeOutFightInfo() {
    HideButtons();
    uiparts::SetText(PlayerContent, LanguageTool::GetTextByKey("brul_挑战超时"));
}

void UIGuildFightInfo::AcceptChallenge(const std::shared_ptr<ClientChallengeInfo>& info) {
    HideButtons();
    // The buttons are hidden by now, so a missing record still closes the line and just leaves its
    // text as it was.
    if (!info) return;
    // The receiver goes first: with the pattern "{0} took on {1}", Rae accepting Sam's challenge
    // reads "Rae took on Sam".
    uiparts::SetText(PlayerContent, LanguageTool::GetTextByKey("brul_接受挑战", NameOf(info->ReceiverShowInfo()),
                                                               NameOf(info->SenderShowInfo())));
}

void UIGuildFightInfo::CancelOnClick() {
    if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->CancelChallengeMessage();
}

void UIGuildFightInfo::ChanllageOnClick() {
    if (!mChallengeInfo) return;
    const std::int64_t challengeId = mChallengeInfo->ChallengeId();
    GuildHomeCalls* home = GuildHomeCalls::Current();
    // The click itself accepts nothing: the message goes out from the callback handed to the deck
    // list. The callback holds a copy of the id and looks up the social system when it runs, so it
    // does not need this line to exist any more.
    GuildHomeCalls::ShowDeckList(home != nullptr ? home->DeckListObj() : nullptr, Callback<>([challengeId] {
                                     if (SocialSystem* social = CurrentSocialSystem()) {
                                         social->SendAcceptChallengeMsg(challengeId);
                                     }
                                 }));
}

void UIGuildFightInfo::HeadOnClick() { LobbyCalls::EnterHonorForm(player1_ID); }

void RegisterUIGuildFightInfoTypes() {
    SCREEN_TYPE(UIGuildFightInfo);
}
