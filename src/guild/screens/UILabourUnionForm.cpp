/*
 * Runs the guild home screen: its buttons, cards, tips, sub-panels and level-up box. InitEntity
 * must find the elements before OnInit binds them, creates the panels, registers the events and
 * fills the chat history once. After that OnShow and the event handlers copy figures from the
 * shared guild system into the elements, while buttons mostly open a panel or send a request whose
 * reply returns as an event. The chat handlers registered here are defined in
 * UILabourUnionChat.cpp. Hiding only switches the mask off, so panels, events and chat items last
 * until OnDestroy.
 */
#include "guild/screens/UILabourUnionForm.h"

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/TutorialTables.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Boxed.h"
#include "engine/ui/Canvas.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildPanelRows.h"
#include "guild/screens/UIFightNoticeItem.h"
#include "guild/screens/UIGuildContributionPanel.h"
#include "guild/screens/UIGuildFightInfo.h"
#include "guild/screens/UIGuildHelpPanel.h"
#include "guild/screens/UIGuildHonorPanel.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "guild/screens/UIGuildMemberForm.h"
#include "guild/screens/UIGuildWeekTaskForm.h"
#include "guild/screens/UIHonorDetailsPanel.h"
#include "guild/screens/UIPlayerHonorPanel.h"
#include "guild/screens/UIRoleDevotePanel.h"
#include "guild/screens/UIUnionNoticePanel.h"
#include "net/hooks/MessageBoxCalls.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "social/WordFilter.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManager.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/EnsureComponent.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace labourunionform_detail {

constexpr const char* kButtons = "LabourUnionMask/Left/ButtonGroup/";

std::string Join(std::int32_t a, std::int32_t b) { return std::to_string(a) + "/" + std::to_string(b); }

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.TryGet()) s->SetValue(value);
}

// A float's shortest text with up to seven significant digits.
std::string FloatText(float value) { return engine::Boxed(value).ToString(); }

// The chance of one week-task weight among the four; a weight sum of 0 gives 0.
float Chance(const T_unionBean& row, std::int32_t weight) {
    // Summed in 64 bits, since four large 32-bit weights could overflow. Weights 60, 25, 10 and 5
    // add up to 100, so the second has a chance of 0.25.
    const std::int64_t sum = static_cast<std::int64_t>(row.Week_task_1()) + row.Week_task_2() + row.Week_task_3() +
                             row.Week_task_4();
    return sum == 0 ? 0.0f : static_cast<float>(weight) / static_cast<float>(sum);
}

}  // namespace labourunionform_detail

namespace lufd = labourunionform_detail;

// ---- neighbours ----

LabourUnionSystem* UILabourUnionForm::System() { return CurrentLabourUnionSystem(); }

// ---- element look-up and initialisation ----

void UILabourUnionForm::InitEntity() {
    using namespace guildforms;
    const engine::SceneObject* root = CurrentEntity();
    // Binds the elements declared as template fields. The three function buttons share one naming
    // pattern and are looked up by path below.
    FindParts(root);
    const auto function = [root](const std::string& name) {
        // "Task" gives "LabourUnionMask/Left/ButtonGroup/UnionTaskBtn", with children such as
        // "UnionTaskIcon" below it. Renaming one of these objects in the template breaks the
        // look-up.
        const std::string at = std::string(lufd::kButtons) + "Union" + name + "Btn";
        FunctionButton b;
        b.button = ChildOf<engine::Button>(root, at);
        // The background image sits on the same object as the button, hence the same path.
        b.image = ChildOf<engine::Image>(root, at);
        b.icon = ChildOf<engine::Image>(root, at + "/Union" + name + "Icon");
        b.label = ChildOf<engine::Text>(root, at + "/Union" + name + "Text");
        b.lock = ObjectAt(root, at + "/Union" + name + "Lock");
        b.tip = ObjectAt(root, at + "/Union" + name + "Tip");
        return b;
    };
    TaskButton = function("Task");
    HonorButton = function("Honor");
    ShopButton = function("Shop");
}

