/*
 * Builds the list of guild honour rewards and handles claiming them. ShowGuildConPanel turns a
 * reply into rows, and each row draws its record, counts down its claim window and sends the claim
 * request when its button passes the checks. A click does not mark the reward as claimed; that
 * happens when the UIGuildHonorReward event reaches the panel, which hands both ids to its rows so
 * that the matching one updates itself. The limits for contribution and claim time come from the
 * global table, and the clock is the server's.
 */
#include "guild/screens/UIGuildContributionPanel.h"

#include <algorithm>
#include <array>

#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "config/tables/TutorialTables.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Graphic.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildHomeCalls.h"
#include "guild/screens/GuildPanelRows.h"
#include "net/hooks/MessageBoxCalls.h"
#include "protocol/guild/GuildComparers.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace contributionpanel_detail {

constexpr const char* kOwner = "UIGuildContributionPanel";

// Gives null while the table is not loaded, so callers test the row before using it.
std::shared_ptr<const T_honorShowBean> HonorRow(std::int32_t id) {
    return SrcFactory::t_honorShowContainer ? SrcFactory::t_honorShowContainer->GetBean(id) : nullptr;
}

// The first [kind, value] of a t_honorShow row's reward list; none when it has none.
bool FirstReward(const T_honorShowBean& row, std::int32_t& kind, std::int32_t& value) {
    const auto& list = row.HonorRewardList();
    // On false, kind and value are left untouched, which is why callers preset them to 0. A list
    // of [[37, 5], [1, 100]] gives kind 37 and value 5; later pairs are ignored.
    if (list.empty() || list.front().size() < 2) return false;
    kind = list.front()[0];
    value = list.front()[1];
    return true;
}

}  // namespace contributionpanel_detail

namespace cpd = contributionpanel_detail;

// ---- a row ----

void UIGuildRewardItem::OnCreated() { Bind(); }

void UIGuildRewardItem::Bind() {
    // Both OnCreated and RefreshInfo call this, so a row can be filled whichever comes first. The
    // flag keeps the click handlers from being added twice, which would run each of them twice per
    // click.
    if (bound_) return;
    bound_ = true;
    const engine::SceneObject* root = Owner();
    FindParts(root);
    for (std::size_t i = 0; i < RewardIcon.size(); ++i) {
        // The elements are numbered from 1: index 0 finds "Reward/RewardIcon1" and its child
        // "RewardText".
        const std::string icon = "Reward/RewardIcon" + std::to_string(i + 1);
        RewardIcon[i] = guildforms::ChildOf<engine::Image>(root, icon);
        RewardText[i] = guildforms::ChildOf<engine::Text>(root, icon + "/RewardText");
    }
    mscale = engine::Ref<engine::ScaleTweener>(root->GetComponent<engine::ScaleTweener>());
    guildforms::OnClick(RewardBtn, this, &UIGuildRewardItem::RewardOnclick);
    guildforms::OnClick(RewardTipBtn, this, &UIGuildRewardItem::ClickTip);
    guildforms::OnClick(headBtn, this, &UIGuildRewardItem::HeadOnclick);
}

void UIGuildRewardItem::ShowLeaveNum(std::int32_t honorTimes) {
    // An honorTimes of -1 means the row has no shared claim limit, so there is no count to show.
    // Otherwise 10 claims with 3 taken give the text the numbers 7 and 10. mInfo must be set
    // before this is called.
    if (honorTimes == -1) {
        uiparts::SetText(LeaveNum, "");
        return;
    }
    uiparts::SetText(LeaveNum,
                     LanguageTool::GetTextByKey("brul_联盟荣耀之礼_剩余可领取次数",
                                                mInfo->CanGetTimes() - mInfo->GotTimes(), mInfo->CanGetTimes()));
}

void UIGuildRewardItem::ShowClaims(std::int32_t honorTimes) {
    // Without a limit only the player's own claim decides about the button, and HaveRewardDes
    // keeps the state the caller gave it.
    if (honorTimes == -1) {
        uiparts::Show(HaveRewardNum, false);
        uiparts::Show(BtnObj, mInfo->Got() == 0);
        return;
    }
    // Of 5 claims with 5 taken, 0 are left: HaveRewardNum appears and hides both the button and
    // the claimed mark, even for a player who has claimed. While claims are left, Got chooses
    // between the button and the mark.
    const bool exhausted = mInfo->CanGetTimes() - mInfo->GotTimes() < 1;
    uiparts::Show(HaveRewardNum, exhausted);
    uiparts::Show(BtnObj, !exhausted && mInfo->Got() == 0);
    uiparts::Show(HaveRewardDes, !exhausted && mInfo->Got() == 1);
}

