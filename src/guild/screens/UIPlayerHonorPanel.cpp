/*
 * Wires, fills and toggles the panel of the signed-in player's honour entries. Create subscribes
 * to the member-list event and connects the buttons, and from then on each such event rebuilds the
 * rows through RefreshMembers, whether the mask is shown or not. ShowHonorPanel therefore loads
 * nothing itself; it reveals what the last refresh left.
 */
#include "guild/screens/UIPlayerHonorPanel.h"

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildHomeCalls.h"
#include "guild/screens/GuildPanelRows.h"
#include "guild/screens/UIGuildHonorPanel.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

void UIPlayerHonorItem::RefreshInfo(const GuildHonorInfo& entry) {
    uiparts::SetText(GameName, UITool::GetMatchName(entry.Type()));
    uiparts::SetText(HonorValue, std::to_string(entry.Value()));
    UIGuildHonorItem::ShowRank(RanKIcon, GameRank, entry.Rank());
}

void UIPlayerHonorPanel::OnCreated() { Create(); }

void UIPlayerHonorPanel::Create() {
    // Both OnCreated and ShowHonorPanel come here, in either order; without the flag the event and
    // the clicks would be bound twice.
    if (created_) return;
    created_ = true;
    events_.Add(UIEventDefine::UIRefreshGuildMembers,
                Callback<Members>(engine::Ref<UIPlayerHonorPanel>(this), &UIPlayerHonorPanel::RefreshMembers));
    const engine::Ref<UIPlayerHonorPanel> self(this);
    guildforms::OnClick(CloseBtn, self,
                        [](UIPlayerHonorPanel& panel) { uiparts::Show(panel.UIPalyerHonorMask, false); });
    if (engine::Button* b = HelpBtn.TryGet()) {
        b->onClick.AddPersistentListener(engine::Signal<>::Listener([] {
            if (GuildHomeCalls* home = GuildHomeCalls::Current()) home->HonorHelpClick();
        }));
    }
}

void UIPlayerHonorPanel::OnDestroyed() { events_.Clear(); }

bool UIPlayerHonorPanel::IsOpen() const { return guildforms::Shown(UIPalyerHonorMask); }

void UIPlayerHonorPanel::ShowHonorPanel() {
    Create();
    uiparts::Show(UIPalyerHonorMask, true);
}

std::int32_t UIPlayerHonorPanel::GetHonor(const GuildMemberInfo& member) {
    std::int64_t sum = 0;
    // Added up in 64 bits so that the running sum cannot overflow on 32-bit values; null entries
    // count as 0.
    for (const auto& entry : member.Honor()) sum += entry ? entry->Value() : 0;
    return static_cast<std::int32_t>(sum);
}

void UIPlayerHonorPanel::RefreshMembers(Members members) {
    if (!members) return;
    const std::int64_t self = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
    std::shared_ptr<GuildMemberInfo> mine;
    for (const auto& member : *members) {
        if (member && member->PlayerId() == self) {
            mine = member;
            break;
        }
    }
    // A list without the player leaves the earlier rows and total on screen.
    if (!mine) return;
    mMemberInfo = mine;
    // The old rows go before the early return for a zero total, so none linger beside NullText.
    guildpanelrows::DestroyRows(mListObjs);
    const std::int32_t sum = GetHonor(*mine);
    uiparts::SetText(LabourUnionLvTips, LanguageTool::GetTextByKey("brul_个人荣誉_当前值", sum));
    uiparts::Show(NullText, sum == 0);
    if (sum == 0) return;
    for (const auto& entry : mine->Honor()) {
        // Entries of 0 or less get no row: values 5, 0 and 3 give a total of 8 and two rows.
        if (!entry || entry->Value() <= 0) continue;
        engine::SceneObject* made = guildpanelrows::MakeRow(mPlayerHonorItem, kItemTemplate, Tran.TryGet(), "UIPlayerHonorPanel");
        if (made == nullptr) return;
        mListObjs.emplace_back(made);
        if (auto* item = made->GetComponent<UIPlayerHonorItem>()) item->RefreshInfo(*entry);
    }
}

void RegisterUIPlayerHonorPanelTypes() {
    SCREEN_TYPE(UIPlayerHonorItem);
    SCREEN_TYPE(UIPlayerHonorPanel);
}