void UILabourUnionForm::BindButtons() {
    // The listeners hold the form weakly, so a button does not keep it alive.
    const auto weak = guildforms::WeakSelf(*this);
    guildforms::OnClick(BackBtn, weak, &UILabourUnionForm::Close);
    guildforms::OnClick(UnionIconBtn, weak, &UILabourUnionForm::OpenCreateGuildInfoForm);
    guildforms::OnClick(UnionChat, weak, &UILabourUnionForm::SendChat);
    guildforms::OnClick(UnionFight, weak, &UILabourUnionForm::StartChallenge);
    if (engine::Button* honor = HonorButton.button.TryGet()) {
        honor->onClick.AddPersistentListener(engine::Signal<>::Listener([] {
            // The click only sends the request. The panel opens when the reply arrives as
            // UIGuildHonorList and reaches OnHonorList.
            if (LabourUnionSystem* system = System()) system->ReqGuildHonorRewards();
        }));
    }
    guildforms::OnClick(UnionNoticeBtn, weak, &UILabourUnionForm::OpenNotice);
    guildforms::OnClick(LvUpOkBtn, weak, &UILabourUnionForm::LvUpOk);
    guildforms::OnClick(UnionExpression, weak, &UILabourUnionForm::ShowExpression);
    // Both honour panels show the members' figures: ask for them as the panel opens.
    const auto askMembers = [] {
        LabourUnionSystem* system = System();
        // Without a guild record the request goes out with guild id 0. The return value tells the
        // caller whether there was a system to ask; if not, the panel stays closed.
        if (system != nullptr) system->SendMemberInfo(system->myGuildInfo ? system->myGuildInfo->GuildId() : 0);
        return system != nullptr;
    };
    guildforms::OnClick(GuildHonorBtn, weak, [askMembers](UILabourUnionForm& self) {
        if (!askMembers()) return;
        if (UIGuildHonorPanel* panel = self.guildHonorPanel.TryGet()) panel->ShowHonorPanel(true);
    });
    guildforms::OnClick(RoleHonorBtn, weak, [askMembers](UILabourUnionForm& self) {
        if (!askMembers()) return;
        if (UIPlayerHonorPanel* panel = self.playerHonorPanel.TryGet()) panel->ShowHonorPanel();
    });
    guildforms::OnClick(GuildContriBtn, weak, [](UILabourUnionForm& self) {
        LabourUnionSystem* system = System();
        // The help panel shows today's contribution from the guild record, so without that record
        // it is not opened.
        if (system == nullptr || !system->myGuildInfo) return;
        if (UIGuildHelpPanel* panel = self.helpPanel.TryGet())
            panel->ShowGuildHelpPanel(system->GuildLv, system->myGuildInfo->TodayContribute());
    });
    guildforms::OnClick(RoleContBtn, weak, &UILabourUnionForm::OpenRoleDevote);
    guildforms::OnClick(JobChangeCloseBtn, weak,
                        [](UILabourUnionForm& self) { uiparts::Show(self.JobChangeTip, false); });
}

void UILabourUnionForm::CreatePanels() {
    // Each panel is made once, under its holder in the form.
    const auto make = []<class T>(engine::Ref<T>& panel, const char* templateName,
                                  const engine::Ref<engine::SceneObject>& holder) {
        // A panel that already exists is kept, so a second call would not stack another one under
        // the holder.
        if (!panel) panel = guildforms::MakePanel<T>(templateName, holder, "UILabourUnionForm");
    };
    make(contributionPanel, UIGuildContributionPanel::kTemplate, UnionContributionPanel);
    make(helpPanel, UIGuildHelpPanel::kTemplate, UnionHelpPanel);
    make(noticePanel, UIUnionNoticePanel::kTemplate, UnionNoticePanel);
    make(fightNotice, "UI/UIGuild/UnionNoticeFightItem", UiFighDeckTran);
    make(guildHonorPanel, UIGuildHonorPanel::kTemplate, GuildHonorPanel);
    make(playerHonorPanel, UIPlayerHonorPanel::kTemplate, RoleHonorPanel);
    make(honorDetailsPanel, UIHonorDetailsPanel::kTemplate, GuildHonorDetailPanel);
    make(roleDevotePanel, UIRoleDevotePanel::kTemplate, RoleDevotePanel);
}

