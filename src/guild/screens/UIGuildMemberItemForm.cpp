/*
 * Fills one row of the guild list with a member or an applicant and turns taps on it into calls on
 * the owning form or the lobby. InitEntity finds the parts, and OnInit then binds the fixed
 * buttons and builds the arrow tween. A fill through RefreshInfo or RefreshJoinInfo stores the
 * player's id and points both handle buttons at the matching panel method, so a tap acts on
 * whoever was filled in last. Which buttons show depends on the viewer's job and on whether the
 * viewed guild is the player's own.
 */
#include "guild/screens/UIGuildMemberItemForm.h"

#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/TutorialTables.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "foundation/DateTime.h"
#include "guild/GuildMemberSorts.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/UIGuildMemberForm.h"
#include "protocol/guild/GuildRecords.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"

namespace guildmemberitem_detail {

// Jobs: 1 member, 2 administrator, 3 leader.
constexpr std::int32_t kLeader = 3;
constexpr std::int32_t kAdmin = 2;

bool OwnGuildViewed(const LabourUnionSystem& system) {
    return Player::PlayerData && system.nowGuildInfo && Player::PlayerData->joinGuildID == system.nowGuildInfo->GuildId();
}

std::int64_t SelfId() { return Player::PlayerData ? Player::PlayerData->PlayerId : 0; }

// A job outside 1 to 3 gives an empty text, so a row with job 0 or 4 shows a blank position
// instead of a wrong title.
std::string JobName(std::int32_t job) {
    switch (job) {
        case kLeader: return LanguageTool::GetTextByKey("brul_公会身份_会长");
        case kAdmin: return LanguageTool::GetTextByKey("brul_公会身份_管理员");
        case 1: return LanguageTool::GetTextByKey("brul_公会身份_成员");
        default: return "";
    }
}

// The world position of the row's panel anchor.
engine::Vector3 AnchorOf(const engine::Ref<engine::Transform>& anchor) {
    const engine::Transform* at = anchor.TryGet();
    return at != nullptr ? at->Position() : engine::Vector3(0, 0, 0);
}

}  // namespace guildmemberitem_detail

namespace gmid = guildmemberitem_detail;

void UIGuildMemberItemForm::InitEntity() { FindParts(CurrentEntity()); }

void UIGuildMemberItemForm::OnInit() {
    const auto weak = guildforms::WeakSelf(*this);
    guildforms::OnClick(ManagerDeleteBtn, weak, &UIGuildMemberItemForm::DeleteMembers);
    guildforms::OnClick(Btn, weak, &UIGuildMemberItemForm::ShowHonor);
    if (engine::Button* arrow = HandleBtn.TryGet()) {
        // The tween is kept after it finishes and left paused here, because Toggle and ShowPanel
        // rewind and replay this same object. Without a HandleBtn it stays null, which is why its
        // users test it first.
        handleTween = engine::Tweens::LocalRotate(arrow->GetTransform(), engine::Vector3(0, 0, 180), 0.3f);
        handleTween->SetEase(engine::Ease::InCirc).SetUpdate(true).SetAutoKill(false).SetTarget(arrow->Owner());
        handleTween->Pause();
    }
}

// ---- filling ----

void UIGuildMemberItemForm::BindActions(void (UIGuildMemberItemForm::*action)()) {
    // The listeners hold the row weakly, so a tap that arrives after the row is gone does nothing.
    // The downcast is valid because the pointer comes from this very object.
    const std::weak_ptr<UIBase> weak = weak_from_this();
    for (const engine::Ref<engine::Button>* button : {&HandleBtn, &OtherHandleBtn}) {
        engine::Button* b = button->TryGet();
        if (b == nullptr) continue;
        // Every fill binds again, so earlier listeners must go first. Otherwise one tap would run
        // the action once per fill, and a row filled first with a member and then with an
        // applicant would open both panels.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(engine::Signal<>::Listener([weak, action] {
            if (auto self = std::static_pointer_cast<UIGuildMemberItemForm>(weak.lock())) ((*self).*action)();
        })).Release();
    }
}

