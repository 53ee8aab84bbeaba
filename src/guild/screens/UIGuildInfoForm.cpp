/*
 * Shows one guild's details and lets the player join it, leave it, or open its members, honours
 * and notice editor. ShowIn is the way in: it reuses or makes the single form held by the guild
 * system, stores the guild as nowGuildInfo and calls RefreshGuildInfo, which fills every section
 * and is also run by the UIGuildInfoRefresh event. The buttons mostly send requests and leave the
 * display to later refreshes. The form keeps its guild in mGuildInfo, while joining and the member
 * count go by the system's nowGuildInfo, so ShowIn sets both.
 */
#include "guild/screens/UIGuildInfoForm.h"

#include <algorithm>

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "config/tables/PlayerTables.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/UiRect.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildPanelRows.h"
#include "guild/screens/UIGuildAchievementItemForm.h"
#include "guild/screens/UIGuildHonorPanel.h"
#include "guild/screens/UIGuildMemberForm.h"
#include "guild/screens/UIHonorDetailsPanel.h"
#include "net/hooks/MessageBoxCalls.h"
#include "protocol/guild/GuildComparers.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace guildinfoform_detail {

constexpr const char* kContent = "Bg/Scroll View/Viewport/Content";
// The order has to match the indices used with Records, since InitEntity takes position i for both
// the row and the name of its text.
constexpr const char* kRecordNames[UIGuildInfoForm::kRecordCount] = {
    "BoxName", "RankHistoryName", "WeekWinName", "TotalHonorName", "GoldWinName", "GoldNumName",
    "BoxWinRateName", "BoxWinNumName", "RankScoreName", "WeekWinNumName", "ContributeName"};
// The guild's rank when it never had one.
constexpr std::int32_t kNoRank = 999;

// Gives null for an empty reference and for a node whose transform is not a UI rectangle; the
// setters below then do nothing.
engine::UiRect* RectOf(const engine::Ref<engine::SceneObject>& node) {
    engine::SceneObject* object = node.TryGet();
    return object != nullptr ? object->GetTransform()->AsUiRect() : nullptr;
}

void SetSize(const engine::Ref<engine::SceneObject>& node, float width, float height) {
    if (engine::UiRect* rect = RectOf(node)) rect->SetSizeDelta(engine::Vector2(width, height));
}

void SetHeight(const engine::Ref<engine::SceneObject>& node, float height) {
    if (engine::UiRect* rect = RectOf(node)) rect->SetSizeDelta(engine::Vector2(rect->SizeDelta().x, height));
}

void SetAnchored(const engine::Ref<engine::SceneObject>& node, float x, float y) {
    if (engine::UiRect* rect = RectOf(node)) rect->SetAnchoredPosition(engine::Vector2(x, y));
}

}  // namespace guildinfoform_detail

namespace gifd = guildinfoform_detail;

// Looked up at each use and not stored, because there may be no guild system; callers test for
// null.
LabourUnionSystem* UIGuildInfoForm::System() { return CurrentLabourUnionSystem(); }

std::shared_ptr<UIGuildInfoForm> UIGuildInfoForm::ShowIn(engine::Transform* container, std::shared_ptr<GuildInfo> info) {
    LabourUnionSystem* system = System();
    if (system == nullptr) return nullptr;
    // The shared pointer can outlast its scene object, for example when the host that contained it
    // was destroyed. Such a form cannot be shown again, so a new one takes its place.
    if (system->guildInfoForm && system->guildInfoForm->CurrentEntity() != nullptr) {
        system->guildInfoForm->Show();
        system->guildInfoForm->ChangeContent(container);
    } else {
        auto form = guildforms::MakeForm<UIGuildInfoForm>(kTemplateName, container);
        // Leaves the stored form and nowGuildInfo as they were when no new form could be made.
        if (!form) return nullptr;
        system->guildInfoForm = form;
    }
    // Has to be set before the refresh, as JoinGuild and RefreshMembersCount read the guild from
    // here. A null info ends the refresh at once, so the form keeps what it showed.
    system->nowGuildInfo = std::move(info);
    system->guildInfoForm->RefreshGuildInfo(system->nowGuildInfo);
    return system->guildInfoForm;
}

