/*
 * Shows the reward of a win and then, if the treasury system quotes a diamond cost, the offer to
 * raise the reward addition. ShowWinReward answers the win event; closing its panel either rolls
 * the coin box at once or opens the offer and leaves the roll pending in isShowWinAnimation. Both
 * answers to the offer hide its panel and pass the choice to the treasury system. RefreshAdditon,
 * run by the addition event, then rolls the step amounts and plays the pending coin roll. The two
 * panels are created on first use and reused afterwards.
 */
#include <string>

#include "app/player/Player.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "pvp/TreasuryPVPSystem.h"
#include "pvp/treasury/TreasuryFormParts.h"
#include "pvp/treasury/UIRangeRandomGenerator.h"
#include "pvp/treasury/UITreasuryForm.h"
#include "config/SrcFactory.h"
#include "config/tables/PvpTables.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace uitreasuryformwin_detail {

// Uses the state in the hierarchy, so a panel that is switched on under a hidden form counts as
// not shown.
bool Shown(const engine::Ref<engine::SceneObject>& ref) {
    const engine::SceneObject* o = ref.TryGet();
    return o != nullptr && o->ActiveInHierarchy();
}

// A panel made from its template under the form, on the back key with `back`, its OK (and cancel) bound.
engine::SceneObject* MakePanel(engine::SceneObject* form, const char* templateName, const Callback<>& back,
                               const Callback<>& ok, const Callback<>& cancel) {
    // Returns null when the template is missing or the object cannot be created. The caller's
    // reference then stays empty, so the next showing tries again.
    auto made = CustomResources::GetTemplateByName(templateName);
    engine::SceneObject* panel = made ? UITool::CreateObject(made, form->GetTransform()) : nullptr;
    if (panel == nullptr) return nullptr;
    panel->GetTransform()->SetLocalPosition(engine::Vector3::zero);
    panel->GetTransform()->SetLocalScale(engine::Vector3::one);
    treasuryform_parts::BackKey(panel, back);
    if (auto okButton = treasuryform_parts::Part<engine::Button>(panel, "OkBtn"); okButton) {
        okButton->onClick.AddListener(ok).Release();
    }
    // The win panel passes an empty cancel callback, so nothing is bound for it even if its
    // template has such a button.
    if (auto cancelButton = treasuryform_parts::Part<engine::Button>(panel, "CancelBtn"); cancelButton && cancel) {
        cancelButton->onClick.AddListener(cancel).Release();
    }
    return panel;
}

void Burst(const engine::Ref<UIRangeRandomGenerator>& ref) {
    if (UIRangeRandomGenerator* burst = ref.TryGet()) burst->StartPlay();
}

}  // namespace uitreasuryformwin_detail

void UITreasuryForm::ShowWinReward() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr) return;
    const engine::Ref<UITreasuryForm> self(this);
    if (!m_winPanel) {
        m_winPanel = uitreasuryformwin_detail::MakePanel(Owner(), kWinPanelTemplate, Callback<>(self, &UITreasuryForm::CloseWinReward),
                                                         Callback<>(self, &UITreasuryForm::CloseWinReward), {});
    }
    engine::SceneObject* panel = m_winPanel.TryGet();
    if (panel == nullptr) {
        FLogger::LogWarning("UITreasuryForm: no win panel template; the win is not shown");
        return;
    }
    panel->SetActive(true);
    // Both bonuses are percentages with the fraction dropped, and the shop share is taken on the
    // reward plus the lucky part. A reward of 200 with 50 percent luck gives 100, and an income
    // ratio of 10 then gives 300 * 10 / 100 = 30. Without a lucky race the first bonus is 0 and
    // the shop share is 20.
    const std::int32_t lucky = treasury->IsRaceAddition ? treasury->WinReward * treasury->LuckPercent / 100 : 0;
    const std::int32_t shop = (treasury->WinReward + lucky) * Player::GoldIncomeRatio / 100;
    treasuryform_parts::SetText(treasuryform_parts::Part<engine::Text>(panel, "WinCount"),
                                LanguageTool::GetTextByKey("brul_UI_MessageBox_TreasuryPVP_WinCount", treasury->WinCount));
    treasuryform_parts::SetText(treasuryform_parts::Part<engine::Text>(panel, "LuckyReward"), std::to_string(lucky));
    treasuryform_parts::SetText(treasuryform_parts::Part<engine::Text>(panel, "ShopReward"), std::to_string(shop));
    // This is the plain reward; the two bonuses stand in their own texts and are not added in.
    treasuryform_parts::SetText(treasuryform_parts::Part<engine::Text>(panel, "WinReward"), std::to_string(treasury->WinReward));
}

// Plays the win burst and counts the box text from its previous total to the current one, for
// instance from 500 to 830. It is called when the win panel closes without an offer, or later from
// RefreshAdditon.
void UITreasuryForm::RollHaveCoin() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr) return;
    uitreasuryformwin_detail::Burst(winAnimation);
    treasuryform_parts::SetText(m_haveCoinText, "0");
    treasuryform_parts::Roll(m_haveCoinText, treasury->LastCoinBoxCount, treasury->CoinBoxCount);
}

void UITreasuryForm::CloseWinReward() {
    engine::SceneObject* panel = m_winPanel.TryGet();
    if (panel == nullptr) return;
    // Hidden before the offer opens, so the two panels do not overlap and RefreshRewardItem stops
    // holding back the new box count.
    panel->SetActive(false);
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury != nullptr && treasury->WinDiamondCost >= 1) {
        ShowBlessUI();
        // The coin box rolls once the addition is settled.
        isShowWinAnimation = true;
        return;
    }
    RollHaveCoin();
}