void UIGuildMemberItemForm::SetHeadAndFlag(std::int32_t head, std::int32_t country) {
    guildforms::SetHead(HeadIcon, head);
    auto flag = SrcFactory::t_flagContainer ? SrcFactory::t_flagContainer->GetBean(country) : nullptr;
    // A country without a flag row keeps the template's flag.
    if (flag) guildforms::SetSprite(FlagIcon, "guoqi/" + flag->Pic());
}

// Sets all three buttons in one call, so a refilled row keeps none from its previous occupant.
// HandleBtn and ManagerDeleteBtn are switched through their owner object, OtherHandleBtn as a
// component.
void UIGuildMemberItemForm::SetActionButtons(bool handle, bool other, bool remove) {
    uiparts::ShowOwner(HandleBtn, handle);
    uiparts::Enable(OtherHandleBtn, other);
    uiparts::ShowOwner(ManagerDeleteBtn, remove);
}

// Builds the place number from sprites, with Index as the ones digit and Index2 as the tens.
// Position 12 puts rank_2 on Index and rank_1 on Index2, and position 10 puts rank_0 and rank_1. A
// position below 1 leaves both images untouched.
void UIGuildMemberItemForm::SetBadge(std::int32_t tab, std::int32_t position) {
    if (position < 1) return;
    // Hidden first, because a row that last stood at 12 would otherwise keep its tens digit when
    // refilled at 5.
    uiparts::Enable(Index2, false);
    static constexpr const char* kTop[] = {"UI/Common/rank_first", "UI/Common/rank_second", "UI/Common/rank_third"};
    if (position <= 3) {
        guildforms::SetSprite(Index, kTop[position - 1]);
    } else if (position <= 9) {
        guildforms::SetSprite(Index, "UI/Num/rank_" + std::to_string(position));
    } else {
        guildforms::SetSprite(Index, "UI/Num/rank_" + std::to_string(position % 10));
        guildforms::SetSprite(Index2, "UI/Num/rank_" + std::to_string(position / 10), true);
        uiparts::Enable(Index2, tab < 3);
    }
    if (engine::Image* ones = Index.TryGet()) ones->SetNativeSize();
}

// Puts the arrow to rest, then fills in the identity, the badge and value for the tab, and last
// the buttons the viewer may use. A null member stops after the reset, so the row is active but
// keeps its earlier content.
void UIGuildMemberItemForm::RefreshInfo(const std::shared_ptr<GuildMemberInfo>& member, std::int32_t tab,
                                        std::int32_t position) {
    if (engine::SceneObject* root = CurrentEntity()) root->SetActive(true);
    ResetArrow();
    isShowHandle = false;
    if (!member) return;
    const std::shared_ptr<ShowInfo>& face = member->Info();
    SetHeadAndFlag(face ? face->Head() : 0, face ? face->Country() : 0);
    uiparts::ShowOwner(ManagerDeleteBtn, false);
    BindActions(&UIGuildMemberItemForm::HandlePanel);
    uiparts::Enable(OtherHandleBtn, true);
    playerId = member->PlayerId();
    playerJob = member->Job();
    playName = face ? face->Name() : "";
    uiparts::SetText(MemberName, playName);

    SetBadge(tab, position);
    // The tab number decides the layout: below 3 the badge, value and icon are enabled, tab 3 has
    // the value text alone, and from 4 on all of them are off.
    uiparts::Enable(Index, tab < 3);
    uiparts::Enable(WeekContribution, tab < 4);
    uiparts::Enable(WeekIcon, tab < 3);
    switch (tab) {
        case UIGuildMemberForm::WeekContribution:
            uiparts::SetText(WeekContribution, std::to_string(member->WeekContribute()));
            guildforms::SetSprite(WeekIcon, "UI/union/union_devote", true);
            break;
        case UIGuildMemberForm::TotalContribution:
            uiparts::SetText(WeekContribution, std::to_string(member->TotalContribute()));
            guildforms::SetSprite(WeekIcon, "UI/union/union_devote", true);
            break;
        case UIGuildMemberForm::Honor:
            uiparts::SetText(WeekContribution, std::to_string(HonorValue(member->Honor())));
            guildforms::SetSprite(WeekIcon, "UI/union/union_honor", true);
            break;
        case UIGuildMemberForm::Online:
            uiparts::SetText(WeekContribution,
                             OnlineText(face ? face->Online() : 0, face ? face->LastActiveTime() : 0));
            break;
        default:
            break;
    }
    uiparts::Enable(Position, true);
    uiparts::SetText(Position, gmid::JobName(playerJob));

    // Nobody acts on the leader or on themself, and only inside the own guild.
    const LabourUnionSystem* system = CurrentLabourUnionSystem();
    // The null test on system has to come first, since OwnGuildViewed takes a reference and the
    // branches below read PlayerJob through the pointer.
    const bool actable = system != nullptr && playerId != gmid::SelfId() && playerJob != gmid::kLeader &&
                         gmid::OwnGuildViewed(*system);
    if (!actable) {
        SetActionButtons(false, false, false);
    } else if (system->PlayerJob == gmid::kLeader) {
        SetActionButtons(true, true, false);
    } else if (system->PlayerJob == gmid::kAdmin) {
        // An administrator can remove plain members only. Looking at another administrator (job
        // 2), they get no button at all, while a leader gets both handle buttons there.
        SetActionButtons(false, false, playerJob == 1);
    } else {
        SetActionButtons(false, false, false);
    }
}