void UIGuildRewardItem::RefreshInfo(const std::shared_ptr<GuildAchievementInfo>& info) {
    Bind();
    if (!info) return;
    // The record is shared, not copied, and has to be stored before ShowLeaveNum and ShowClaims,
    // which read it through mInfo.
    mInfo = info;
    uiparts::SetText(RewardTip, LanguageTool::GetTextByKey("brul_公会荣誉奖励_奖励提示"));
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    const auto row = cpd::HonorRow(info->Achievement());
    if (row) {
        if (system != nullptr) uiparts::SetText(RewardDes, system->GetLampMessageInfo(row->Key(), info->Extend()));
        std::int32_t kind = 0;
        std::int32_t value = 0;
        if (cpd::FirstReward(*row, kind, value)) {
            // For a box the value is the id of the box row, so no amount is shown and the picture
            // tells whether it was opened. For other kinds the kind selects the icon and the value
            // is the amount.
            if (kind == kBoxKind) {
                uiparts::SetText(RewardText[0], "");
                if (auto box = guildpanelrows::BoxRow(value)) {
                    uiparts::SetSprite(RewardIcon[0],
                                       CustomResources::GetSpriteByName(
                                           "UI/union/" + (info->Got() >= 1 ? box->Pic_open() : box->Pic_close())));
                }
                ShowLeaveNum(row->Honor_times());
            } else {
                uiparts::SetSprite(RewardIcon[0], UITool::GetRewardIcon(static_cast<RewardType>(kind)));
                uiparts::SetText(RewardText[0], std::to_string(value));
                uiparts::SetText(LeaveNum, "");
            }
        }
        // Only the first reward is drawn, so the second icon is hidden. The native size is set
        // after the sprite because it depends on the picture just assigned.
        uiparts::ShowOwner(RewardIcon[1], false);
        uiparts::ShowOwner(RewardIcon[0], true);
        if (engine::Image* icon = RewardIcon[0].TryGet()) icon->SetNativeSize();
    } else {
        FLogger::LogWarning("UIGuildRewardItem: t_honorShow has no row " + std::to_string(info->Achievement()));
    }
    // A record without player details falls back to head 1.
    guildforms::SetHead(headImage, info->ShowInfo() ? info->ShowInfo()->Head() : 1);
    uiparts::SetText(Btntext, LanguageTool::GetTextByKey(info->Got() != 0 ? "brul_已领取" : "brul_领取"));
    uiparts::Show(HaveRewardDes, info->Got() != 0);
    uiparts::Show(BtnObj, info->Got() == 0);
    // The record holds milliseconds while the server clock and the claim window are in seconds:
    // 1'520'380'800'000 becomes 1'520'380'800.
    sendTime = info->Time() / 1000;
    const std::int32_t g69 = guildpanelrows::GlobalInt(LabourUnionSystem::kRewardContributeRow, cpd::kOwner);
    const std::int32_t g76 = guildpanelrows::GlobalInt(LabourUnionSystem::kHonourClaimSecondsRow, cpd::kOwner);
    const std::int32_t weekly = system != nullptr ? system->PlayerWeeklyContribute : 0;
    bool grey = true;
    // The window is open strictly before its end. With a sendTime of 1000 and g76 of 500, second
    // 1499 can still be claimed and 1500 is expired. Updateflag records the result and decides
    // whether OnFrame keeps rewriting the time.
    if (LabourUnionSystem::ServerTime() < sendTime + g76) {
        Updateflag = true;
        // Grey is a colour only and does not disable the button: a click still reaches
        // RewardOnclick, which tells the player what is missing. Without a system the flag is
        // false, so the button is grey.
        grey = info->Got() != 0 || weekly < g69 || !CanGetRewardFlag();
        uiparts::SetText(RewardTime, localTime(sendTime));
    } else {
        Updateflag = false;
        uiparts::SetText(RewardTime, LanguageTool::GetTextByKey("brul_已过期"));
        uiparts::Show(HaveRewardDes, false);
        uiparts::Show(BtnObj, info->Got() == 0);
    }
    if (engine::Image* image = BtnImage.TryGet()) image->SetMaterial(grey ? UITool::DisColor() : nullptr);
    if (engine::Text* text = Btntext.TryGet()) text->color = engine::Color::white;
    if (engine::ScaleTweener* scale = mscale.TryGet()) scale->SetEnabled(false);
    // This has to come last, since for a limited reward it overrides the visibility set above. A
    // missing table row is treated as a reward without a limit.
    ShowClaims(row ? row->Honor_times() : -1);
}