void UILabourUnionForm::RegisterEvents() {
    // The callbacks hold the form weakly: a registered event must not keep a closed form alive.
    // Every registration goes through handlers_, which lets UnregisterEvents drop them together.
    const std::weak_ptr<UILabourUnionForm> self = std::static_pointer_cast<UILabourUnionForm>(shared_from_this());
    handlers_.Add(UIEventDefine::UIGuildPlayerInfoRefresh, Callback<std::shared_ptr<ResPlayerGuildInfoMessage>>(
                                                               self, &UILabourUnionForm::RefreshPlayerGuildInfo));
    handlers_.Add(UIEventDefine::UIGuildInfoRefresh,
                  Callback<std::shared_ptr<GuildInfo>>(self, &UILabourUnionForm::RefreshGuild));
    handlers_.Add(UIEventDefine::UIGuildLvChange,
                  Callback<std::shared_ptr<ResGuildLevelChangeMessage>>(self, &UILabourUnionForm::OnLvChange));
    handlers_.Add(UIEventDefine::UIGuildChatInfo,
                  Callback<std::shared_ptr<ClientChatInfo>>(self, &UILabourUnionForm::AddChatLine));
    handlers_.Add(UIEventDefine::UICancelGuildChallenge,
                  Callback<std::shared_ptr<ClientChallengeInfo>>(self, &UILabourUnionForm::OnChallengeCancelled));
    handlers_.Add(UIEventDefine::UIGuildChallenge,
                  Callback<std::shared_ptr<ClientChallengeInfo>>(self, &UILabourUnionForm::OnChallengePosted));
    handlers_.Add(UIEventDefine::UITimeOutGuildChallenge,
                  Callback<std::shared_ptr<ClientChallengeInfo>>(self, &UILabourUnionForm::OnChallengeTimedOut));
    handlers_.Add(UIEventDefine::UIGuildAccpetChallenge,
                  Callback<std::shared_ptr<ClientChallengeInfo>>(self, &UILabourUnionForm::OnChallengeAccepted));
    handlers_.Add(UIEventDefine::UIGuildHonorList,
                  Callback<std::shared_ptr<ResGuildHonourRewardsMessage>>(self, &UILabourUnionForm::OnHonorList));
    handlers_.Add(UIEventDefine::UIGuildNotice, Callback<std::string>(self, &UILabourUnionForm::RefreshNotice));
    handlers_.Add(UIEventDefine::UIGuildJobChanged, Callback<std::int32_t>(self, &UILabourUnionForm::RefreshJob));
    handlers_.Add(UIEventDefine::UIGuildChallengeOver,
                  Callback<std::shared_ptr<ResChallengeFightResultMessage>>(self, &UILabourUnionForm::OnChallengeOver));
    handlers_.Add(UIEventDefine::UIGuildMembersCount, Callback<>(self, &UILabourUnionForm::OnMembersCount));
    handlers_.Add(UIEventDefine::UIGuildUpdateMeassage,
                  Callback<std::shared_ptr<LampMessageInfo>>(self, &UILabourUnionForm::AddNewsLine));
    // The member list is the member form's; the home screen takes it and does nothing with it.
    handlers_.Add(UIEventDefine::UIRefreshGuildMembers, Callback<LabourUnionSystem::SharedList<GuildMemberInfo>>(
                                                            [](LabourUnionSystem::SharedList<GuildMemberInfo>) {}));
}

void UILabourUnionForm::UnregisterEvents() { handlers_.Clear(); }

