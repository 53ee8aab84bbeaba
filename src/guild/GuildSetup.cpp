#include "guild/GuildSetup.h"

#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "cards/ui/Deck.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/PopupTipsConfig.h"
#include "guild/PopupTipsSystem.h"
#include "guild/forms/ChoseGuildIcon.h"
#include "guild/forms/GuildForms.h"
#include "guild/forms/GuildIcon.h"
#include "guild/forms/UIGuildContributionPanel.h"
#include "guild/forms/UIGuildHelpPanel.h"
#include "guild/forms/UIGuildHonorPanel.h"
#include "guild/forms/UIPlayerHonorPanel.h"
#include "guild/forms/UIRoleDevotePanel.h"
#include "guild/forms/UIGuildWeekTaskItemForm.h"
#include "guild/forms/UIFightNoticeItem.h"
#include "guild/forms/UIGuildFightInfo.h"
#include "guild/forms/UIGuildLampMessage.h"
#include "guild/forms/UIGuildMemberForm.h"
#include "guild/forms/SearchGuildItem.h"
#include "guild/forms/UIGuildReplayInfo.h"
#include "guild/forms/UIHonorDetailsItem.h"
#include "guild/forms/UIHonorDetailsPanel.h"
#include "guild/forms/UILabourUnionForm.h"
#include "guild/forms/UISearchGuildForm.h"
#include "guild/forms/UIUnionNoticePanel.h"
#include "ui/framework/UIManager.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/PopupTipsHook.h"

namespace guildsetup_detail {

void ResetGuildStatics() {
    LabourUnionSystem::ResetStatics();
    PopupTipsSystem::ResetStatics();
    UIGuildWeekTaskForm::Instance.Reset();
    UIGuildWeekTaskItemForm::OpenHook = nullptr;
    UILabourUnionForm::ResetStatics();
    UIGuildMemberForm::Instance.reset();
}

// The main link's guild replies go to whichever guild system the hub holds now (it is made anew on a reset).
class GuildReplies : public GuildHook {
public:
    template <class A, class F>
    static void To(A arg, F method) {
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) (system->*method)(std::move(arg));
    }
    void ClearContributeRefresh(std::shared_ptr<ResContributeRefreshMessage> m) override {
        To(m, &LabourUnionSystem::ClearContributeRefresh);
    }
    std::optional<std::string> NowGuildName() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr ? system->NowGuildName() : std::nullopt;
    }
    bool LeaveGuild() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr && system->LeaveGuild();
    }
    void GetGuildUpdatingsMessage(std::shared_ptr<ResGuildUpdatingsMessage> m) override {
        To(m, &LabourUnionSystem::GetGuildUpdatingsMessage);
    }
    void ResGuildsMsg(std::shared_ptr<ResGuildsMessage> m) override { To(m, &LabourUnionSystem::ResGuildsMsg); }
    void ResGuildsOperationResult(std::shared_ptr<ResGuildsOperationResultMessage> m) override {
        To(m, &LabourUnionSystem::ResGuildsOperationResult);
    }
    void GetGuildInfo(std::shared_ptr<ResGuildInfoMessage> m) override { To(m, &LabourUnionSystem::GetGuildInfo); }
    void RefreshJoinGuild(std::vector<std::shared_ptr<GuildApplicationInfo>> l) override {
        To(std::move(l), &LabourUnionSystem::RefreshJoinGuild);
    }
    void RefresJobChanged(std::shared_ptr<ResJobChangedMessage> m) override { To(m, &LabourUnionSystem::RefresJobChanged); }
    void ResKickedMess(std::shared_ptr<ResKickedMessage> m) override { To(m, &LabourUnionSystem::ResKickedMess); }
    void GetPlayerGuildInfo(std::shared_ptr<ResPlayerGuildInfoMessage> m) override {
        To(m, &LabourUnionSystem::GetPlayerGuildInfo);
    }
    void RefreshMembers(std::vector<std::shared_ptr<GuildMemberInfo>> l) override {
        To(std::move(l), &LabourUnionSystem::RefreshMembers);
    }
    void JoinGuild(std::int64_t id) override { To(id, &LabourUnionSystem::JoinGuild); }
    void SetAppliedIds(std::vector<std::int64_t> ids) override { To(std::move(ids), &LabourUnionSystem::SetAppliedIds); }
    void RejectApply(std::int64_t id) override { To(id, &LabourUnionSystem::RejectApply); }
    void RefreshWeekTask(std::shared_ptr<ResGuildTasksMessage> m) override { To(m, &LabourUnionSystem::RefreshWeekTask); }
    void GetGuildTaskReward(std::shared_ptr<ResGuildTaskRewardMessage> m) override {
        To(m, &LabourUnionSystem::GetGuildTaskReward);
    }
    void GetGuildHonorList(std::shared_ptr<ResGuildHonourRewardsMessage> m) override {
        To(m, &LabourUnionSystem::GetGuildHonorList);
    }
    void GetGuildHonorReward(std::shared_ptr<ResGetHonourRewardMessage> m) override {
        To(m, &LabourUnionSystem::GetGuildHonorReward);
    }
    void ResGuildLvChangeMsg(std::shared_ptr<ResGuildLevelChangeMessage> m) override {
        To(m, &LabourUnionSystem::ResGuildLvChangeMsg);
    }
    void RefreshContibute(std::shared_ptr<ResPlayerContributeChangeMessage> m) override {
        To(m, &LabourUnionSystem::RefreshContibute);
    }
    void GuildUpdatingMessage(std::shared_ptr<ResGuildUpdatingMessage> m) override {
        To(m, &LabourUnionSystem::GuildUpdatingMessage);
    }
    void GetGuildRedPoint(std::shared_ptr<ResGuildRedPointMessage> m) override { To(m, &LabourUnionSystem::GetGuildRedPoint); }
    void RefreshHonor(std::shared_ptr<GuildHonorInfo> h) override { To(h, &LabourUnionSystem::RefreshHonor); }
};

