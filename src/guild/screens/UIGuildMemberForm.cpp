/*
 * Runs the guild member list, one pool of rows that shows either the members in one of four orders
 * or the pending applicants. Every tab change goes through ShowMembers, which closes an open
 * panel, records the tab in nowBtnIndex and then draws the system's cached list or asks the server
 * for it. A tap on a row arrives as an event and opens one of two sliding panels; both share
 * isShowHandle, targetPlayerId and lastAction, so at most one counts as open. The panel's buttons
 * then act on targetPlayerId, with a confirmation first for job changes and removal. Tab state has
 * to be set before a refresh, because the refresh methods choose their behaviour from nowBtnIndex.
 */
#include "guild/screens/UIGuildMemberForm.h"

#include <algorithm>
#include <functional>

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/device/Device.h"
#include "engine/math/Vector3.h"
#include "engine/objects/UiRect.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "guild/GuildMemberSorts.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildHomeCalls.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "guild/screens/UIGuildMemberItemForm.h"
#include "net/hooks/MessageBoxCalls.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace guildmemberform_detail {

// The position in this array is the tab's MemberSortType value, so the order here has to follow
// the enum. Each path is looked up twice, once for the button and once for the image on the same
// object.
constexpr const char* kTabPaths[4] = {"MemberBg/ButtonGroup/WeekCbBtn", "MemberBg/ButtonGroup/TotalCbBtn",
                                      "MemberBg/ButtonGroup/HonorBtn", "MemberBg/ButtonGroup/OnlineBtn"};
// The applicant tab is kept apart from the array because its image is the parent object and its
// button a child of it, so one path cannot serve both.
constexpr const char* kWaitJoinImage = "MemberBg/ButtonGroup/WaitJoinBtnIamge";
// Red point 3: new applicants.
constexpr std::int32_t kApplicantPoint = 3;

// The face's slide to anchored x 0 in 0.3 s, kept for playing back and forth.
engine::TweenPtr Slide(const engine::Ref<engine::SceneObject>& face) {
    // A face that is missing or has no UI rectangle gives a null tween. The users of the two
    // stored tweens check for that, so the panels still open and close, just without the slide.
    engine::SceneObject* object = face.TryGet();
    engine::UiRect* rect = object != nullptr ? object->GetTransform()->AsUiRect() : nullptr;
    if (rect == nullptr) return nullptr;
    engine::TweenPtr tween = engine::Tweens::AnchorPosX(rect, 0, 0.3f);
    // Without SetAutoKill(false) the tween would be discarded after its first run and could not be
    // played again. The price is that OnDestroy has to kill it by hand.
    tween->SetAutoKill(false).SetTarget(object);
    // Paused at once, so that building the tween during OnInit does not already slide the face in.
    tween->Pause();
    return tween;
}

// A list that has not arrived (null) and a list that arrived empty both count as no applicants.
bool HasEntries(const LabourUnionSystem& system) { return system.WaitJoinMembers && !system.WaitJoinMembers->empty(); }

}  // namespace guildmemberform_detail

namespace gmfd = guildmemberform_detail;

LabourUnionSystem* UIGuildMemberForm::System() { return CurrentLabourUnionSystem(); }

std::shared_ptr<UIGuildMemberForm> UIGuildMemberForm::Create(engine::Transform* parent) {
    return guildforms::MakeForm<UIGuildMemberForm>(kTemplate, parent);
}

void UIGuildMemberForm::Open(std::shared_ptr<UIGuildMemberForm>& form, engine::Transform* parent) {
    // A non-null pointer is not enough, since the form object can outlive its scene object. In
    // that case a new form replaces the old one in the caller's own pointer.
    if (form && form->CurrentEntity() != nullptr) {
        form->Show();
        return;
    }
    form = Create(parent);
}

// ---- element look-up and lifecycle ----

void UIGuildMemberForm::InitEntity() {
    const engine::SceneObject* root = CurrentEntity();
    FindParts(root);
    for (int i = 0; i < 4; ++i) {
        TabButtons[i] = guildforms::ChildOf<engine::Button>(root, gmfd::kTabPaths[i]);
        BtnSprites[i] = guildforms::ChildOf<engine::Image>(root, gmfd::kTabPaths[i]);
    }
    // Slot 4 matches WaitJoin, so BtnSprites can be indexed directly by tab number.
    BtnSprites[4] = guildforms::ChildOf<engine::Image>(root, gmfd::kWaitJoinImage);
}