void UIGuildRewardItem::RefreshInfo(std::int64_t infoPlayId, std::int64_t honorID) {
    // Every row receives the ids, and only the one whose record matches both goes on. A row that
    // was never filled has no record and stops here too.
    if (!mInfo || mInfo->Id() != honorID || mInfo->PlayerId() != infoPlayId) return;
    // The record is shared with the reply's list, so the claim is visible to other holders of the
    // same record. ShowClaims below reads this value, so it is set first.
    mInfo->Got(1);
    uiparts::Show(HaveRewardDes, true);
    uiparts::Show(BtnObj, false);
    const auto row = cpd::HonorRow(mInfo->Achievement());
    std::int32_t kind = 0;
    std::int32_t value = 0;
    // Only a box has an opened picture to switch to; other rewards keep their icon.
    if (row && cpd::FirstReward(*row, kind, value) && kind == kBoxKind) {
        if (auto box = guildpanelrows::BoxRow(value))
            uiparts::SetSprite(RewardIcon[0], CustomResources::GetSpriteByName("UI/union/" + box->Pic_open()));
        ShowLeaveNum(row->Honor_times());
    }
    ShowClaims(row ? row->Honor_times() : -1);
    uiparts::ShowOwner(RewardIcon[1], false);
    uiparts::ShowOwner(RewardIcon[0], true);
    if (engine::Image* icon = RewardIcon[0].TryGet()) icon->SetNativeSize();
    if (engine::ScaleTweener* scale = mscale.TryGet()) scale->SetEnabled(false);
}

void UIGuildRewardItem::OnFrame(float) {
    // Updateflag stays set when the window closes while the row is shown, and localTime then
    // supplies the expired text.
    if (Updateflag) uiparts::SetText(RewardTime, localTime(sendTime));
}

std::string UIGuildRewardItem::localTime(std::int64_t second) const {
    // `second` is the time of the award in seconds, and the claim window is added here, so callers
    // pass the plain sendTime.
    std::int64_t left = second + guildpanelrows::GlobalInt(LabourUnionSystem::kHonourClaimSecondsRow, cpd::kOwner) -
                        LabourUnionSystem::ServerTime();
    // Ran out while the panel stayed open: the row keeps its state, the text says so.
    if (left <= 0) return LanguageTool::GetTextByKey("brul_已过期");
    // Only the largest unit is shown, rounded down: 200'000 seconds left give 2 days, 86'399 give
    // 23 hours, 7'500 give 2 hours and 59 give 0 minutes.
    if (left > 86'399) return LanguageTool::GetTextByKey("brul_公会荣誉奖励_持续时间_天", left / 86'400);
    left %= 86'400;
    if (left > 3599) return LanguageTool::GetTextByKey("brul_公会荣誉奖励_持续时间_小时", left / 3600);
    return LanguageTool::GetTextByKey("brul_公会荣誉奖励_持续时间_分钟", (left % 3600) / 60);
}

bool UIGuildRewardItem::CanGetRewardFlag() const {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    return system != nullptr && system->CanGetRewardFlag();
}

void UIGuildRewardItem::RewardOnclick() {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr || !mInfo) return;
    // The checks run in a fixed order and the first that fails shows its message and ends the
    // click, so a reward already claimed is reported before a lack of contribution or a lock.
    if (mInfo->Got() == 1) {
        messageboxes::Show("brul_提示", "brul_公会荣誉奖励_不能重复领奖", true);
        return;
    }
    if (system->PlayerWeeklyContribute < guildpanelrows::GlobalInt(LabourUnionSystem::kRewardContributeRow, cpd::kOwner)) {
        messageboxes::Show("brul_提示", "brul_公会荣誉奖励_贡献不足提示", true);
        return;
    }
    // The optional holds a text exactly when a lock applies, so its presence is the test and its
    // content the message.
    if (const std::optional<std::string> locked = system->RewardLockText()) {
        messageboxes::Show("brul_提示", *locked, true);
        return;
    }
    // This only sends the request. The row keeps its state until the event brings the same two ids
    // back to RefreshInfo.
    system->ReqGuildHonorRewards(mInfo->PlayerId(), mInfo->Id());
}