// The order matters. InitEntity must have run, because TaskButton and HonorButton get their
// listeners here, and the panels must exist before events are registered, because handlers such as
// OnChallengePosted reach into them.
void UILabourUnionForm::OnInit() {
    BindButtons();
    CreatePanels();
    const auto weak = guildforms::WeakSelf(*this);
    guildforms::OnClick(UnionMember, weak, &UILabourUnionForm::OpenMemberForm);
    guildforms::OnClick(TaskButton.button, weak, &UILabourUnionForm::OpenWeekTask);
    RegisterEvents();
    // The history is read this once and not on each OnShow; later lines arrive through the events
    // registered just above.
    FillHistory();
    if (engine::SceneObject* root = CurrentEntity()) {
        if (auto* canvas = root->GetComponent<engine::Canvas>(); canvas != nullptr && UIManager::HasInstance()) {
            canvas->worldCamera = engine::Ref<engine::Camera>(UIManager::Instance().UICamera());
        }
    }
    if (UIManagement* management = uiparts::Ensure<UIManagement>(LabourUnionMask.TryGet())) {
        // Uses Close rather than OnHide, so this way out also asks for confirmation while the
        // player's own challenge is open.
        management->SetOpenAction(Callback<>(std::static_pointer_cast<UILabourUnionForm>(shared_from_this()), &UILabourUnionForm::Close));
    }
}

void UILabourUnionForm::OnDestroy() {
    // Events go first, so that no handler runs on a form that is being taken apart.
    UnregisterEvents();
    // The member list lives and dies with this screen.
    if (guildMemberForm) guildMemberForm->Destroy();
    guildMemberForm.reset();
}

// ---- show and hide ----

void UILabourUnionForm::ApplyButtonLook(const FunctionButton& b, bool locked) {
    // A null material takes the grey one off again, so the same call both locks and unlocks a
    // button.
    const std::shared_ptr<engine::Material> material = locked ? UITool::DisColor() : nullptr;
    if (engine::Image* image = b.image.TryGet()) image->SetMaterial(material);
    if (engine::Image* icon = b.icon.TryGet()) icon->SetMaterial(material);
    if (engine::Text* label = b.label.TryGet()) {
        label->color = locked ? engine::Color(UITool::GreyFont) : engine::Color::white;
    }
    uiparts::Show(b.lock, locked);
}

void UILabourUnionForm::OnShow() {
    LabourUnionSystem* system = System();
    if (system == nullptr) return;
    // The guild info form makes way for the home screen.
    if (system->guildInfoForm) system->guildInfoForm->Hide();
    uiparts::Show(LabourUnionMask, true);
    LabourUnionSystem::Send(ReqGuildTasksMessage());
    // The shop button is shown locked on each opening, while honour and task are shown as usable.
    ApplyButtonLook(ShopButton, true);
    ApplyButtonLook(HonorButton, false);
    ApplyButtonLook(TaskButton, false);
    // The tips start from the flags kept in the guild system, so what was set while the screen was
    // hidden still shows.
    ShowGuildHonorTip(system->GetGuildType(2));
    ShowGuildTaskTip(system->GetGuildType(1));
    // LeaveJob holds a job change that is still to be announced, and -1 means none. It is reset
    // after use, so the change is announced on one opening only.
    if (system->LeaveJob != -1) {
        RefreshJob(system->LeaveJob);
        system->LeaveJob = -1;
    }
    // Applications and the member list are requested only when isComeUpJob says so; other players
    // skip both requests.
    if (system->isComeUpJob()) {
        LabourUnionSystem::Send(ReqGuildApplicationsMessage());
        system->SendMemberInfo(system->myGuildInfo ? system->myGuildInfo->GuildId() : 0);
    }
    uiparts::Show(JoinTip, system->GetGuildType(3));
    RefreshPlayerCard();
    // The contribution and the two level pictures need a table row for the current level; without
    // one they keep what they showed before.
    if (auto row = guildpanelrows::UnionRow(system->GuildLv)) {
        RefreshContribution(system->PlayerDailyContribute, system->PlayerDailyContribute);
        guildforms::SetSprite(UnionIconBg, "UI/union/" + row->Pic_1(), true);
        guildforms::SetSprite(LabourUnionLvBg, "UI/union/" + row->Pic_2(), true);
    }
    if (system->myGuildInfo && system->myGuildInfo->GuildBriefInfo()) {
        guildforms::SetGuildIcon(UnionIcon, system->myGuildInfo->GuildBriefInfo()->Icon());
    }
    uiparts::SetText(LabourUnionLv, std::to_string(system->GuildLv));
}