void UIGuildMemberForm::BindButtons() {
    const auto weak = guildforms::WeakSelf(*this);
    const auto bind = [&weak](const engine::Ref<engine::Button>& button, auto action) {
        guildforms::OnClick(button, weak, action);
    };
    // The tab number is captured by value, giving each button its own copy; a reference would
    // point at the loop variable after the loop has ended.
    for (std::int32_t tab = 0; tab < 4; ++tab) bind(TabButtons[tab], [tab](UIGuildMemberForm& f) { f.ShowMembers(tab); });
    bind(WaitJoinBtn, [](UIGuildMemberForm& f) { f.ShowMembers(WaitJoin); });
    bind(SetChairmanBtn, [](UIGuildMemberForm& f) { f.SetChairman(); });
    bind(SetAdminBtn, [](UIGuildMemberForm& f) { f.SetAdminOrMember(); });
    bind(DeleteMemberBtn, [](UIGuildMemberForm& f) { f.AskDeleteMember(); });
    bind(CloseBtn, [](UIGuildMemberForm& f) { f.CloseGuildMember(); });
    bind(Mask, [](UIGuildMemberForm& f) { f.CloseGuildMember(); });
    bind(AcceptBtn, [](UIGuildMemberForm& f) { f.AcceptApply(); });
    bind(RefuseBtn, [](UIGuildMemberForm& f) { f.RefuseApply(); });
    bind(HandleMaskBtn, [](UIGuildMemberForm& f) { f.CloseMembersHandle(); });
}

void UIGuildMemberForm::RegisterEvents() {
    using List = std::shared_ptr<std::vector<std::shared_ptr<GuildMemberInfo>>>;
    using Applicants = std::shared_ptr<std::vector<std::shared_ptr<GuildApplicationInfo>>>;
    // The handlers hold the form weakly, so being registered for events does not keep a form alive
    // after its host has dropped it.
    const std::weak_ptr<UIGuildMemberForm> self = std::static_pointer_cast<UIGuildMemberForm>(shared_from_this());
    handlers_.Add(UIEventDefine::UIRefreshGuildMembers, Callback<List>(self, &UIGuildMemberForm::RefreshMembers));
    handlers_.Add(UIEventDefine::UIGuildMemberHandlePanel, Callback<engine::Vector3, std::int64_t, Callback<>>(
                                                               self, &UIGuildMemberForm::ShowMembersHandlePanel));
    handlers_.Add(UIEventDefine::UIGuildWaitJoinMemberPanel,
                  Callback<engine::Vector3, std::int64_t, Callback<>>(self, &UIGuildMemberForm::ShowWaitJoinPanel));
    handlers_.Add(UIEventDefine::UIGuildDeleteMember,
                  Callback<std::int64_t>(self, &UIGuildMemberForm::ManagerDeleteMember));
    handlers_.Add(UIEventDefine::UIRefreshGuildJoinMembers,
                  Callback<Applicants>(self, &UIGuildMemberForm::RefreshJoinMembers));
    handlers_.Add(UIEventDefine::UIGuildMemersCloseHandle, Callback<>(self, &UIGuildMemberForm::CloseMembersHandle));
}

// Relies on the element references that InitEntity fills. ChooseTab comes last because it ends in
// ShowMembers, which rewinds the tweens made just above it and draws the first rows.
void UIGuildMemberForm::OnInit() {
    engine::SceneObject* root = CurrentEntity();
    if (root == nullptr) return;
    ment = guildforms::Management(root);
    Instance = std::static_pointer_cast<UIGuildMemberForm>(shared_from_this());
    BindButtons();
    RegisterEvents();
    HandleTween = gmfd::Slide(CommonHandleFace);
    WaitJoinHandleTween = gmfd::Slide(WatiJoinHandleFace);
    ChooseTab(true);
}

void UIGuildMemberForm::OnShow() {
    // Each showing picks the tab afresh, so a reopened form does not return to the tab it was left
    // on. Passing false leaves the applicant dot out of ChooseTab's own updates.
    guildforms::HideOnBack(ment, *this);
    ChooseTab(false);
}

// Hidden through the back key: the hosts refresh their member counts.
void UIGuildMemberForm::OnHide() { EventManager::Instance().Broadcast(UIEventDefine::UIGuildMembersCount); }