// ---- element look-up and lifecycle ----

void UIGuildInfoForm::InitEntity() {
    const engine::SceneObject* root = CurrentEntity();
    FindParts(root);
    const std::string content = gifd::kContent;
    for (int i = 0; i < kRecordCount; ++i) {
        // The first row has no number in its name and the rest are counted from 1. For i = 2 the
        // path ends in "GuildPersonInfoItem (2)/WeekWinName".
        const std::string item = i == 0 ? "GuildPersonInfoItem" : "GuildPersonInfoItem (" + std::to_string(i) + ")";
        Records[i] =
            guildforms::ChildOf<engine::Text>(root, content + "/Bottom/InfoFace/" + item + "/" + gifd::kRecordNames[i]);
    }
}

void UIGuildInfoForm::BindButtons() {
    // The handlers get a weak reference, so the buttons do not keep the form alive.
    const auto weak = guildforms::WeakSelf(*this);
    guildforms::OnClick(CloseBtn, weak, &UIBase::Hide);
    guildforms::OnClick(MaskBtn, weak, &UIBase::Hide);
    guildforms::OnClick(JoinBtn, weak, &UIGuildInfoForm::JoinGuild);
    guildforms::OnClick(LeaveBtn, weak, &UIGuildInfoForm::LeaveGuildOnClick);
    guildforms::OnClick(MemberBtn, weak, &UIGuildInfoForm::ShowMembers);
    guildforms::OnClick(HonorBtn, weak, &UIGuildInfoForm::ShowHonor);
    guildforms::OnClick(NoticeBtn, weak, &UIGuildInfoForm::ShowGuildEditorForm);
}

// Moves the scrolled content back to its origin, so a form that is used again does not open where
// the last reader left it.
void UIGuildInfoForm::ToTop() {
    if (engine::UiRect* rect = gifd::RectOf(Content)) rect->SetAnchoredPosition(engine::Vector2(0, 0));
}

void UIGuildInfoForm::SendApplicationsWhenApprover() {
    LabourUnionSystem* system = System();
    // Asks for the pending applications only when the system says the player's job handles them.
    if (system != nullptr && system->isComeUpJob()) LabourUnionSystem::Send(ReqGuildApplicationsMessage());
}

void UIGuildInfoForm::OnInit() {
    engine::SceneObject* root = CurrentEntity();
    if (root == nullptr) return;
    ment = guildforms::Management(root);
    ToTop();
    guildforms::Stretch(root->GetTransform());
    BindButtons();
    // Weak for the same reason as the buttons: a subscription must not hold the form after its
    // owner lets go.
    const std::weak_ptr<UIGuildInfoForm> self = std::static_pointer_cast<UIGuildInfoForm>(shared_from_this());
    handlers_.Add(UIEventDefine::UIGuildInfoRefresh,
                  Callback<std::shared_ptr<GuildInfo>>(self, &UIGuildInfoForm::RefreshGuildInfo));
    handlers_.Add(UIEventDefine::UIGuildMembersCount, Callback<>(self, &UIGuildInfoForm::RefreshMembersCount));
    SendApplicationsWhenApprover();
    // Both panels are made up front, since ShowHonor and HonorHelpClick do not create them and do
    // nothing when they are absent.
    InstanceGuildHonorPanel();
    InstanceHonorDetailsePanel();
}

void UIGuildInfoForm::OnShow() {
    guildforms::HideOnBack(ment, *this);
    ToTop();
    SendApplicationsWhenApprover();
}

void UIGuildInfoForm::OnDestroy() {
    // Unsubscribing comes first, so no refresh can arrive while the form is being taken apart.
    handlers_.Clear();
    // The member list lives and dies with this form.
    if (guildMemberForm) guildMemberForm->Destroy();
    guildMemberForm.reset();
}

