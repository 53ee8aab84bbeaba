/*
 * Shows what a guild level brings and what the next one would change, next to a fixed list of
 * honour amounts. Build creates the lines once for three lists, for the current, next and top
 * level, and keeps them in maps by line number. ShowGuildHelpPanel then fills those lines from the
 * table rows of the level and the one after it. GetCurValue turns a line number into text for one
 * level, and GetNextValue joins two such texts.
 */
#include "guild/screens/UIGuildHelpPanel.h"

#include "config/SrcFactory.h"
#include "engine/runtime/Boxed.h"
#include "engine/templates/TemplateFields.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildHomeCalls.h"
#include "guild/screens/GuildPanelRows.h"
#include "ui/lang/LanguageTool.h"

namespace guildhelppanel_detail {

// A percentage's text: worked out in double and rounded to single precision once, so that a third of 100
// reads 33.33333 and not the 33.33334 that single-precision steps give; shortest form, seven digits.
std::string FloatText(float value) { return engine::Boxed(value).ToString(); }

// The table holds thousandths: 150 / 1000 * 100 gives "15%".
std::string BonusText(const T_unionBean& row) {
    return FloatText(static_cast<float>(static_cast<double>(row.Week_task_reward()) / 1000.0 * 100.0)) + "%";
}

// The chance of one of the four task weights; a zero weight is 0 without dividing.
std::string ChanceText(const T_unionBean& row, std::int32_t weight) {
    if (weight == 0) return "0%";
    // Widening the first weight makes the whole sum 64-bit, so four large weights cannot overflow
    // it. Weights of 1, 1, 1 and 0 sum to 3, and a weight of 1 then reads "33.33333%".
    const auto sum = static_cast<double>(static_cast<std::int64_t>(row.Week_task_1()) + row.Week_task_2() +
                                         row.Week_task_3() + row.Week_task_4());
    return FloatText(static_cast<float>(static_cast<double>(weight) / sum * 100.0)) + "%";
}

std::int32_t Weight(const T_unionBean& row, std::int32_t index) {
    switch (index) {
        case 5: return row.Week_task_2();
        case 6: return row.Week_task_3();
        default: return row.Week_task_4();
    }
}

}  // namespace guildhelppanel_detail

namespace ghpd = guildhelppanel_detail;

// Writes the value into one of two text slots and empties the other, so a line can be filled again
// in either form without old text staying behind.
void UIGuildHelpItem::RefreshInfo(const std::string& label, const std::string& value, bool isNext) {
    if (engine::Text* t = CurDes.TryGet()) t->SetText(label);
    if (engine::Text* t = Next.TryGet()) t->SetText(isNext ? value : "");
    if (engine::Text* t = CurValue.TryGet()) t->SetText(isNext ? "" : value);
}

// The index must stay in step with TipsStr, which supplies the label for the same number. An index
// outside 0 to 7 gives an empty text.
std::string UIGuildHelpPanel::GetCurValue(std::int32_t index, const T_unionBean& row) {
    switch (index) {
        case 0: return "Lv" + std::to_string(row.Id());
        case 1: return std::to_string(row.Contribute_limit());
        case 2: return std::to_string(row.Num());
        case 3: return std::to_string(row.Week_task_num());
        case 4: return ghpd::BonusText(row);
        case 5:
        case 6:
        case 7: return ghpd::ChanceText(row, ghpd::Weight(row, index));
        default: return {};
    }
}

std::string UIGuildHelpPanel::GetNextValue(std::int32_t index, const T_unionBean& cur, const T_unionBean& next) {
    if (index == 0) return "Lv" + std::to_string(cur.Id()) + " → Lv" + std::to_string(next.Id());
    if (index < 0 || index >= kBenefits) return {};
    // Both sides use the same formatting as the current level, so a limit that rises from 100 to
    // 120 reads "100 → 120".
    return GetCurValue(index, cur) + " → " + GetCurValue(index, next);
}

void UIGuildHelpPanel::OnEnabled() { Build(); }

void UIGuildHelpPanel::OnStarted() { BuildHelpList(); }

bool UIGuildHelpPanel::IsOpen() const { return guildforms::Shown(GuildHelpBg); }

void UIGuildHelpPanel::Build() {
    // Reached from OnEnabled and from ShowGuildHelpPanel, whichever comes first. The flag keeps a
    // second call from binding the buttons or adding the lines again.
    if (built_) return;
    built_ = true;
    // The click handlers outlive this call, so they get a Ref to the panel and not a bare pointer.
    const engine::Ref<UIGuildHelpPanel> self(this);
    guildforms::OnClick(HelpCloseBtn, self, [](UIGuildHelpPanel& panel) { uiparts::Show(panel.GuildHelpBg, false); });
    guildforms::OnClick(HelpBtn, self, [](UIGuildHelpPanel&) {
        if (GuildHomeCalls* home = GuildHomeCalls::Current()) home->OpenRoleDevote();
    });
    guildforms::OnClick(CloseHonorBtn, self,
                        [](UIGuildHelpPanel& panel) { uiparts::Show(panel.HonorHelpMask, false); });
    const auto rows = [this](const engine::Ref<engine::Transform>& parent, Map<std::int32_t, engine::Ref<UIGuildHelpItem>>& into) {
        for (std::int32_t k = 0; k < kBenefits; ++k) {
            engine::SceneObject* made = guildpanelrows::MakeRow(UnionItemObject, kItemTemplate, parent.TryGet(), "UIGuildHelpPanel");
            // Ends this one list; the calls for the other two parents still run.
            if (made == nullptr) return;
            into[k] = engine::Ref<UIGuildHelpItem>(made->GetComponent<UIGuildHelpItem>());
        }
    };
    rows(CurTran, CurDicItems);
    rows(NextTran, NextDicItems);
    rows(MaxTran, MaxDicItems);
}

