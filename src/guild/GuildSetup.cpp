/*
 * Connects the guild layer to the rest of the client. InstallGuild registers the component types,
 * the factories of the two systems, the static reset and three hook objects; after that, net
 * handlers, the app and the lobby reach the layer through those hooks. The hook objects keep no
 * system pointer: they look the system up on each call, because the hub can make a new one after a
 * reset. A call that needs a system while there is none is dropped, or answered with a neutral
 * value such as false, null or an empty list.
 */
#include "guild/GuildSetup.h"

#include <functional>
#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "cards/screens/Deck.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/PopupTipsConfig.h"
#include "guild/PopupTipsSystem.h"
#include "guild/screens/ChoseGuildIcon.h"
#include "guild/screens/GuildIcon.h"
#include "guild/screens/SearchGuildItem.h"
#include "guild/screens/UIFightNoticeItem.h"
#include "guild/screens/UIGuildContributionPanel.h"
#include "guild/screens/UIGuildFightInfo.h"
#include "guild/screens/UIGuildHelpPanel.h"
#include "guild/screens/UIGuildHonorPanel.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "guild/screens/UIGuildLampMessage.h"
#include "guild/screens/UIGuildMemberForm.h"
#include "guild/screens/UIGuildReplayInfo.h"
#include "guild/screens/UIGuildWeekTaskForm.h"
#include "guild/screens/UIGuildWeekTaskItemForm.h"
#include "guild/screens/UIHonorDetailsItem.h"
#include "guild/screens/UIHonorDetailsPanel.h"
#include "guild/screens/UILabourUnionForm.h"
#include "guild/screens/UIPlayerHonorPanel.h"
#include "guild/screens/UIRoleDevotePanel.h"
#include "guild/screens/UISearchGuildForm.h"
#include "guild/screens/UIUnionNoticePanel.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "ui/framework/UIManager.h"