void UILabourUnionForm::OnHide() {
    CloseFightNotice();
    uiparts::Show(LabourUnionMask, false);
    if (LabourUnionSystem* system = System()) {
        // Lowers the flags raised while the screen was up: 4 by RefreshNotice, 5 by OnLvChange and
        // 6 by the challenge handlers.
        for (const std::int32_t key : {4, 5, 6}) system->ChangeGuildType(key, false);
    }
}

void UILabourUnionForm::Close() {
    // While the player's own challenge is open, leaving needs a confirmation. OnHide then clears
    // IsInFight through CloseFightNotice.
    if (!IsInFight) {
        OnHide();
        return;
    }
    // The answer may come after the form is gone, so the callback locks a weak pointer and does
    // nothing if that fails.
    const std::weak_ptr<UIBase> weak = weak_from_this();
    GuildHomeCalls::ConfirmLeaveChallenge(false, Callback<>([weak] {
                                              if (auto self = weak.lock()) self->OnHide();
                                          }));
}

void UILabourUnionForm::OnUpdate(float) { AutoScroll(); }

// ---- cards ----

std::string UILabourUnionForm::GetGuildPlayerJob(std::int32_t job) {
    switch (job) {
        case 3: return LanguageTool::GetTextByKey("brul_公会身份_会长");
        case 2: return LanguageTool::GetTextByKey("brul_公会身份_管理员");
        // Covers job 1 and also any value outside the known jobs, which therefore reads as an
        // ordinary member.
        default: return LanguageTool::GetTextByKey("brul_公会身份_成员");
    }
}

// The two halves are independent: flag and head need the player data, post and honour need the
// guild system. If one source is missing, its elements keep their content and the other half is
// still refreshed.
void UILabourUnionForm::RefreshPlayerCard() {
    LabourUnionSystem* system = System();
    const auto& data = Player::PlayerData;
    if (data) {
        if (SrcFactory::t_flagContainer) {
            if (auto flag = SrcFactory::t_flagContainer->GetBean(data->Country))
                guildforms::SetSprite(RoleFlag, "guoqi/" + flag->Pic());
        }
        guildforms::SetHead(RoleHead, data->Head);
    }
    if (system != nullptr) {
        uiparts::SetText(RolePost, GetGuildPlayerJob(system->PlayerJob));
        uiparts::SetText(HonorValue, std::to_string(system->GetPlayerHonorValue()));
    }
}

// The text and the bar take separate figures because RefreshGuild passes different ones. With
// shown and filled both 30 and a cap of 120, the text is "30/120" and the bar stands at 0.25.
void UILabourUnionForm::RefreshContribution(std::int32_t shown, std::int32_t filled) {
    const std::int32_t cap = guildpanelrows::GlobalInt(kDailyCapRow, "UILabourUnionForm", "the cap reads as 0");
    uiparts::SetText(ContributionValue, lufd::Join(shown, cap));
    // A cap of 0 or less would give an undefined bar: full once anything was given, else empty.
    const float fill = cap > 0 ? static_cast<float>(filled) / static_cast<float>(cap) : (filled > 0 ? 1.0f : 0.0f);
    lufd::SetSlider(RoleSlider, fill);
}

void UILabourUnionForm::RefreshLevelProgress(std::int32_t level, std::int32_t contribute) {
    // Takes the level just below as the previous one: level 4 is measured from level 3.
    // RefreshPlayerGuildInfo passes its own previous level instead.
    RefreshLevelProgress(level, level - 1, contribute);
}

void UILabourUnionForm::RefreshLevelProgress(std::int32_t level, std::int32_t previousLevel, std::int32_t contribute) {
    LevelProgress progress;
    // On failure the old text and bar stay as they are.
    if (!GetLevelProgress(level, previousLevel, contribute, progress)) return;
    uiparts::SetText(LabourUnionLvText, lufd::Join(progress.progress, progress.span));
    lufd::SetSlider(UnionSlider, progress.fill);
}

void UILabourUnionForm::RefreshMemberCount(const std::shared_ptr<GuildInfo>& info) {
    // Accepts a missing record, which is why OnMembersCount can pass myGuildInfo unchecked.
    if (!info || !info->GuildBriefInfo()) return;
    uiparts::SetText(UnionMemberText,
                     lufd::Join(info->GuildBriefInfo()->MemberNum(), info->GuildBriefInfo()->MemberLimit()));
}