// Turns off the parts that belong to members and stores just the applicant's id. playName and
// playerJob keep their earlier values, which does no harm because JoinHandlePanel reads neither.
void UIGuildMemberItemForm::RefreshJoinInfo(const std::shared_ptr<GuildApplicationInfo>& applicant) {
    if (engine::SceneObject* root = CurrentEntity()) root->SetActive(true);
    ResetArrow();
    isShowHandle = false;
    uiparts::Enable(Position, false);
    uiparts::Enable(Index, false);
    uiparts::Enable(Index2, false);
    uiparts::Enable(WeekContribution, false);
    uiparts::Enable(WeekIcon, false);
    BindActions(&UIGuildMemberItemForm::JoinHandlePanel);
    if (!applicant) return;
    const std::shared_ptr<ShowInfo>& face = applicant->Info();
    SetHeadAndFlag(face ? face->Head() : 0, face ? face->Country() : 0);
    uiparts::ShowOwner(ManagerDeleteBtn, false);
    playerId = applicant->PlayerId();
    uiparts::SetText(MemberName, face ? face->Name() : "");

    const LabourUnionSystem* system = CurrentLabourUnionSystem();
    const std::shared_ptr<GuildBriefInfo> brief =
        system != nullptr && system->nowGuildInfo ? system->nowGuildInfo->GuildBriefInfo() : nullptr;
    if (system != nullptr && brief && gmid::OwnGuildViewed(*system)) {
        // The boss is recognised by id, whatever the join method. The return keeps the closing
        // call from hiding the button again, and on the player's own application the same call
        // hides all three.
        if (brief->BossId() == gmid::SelfId()) {
            SetActionButtons(playerId != gmid::SelfId(), false, false);
            return;
        }
        // With any join method other than 1, an administrator falls through to the closing call
        // and gets no buttons.
        if (system->PlayerJob == gmid::kAdmin && brief->JoinMethod() == 1) {
            SetActionButtons(true, true, false);
            return;
        }
    }
    SetActionButtons(false, false, false);
}

void UIGuildMemberItemForm::HideRow() {
    if (engine::Button* arrow = HandleBtn.TryGet()) arrow->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    if (engine::SceneObject* root = CurrentEntity()) root->SetActive(false);
}

std::int64_t UIGuildMemberItemForm::HonorValue(const std::vector<std::shared_ptr<GuildHonorInfo>>& honors) {
    return SortGuildMemberByHouor::HonorValue(honors);
}