class GuildTips : public PopupTipsHook {
public:
    void IsShowTip(bool show) override { PopupTipsSystem::IsShowTip = show; }
    void SetTipsList(std::shared_ptr<GuildActionInfo> info) override {
        if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->SetTipsList(info);
    }
};

// What the app and the lobby ask of the guild layer.
class GuildLayerHooks : public GuildHooks {
public:
    void ShowTime(std::int64_t value) override {
        if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->ShowTime = value;
    }
    void IsShowTip(bool show) override { PopupTipsSystem::IsShowTip = show; }
    bool IsShowTip() override { return PopupTipsSystem::IsShowTip; }
    bool GuildLock() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr && system->GuildLock();
    }
    std::vector<std::string> GuildTip() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr ? system->GuildTip() : std::vector<std::string>{};
    }
    void Open() override {
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->Open();
    }
    std::shared_ptr<UIBase> OpenSearchGuildForm() override {
        if (!UIManager::HasInstance()) return nullptr;
        return UIManager::Instance().Open<UISearchGuildForm>(UILevelDefine::KNone);
    }
    void guildTran(std::int32_t tran) override {
        guildTranValue_ = tran;
        if (tran < Search || tran > Honor) return;
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) {
            system->guildTran = static_cast<LabourUnionSystem::ShowGuildInfoTran>(tran);
        }
    }
    // The system's value once it exists; before, the one last asked for.
    std::int32_t guildTran() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr ? static_cast<std::int32_t>(system->guildTran) : guildTranValue_;
    }
    void ChangeGuildType(std::int32_t index, bool flag) override {
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->ChangeGuildType(index, flag);
    }
    std::shared_ptr<GuildInfo> myGuildInfo() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr ? system->myGuildInfo : nullptr;
    }
    std::shared_ptr<GuildInfo> nowGuildInfo() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr ? system->nowGuildInfo : nullptr;
    }
    void ShowGuildInfoForm(engine::Transform* content, std::shared_ptr<GuildInfo> info) override {
        UIGuildInfoForm::ShowIn(content, std::move(info));
    }
    std::shared_ptr<UIGuildInfoForm> guildInfoForm() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr ? system->guildInfoForm : nullptr;
    }
    void StartTips() override {
        if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->StartTips();
    }
    bool GetDicGuildPointBool() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr && system->GetDicGuildPointBool();
    }
    void ReqGuildHonorRewards() override {
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->ReqGuildHonorRewards();
    }
    void InitLabourUnion() override {
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->InitLabourUnion();
    }
    bool HideGuildHome(bool) override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        if (system == nullptr || !system->labourUnionForm) return false;
        system->Close();
        return true;
    }
    void SetTipsList() override {
        if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->SetTipsList(nullptr);
    }