// The message itself is ignored and all figures come from the guild system, so the system must
// have taken the message in before this event is raised.
void UILabourUnionForm::RefreshPlayerGuildInfo(const std::shared_ptr<ResPlayerGuildInfoMessage>&) {
    LabourUnionSystem* system = System();
    if (system == nullptr) return;
    uiparts::SetText(RoleName, Player::Name);
    RefreshPlayerCard();
    RefreshContribution(system->PlayerDailyContribute, system->PlayerDailyContribute);
    const auto& mine = system->myGuildInfo;
    if (mine) {
        if (const auto& brief = mine->GuildBriefInfo()) {
            uiparts::SetText(UnionName, brief->GuildName());
            uiparts::SetText(UnionHonorValue, std::to_string(brief->Honour()));
        }
        RefreshNotice(mine->Notice());
        RefreshMemberCount(mine);
    }
    uiparts::SetText(LabourUnionLv, std::to_string(system->GuildLv));
    if (mine) {
        // The previous threshold is the one below the level the guild record holds.
        const std::int32_t recordLevel = mine->GuildBriefInfo() ? mine->GuildBriefInfo()->GuildLevel() : system->GuildLv;
        // The system's level and the record's level can differ. With GuildLv at 5 and the record
        // still at 4, the previous level is 3, where the shorter overload would use 4.
        RefreshLevelProgress(system->GuildLv, recordLevel - 1, mine->Contribute());
    }
}

void UILabourUnionForm::RefreshGuild(const std::shared_ptr<GuildInfo>& info) {
    LabourUnionSystem* system = System();
    if (system == nullptr || !info) return;
    // Another guild's record (search, leaderboard, hall of honour) belongs to the guild info form.
    if (!Player::PlayerData || info->GuildId() != Player::PlayerData->joinGuildID) return;
    uiparts::SetText(RoleName, Player::Name);
    RefreshPlayerCard();
    RefreshContribution(system->DailyContribute, system->PlayerDailyContribute);
    if (const auto& brief = info->GuildBriefInfo()) {
        uiparts::SetText(UnionName, brief->GuildName());
        uiparts::SetText(LabourUnionLv, std::to_string(brief->GuildLevel()));
        uiparts::SetText(UnionHonorValue, std::to_string(brief->Honour()));
    }
    RefreshNotice(info->Notice());
    RefreshMemberCount(info);
    RefreshLevelProgress(system->GuildLv, info->Contribute());
}

void UILabourUnionForm::RefreshHonor() {
    if (LabourUnionSystem* system = System())
        uiparts::SetText(HonorValue, std::to_string(system->GetPlayerHonorValue()));
}

// Serves both the live job event and a change kept in LeaveJob until OnShow. The tip it opens
// stays until JobChangeCloseBtn hides it.
void UILabourUnionForm::RefreshJob(std::int32_t job) {
    uiparts::SetText(RolePost, GetGuildPlayerJob(job));
    uiparts::Show(JobChangeTip, true);
    static constexpr const char* kTips[] = {"brul_公会权限被动变化_成员", "brul_公会权限被动变化_管理员",
                                            "brul_公会权限被动变化_会长"};
    // Jobs start at 1 and the array at 0, so job 3 reads kTips[2]. The range test guards the
    // array; for another job the tip keeps its earlier text.
    if (job >= 1 && job <= 3) uiparts::SetText(JobChangeText, LanguageTool::GetTextByKey(kTips[job - 1]));
}

void UILabourUnionForm::OnMembersCount() {
    LabourUnionSystem* system = System();
    if (system == nullptr || !system->nowGuildInfo || !system->nowGuildInfo->GuildBriefInfo()) return;
    if (!guildpanelrows::UnionRow(system->nowGuildInfo->GuildBriefInfo()->GuildLevel())) return;
    RefreshMemberCount(system->myGuildInfo);
}