// The form dies with its host; a broadcast afterwards must not reach it.
void UIGuildMemberForm::OnDestroy() {
    // The handlers go first, so no broadcast can start a tween that is about to be killed.
    handlers_.Clear();
    if (HandleTween) HandleTween->Kill();
    if (WaitJoinHandleTween) WaitJoinHandleTween->Kill();
    // The pooled rows hold tweens of their own, which have to end together with the form's.
    for (const auto& row : uiGuildMemberItems) {
        if (row && row->handleTween) row->handleTween->Kill();
    }
}

// The first opening (touchRedDot) and every later one: whether the applicant tab is usable, and which tab
// opens.
void UIGuildMemberForm::ChooseTab(bool touchRedDot) {
    LabourUnionSystem* system = System();
    if (system == nullptr) return;
    // Either sign is enough: the red point may be set before the applicant list has arrived, and a
    // loaded list may hold applicants after the red point was cleared. With the red point off and
    // one applicant cached, an approver still lands on the applicant tab.
    const bool pending = system->GetGuildType(gmfd::kApplicantPoint) || gmfd::HasEntries(*system);
    if (system->isComeUpJob()) {
        if (touchRedDot) uiparts::Show(JoinPoint, pending);
        if (engine::Button* button = WaitJoinBtn.TryGet()) button->SetInteractable(true);
        // Takes away the grey material again, in case the player lacked the right when the form
        // was last shown and has gained it since.
        if (engine::Image* image = BtnSprites[4].TryGet()) image->SetMaterial(nullptr);
        ShowMembers(pending ? WaitJoin : WeekContribution);
        return;
    }
    if (touchRedDot) uiparts::Show(JoinPoint, false);
    ShowMembers(WeekContribution);
    // The tab stays visible but cannot be pressed, and the grey material on its image tells the
    // player so.
    if (engine::Button* button = WaitJoinBtn.TryGet()) button->SetInteractable(false);
    if (engine::Image* image = BtnSprites[4].TryGet()) image->SetMaterial(UITool::DisColor());
    uiparts::Enable(HandleMaskImage, false);
}

// ---- tabs and rows ----

void UIGuildMemberForm::PlayBackIfActive(const engine::TweenPtr& tween) {
    // The first test covers a tween that was never made, the second one that is no longer active.
    if (tween && tween->IsActive()) tween->PlayBackwards();
}

void UIGuildMemberForm::ShowMembers(std::int32_t tab) {
    LabourUnionSystem* system = System();
    // The tab indexes the five-element BtnSprites, so anything outside 0 to 4 is refused before
    // any state changes.
    if (system == nullptr || tab < WeekContribution || tab > WaitJoin) return;
    isShowHandle = false;
    // Lets the row whose panel was open put itself back to rest. lastAction is not cleared
    // afterwards, so the same callback can run again on the next tab change or close and has to
    // tolerate that.
    if (lastAction) lastAction.Invoke();
    PlayBackIfActive(HandleTween);
    PlayBackIfActive(WaitJoinHandleTween);
    // Has to precede the refresh calls below: RefreshJoinMembers returns at once unless this is
    // WaitJoin, and RefreshMembers picks its sort order from it.
    nowBtnIndex = tab;
    system->ChangeGuildType(gmfd::kApplicantPoint, system->GetGuildType(gmfd::kApplicantPoint));
    if (tab == WaitJoin) {
        if (WaitJoinHandleTween) WaitJoinHandleTween->Rewind();
        // Opening the tab counts as having seen the applicants, so the red point is cleared here
        // and the dots that depend on it are hidden below.
        system->ChangeGuildType(gmfd::kApplicantPoint, false);
        // The home form's applicant dot goes with red point 3; its week-task dot is red point 1's.
        if (GuildHomeCalls* home = system->HomeScreen()) {
            if (engine::SceneObject* tip = home->JoinTipObj()) tip->SetActive(false);
        }
        uiparts::Show(JoinPoint, false);
        RefreshJoinMembers(system->WaitJoinMembers);
    } else {
        if (HandleTween) HandleTween->Rewind();
        // A cached list is drawn at once without a request. Otherwise the server is asked, and the
        // rows keep their present content until UIRefreshGuildMembers brings the answer to
        // RefreshMembers.
        if (system->guildMembersInfo && !system->guildMembersInfo->empty()) {
            RefreshMembers(system->guildMembersInfo);
        } else {
            system->SendMemberInfo(system->nowGuildInfo ? system->nowGuildInfo->GuildId() : 0);
        }
    }
    ChangeBtnState(tab);
}

