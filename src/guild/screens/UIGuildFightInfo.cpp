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
#include "ui/tool/UITool.h"

namespace guildfightinfo_detail {

const std::string& NameOf(const std::shared_ptr<ShowInfo>& face) {
    static const std::string none;
    return face ? face->Name() : none;
}

}  // namespace guildfightinfo_detail

using guildfightinfo_detail::NameOf;

void UIGuildFightInfo::OnCreated() {
    using Listener = engine::Signal<>::Listener;
    if (engine::Button* b = CancelBtn.TryGet()) b->onClick.AddPersistentListener(Listener(this, &UIGuildFightInfo::CancelOnClick));
    if (engine::Button* b = ChanllageBtn.TryGet()) {
        b->onClick.AddPersistentListener(Listener(this, &UIGuildFightInfo::ChanllageOnClick));
    }
    if (engine::Button* b = HeadButton.TryGet()) b->onClick.AddPersistentListener(Listener(this, &UIGuildFightInfo::HeadOnClick));
}

void UIGuildFightInfo::SendPlayerInfo(const std::shared_ptr<ShowInfo>& senderShowInfo,
                                      const std::shared_ptr<ChallengeInfo>& challenge) {
    player1_ID = challenge && challenge->Sender() ? challenge->Sender()->PlayerId() : 0;
    if (senderShowInfo) guildforms::SetHead(headImage, senderShowInfo->Head());
    guildforms::SetText(PlayerName, NameOf(senderShowInfo));
    if (challenge) guildforms::SetText(PlayerTime, UITool::localTime(challenge->SendTime()));
    mChallengeInfo = challenge;
}

void UIGuildFightInfo::RefreshBtn(bool isSelf, const std::shared_ptr<ShowInfo>& senderShowInfo) {
    guildforms::SetActive(ChanllageBtn, !isSelf);
    guildforms::SetActive(CancelBtn, isSelf);
    guildforms::SetText(PlayerContent, LanguageTool::GetTextByKey("brul_公会_发起挑战", NameOf(senderShowInfo)));
}

void UIGuildFightInfo::HideButtons() {
    guildforms::SetActive(ChanllageBtn, false);
    guildforms::SetActive(CancelBtn, false);
}

void UIGuildFightInfo::CancelFightInfo(const std::shared_ptr<ShowInfo>& showInfo) {
    HideButtons();
    guildforms::SetText(PlayerContent, LanguageTool::GetTextByKey("brul_取消挑战", NameOf(showInfo)));
}

void UIGuildFightInfo::TimeOutFightInfo() {
    HideButtons();
    guildforms::SetText(PlayerContent, LanguageTool::GetTextByKey("brul_挑战超时"));
}

void UIGuildFightInfo::AcceptChallenge(const std::shared_ptr<ClientChallengeInfo>& info) {
    HideButtons();
    if (!info) return;
    guildforms::SetText(PlayerContent, LanguageTool::GetTextByKey("brul_接受挑战", NameOf(info->ReceiverShowInfo()),
                                                                  NameOf(info->SenderShowInfo())));
}

void UIGuildFightInfo::CancelOnClick() {
    if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->CancelChallengeMessage();
}

void UIGuildFightInfo::ChanllageOnClick() {
    if (!mChallengeInfo) return;
    const std::int64_t challengeId = mChallengeInfo->ChallengeId();
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    GuildHomeCalls* home = system != nullptr ? system->HomeScreen() : nullptr;
    GuildHomeCalls::ShowDeckList(home != nullptr ? home->DeckListObj() : nullptr, Callback<>([challengeId] {
                                     if (SocialSystem* social = CurrentSocialSystem()) {
                                         social->SendAcceptChallengeMsg(challengeId);
                                     }
                                 }));
}

void UIGuildFightInfo::HeadOnClick() { LobbyCalls::EnterHonorForm(player1_ID); }

void RegisterUIGuildFightInfoTypes() {
    SCREEN_TYPE(UIGuildFightInfo, HeadButton, headImage, PlayerName, PlayerTime, PlayerContent, ChanllageBtn,
                CancelBtn);
}