void UIGuildRewardItem::ClickTip() {
    if (!mInfo) return;
    const auto row = cpd::HonorRow(mInfo->Achievement());
    std::int32_t kind = 0;
    std::int32_t value = 0;
    // Only boxes have a tip; a click on another reward, or on one without a table row, does
    // nothing.
    if (!row || !cpd::FirstReward(*row, kind, value) || kind != kBoxKind) return;
    const auto box = guildpanelrows::BoxRow(value);
    if (!box) return;
    std::string suffix;
    // With 5 claims of which 3 are taken, the tip gains a line naming the 2 left; with none left
    // it says so instead. A reward without a limit gets no extra line.
    if (row->Honor_times() != -1) {
        const std::int32_t left = mInfo->CanGetTimes() - mInfo->GotTimes();
        suffix = "\n" + (left < 1 ? LanguageTool::GetTextByKey("brul_联盟荣耀之礼_宝箱奖励已领完")
                                  : LanguageTool::GetTextByKey("brul_联盟荣耀之礼_宝箱奖励未领完", left));
    }
    const char* title = nullptr;
    const char* text = nullptr;
    // The title is passed on as a key, but the text is looked up here because the suffix is
    // already translated and has to be joined to it. When BoxTexts gives false there is nothing to
    // show.
    if (guildpanelrows::BoxTexts(box->ModelID(), title, text))
        messageboxes::Show(title, LanguageTool::GetTextByKey(text) + suffix, false);
}

void UIGuildRewardItem::HeadOnclick() {
    if (mInfo) LobbyCalls::EnterHonorForm(mInfo->PlayerId());
}

void UIGuildRewardItem::UpdateBoxImage(BoxState state) {
    switch (state) {
        case BoxState::NotClaimable:
            uiparts::Show(unOpenBox, true);
            uiparts::Show(openBox, false);
            break;
        case BoxState::Claimed:
            uiparts::Show(unOpenBox, false);
            uiparts::Show(openBox, true);
            break;
        case BoxState::Claimable:
            // This state leaves the open and closed box objects as they are and only loops the
            // idle animation on track 0.
            if (engine::SkeletonView* view = boxSkeleton.TryGet()) {
                if (engine::SkeletonState* animation = view->AnimationState()) animation->SetAnimation(0, "idle", true);
            }
            break;
    }
}

// ---- the panel ----

void UIGuildContributionPanel::OnCreated() { Create(); }

void UIGuildContributionPanel::Create() {
    // ShowGuildConPanel also calls this, so the panel can be opened before OnCreated. The flag
    // prevents a second set of handlers and a second subscription.
    if (created_) return;
    created_ = true;
    // Both values must be read before RuleText is called below, since it prints them from the
    // fields.
    g90 = guildpanelrows::GlobalInt(90, cpd::kOwner);
    g91 = guildpanelrows::GlobalInt(91, cpd::kOwner);
    if (engine::Text* rule = RuleDes.TryGet()) {
        if (auto* outline = rule->Owner()->GetComponent<engine::Shadow>()) outline->SetEnabled(false);
        rule->SetText(RuleText());
    }
    guildforms::OnClick(CloseBtn, this, &UIGuildContributionPanel::CloseOnClick);
    guildforms::OnClick(TipBtn, this, &UIGuildContributionPanel::TipOnClick);
    guildforms::OnClick(CloseTipBtn, this, &UIGuildContributionPanel::CloseTipOnClick);
    // Carries a confirmed claim to the rows. OnDestroyed clears events_, which ends the
    // subscription along with the panel.
    events_.Add(UIEventDefine::UIGuildHonorReward,
                Callback<std::int64_t, std::int64_t>(engine::Ref<UIGuildContributionPanel>(this),
                                                     &UIGuildContributionPanel::RefreshInfo));
}

void UIGuildContributionPanel::OnDestroyed() { events_.Clear(); }