void UIGuildMemberForm::ChangeBtnState(std::int32_t tab) {
    // The two outer tabs use one pair of pictures and tabs 1 to 3 the "mid" pair. Going from tab 0
    // to tab 2 sets tab 0 to new_tag_five_up and tab 2 to new_tag_five_mid_down.
    const auto edge = [](std::int32_t t) { return t == 0 || t == 4; };
    // On the first call lastBtnIndex is -1 and there is no tab to raise. The old tab is raised
    // before the new one is lowered, so choosing the same tab twice still leaves it down.
    if (lastBtnIndex >= 0) {
        guildforms::SetSprite(BtnSprites[lastBtnIndex],
                              edge(lastBtnIndex) ? "UI/Common/new_tag_five_up" : "UI/Common/new_tag_five_mid_up");
    }
    guildforms::SetSprite(BtnSprites[tab],
                          edge(tab) ? "UI/Common/new_tag_five_down" : "UI/Common/new_tag_five_mid_down");
    lastBtnIndex = tab;
}

// Adds rows until the pool holds `count` and never removes any: with 10 rows and a count of 12 it
// makes two, with a count of 5 none. Returns the row at `index`, or null if the pool did not get
// that far.
UIGuildMemberItemForm* UIGuildMemberForm::GrowPool(std::size_t count, std::size_t index) {
    while (uiGuildMemberItems.size() < count) {
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(UIGuildMemberItemForm::kTemplateName),
                                                         Content.TryGet());
        if (made == nullptr) {
            FLogger::LogWarning("UIGuildMemberForm: the row template could not be made");
            // The pool did not grow in this pass, so going round again would repeat the same
            // failed attempt without end.
            break;
        }
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        auto row = std::make_shared<UIGuildMemberItemForm>(std::static_pointer_cast<UIGuildMemberForm>(shared_from_this()));
        row->Init(made);
        uiGuildMemberItems.push_back(row);
    }
    return index < uiGuildMemberItems.size() ? uiGuildMemberItems[index].get() : nullptr;
}

void UIGuildMemberForm::RefreshMembers(std::shared_ptr<std::vector<std::shared_ptr<GuildMemberInfo>>> list) {
    if (WaitJoinHandleTween) PlayBackIfActive(WaitJoinHandleTween);
    // The list is shared with the guild system, so this sorts the system's own copy in place. The
    // sort is stable: entries that compare equal keep the order they had before. On the applicant
    // tab no case matches and the list is drawn as it came.
    if (list) {
        switch (nowBtnIndex) {
            case WeekContribution:
                std::stable_sort(list->begin(), list->end(), SortGuildMemberByWeekContribute::Less());
                break;
            case TotalContribution:
                std::stable_sort(list->begin(), list->end(), SortGuildMemberByTotalContribute::Less());
                break;
            case Honor: std::stable_sort(list->begin(), list->end(), SortGuildMemberByHouor::Less()); break;
            case Online: std::stable_sort(list->begin(), list->end(), SortGuildMemberByOnline::Less()); break;
            default: break;
        }
    }
    // A null list is treated as an empty one, which hides every row.
    const std::size_t count = list ? list->size() : 0;
    if (count > 0) GrowPool(count, 0);
    // Walks the pool, not the list, so surplus rows get hidden and members without a row are
    // passed over if the pool could not grow. With 12 rows and 5 members, rows 0 to 4 show
    // positions 1 to 5 and rows 5 to 11 are hidden.
    for (std::size_t i = 0; i < uiGuildMemberItems.size(); ++i) {
        if (i < count) {
            uiGuildMemberItems[i]->RefreshInfo((*list)[i], nowBtnIndex, static_cast<std::int32_t>(i + 1));
        } else {
            uiGuildMemberItems[i]->HideRow();
        }
    }
}

void UIGuildMemberForm::RefreshJoinMembers(std::shared_ptr<std::vector<std::shared_ptr<GuildApplicationInfo>>> list) {
    // Applicants and members share one row pool, so an applicant list arriving while a member tab
    // is open would overwrite the members on screen.
    if (nowBtnIndex != WaitJoin) return;
    const std::size_t count = list ? list->size() : 0;
    if (count > 0) GrowPool(count, 0);
    for (std::size_t i = 0; i < uiGuildMemberItems.size(); ++i) {
        if (i < count) {
            uiGuildMemberItems[i]->RefreshJoinInfo((*list)[i]);
        } else {
            uiGuildMemberItems[i]->HideRow();
        }
    }
}

// ---- panels ----