private:
    std::int32_t guildTranValue_ = Search;
};

// The week-task screen and the honour, help and contribution panels with the fields their templates bind.
void RegisterGuildPanelTypes(engine::TypeRegistry& types) {
    if (!types.Find<UIGuildWeekTaskForm>()) types.Register<UIGuildWeekTaskForm>(std::string(UIGuildWeekTaskForm::kFormName));
    if (!types.Find<UIGuildHelpItem>()) {
        types.Register<UIGuildHelpItem>(std::string(UIGuildHelpItem::kTypeName));
        engine::TemplateTypes::Of<UIGuildHelpItem>()
            .Field("CurDes", &UIGuildHelpItem::CurDes)
            .Field("CurValue", &UIGuildHelpItem::CurValue)
            .Field("Next", &UIGuildHelpItem::Next);
    }
    if (!types.Find<UIGuildHelpPanel>()) {
        types.Register<UIGuildHelpPanel>(std::string(UIGuildHelpPanel::kTypeName));
        engine::TemplateTypes::Of<UIGuildHelpPanel>()
            .Field("GuildHelpBg", &UIGuildHelpPanel::GuildHelpBg)
            .Field("HelpCloseBtn", &UIGuildHelpPanel::HelpCloseBtn)
            .Field("HelpBtn", &UIGuildHelpPanel::HelpBtn)
            .Field("ExpBtn", &UIGuildHelpPanel::ExpBtn)
            .Field("CurTran", &UIGuildHelpPanel::CurTran)
            .Field("NextTran", &UIGuildHelpPanel::NextTran)
            .Field("ExpValue", &UIGuildHelpPanel::ExpValue)
            .Field("ExpValue_text", &UIGuildHelpPanel::ExpValue_text)
            .Field("GuildContrion_text", &UIGuildHelpPanel::GuildContrion_text)
            .Field("Today_text", &UIGuildHelpPanel::Today_text)
            .Field("UnionItemObject", &UIGuildHelpPanel::UnionItemObject)
            .Field("UnionHelpItemObj", &UIGuildHelpPanel::UnionHelpItemObj)
            .Field("HonorHelpTran", &UIGuildHelpPanel::HonorHelpTran)
            .Field("CloseHonorBtn", &UIGuildHelpPanel::CloseHonorBtn)
            .Field("HonorHelpMask", &UIGuildHelpPanel::HonorHelpMask)
            .Field("MaxTran", &UIGuildHelpPanel::MaxTran)
            .Field("MinObject", &UIGuildHelpPanel::MinObject)
            .Field("NextObject", &UIGuildHelpPanel::NextObject)
            .Field("MaxObject", &UIGuildHelpPanel::MaxObject);
    }
    if (!types.Find<UIRoleDevotePanel>()) {
        types.Register<UIRoleDevotePanel>(std::string(UIRoleDevotePanel::kTypeName));
        engine::TemplateTypes::Of<UIRoleDevotePanel>()
            .Field("RoleMaskBg", &UIRoleDevotePanel::RoleMaskBg)
            .Field("HelpCloseBtn", &UIRoleDevotePanel::HelpCloseBtn)
            .Field("RoleInfoBtn", &UIRoleDevotePanel::RoleInfoBtn)
            .Field("TipsCloseBtn", &UIRoleDevotePanel::TipsCloseBtn)
            .Field("RoleTips", &UIRoleDevotePanel::RoleTips)
            .Field("ExpValue", &UIRoleDevotePanel::ExpValue)
            .Field("ExpValue_text", &UIRoleDevotePanel::ExpValue_text)
            .Field("MaxTran", &UIRoleDevotePanel::MaxTran)
            .Field("UnionHelpItemObj", &UIRoleDevotePanel::UnionHelpItemObj);
    }
    if (!types.Find<UIGuildHonorItem>()) {
        types.Register<UIGuildHonorItem>(std::string(UIGuildHonorItem::kTypeName));
        engine::TemplateTypes::Of<UIGuildHonorItem>()
            .Field("headImage", &UIGuildHonorItem::headImage)
            .Field("flagImage", &UIGuildHonorItem::flagImage)
            .Field("nameText", &UIGuildHonorItem::nameText)
            .Field("gameText", &UIGuildHonorItem::gameText)
            .Field("rankText", &UIGuildHonorItem::rankText)
            .Field("honorText", &UIGuildHonorItem::honorText)
            .Field("RankImage", &UIGuildHonorItem::RankImage)
            .Field("headBtn", &UIGuildHonorItem::headBtn);
    }
    if (!types.Find<UIGuildHonorPanel>()) {
        types.Register<UIGuildHonorPanel>(std::string(UIGuildHonorPanel::kTypeName));
        engine::TemplateTypes::Of<UIGuildHonorPanel>()
            .Field("UIGuildHonorMask", &UIGuildHonorPanel::UIGuildHonorMask)
            .Field("CloseBtn", &UIGuildHonorPanel::CloseBtn)
            .Field("HelpBtn", &UIGuildHonorPanel::HelpBtn)
            .Field("LabourUnionLvTips", &UIGuildHonorPanel::LabourUnionLvTips)
            .Field("Tran", &UIGuildHonorPanel::Tran)
            .Field("GuildHonorItem", &UIGuildHonorPanel::GuildHonorItem);
    }
    if (!types.Find<UIPlayerHonorItem>()) {
        types.Register<UIPlayerHonorItem>(std::string(UIPlayerHonorItem::kTypeName));
        engine::TemplateTypes::Of<UIPlayerHonorItem>()
            .Field("GameName", &UIPlayerHonorItem::GameName)
            .Field("GameRank", &UIPlayerHonorItem::GameRank)
            .Field("HonorValue", &UIPlayerHonorItem::HonorValue)
            .Field("RanKIcon", &UIPlayerHonorItem::RanKIcon);
    }
    if (!types.Find<UIPlayerHonorPanel>()) {
        types.Register<UIPlayerHonorPanel>(std::string(UIPlayerHonorPanel::kTypeName));
        engine::TemplateTypes::Of<UIPlayerHonorPanel>()
            .Field("UIPalyerHonorMask", &UIPlayerHonorPanel::UIPalyerHonorMask)
            .Field("CloseBtn", &UIPlayerHonorPanel::CloseBtn)
            .Field("HelpBtn", &UIPlayerHonorPanel::HelpBtn)
            .Field("LabourUnionLvTips", &UIPlayerHonorPanel::LabourUnionLvTips)
            .Field("Tran", &UIPlayerHonorPanel::Tran)
            .Field("mPlayerHonorItem", &UIPlayerHonorPanel::mPlayerHonorItem)
            .Field("NullText", &UIPlayerHonorPanel::NullText);
    }
    if (!types.Find<UIGuildRewardItem>()) types.Register<UIGuildRewardItem>(std::string(UIGuildRewardItem::kTypeName));
    if (!types.Find<UIGuildContributionPanel>()) {
        types.Register<UIGuildContributionPanel>(std::string(UIGuildContributionPanel::kTypeName));
        engine::TemplateTypes::Of<UIGuildContributionPanel>()
            .Field("MaskPanel", &UIGuildContributionPanel::MaskPanel)
            .Field("NeedConValue", &UIGuildContributionPanel::NeedConValue)
            .Field("AddConValue", &UIGuildContributionPanel::AddConValue)
            .Field("ContriTran", &UIGuildContributionPanel::ContriTran)
            .Field("NullCon", &UIGuildContributionPanel::NullCon)
            .Field("CloseBtn", &UIGuildContributionPanel::CloseBtn)
            .Field("TipBtn", &UIGuildContributionPanel::TipBtn)
            .Field("CloseTipBtn", &UIGuildContributionPanel::CloseTipBtn)
            .Field("TipsObject", &UIGuildContributionPanel::TipsObject)
            .Field("RuleDes", &UIGuildContributionPanel::RuleDes)
            .Field("mGuildRewardItem", &UIGuildContributionPanel::mGuildRewardItem);
    }
}