void UIGuildInfoForm::InstanceGuildHonorPanel() {
    // The reference doubles as the guard: a second call keeps the panel already made.
    if (!uiGuildHonor)
        uiGuildHonor = guildforms::MakePanel<UIGuildHonorPanel>(UIGuildHonorPanel::kTemplate, GuildHonorPanelTran,
                                                                "UIGuildInfoForm");
}

void UIGuildInfoForm::InstanceHonorDetailsePanel() {
    if (!uiHonorDetails) {
        uiHonorDetails = guildforms::MakePanel<UIHonorDetailsPanel>(UIHonorDetailsPanel::kTemplate, GuildHonorHelpTran,
                                                                    "UIGuildInfoForm");
    }
}

void UIGuildInfoForm::ChangeContent(engine::Transform* parent) {
    engine::SceneObject* root = CurrentEntity();
    if (root == nullptr) return;
    engine::Transform* transform = root->GetTransform();
    transform->SetParent(parent, false);
    const engine::Vector3 scale = transform->LocalScale();
    // The new parent must not leave the form scaled, so x and y go back to 1 while z keeps its
    // value. Stretch then fits the form to this parent.
    transform->SetLocalScale(engine::Vector3(1, 1, scale.z));
    guildforms::Stretch(transform);
}

// ---- refresh ----

std::string UIGuildInfoForm::RecordText(const std::shared_ptr<GuildHonourRecordInfo>& record, bool rate) {
    if (!record) return "";
    // A rate is stored in tenths of a percent and the integer division drops the last digit, so
    // 875 is shown as "87%".
    if (rate) return record->Player() + " : " + std::to_string(record->Value() / 10) + "%";
    return record->Player() + " : " + std::to_string(record->Value());
}

// The guild icon does not need the level table, so it is set before the first early return.
void UIGuildInfoForm::RefreshLevel(std::int32_t level, std::int32_t icon) {
    guildforms::SetGuildIcon(GuildIcon, icon);
    if (!SrcFactory::t_unionContainer) return;
    // Levels at or above the table's last row use that row; an empty table leaves the pictures.
    const auto count = static_cast<std::int32_t>(SrcFactory::t_unionContainer->GetList().size());
    if (count == 0) return;
    // The row count serves as the highest level, which holds as long as the ids run from 1 without
    // gaps. With 10 rows, level 12 uses row 10 and level 4 uses row 4.
    auto row = SrcFactory::t_unionContainer->GetBean(std::min(level, count));
    if (!row) {
        FLogger::LogWarning("UIGuildInfoForm: no t_union row for level " + std::to_string(level));
        return;
    }
    guildforms::SetSprite(GuildInfoIcon, "UI/union/" + row->Pic_1());
    guildforms::SetSprite(RankIcon, "UI/union/" + row->Pic_2());
}

// Six texts name a record holder and are blank without a record; the other five are plain guild
// figures. Only the win rate is passed as a rate.
void UIGuildInfoForm::RefreshRecords(const GuildInfo& info) {
    uiparts::SetText(Records[BoxName], RecordText(info.MoheAllWinMost()));
    uiparts::SetText(Records[WeekWinName], RecordText(info.ZhousaiMostVictory()));
    uiparts::SetText(Records[GoldWinName], RecordText(info.JinkuMostGold()));
    uiparts::SetText(Records[BoxWinRateName], RecordText(info.MoheWinRateHighest(), true));
    uiparts::SetText(Records[RankScoreName], RecordText(info.JifenRankHighest()));
    uiparts::SetText(Records[ContributeName], RecordText(info.ContriHighest()));
    uiparts::SetText(Records[RankHistoryName], info.GuildRankHighest() == gifd::kNoRank
                                                   ? LanguageTool::GetTextByKey("brul_暂无")
                                                   : std::to_string(info.GuildRankHighest()));
    uiparts::SetText(Records[TotalHonorName], std::to_string(info.HonourGiftTimes()));
    uiparts::SetText(Records[GoldNumName], std::to_string(info.JinkuTotalGold()));
    uiparts::SetText(Records[BoxWinNumName], std::to_string(info.MoheTotalVictory()));
    uiparts::SetText(Records[WeekWinNumName], std::to_string(info.ZhousaiTotalVictory()));
}