std::string UIGuildContributionPanel::RuleText() const {
    // The arguments fill the text's placeholders by position, which is why g90 and g91 each appear
    // twice. The charge values are read at the call, so the text has to be rebuilt to follow them.
    return LanguageTool::GetTextByKey("brul_公会荣誉奖励_规则内容", g90, Player::PlayerFirstCharge, g90, g91,
                                      Player::PlayerSecondCharge, g91);
}

bool UIGuildContributionPanel::IsOpen() const { return guildforms::Shown(MaskPanel); }

void UIGuildContributionPanel::ShowGuildConPanel(const std::shared_ptr<ResGuildHonourRewardsMessage>& msg) {
    Create();
    // The rows of the previous reply are destroyed before Objs is cleared, because it holds the
    // references needed to reach them. TryGet skips objects that are already gone.
    for (const auto& object : Objs) {
        if (engine::SceneObject* row = object.TryGet()) engine::SceneObject::Destroy(row);
    }
    Objs.clear();
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    const std::int32_t weekly = system != nullptr ? system->PlayerWeeklyContribute : 0;
    uiparts::SetText(
        NeedConValue,
        LanguageTool::GetTextByKey("brul_公会荣誉奖励_领奖条件", weekly,
                                   guildpanelrows::GlobalInt(LabourUnionSystem::kRewardContributeRow, cpd::kOwner)));
    uiparts::Show(MaskPanel, true);
    // AddConValue is emptied at the first opening only; later openings leave its text alone.
    if (!emptied_) {
        emptied_ = true;
        uiparts::SetText(AddConValue, "");
    }
    ListReward.clear();
    // Without a message the panel still opens, with no rows and the empty notice.
    if (msg) {
        auto& list = msg->HonourRewards();
        // The list is a reference, so sorting and erasing change the message itself. The stable
        // sort keeps entries that compare equal in the order of the reply.
        std::stable_sort(list.begin(), list.end(), GuildAchievementInfoSortFunc());
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [system](const auto& entry) {
                                      // The entry's time is in milliseconds and is passed on in
                                      // seconds. Without a system no expiry can be decided, so
                                      // only null entries are dropped.
                                      return !entry || (system != nullptr && system->GuildAchievementTimeOut(entry->Time() / 1000));
                                  }),
                   list.end());
        for (const auto& entry : list) {
            engine::SceneObject* made = guildpanelrows::MakeRow(mGuildRewardItem, kItemTemplate, ContriTran.TryGet(), cpd::kOwner);
            // When a row cannot be made the loop ends, and the remaining entries get none.
            if (made == nullptr) break;
            auto* item = made->GetComponent<UIGuildRewardItem>();
            if (item != nullptr) item->RefreshInfo(entry);
            // Objs owns the decision on clearing and on the empty notice, so it takes every object
            // made. ListReward runs parallel to it and may hold an empty reference when the
            // template lacks the component, hence the TryGet in RefreshInfo.
            Objs.emplace_back(made);
            ListReward.emplace_back(item);
        }
    }
    // Decided after the expired entries are gone: empty exactly when no row remains.
    uiparts::Show(NullCon, Objs.empty());
    uiparts::SetText(RuleDes, RuleText());
}

void UIGuildContributionPanel::RefreshInfo(std::int64_t playerID, std::int64_t honorID) {
    for (const auto& row : ListReward) {
        if (UIGuildRewardItem* item = row.TryGet()) item->RefreshInfo(playerID, honorID);
    }
}

void UIGuildContributionPanel::CloseOnClick() {
    // The rows are only hidden with the mask; they stay in Objs until the next reply replaces
    // them.
    uiparts::Show(MaskPanel, false);
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr) return;
    system->ChangeGuildType(2, false);
    // The home screen is given the value read back after the change, so the system's state decides
    // what the tip shows, not the false passed above.
    if (GuildHomeCalls* home = system->HomeScreen()) home->ShowGuildHonorTip(system->GetGuildType(2));
}

void UIGuildContributionPanel::TipOnClick() { uiparts::Show(TipsObject, true); }

void UIGuildContributionPanel::CloseTipOnClick() { uiparts::Show(TipsObject, false); }

void RegisterUIGuildContributionPanelTypes() {
    SCREEN_TYPE(UIGuildRewardItem);
    SCREEN_TYPE(UIGuildContributionPanel);
}