void RegisterGuildTypes() {
    auto& types = engine::TypeRegistry::Current();
    // The guild templates name rects and transforms as reference targets.
    if (!types.Find<engine::Transform>()) types.Register<engine::Transform>("Transform");
    if (!types.Find<engine::UiRect>()) types.Register<engine::UiRect>("UiRect");
    if (!types.Find<PopupTipsConfig>()) {
        types.Register<PopupTipsConfig>(std::string(PopupTipsConfig::kTypeName))
            .Field("StayTime", &PopupTipsConfig::StayTime)
            .Field("PlayTimeBaseSpeed", &PopupTipsConfig::PlayTimeBaseSpeed)
            .Field("PlayTimeSlowInterval", &PopupTipsConfig::PlayTimeSlowInterval)
            .Field("PausePlayTime", &PopupTipsConfig::PausePlayTime);
    }
    if (!types.Find<GuildIcon>()) {
        types.Register<GuildIcon>(std::string(GuildIcon::kTypeName))
            .Field("btn", &GuildIcon::btn)
            .Field("icon", &GuildIcon::icon)
            .Field("hiLight", &GuildIcon::hiLight)
            .Field("index", &GuildIcon::index);
    }
    if (!types.Find<UIGuildLampMessage>()) {
        types.Register<UIGuildLampMessage>(std::string(UIGuildLampMessage::kTypeName))
            .Field("LampText", &UIGuildLampMessage::LampText);
        engine::TemplateTypes::Of<UIGuildLampMessage>().Field("LampText", &UIGuildLampMessage::LampText);
    }
    if (!types.Find<UIGuildFightInfo>()) {
        types.Register<UIGuildFightInfo>(std::string(UIGuildFightInfo::kTypeName));
        engine::TemplateTypes::Of<UIGuildFightInfo>()            .Field("HeadButton", &UIGuildFightInfo::HeadButton)
            .Field("headImage", &UIGuildFightInfo::headImage)
            .Field("PlayerName", &UIGuildFightInfo::PlayerName)
            .Field("PlayerTime", &UIGuildFightInfo::PlayerTime)
            .Field("PlayerContent", &UIGuildFightInfo::PlayerContent)
            .Field("ChanllageBtn", &UIGuildFightInfo::ChanllageBtn)
            .Field("CancelBtn", &UIGuildFightInfo::CancelBtn);
    }
    if (!types.Find<UIFightNoticeItem>()) {
        types.Register<UIFightNoticeItem>(std::string(UIFightNoticeItem::kTypeName));
        engine::TemplateTypes::Of<UIFightNoticeItem>()            .Field("DeckTran", &UIFightNoticeItem::DeckTran)
            .Field("mDownTime", &UIFightNoticeItem::mDownTime)
            .Field("Cancle", &UIFightNoticeItem::Cancle)
            .Field("MaskObj", &UIFightNoticeItem::MaskObj);
    }
    if (!types.Find<UIGuildReplayInfo>()) {
        types.Register<UIGuildReplayInfo>(std::string(UIGuildReplayInfo::kTypeName));
        engine::TemplateTypes::Of<UIGuildReplayInfo>()            .Field("Player1_Head", &UIGuildReplayInfo::Player1_Head)
            .Field("Player1_Name", &UIGuildReplayInfo::Player1_Name)
            .Field("Player1_Flag", &UIGuildReplayInfo::Player1_Flag)
            .Field("Player1_Result", &UIGuildReplayInfo::Player1_Result)
            .Field("Player2_Head", &UIGuildReplayInfo::Player2_Head)
            .Field("Player2_Name", &UIGuildReplayInfo::Player2_Name)
            .Field("Player2_Result", &UIGuildReplayInfo::Player2_Result)
            .Field("Player2_Flag", &UIGuildReplayInfo::Player2_Flag)
            .Field("ReplayBtn", &UIGuildReplayInfo::ReplayBtn)
            .Field("Player1HeadBtn", &UIGuildReplayInfo::Player1HeadBtn)
            .Field("Player2HeadBtn", &UIGuildReplayInfo::Player2HeadBtn);
    }
    if (!types.Find<UIUnionNoticePanel>()) {
        types.Register<UIUnionNoticePanel>(std::string(UIUnionNoticePanel::kTypeName));
        engine::TemplateTypes::Of<UIUnionNoticePanel>()            .Field("NoticeInput", &UIUnionNoticePanel::NoticeInput)
            .Field("SaveButton", &UIUnionNoticePanel::SaveButton)
            .Field("CanclButton", &UIUnionNoticePanel::CanclButton)
            .Field("MaskObj", &UIUnionNoticePanel::MaskObj);
    }
    if (!types.Find<ChoseGuildIcon>()) {
        types.Register<ChoseGuildIcon>(std::string(ChoseGuildIcon::kTypeName));
        engine::TemplateTypes::Of<ChoseGuildIcon>()
            .Field("content", &ChoseGuildIcon::content)
            .Field("okBtn", &ChoseGuildIcon::okBtn);
        engine::TemplateTypes::Of<GuildIcon>()
            .Field("btn", &GuildIcon::btn)
            .Field("icon", &GuildIcon::icon)
            .Field("hiLight", &GuildIcon::hiLight);
    }
    if (!types.Find<SearchGuildItem>()) {
        types.Register<SearchGuildItem>(std::string(SearchGuildItem::kTypeName));
        engine::TemplateTypes::Of<SearchGuildItem>()
            .Field("clickBtn", &SearchGuildItem::clickBtn)
            .Field("itemBG", &SearchGuildItem::itemBG)
            .Field("guildIcon", &SearchGuildItem::guildIcon)
            .Field("guildIconFrame", &SearchGuildItem::guildIconFrame)
            .Field("guildLevel", &SearchGuildItem::guildLevel)
            .Field("livenessIcon", &SearchGuildItem::livenessIcon)
            .Field("guildIconLv", &SearchGuildItem::guildIconLv)
            .Field("guildName", &SearchGuildItem::guildName)
            .Field("guildBossName", &SearchGuildItem::guildBossName)
            .Field("guildPeopelNum", &SearchGuildItem::guildPeopelNum)
            .Field("guildHonorCount", &SearchGuildItem::guildHonorCount)
            .Field("joinState", &SearchGuildItem::joinState)
            .Field("invitedState", &SearchGuildItem::invitedState)
            .Field("invitedText", &SearchGuildItem::invitedText)
            .Field("joinText", &SearchGuildItem::joinText)
            .Field("tip", &SearchGuildItem::tip);
    }
    if (!types.Find<UIHonorDetailsPanel>()) {
        types.Register<UIHonorDetailsPanel>(std::string(UIHonorDetailsPanel::kTypeName));
        engine::TemplateTypes::Of<UIHonorDetailsPanel>()
            .Field("UIHonorDetailMask", &UIHonorDetailsPanel::UIHonorDetailMask)
            .Field("CloseBtn", &UIHonorDetailsPanel::CloseBtn)
            .Field("Tran", &UIHonorDetailsPanel::Tran)
            .Field("DetailObj", &UIHonorDetailsPanel::DetailObj);
    }
    if (!types.Find<UIHonorDetailsItem>()) {
        types.Register<UIHonorDetailsItem>(std::string(UIHonorDetailsItem::kTypeName));
        engine::TemplateTypes::Of<UIHonorDetailsItem>()
            .Field("RankText", &UIHonorDetailsItem::RankText)
            .Field("JinkuText", &UIHonorDetailsItem::JinkuText)
            .Field("MoheText", &UIHonorDetailsItem::MoheText)
            .Field("GuanJunText", &UIHonorDetailsItem::GuanJunText)
            .Field("TianTiText", &UIHonorDetailsItem::TianTiText);
    }
    RegisterGuildPanelTypes(types);
    // The challenge notice draws the card layer's deck tile.
    RegisterDeckTileTypes();
}

}  // namespace guildsetup_detail

void RegisterGuildStatics() {
    if (!engine::StaticResets::IsRegistered("guild")) {
        engine::StaticResets::Register("guild", &guildsetup_detail::ResetGuildStatics);
    }
}

void InstallGuild() {
    RegisterGuildStatics();
    guildsetup_detail::RegisterGuildTypes();
    GameCenter::RegisterSystemFactory("labourUnionSystem", [] { return std::make_unique<LabourUnionSystem>(); });
    GameCenter::RegisterSystemFactory("popupTipsSystem", [] { return std::make_unique<PopupTipsSystem>(); });
    Hook<GuildHook>::Set(std::make_shared<guildsetup_detail::GuildReplies>());
    Hook<PopupTipsHook>::Set(std::make_shared<guildsetup_detail::GuildTips>());
    AppHook<GuildHooks>::Set(std::make_shared<guildsetup_detail::GuildLayerHooks>());
}