void UILabourUnionForm::ShowGuildHonorTip(bool show) { uiparts::Show(HonorButton.tip, show); }
void UILabourUnionForm::ShowGuildTaskTip(bool show) { uiparts::Show(TaskButton.tip, show); }
void UILabourUnionForm::ShowGuildShopTip(bool show) { uiparts::Show(ShopButton.tip, show); }

void UILabourUnionForm::HonorHelpClick() {
    if (UIHonorDetailsPanel* panel = honorDetailsPanel.TryGet()) panel->ShowInfo();
}

void UILabourUnionForm::OpenRoleDevote() {
    if (UIRoleDevotePanel* panel = roleDevotePanel.TryGet()) panel->ShowInfo();
}

void UILabourUnionForm::OnHonorList(const std::shared_ptr<ResGuildHonourRewardsMessage>& msg) {
    // Second half of the honour button's click: the contribution panel opens with the rewards the
    // server sent.
    if (UIGuildContributionPanel* panel = contributionPanel.TryGet()) panel->ShowGuildConPanel(msg);
}

// ---- sub-forms ----

void UILabourUnionForm::OpenCreateGuildInfoForm() {
    LabourUnionSystem* system = System();
    if (system == nullptr) return;
    engine::SceneObject* face = MemberInfoFace.TryGet();
    UIGuildInfoForm::ShowIn(face != nullptr ? face->GetTransform() : nullptr, system->myGuildInfo);
}

void UILabourUnionForm::OpenMemberForm() {
    // The form's handle is kept in guildMemberForm, which OnDestroy uses to destroy the member
    // list with this screen.
    UIGuildMemberForm::Open(guildMemberForm, guildpanelrows::TransformOf(MemberInfoFace));
}

void UILabourUnionForm::OpenWeekTask() {
    LabourUnionSystem* system = System();
    // The player's own guild becomes the current record before the form is shown or made, in case
    // nowGuildInfo held a different one.
    if (system != nullptr && system->myGuildInfo) system->nowGuildInfo = system->myGuildInfo;
    if (UIGuildWeekTaskForm* form = guildWeekTaskForm.TryGet()) {
        // An existing form is only switched on again; it is created under WeekTaskFace the first
        // time.
        form->Owner()->SetActive(true);
        return;
    }
    engine::SceneObject* face = WeekTaskFace.TryGet();
    if (face == nullptr) return;
    if (engine::SceneObject* made =
            UITool::CreateRectObject(CustomResources::GetTemplateByName("UI/UIGuildWeekTaskForm"), face->GetTransform())) {
        guildWeekTaskForm = engine::Ref<UIGuildWeekTaskForm>(made->GetComponent<UIGuildWeekTaskForm>());
    }
}

// ---- notice ----

void UILabourUnionForm::OpenNotice() {
    LabourUnionSystem* system = System();
    // Jobs 2 and 3, manager and leader, may edit the notice; everyone else gets the message box
    // below.
    if (system != nullptr && system->PlayerJob > 1) {
        if (UIUnionNoticePanel* panel = noticePanel.TryGet()) panel->ShowNotice();
        return;
    }
    LabourUnionSystem::ShowBox("brul_公会公告无权修改提示");
}

void UILabourUnionForm::RefreshNotice(const std::string& text) {
    // An empty notice shows the placeholder text and returns before the flag is raised, so it does
    // not count as news.
    if (text.empty()) {
        uiparts::SetText(UnionNoticeText, LanguageTool::GetTextByKey("brul_暂无公告"));
        return;
    }
    // The filter requires this output argument; only the replaced text it returns is used here.
    std::string matched;
    uiparts::SetText(UnionNoticeText, WordFilter::ReplaceKeyWordsEx(text, matched));
    // Key 4 stays raised until OnHide lowers it.
    if (LabourUnionSystem* system = System()) system->ChangeGuildType(4, true);
}

// ---- level change ----