// Works on the caller's list itself: dropping nulls and sorting also change the order kept in the
// guild record.
void UIGuildInfoForm::RefreshAchievementRank(std::vector<std::shared_ptr<GuildAchievementInfo>>& list) {
    // Null entries would sort first and leave rows without content; they are dropped.
    std::erase(list, nullptr);
    const auto n = static_cast<int>(list.size());
    // With nothing to list, the middle section is hidden and the bottom one gets a fixed size and
    // position that close the gap.
    if (n == 0) {
        uiparts::Show(Mid, false);
        gifd::SetSize(Bottom, 100, 180);
        gifd::SetAnchored(InfoFace, 400, 65);
        return;
    }
    // The heights grow with the number of entries. For three of them Bottom is 10 * 3 + 150 = 180
    // high, MidBg 80 * 3 + 80 = 320 and Mid 60 * 3 + 80 = 260.
    gifd::SetSize(Bottom, 100, static_cast<float>(10 * n + 150));
    gifd::SetAnchored(InfoFace, 400, 100);
    if (engine::SceneObject* mid = Mid.TryGet(); mid != nullptr && !mid->ActiveSelf()) mid->SetActive(true);
    std::stable_sort(list.begin(), list.end(), GuildAchievementInfoSortByTimeFunc());
    guildforms::GrowRows(achievementList, static_cast<std::size_t>(n), kAchievementTemplate,
                         guildpanelrows::TransformOf(AchievementContent),
                         "UIGuildInfoForm: the achievement row could not be made");
    gifd::SetHeight(MidBg, static_cast<float>(80 * n + 80));
    gifd::SetHeight(Mid, static_cast<float>(60 * n + 80));
    // Runs over the rows, not the entries, because rows are reused between guilds. With five rows
    // and three entries, rows 3 and 4 are switched off; if a row could not be made, the loop stops
    // at those that exist.
    for (std::size_t i = 0; i < achievementList.size(); ++i) {
        const bool used = i < list.size();
        if (engine::SceneObject* entity = achievementList[i]->CurrentEntity()) entity->SetActive(used);
        if (used) achievementList[i]->Refresh(list[i]);
    }
}

// Settles one of three states: the player is in a guild, has applied to this one, or may still
// apply. Each branch sets the join button, leave button, hint, tip and notice button anew, because
// the form is reused and may carry the state of the guild shown before.
void UIGuildInfoForm::RefreshButtons(const GuildInfo& info) {
    LabourUnionSystem* system = System();
    auto& data = Player::PlayerData;
    if (system == nullptr || !data) return;
    if (data->isJoinGuild) {
        uiparts::Enable(ApplyHint, false);
        uiparts::ShowOwner(JoinBtn, false);
        // A player can be marked as joined before the id is known. It is then taken from the own
        // guild's record, as the comparison below would otherwise treat the own guild as a foreign
        // one.
        if (data->joinGuildID == 0 && system->myGuildInfo) data->joinGuildID = system->myGuildInfo->GuildId();
        if (data->joinGuildID == info.GuildId()) {
            uiparts::ShowOwner(LeaveBtn, true);
            // The notice button is hidden by a scale of 0 and shown by 1, not switched off like
            // the others. It appears only in the own guild and for job 2 or higher.
            guildforms::SetScale(NoticeBtn, system->PlayerJob >= 2 ? 1.0f : 0.0f);
            uiparts::Show(JoinTip, system->GetGuildType(3));
        } else {
            guildforms::SetScale(NoticeBtn, 0);
            uiparts::ShowOwner(LeaveBtn, false);
            uiparts::Show(JoinTip, false);
        }
        return;
    }
    uiparts::Show(JoinTip, false);
    guildforms::SetScale(NoticeBtn, 0);
    uiparts::ShowOwner(LeaveBtn, false);
    const auto& applied = system->AppliedIds();
    // ApplyGuild adds to this list, so the hint is still there when the same guild is opened
    // again.
    if (std::find(applied.begin(), applied.end(), info.GuildId()) != applied.end()) {
        uiparts::ShowOwner(JoinBtn, false);
        uiparts::Enable(ApplyHint, true);
        return;
    }
    uiparts::ShowOwner(JoinBtn, true);
    uiparts::Enable(ApplyHint, false);
    // GuildLock returns true when guilds are open to the player, the reverse of what its name
    // suggests; JoinGuild reads it the same way.
    const bool unlocked = system->GuildLock();
    // The locked look is only a look: the button still takes clicks, and JoinGuild answers them
    // with the unlock conditions. A null material takes the grey off again.
    if (engine::Image* image = JoinBtnImage.TryGet()) image->SetMaterial(unlocked ? nullptr : UITool::DisColor());
    if (engine::Text* label = JoinBtnInfo.TryGet()) {
        label->color = unlocked ? engine::Color::white : engine::Color(UITool::GreyFont);
    }
}