void UITreasuryForm::ShowBlessUI() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    // Three losses end the run, so there are no further steps for an addition to raise and no
    // offer is made.
    if (treasury == nullptr || treasury->FailCount > 2) return;
    const engine::Ref<UITreasuryForm> self(this);
    if (!m_blessPanel) {
        m_blessPanel = uitreasuryformwin_detail::MakePanel(Owner(), kBlessPanelTemplate, Callback<>(self, &UITreasuryForm::CancelDiamond),
                                                           Callback<>(self, &UITreasuryForm::DaimondReward),
                                                           Callback<>(self, &UITreasuryForm::CancelDiamond));
    }
    engine::SceneObject* panel = m_blessPanel.TryGet();
    if (panel == nullptr) {
        FLogger::LogWarning("UITreasuryForm: no re-roll panel template; the offer is not shown");
        return;
    }
    // The total without any addition is subtracted below, so the panel shows only the extra gold.
    // With steps of 100 and 200 left, an addition of 10 and a factor of 3, the base is 300, the
    // plain gain 330 - 300 = 30 and the paid gain 390 - 300 = 90.
    const std::int32_t base = getTotalLeaveCoin(0);
    treasuryform_parts::SetText(treasuryform_parts::Part<engine::Text>(panel, "PercentText"),
                                LanguageTool::GetTextByKey("brul_UI_TreasuryPVP_BlessAwardPercentage", treasury->WinRewardAddition));
    treasuryform_parts::SetText(treasuryform_parts::Part<engine::Text>(panel, "OkBtn/Label"), std::to_string(treasury->WinDiamondCost));
    treasuryform_parts::SetText(treasuryform_parts::Part<engine::Text>(panel, "PercentGold"),
                                std::to_string(getTotalLeaveCoin(treasury->WinRewardAddition) - base));
    treasuryform_parts::SetText(treasuryform_parts::Part<engine::Text>(panel, "DiamondGold"),
                                std::to_string(getTotalLeaveCoin(treasury->WinRewardAddition * treasury->WinRewardTimes) - base));
    treasuryform_parts::SetText(treasuryform_parts::Part<engine::Text>(panel, "DiamondText"),
                                LanguageTool::GetTextByKey("brul_UI_TreasuryPVP_BlessAwardDiamond", treasury->WinRewardTimes));
    // Switched on last, when the texts already hold this offer's numbers.
    panel->SetActive(true);
}

void UITreasuryForm::DaimondReward() {
    treasuryform_parts::Show(m_blessPanel, false);
    if (TreasuryPVPSystem* treasury = CurrentTreasurySystem()) treasury->RequestAddBlessBuff();
}

// Serves both the cancel button and the back key, so leaving the panel either way reports the
// refusal to the treasury system.
void UITreasuryForm::CancelDiamond() {
    treasuryform_parts::Show(m_blessPanel, false);
    if (TreasuryPVPSystem* treasury = CurrentTreasurySystem()) treasury->CancelDiamondAddition();
}

void UITreasuryForm::RefreshDiamondState() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr) return;
    // Opens the offer only when neither panel is visible. If the win panel is up, CloseWinReward
    // makes the offer in its turn; if the offer is already open, it is left alone.
    if (!uitreasuryformwin_detail::Shown(m_winPanel) && !uitreasuryformwin_detail::Shown(m_blessPanel) &&
        treasury->WinDiamondCost > 0) {
        ShowBlessUI();
    }
}

// Rolls the amounts from the old to the new addition; the third argument of the event is not used.
void UITreasuryForm::RefreshAdditon(std::int32_t oldPercent, std::int32_t newPercent, bool) {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr) return;
    for (const auto& [itemRef, row] : m_awardMap) {
        engine::SceneObject* item = itemRef.TryGet();
        // Steps already won show their recorded reward, which a new addition does not change, so
        // they are left out.
        if (item == nullptr || !row || treasury->WinCount >= row->Id()) continue;
        const std::int32_t g = treasuryform_parts::StepGold(*row);
        // Gives the same whole number as refreshWinItem: 150 gold going from 0 to 15 percent rolls
        // from 150 to 150 * 115 / 100 = 172, so a later refresh does not make the text jump.
        const std::int32_t from = g * (oldPercent + 100) / 100;
        const std::int32_t to = g * (newPercent + 100) / 100;
        const treasuryform_parts::AwardItem parts = treasuryform_parts::AwardItem::Of(item);
        treasuryform_parts::Roll(parts.Gold1, from, to);
        treasuryform_parts::Roll(parts.Gold2, from, to);
    }
    treasuryform_parts::SetText(m_leaveCoinText, std::to_string(getTotalLeaveCoin(treasury->curRewardAddition)));
    treasuryform_parts::SetText(m_addPercentText, std::to_string(treasury->curRewardAddition) + "%");
    treasuryform_parts::SetText(m_lastCount, "0");
    treasuryform_parts::Roll(m_lastCount, getTotalLeaveCoin(oldPercent), getTotalLeaveCoin(newPercent));
    // Plays the coin roll that CloseWinReward put off. The flag is cleared below so that a later
    // change of the addition does not repeat it.
    if (isShowWinAnimation) RollHaveCoin();
    uitreasuryformwin_detail::Burst(diamondAnimation);
    isShowWinAnimation = false;
}