std::string UILabourUnionForm::LvChangeInfo(std::int32_t level) {
    // Lists what changed between the previous level's table row and the new one, one line per
    // changed value. If either row is missing the result is empty, as for level 1 when the table
    // has no row 0.
    const auto oldRow = guildpanelrows::UnionRow(level - 1);
    const auto newRow = guildpanelrows::UnionRow(level);
    if (!oldRow || !newRow) return {};
    std::string text;
    const auto plain = [&text](const char* key, std::int32_t from, std::int32_t to) {
        // Unchanged values give no line; a change from 30 to 35 adds the label, "30→35" and a line
        // break.
        if (from != to) text += LanguageTool::GetTextByKey(key) + std::to_string(from) + "→" + std::to_string(to) + "\n";
    };
    const auto percent = [&text](const char* key, float from, float to) {
        if (from != to) {
            // Chances are fractions and are shown times 100: 0.25 and 0.5 give "25%→50%".
            text += LanguageTool::GetTextByKey(key) + lufd::FloatText(from * 100.0f) + "%→" + lufd::FloatText(to * 100.0f) + "%\n";
        }
    };
    plain("brul_公会信息_公会日贡献上限", oldRow->Contribute_limit(), newRow->Contribute_limit());
    plain("brul_公会信息_公会人数上限", oldRow->Num(), newRow->Num());
    plain("brul_公会信息_公会周任务数量", oldRow->Week_task_num(), newRow->Week_task_num());
    // Compared as whole numbers, so rounding can't fake a change. The table value counts
    // thousandths: 150 is shown as 15%.
    if (oldRow->Week_task_reward() != newRow->Week_task_reward()) {
        text += LanguageTool::GetTextByKey("brul_公会信息_周任务奖励加成") +
                lufd::FloatText(static_cast<float>(oldRow->Week_task_reward()) / 1000.0f * 100.0f) + "%→" +
                lufd::FloatText(static_cast<float>(newRow->Week_task_reward()) / 1000.0f * 100.0f) + "%\n";
    }
    // Chances are compared, not raw weights: doubling all four weights leaves each chance the same
    // and adds no line. The first weight gets no line of its own but still counts in the sum.
    percent("brul_公会信息_稀有周任务概率", lufd::Chance(*oldRow, oldRow->Week_task_2()), lufd::Chance(*newRow, newRow->Week_task_2()));
    percent("brul_公会信息_史诗周任务概率", lufd::Chance(*oldRow, oldRow->Week_task_3()), lufd::Chance(*newRow, newRow->Week_task_3()));
    percent("brul_公会信息_传说周任务概率", lufd::Chance(*oldRow, oldRow->Week_task_4()), lufd::Chance(*newRow, newRow->Week_task_4()));
    return text;
}

void UILabourUnionForm::OnLvChange(const std::shared_ptr<ResGuildLevelChangeMessage>& msg) {
    LabourUnionSystem* system = System();
    if (!msg || system == nullptr) return;
    uiparts::Show(UnionLvUpBG, true);
    nowLvChange = msg->Level();
    // Kept until the player confirms, when LvUpOk shows them.
    lvChangeReward = msg->Rewards();
    uiparts::SetText(LvChangeContent,
                     LanguageTool::GetTextByKey("brul_公会升级提示", nowLvChange) + "\n" + LvChangeInfo(nowLvChange));
    // Must come before the progress refresh, which reads GuildLv and would otherwise still measure
    // against the old level.
    system->GuildLv = nowLvChange;
    if (system->myGuildInfo) {
        RefreshLevelProgress(system->GuildLv, system->myGuildInfo->Contribute());
        RefreshMemberCount(system->myGuildInfo);
    }
    system->ChangeGuildType(5, true);
}

void UILabourUnionForm::LvUpOk() {
    // Null entries and rewards with a number of 0 don't count. One real reward is enough to open
    // the reward box, which then gets the whole list; with none, the click just closes the
    // level-up box.
    const bool any = std::any_of(lvChangeReward.begin(), lvChangeReward.end(),
                                 [](const auto& reward) { return reward && reward->RewardNumber() != 0; });
    if (any) {
        // If no message box hook is installed, the rewards are not shown, but the level-up box
        // still closes.
        if (auto boxes = Hook<MessageBoxHook>::Get()) boxes->ShowReward(lvChangeReward, {}, {}, false);
    }
    uiparts::Show(UnionLvUpBG, false);
}