void UIGuildInfoForm::RefreshGuildInfo(const std::shared_ptr<GuildInfo>& info) {
    // A form whose host went away does nothing until a host shows it again.
    if (!info || CurrentEntity() == nullptr) return;
    // Every refresh also asks for the guild's member list.
    if (LabourUnionSystem* system = System()) system->SendMemberInfo(info->GuildId());
    mGuildInfo = info;
    const auto& brief = info->GuildBriefInfo();
    // Without the brief record the header texts and pictures stay as they were, while the sections
    // below are still refreshed.
    if (brief) {
        RefreshLevel(brief->GuildLevel(), brief->Icon());
        uiparts::SetText(GuildName, brief->GuildName());
        // The text named GuildRank shows the guild's level, not its place in a ranking.
        uiparts::SetText(GuildRank, std::to_string(brief->GuildLevel()));
        uiparts::SetText(GuildHonor, std::to_string(brief->Honour()));
        uiparts::SetText(MemberNum, std::to_string(brief->MemberNum()) + "/" + std::to_string(brief->MemberLimit()));
        uiparts::SetText(JoinBtnInfo, LanguageTool::GetTextByKey(brief->JoinMethod() == 0 ? "brul_公会界面_加入联盟"
                                                                                          : "brul_公会界面_申请加入"));
    }
    uiparts::SetText(GuildNoticeInfo,
                     info->Introduce().empty() ? LanguageTool::GetTextByKey("brul_暂无公告") : info->Introduce());
    RefreshRecords(*info);
    RefreshAchievementRank(info->Achievements());
    RefreshButtons(*info);
}

void UIGuildInfoForm::RefreshMembersCount() {
    LabourUnionSystem* system = System();
    if (system == nullptr || !system->nowGuildInfo || !system->guildMembersInfo) return;
    const auto& brief = system->nowGuildInfo->GuildBriefInfo();
    // Replaces the count from the brief record with the real length of the member list: 30 members
    // under a limit of 50 give "30/50". Without a brief record the limit is shown as 0.
    uiparts::SetText(MemberNum, std::to_string(system->guildMembersInfo->size()) + "/" +
                                    std::to_string(brief ? brief->MemberLimit() : 0));
}

// Puts the form in the applied state. JoinGuild only sends the request and does not call this.
// Storing the id makes the state last, since RefreshButtons looks for it there.
void UIGuildInfoForm::ApplyGuild() {
    uiparts::ShowOwner(JoinBtn, false);
    uiparts::ShowOwner(LeaveBtn, false);
    uiparts::Enable(ApplyHint, true);
    LabourUnionSystem* system = System();
    if (system != nullptr && mGuildInfo) system->AppliedIds().push_back(mGuildInfo->GuildId());
}