void UIGuildMemberForm::RefreshHandlePanel(const std::string& name, std::int32_t job) {
    // Kept for the confirmation texts, which name the player later, when a button of the panel is
    // pressed.
    targetName = name;
    // Job 2 is administrator. The flag makes a single button work both ways: it offers to demote
    // an administrator and to promote anyone else, and SetAdminOrMember reads it again when
    // pressed.
    isAdmin = job == 2;
    // The name is an argument, never a format.
    uiparts::SetText(SetAdminOrMemberText,
                     LanguageTool::GetTextByKey(isAdmin ? "brul_公会界面_设为成员" : "brul_公会界面_设为管理员", name));
}

void UIGuildMemberForm::ShowMembersHandlePanel(engine::Vector3 position, std::int64_t id, Callback<> reset) {
    // An open panel is always closed first, with the old row's reset run before HandleOpened
    // replaces it. A tap on the same player ends there; a tap on another goes on and reopens the
    // panel for that one.
    if (isShowHandle) {
        PlayBackIfActive(HandleTween);
        isShowHandle = false;
        if (lastAction) lastAction.Invoke();
        if (id == targetPlayerId) return;
    }
    if (engine::SceneObject* panel = HandlePanelObj.TryGet()) {
        engine::Transform* at = panel->GetTransform();
        at->SetPosition(position);
        // Keeps the panel on screen by placing it below a row in the upper half and above one in
        // the lower half. With a height of 1080, half is 540: a row at y 800 puts it at 730, one
        // at 80 puts it at 150, and one at 300 is capped at 170. Between 440 and 540 it stays
        // level with the row.
        const float half = static_cast<float>(engine::Screen::Height() / 2);
        engine::Vector3 placed = at->Position();
        if (placed.y > half) {
            placed.y = position.y - 70;
        } else if (placed.y < half - 100) {
            placed.y = std::min(position.y + 70, 170.0f);
        }
        at->SetPosition(placed);
        panel->SetActive(true);
    }
    HandleOpened(HandleTween, id, std::move(reset));
}

void UIGuildMemberForm::ShowWaitJoinPanel(engine::Vector3 position, std::int64_t id, Callback<> reset) {
    // Unlike the members' panel, a tap on any row just closes this one, even if another applicant
    // was tapped. targetPlayerId keeps the earlier applicant until a further tap opens the panel
    // again.
    if (isShowHandle) {
        PlayBackIfActive(WaitJoinHandleTween);
        isShowHandle = false;
        if (lastAction) lastAction.Invoke();
        return;
    }
    if (engine::SceneObject* face = WatiJoinHandleFace.TryGet()) {
        engine::Transform* at = face->GetTransform();
        const engine::Vector3 now = at->Position();
        // Only the height follows the tapped row. The x position belongs to the slide tween and is
        // left as it is.
        at->SetPosition(engine::Vector3(now.x, position.y - 30, now.z));
        face->SetActive(true);
        // The face is a child of HandlePanelObj, so it stays invisible until that parent is active
        // as well.
        uiparts::Show(HandlePanelObj, true);
    }
    HandleOpened(WaitJoinHandleTween, id, std::move(reset));
}

// The handle panel of `id` opens with `tween`; `reset` runs when it next closes.
void UIGuildMemberForm::HandleOpened(const engine::TweenPtr& tween, std::int64_t id, Callback<> reset) {
    // The rewind makes the slide start from its beginning even if the previous closing was still
    // playing backwards.
    if (tween) {
        tween->Rewind();
        tween->PlayForward();
    }
    isShowHandle = true;
    // The mask image sits on the same object as HandleMaskBtn, whose click calls
    // CloseMembersHandle.
    uiparts::Enable(HandleMaskImage, true);
    // The accept, refuse, job and removal actions all take their player from here, so it has to be
    // set before any button of the panel can be pressed.
    targetPlayerId = id;
    lastAction = std::move(reset);
}

// Closes whichever panel is open without having to know which one. targetPlayerId and targetName
// stay as they were.
void UIGuildMemberForm::CloseMembersHandle() {
    isShowHandle = false;
    uiparts::Enable(HandleMaskImage, false);
    PlayBackIfActive(HandleTween);
    PlayBackIfActive(WaitJoinHandleTween);
    if (lastAction) lastAction.Invoke();
}

// ---- confirmations and requests ----

void UIGuildMemberForm::Confirm(const char* key, Callback<> onOk) {
    // The player's name is an argument of the text, never its format.
    messageboxes::Show("brul_提示", LanguageTool::GetTextByKey(key, targetName), false, 2, std::move(onOk));
}