std::string UIGuildMemberItemForm::OnlineText(std::int32_t online, std::int64_t lastActiveTime) {
    if (online >= 1) return LanguageTool::GetTextByKey("brul_在线");
    std::string seen;
    // Zero stands for no recorded time. Counted like a real value it would give a span reaching
    // back to 1970, so it reads as just now.
    if (lastActiveTime == 0) {
        seen = LanguageTool::GetTextByKey("brul_刚刚");
    } else {
        // lastActiveTime counts milliseconds from the Unix epoch in UTC, while Now is local time,
        // so the epoch is moved to local time first. Without that, in UTC+8 a player seen 2 hours
        // ago would come out as 10 hours ago.
        const DateTime moment = DateTime::UnixEpoch().ToLocalTime().AddMilliseconds(static_cast<double>(lastActiveTime));
        const std::int64_t span = DateTime::Now().Ticks() - moment.Ticks();
        // Both divisions drop the fraction: 73 hours give 3 days, and 2 hours 59 minutes give 2
        // hours, which is below 3 and reads as just now. A time slightly in the future gives a
        // negative span and ends in that same branch.
        const std::int64_t days = span / TimeSpan::TicksPerDay;
        const std::int64_t hours = span / TimeSpan::TicksPerHour;
        // "Above one day" counts the fraction: 24 hours exactly is still hours, 30 hours is one day.
        if (span > TimeSpan::TicksPerDay) {
            seen = LanguageTool::GetTextByKey("brul_{0}天前", days);
        } else if (hours >= 3) {
            seen = std::to_string(hours) + LanguageTool::GetTextByKey("brul_小时前");
        } else {
            seen = LanguageTool::GetTextByKey("brul_刚刚");
        }
    }
    return LanguageTool::GetTextByKey("brul_离线") + "\n" + seen;
}

// ---- the arrow and the panels ----

void UIGuildMemberItemForm::ResetArrow() {
    // The angle is also set directly, so the arrow comes to rest even when no tween was built.
    if (engine::Button* arrow = HandleBtn.TryGet()) arrow->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    if (handleTween) handleTween->Rewind();
}

void UIGuildMemberItemForm::Toggle() {
    isShowHandle = !isShowHandle;
    if (!handleTween) return;
    handleTween->Rewind();
    if (isShowHandle) {
        handleTween->PlayForward();
    } else {
        handleTween->PlayBackwards();
    }
}

void UIGuildMemberItemForm::HandlePanel() {
    Toggle();
    auto form = owner_.lock();
    if (!form) return;
    // Name and job are handed over before the panel is shown, because the show call carries just
    // the anchor, the player id and the callback. That callback puts this row's arrow and flag
    // back to rest.
    form->RefreshHandlePanel(playName, playerJob);
    const std::weak_ptr<UIBase> weak = weak_from_this();
    form->ShowMembersHandlePanel(gmid::AnchorOf(HandleTran), playerId, Callback<>([weak] {
                                     if (auto self = std::static_pointer_cast<UIGuildMemberItemForm>(weak.lock())) self->HidePanel();
                                 }));
}

void UIGuildMemberItemForm::JoinHandlePanel() {
    Toggle();
    auto form = owner_.lock();
    if (!form) return;
    const std::weak_ptr<UIBase> weak = weak_from_this();
    form->ShowWaitJoinPanel(gmid::AnchorOf(HandleTran), playerId, Callback<>([weak] {
                                if (auto self = std::static_pointer_cast<UIGuildMemberItemForm>(weak.lock())) self->HidePanel();
                            }));
}

void UIGuildMemberItemForm::HidePanel() {
    ResetArrow();
    isShowHandle = false;
}

void UIGuildMemberItemForm::ShowPanel() {
    // Sets the open state instead of flipping it as Toggle does, so a second call leaves the row
    // open.
    if (handleTween) {
        handleTween->Rewind();
        handleTween->PlayForward();
    }
    isShowHandle = true;
}

void UIGuildMemberItemForm::DeleteMembers() {
    if (auto form = owner_.lock()) form->ManagerDeleteMember(playerId);
}

void UIGuildMemberItemForm::ShowHonor() { LobbyCalls::EnterHonorForm(playerId); }