void UIGuildHelpPanel::BuildHelpList() {
    // These lines do not depend on the guild's level, so they are made once and no handle to them
    // is kept.
    if (helpBuilt_) return;
    helpBuilt_ = true;
    if (!SrcFactory::t_unionDevoteNumContainer) return;
    for (const auto& row : SrcFactory::t_unionDevoteNumContainer->GetList()) {
        if (!row) continue;
        engine::SceneObject* made = guildpanelrows::MakeRow(UnionHelpItemObj, kHelpItemTemplate, HonorHelpTran.TryGet(), "UIGuildHelpPanel");
        if (made == nullptr) return;
        if (auto* item = made->GetComponent<UIGuildHelpItem>()) {
            // Passing true for isNext just places the number in the Next slot; no next level is
            // meant here.
            item->RefreshInfo(LanguageTool::GetTextByKey("brul_" + row->Content()), std::to_string(row->Num()), true);
        }
    }
}

void UIGuildHelpPanel::ShowGuildHelpPanel(std::int32_t level, std::int32_t todayContribution) {
    // The maps must hold their lines before they are looked up below, and this call may come
    // before OnEnabled.
    Build();
    uiparts::Show(GuildHelpBg, true);
    const auto cur = guildpanelrows::UnionRow(level);
    const auto next = guildpanelrows::UnionRow(level + 1);
    // A missing row for the level itself ends the update with a warning, while a missing row for
    // level + 1 is expected at the top level and is handled at the end.
    if (!cur) {
        FLogger::LogWarning("UIGuildHelpPanel: t_union has no row " + std::to_string(level));
        return;
    }
    if (engine::Text* t = Today_text.TryGet()) {
        t->SetText(LanguageTool::GetTextByKey("brul_联盟贡献_今日联盟贡献", todayContribution, cur->Contribute_limit()));
    }
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    GuildHomeCalls::LevelProgress progress;
    const std::int32_t contribute = system != nullptr && system->myGuildInfo ? system->myGuildInfo->Contribute() : 0;
    // The bar follows the system's own GuildLv and contribution, not the level argument. If no
    // progress can be worked out, it keeps its last state.
    if (system != nullptr && GuildHomeCalls::GetLevelProgress(system->GuildLv, contribute, progress)) {
        if (engine::Text* t = ExpValue_text.TryGet()) t->SetText(std::to_string(progress.progress) + "/" + std::to_string(progress.span));
        if (engine::Slider* s = ExpValue.TryGet()) s->SetValue(progress.fill);
    }
    const auto fill = [this](Map<std::int32_t, engine::Ref<UIGuildHelpItem>>& items, std::int32_t k, const std::string& value, bool isNext) {
        engine::Ref<UIGuildHelpItem> item;
        if (!items.TryGetValue(k, item)) return;
        if (UIGuildHelpItem* row = item.TryGet()) row->RefreshInfo(LanguageTool::GetTextByKey(TipsStr[static_cast<std::size_t>(k)]), value, isNext);
    };
    const auto show = [](engine::Ref<engine::SceneObject> node, bool on) { uiparts::Show(node, on); };
    if (next) {
        show(MaxObject, false);
        show(MinObject, true);
        show(NextObject, true);
        for (std::int32_t k = 0; k < kBenefits; ++k) {
            fill(CurDicItems, k, GetCurValue(k, *cur), false);
            engine::Ref<UIGuildHelpItem> item;
            if (!NextDicItems.TryGetValue(k, item) || !item) continue;
            const bool differs = GetCurValue(k, *cur) != GetCurValue(k, *next);
            item->Owner()->SetActive(differs);
            if (differs) fill(NextDicItems, k, GetNextValue(k, *cur, *next), true);
        }
        return;
    }
    // With no further level to compare, the current and next lists give way to a single list of
    // the values already reached.
    show(MaxObject, true);
    show(MinObject, false);
    show(NextObject, false);
    for (std::int32_t k = 0; k < kBenefits; ++k) fill(MaxDicItems, k, GetCurValue(k, *cur), false);
}

void RegisterUIGuildHelpPanelTypes() {
    SCREEN_TYPE(UIGuildHelpItem);
    SCREEN_TYPE(UIGuildHelpPanel);
}