// Reads the player from targetPlayerId, so callers set that first. The job values sent are 1 for
// member, 2 for administrator and 3 for chairman.
void UIGuildMemberForm::SendJob(std::int32_t job) {
    ReqChangeJobMessage request;
    request.PlayerId(targetPlayerId);
    request.Job(job);
    LabourUnionSystem::Send(request);
}

void UIGuildMemberForm::SetChairman() {
    // The target is fixed when the question is asked. If the box asks about player 2002 and the
    // panel moves to 2003 before OK is pressed, the request still goes out for 2002.
    const std::int64_t target = targetPlayerId;
    Confirm("brul_公会成员管理_设为会长", Callback<>([weak = weak_from_this(), target] {
                auto self = std::static_pointer_cast<UIGuildMemberForm>(weak.lock());
                // The message box may outlive the form. The callback holds it weakly, and OK then
                // does nothing once the form is gone.
                if (!self) return;
                self->targetPlayerId = target;
                self->SendJob(3);
            }));
}

void UIGuildMemberForm::SetAdminOrMember() {
    const std::int64_t target = targetPlayerId;
    // Computed together with the text below, so the request matches what the player was asked even
    // if isAdmin changes while the box is open. An administrator is sent job 1, anyone else job 2.
    const std::int32_t job = isAdmin ? 1 : 2;
    Confirm(isAdmin ? "brul_公会成员管理_设为成员" : "brul_公会成员管理_设为管理员",
            Callback<>([weak = weak_from_this(), target, job] {
                auto self = std::static_pointer_cast<UIGuildMemberForm>(weak.lock());
                if (!self) return;
                self->targetPlayerId = target;
                self->SendJob(job);
            }));
}

void UIGuildMemberForm::AskDeleteMember() {
    const std::int64_t target = targetPlayerId;
    Confirm("brul_公会成员管理_删除玩家", Callback<>([weak = weak_from_this(), target] {
                // No member of the form is used here; the check just drops the removal if the form
                // was destroyed before OK.
                if (!weak.lock()) return;
                ReqQuitGuildMessage request;
                // This request carries two players: PlayerId is the one who acts and TargetId the
                // one to be removed.
                request.PlayerId(Player::PlayerData ? Player::PlayerData->PlayerId : 0);
                request.TargetId(target);
                LabourUnionSystem::Send(request);
                // Noted once the request has gone out, so a cancelled box leaves the system's
                // deletePlayer untouched. The row itself stays until a new list arrives.
                if (LabourUnionSystem* system = System()) system->deletePlayer = target;
            }));
}

void UIGuildMemberForm::ManagerDeleteMember(std::int64_t id) {
    targetPlayerId = id;
    // This path skips the action panel, so RefreshHandlePanel has not supplied a name. It is taken
    // from the row instead, before the confirmation text is built.
    for (const auto& row : uiGuildMemberItems) {
        if (row && row->playerId == id) {
            targetName = row->playName;
            break;
        }
    }
    AskDeleteMember();
}

void UIGuildMemberForm::AcceptApply() {
    // PlayerId is the applicant here, not the acting player, and Type 1 accepts. The row is left
    // in place until a new applicant list is drawn.
    ReqAgreeApplicationMessage request;
    request.PlayerId(targetPlayerId);
    request.Type(1);
    LabourUnionSystem::Send(request);
}

void UIGuildMemberForm::RefuseApply() {
    ReqAgreeApplicationMessage request;
    request.PlayerId(targetPlayerId);
    request.Type(0);
    LabourUnionSystem::Send(request);
    // A refused applicant disappears at once, without waiting for the server. Only the row is
    // hidden; the system's applicant list is not changed.
    for (const auto& row : uiGuildMemberItems) {
        if (row && row->playerId == targetPlayerId) {
            row->HideRow();
            break;
        }
    }
}

void UIGuildMemberForm::CloseGuildMember() {
    // Switches the object off directly instead of calling Hide, so OnHide and its member count
    // broadcast do not run on this path.
    if (engine::SceneObject* root = CurrentEntity()) root->SetActive(false);
    LabourUnionSystem* system = System();
    if (system == nullptr) return;
    // Red point 3 is read again because a new applicant may have set it while the form was open.
    // The dots on both hosts are set from it, shown or hidden.
    const bool pending = system->GetGuildType(gmfd::kApplicantPoint);
    if (GuildHomeCalls* home = system->HomeScreen()) {
        if (engine::SceneObject* tip = home->JoinTipObj()) tip->SetActive(pending);
    }
    if (system->guildInfoForm) uiparts::Show(system->guildInfoForm->JoinTip, pending);
}