namespace guildsetup_detail {

// Clears what lives outside the two system objects and would otherwise survive the hub making them
// anew. The form instances and the open hook belong to screens, so a new static in a screen needs
// its own line here.
void ResetGuildStatics() {
    LabourUnionSystem::ResetStatics();
    PopupTipsSystem::ResetStatics();
    UIGuildWeekTaskForm::Instance.Reset();
    UIGuildWeekTaskItemForm::OpenHook = nullptr;
    UIGuildMemberForm::Instance.reset();
}

// The main link's guild replies go to whichever guild system the hub holds now (it is made anew on a reset).
class GuildReplies : public GuildHook {
public:
    // A and F are deduced separately, so the argument only has to convert to what the method
    // takes. It is held by value and then moved on, which lets a list travel from the handler to
    // the system without copying its elements.
    template <class A, class F>
    static void To(A arg, F method) {
        // A reply that comes before the hub made the system is dropped, not queued.
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) (system->*method)(std::move(arg));
    }
    void ClearContributeRefresh(std::shared_ptr<ResContributeRefreshMessage> m) override {
        To(m, &LabourUnionSystem::ClearContributeRefresh);
    }
    // Empty in three cases the caller can't tell apart: no system, no guild on view, or a guild on
    // view without its brief info.
    std::optional<std::string> NowGuildName() override {
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr ? system->NowGuildName() : std::nullopt;
    }
    // False also covers a missing system, besides the system's own false when its guild info form
    // doesn't exist.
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
    // The list is moved at each step from here into the system's shared list; after this call the
    // parameter holds nothing to rely on.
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

// The show flag is static, so it is kept even when no tips system exists. A list entry needs the
// instance and is lost without one. LabourUnionSystem::GetPlayerGuildInfo also sends its entries
// through this hook.
class GuildTips : public PopupTipsHook {
public:
    void IsShowTip(bool show) override { PopupTipsSystem::IsShowTip = show; }
    void SetTipsList(std::shared_ptr<GuildActionInfo> info) override {
        if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->SetTipsList(info);
    }
};

// What the app and the lobby ask of the guild layer.
class GuildLayerHooks : public GuildHooks {
    using GuildInfoPtr = std::shared_ptr<GuildInfo>;
    // The current guild system's member or answer; `none` before the hub made the system.
    template <class R, class M>
    static R Ask(R none, M member) {
        // std::invoke takes a pointer to a data member, such as myGuildInfo, as well as one to a
        // method, so one helper serves both. R is deduced from `none`, which is why callers pass a
        // typed default like GuildInfoPtr{}; a bare nullptr would give the wrong return type.
        // R(...) makes a copy, so a shared pointer is returned with its own reference.
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        return system != nullptr ? R(std::invoke(member, *system)) : none;
    }

public:
    // The time is a member of the tips instance, unlike the static show flag, so a value sent
    // before the hub made the instance is lost.
    void ShowTime(std::int64_t value) override {
        if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->ShowTime = value;
    }
    void IsShowTip(bool show) override { PopupTipsSystem::IsShowTip = show; }
    bool IsShowTip() override { return PopupTipsSystem::IsShowTip; }
    bool GuildLock() override { return Ask(false, &LabourUnionSystem::GuildLock); }
    std::vector<std::string> GuildTip() override {
        return Ask(std::vector<std::string>{}, &LabourUnionSystem::GuildTip);
    }
    void Open() override {
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->Open();
    }
    std::shared_ptr<UIBase> OpenSearchGuildForm() override {
        // The caller must expect null: without a UI manager nothing is opened.
        if (!UIManager::HasInstance()) return nullptr;
        return UIManager::Instance().Open<UISearchGuildForm>(UILevelDefine::KNone);
    }
    void guildTran(std::int32_t tran) override {
        // Stored before the range check, so while there is no system guildTran() gives back
        // exactly what was asked for. The system's enum is written only for values from Search to
        // Honor, which keeps the cast within the named range.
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
    std::shared_ptr<GuildInfo> myGuildInfo() override { return Ask(GuildInfoPtr{}, &LabourUnionSystem::myGuildInfo); }
    std::shared_ptr<GuildInfo> nowGuildInfo() override { return Ask(GuildInfoPtr{}, &LabourUnionSystem::nowGuildInfo); }
    // Goes straight to the form's static function and so, unlike most neighbours that forward,
    // needs no guild system.
    void ShowGuildInfoForm(engine::Transform* content, std::shared_ptr<GuildInfo> info) override {
        UIGuildInfoForm::ShowIn(content, std::move(info));
    }
    std::shared_ptr<UIGuildInfoForm> guildInfoForm() override {
        return Ask(std::shared_ptr<UIGuildInfoForm>{}, &LabourUnionSystem::guildInfoForm);
    }
    void StartTips() override {
        if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->StartTips();
    }
    bool GetDicGuildPointBool() override { return Ask(false, &LabourUnionSystem::GetDicGuildPointBool); }
    void ReqGuildHonorRewards() override {
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->ReqGuildHonorRewards();
    }
    void InitLabourUnion() override {
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->InitLabourUnion();
    }
    bool HideGuildHome(bool) override {
        // The answer tells the caller whether there was a home form to close. It tests that the
        // form exists, not that it is visible, and the flag passed in has no effect.
        LabourUnionSystem* system = CurrentLabourUnionSystem();
        if (system == nullptr || !system->labourUnionForm) return false;
        system->Close();
        return true;
    }
    void SetTipsList() override {
        if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->SetTipsList(nullptr);
    }

private:
    // Starts at Search, so guildTran() has a value within the range even when nothing was asked
    // for yet.
    std::int32_t guildTranValue_ = Search;
};

void RegisterGuildTypes() {
    // The Find and Fresh checks keep a second InstallGuild from registering these types twice. For
    // the shared engine types they also allow another layer to have registered them first.
    auto& types = engine::TypeRegistry::Current();
    // The guild templates name rects and transforms as reference targets.
    if (!types.Find<engine::Transform>()) types.Register<engine::Transform>("Transform");
    if (!types.Find<engine::UiRect>()) types.Register<engine::UiRect>("UiRect");
    // Each Field ties a name to a member pointer. The registry knows the string and not the C++
    // name, so renaming a member doesn't rename the field.
    if (!types.Find<PopupTipsConfig>()) {
        types.Register<PopupTipsConfig>(std::string(PopupTipsConfig::kTypeName))
            .Field("StayTime", &PopupTipsConfig::StayTime)
            .Field("PlayTimeBaseSpeed", &PopupTipsConfig::PlayTimeBaseSpeed)
            .Field("PlayTimeSlowInterval", &PopupTipsConfig::PlayTimeSlowInterval)
            .Field("PausePlayTime", &PopupTipsConfig::PausePlayTime);
    }
    // The lamp's text is a field of the type itself as well as of its template.
    if (SCREEN_TYPE(UIGuildLampMessage).Fresh()) {
        types.Register<UIGuildLampMessage>(std::string(UIGuildLampMessage::kTypeName))
            .Field("LampText", &UIGuildLampMessage::LampText);
    }
    // These calls carry no check of their own here, so whatever guards against a second
    // registration has to be inside each function. A new guild screen with component types needs
    // its call added to this list.
    RegisterUIGuildFightInfoTypes();
    RegisterUIFightNoticeItemTypes();
    RegisterUIGuildReplayInfoTypes();
    RegisterUIUnionNoticePanelTypes();
    RegisterChoseGuildIconTypes();
    RegisterSearchGuildItemTypes();
    RegisterUIHonorDetailsPanelTypes();
    RegisterUIHonorDetailsItemTypes();
    RegisterUIGuildWeekTaskFormTypes();
    RegisterUIGuildHelpPanelTypes();
    RegisterUIRoleDevotePanelTypes();
    RegisterUIGuildHonorPanelTypes();
    RegisterUIPlayerHonorPanelTypes();
    RegisterUIGuildContributionPanelTypes();
    // The challenge notice draws the card layer's deck tile.
    RegisterDeckTileTypes();
}

}  // namespace guildsetup_detail

// Separate from InstallGuild, so the reset can be registered without touching the hooks or the
// system factories.
void RegisterGuildStatics() {
    engine::StaticResets::Register("guild", &guildsetup_detail::ResetGuildStatics);
}

// Each call hands over new hook objects. The only state they own is the remembered
// guildTranValue_, which then starts again at Search; the guild's data lives in the systems and
// the layer's statics.
void InstallGuild() {
    RegisterGuildStatics();
    guildsetup_detail::RegisterGuildTypes();
    // These are factories only: no system is made here, so the hooks set below can be called
    // before one exists and must cope with that.
    GameCenter::RegisterSystem<LabourUnionSystem>("labourUnionSystem");
    GameCenter::RegisterSystem<PopupTipsSystem>("popupTipsSystem");
    Hook<GuildHook>::Set(std::make_shared<guildsetup_detail::GuildReplies>());
    Hook<PopupTipsHook>::Set(std::make_shared<guildsetup_detail::GuildTips>());
    AppHook<GuildHooks>::Set(std::make_shared<guildsetup_detail::GuildLayerHooks>());
}