// Reached from the honour panel's help button when that panel was opened from this form.
void UIGuildInfoForm::HonorHelpClick() {
    if (UIHonorDetailsPanel* panel = uiHonorDetails.TryGet()) panel->ShowInfo();
}

// ---- buttons ----

void UIGuildInfoForm::JoinGuild() {
    LabourUnionSystem* system = System();
    if (system == nullptr) return;
    if (system->GuildLock()) {
        // The request names the system's current guild, so there is nothing to send without one.
        if (!system->nowGuildInfo) return;
        ReqApplyGuildMessage request;
        request.GuildId(system->nowGuildInfo->GuildId());
        LabourUnionSystem::Send(request);
        return;
    }
    std::vector<std::string> tip = system->GuildTip();
    // Exactly three parts go into the message. Padding with empty strings keeps the three indices
    // valid when the system returns fewer.
    tip.resize(3);
    messageboxes::Show("提示", LanguageTool::GetTextByKey("brul_公会解锁提示", tip[0], tip[1], tip[2]), false);
}

void UIGuildInfoForm::LeaveGuildOnClick() {
    LabourUnionSystem* system = System();
    if (system == nullptr) return;
    // Job 3 gets no confirmation here: a ReqNewBossNameMessage goes out instead and the quit
    // request is not sent.
    if (system->PlayerJob == 3) {
        LabourUnionSystem::Send(ReqNewBossNameMessage());
        return;
    }
    const std::string name = mGuildInfo && mGuildInfo->GuildBriefInfo() ? mGuildInfo->GuildBriefInfo()->GuildName() : "";
    // The table holds seconds and the message wants whole hours, so 86400 becomes 24 and 5400
    // becomes 1.
    const auto hours = [](std::int32_t row) {
        return guildpanelrows::GlobalInt(row, "UIGuildInfoForm", "0 is used") / 3600;
    };
    const std::string text =
        LanguageTool::GetTextByKey("brul_公会提示_成员离开", name, hours(LabourUnionSystem::kJoinCoolDownRow),
                                   hours(LabourUnionSystem::kRewardLockRow));
    // The message box can stay open longer than the form. If the form is gone when the player
    // confirms, nothing is sent.
    const std::weak_ptr<UIBase> weak = weak_from_this();
    messageboxes::Show("brul_提示", text, false, 2, Callback<>([weak] {
                           if (auto self = std::static_pointer_cast<UIGuildInfoForm>(weak.lock())) self->LeaveGuild();
                       }));
}

// The player is both sender and target of the request, which is what makes it a departure. The
// result tells whether the request was sent, not whether the server accepted it.
bool UIGuildInfoForm::LeaveGuild() {
    LabourUnionSystem* system = System();
    if (system == nullptr || !Player::PlayerData) return false;
    ReqQuitGuildMessage request;
    request.PlayerId(Player::PlayerData->PlayerId);
    request.TargetId(Player::PlayerData->PlayerId);
    LabourUnionSystem::Send(request);
    system->CancelChallengeMessage();
    return true;
}

void UIGuildInfoForm::ShowMembers() {
    // The list opened here is held in guildMemberForm, which OnDestroy takes down together with
    // this form.
    UIGuildMemberForm::Open(guildMemberForm, guildpanelrows::TransformOf(MembersTran));
}

void UIGuildInfoForm::ShowHonor() {
    LabourUnionSystem* system = System();
    if (system == nullptr) return;
    // The honour panel requests nothing itself, so the member list is asked for here; the rows
    // appear with the next UIRefreshGuildMembers broadcast. The false below makes the panel accept
    // a list without the player and add up the total from it.
    system->SendMemberInfo(mGuildInfo ? mGuildInfo->GuildId() : 0);
    if (UIGuildHonorPanel* panel = uiGuildHonor.TryGet()) panel->ShowHonorPanel(false);
}

void UIGuildInfoForm::ShowGuildEditorForm() {
    if (LabourUnionSystem* system = System()) system->OpenEditorGuildForm();
}
