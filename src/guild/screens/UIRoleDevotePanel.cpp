/*
 * Shows the day's guild contribution against its cap as text and a bar, with a list of ways to
 * earn more. Listeners and rows are set up once, by whichever of OnEnabled and ShowInfo runs
 * first; ShowInfo then refreshes the numbers at each opening. The active state of RoleMaskBg
 * serves as the open state, so no separate flag is kept.
 */
#include "guild/screens/UIRoleDevotePanel.h"

#include <algorithm>

#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "engine/templates/TemplateFields.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildPanelRows.h"
#include "guild/screens/UIGuildHelpPanel.h"
#include "ui/lang/LanguageTool.h"

void UIRoleDevotePanel::OnEnabled() { Build(); }

void UIRoleDevotePanel::Build() {
    // A second pass would add the click listeners and the rows again.
    if (built_) return;
    built_ = true;
    guildforms::OnClick(HelpCloseBtn, this, &UIRoleDevotePanel::CloseInfo);
    guildforms::OnClick(RoleInfoBtn, this, &UIRoleDevotePanel::TipsShowClick);
    guildforms::OnClick(TipsCloseBtn, this, &UIRoleDevotePanel::TipsCloseClick);
    if (!SrcFactory::t_unionDevoteNumContainer) return;
    for (const auto& row : SrcFactory::t_unionDevoteNumContainer->GetList()) {
        if (!row) continue;
        engine::SceneObject* made = guildpanelrows::MakeRow(UnionHelpItemObj, kItemTemplate, MaxTran.TryGet(), "UIRoleDevotePanel");
        // Each row is made from the same template under the same parent, so one failure ends the
        // loop instead of repeating for the rest.
        if (made == nullptr) return;
        if (auto* item = made->GetComponent<UIGuildHelpItem>()) {
            item->RefreshInfo(LanguageTool::GetTextByKey("brul_" + row->Content()), "+" + std::to_string(row->Num()), true);
        }
    }
}

void UIRoleDevotePanel::ShowInfo() {
    Build();
    uiparts::Show(RoleMaskBg, true);
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    const std::int32_t daily = system != nullptr ? system->DailyContribute : 0;
    const std::int32_t cap = guildpanelrows::GlobalInt(kDailyCapRow, "UIRoleDevotePanel", "the cap reads as 0");
    // The text keeps the real amount past the cap while the bar stops at full: 450 of 300 reads
    // 450/300 with a fill of 1.
    if (engine::Text* text = ExpValue_text.TryGet()) text->SetText(std::to_string(daily) + "/" + std::to_string(cap));
    // Without a cap the bar is full once anything was given, else empty.
    const float fill = cap > 0 ? std::min(1.0f, static_cast<float>(daily) / static_cast<float>(cap)) : (daily > 0 ? 1.0f : 0.0f);
    if (engine::Slider* bar = ExpValue.TryGet()) bar->SetValue(fill);
}

void UIRoleDevotePanel::CloseInfo() { uiparts::Show(RoleMaskBg, false); }

void UIRoleDevotePanel::TipsShowClick() { uiparts::Show(RoleTips, true); }

void UIRoleDevotePanel::TipsCloseClick() { uiparts::Show(RoleTips, false); }

bool UIRoleDevotePanel::IsOpen() const { return guildforms::Shown(RoleMaskBg); }

void RegisterUIRoleDevotePanelTypes() {
    SCREEN_TYPE(UIRoleDevotePanel);
}
