// The currency bar, vitality regain and purchase, the balloon, the stage reward popups and the journey
// progress of the campaign map view.
#include <algorithm>
#include <stdexcept>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/profile/Balloon.h"
#include "config/DBtools.h"
#include "config/dCard.h"
#include "ui/framework/UIManagement.h"
#include "ui/hooks/CardUiHooks.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/tables/PveTables.h"
#include "config/tables/TaskTables.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/tween/TweenComponents.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/Networker.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/vitality/VitalityMessages.h"
#include "pve/PVESystem.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WarMap.h"
#include "pve/screens/WarMapItem.h"
#include "ui/anim/UITextChangeValue.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pveview {

using namespace pveviewtools;

namespace warmaprewardsdetail {

TutorialHooks& Guide() { return AppHook<TutorialHooks>::Current(); }
// HasTutorialForm is tested first, so isGuide is asked only when a tutorial form exists.
bool GuideRuns() { return Guide().HasTutorialForm() && Guide().isGuide(); }
// A borrowed pointer that can be null; callers fetch it anew in each method and do not store it.
PlayerDataInfo* Data() { return Player::PlayerData.get(); }

// Starts the number change from the value the widget holds now, so a refresh in the middle of a
// roll continues from there.
void Roll(const engine::Ref<UITextChangeValue>& ref, std::int32_t to) {
    if (UITextChangeValue* v = ref.TryGet()) v->SetChangeValue(v->value, to, "");
}

// The number of rows doubles as the daily purchase limit: ShowEnergyPanel and OnClickBuyEnergyBtn
// compare it with TodayBuyEnergyCount. A table that is not loaded counts as 0 and so blocks
// buying.
std::size_t EnergyRows() {
    return SrcFactory::t_energyContainer ? SrcFactory::t_energyContainer->GetList().size() : 0;
}
std::shared_ptr<T_energyResolve> EnergyRow(std::int32_t id) {
    return SrcFactory::t_energyContainer ? SrcFactory::t_energyContainer->GetBean(id) : nullptr;
}
// The price is the second entry of PriceList; a shorter list gives 0 instead of reading past its
// end.
std::int32_t Price(const T_energyResolve& row) { return row.PriceList().size() > 1 ? row.PriceList()[1] : 0; }

void SetIcon(const engine::Ref<engine::Image>& ref, std::int32_t type) {
    if (engine::Image* image = ref.TryGet()) {
        image->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
        image->SetNativeSize();
    }
}

// Keeps the look in step with the state: a disabled button gets the DisColor material, and a null
// material removes it again when the button is enabled.
void EnableBuy(const engine::Ref<engine::Button>& ref, bool enabled) {
    engine::Button* button = ref.TryGet();
    if (button == nullptr) return;
    button->SetInteractable(enabled);
    if (auto* image = button->Owner()->GetComponent<engine::Image>()) image->SetMaterial(enabled ? nullptr : UITool::DisColor());
}

}  // namespace warmaprewardsdetail

using namespace warmaprewardsdetail;

std::int32_t WarMap::VitalityCap() { return GameDatas::clientGameData ? GameDatas::clientGameData->VitalityCap : 99; }

// Leaves the bar as it is when there is no player data. The cast to float matters, as integer
// division would give 0 below the cap: vitality 30 with a cap of 120 fills the bar to 0.25 and
// shows "/120" beside it.
void WarMap::RefreshCurrencyValues() {
    const PlayerDataInfo* data = Data();
    if (data == nullptr) return;
    const std::int32_t cap = VitalityCap();
    Roll(vitalityValue, data->Vitality);
    SetText(vitalityMax, "/" + std::to_string(cap));
    if (engine::Slider* bar = vitalityBar.TryGet()) bar->SetValue(cap > 0 ? static_cast<float>(data->Vitality) / cap : 0.0f);
    Roll(goldValue, data->Gold);
    Roll(diamondValue, data->Diamonds);
    Roll(dustValue, data->Dust);
}

void WarMap::RefreshGold() {
    RefreshCurrencyValues();
    RefreshTipShow();
}

// Adds one point of vitality locally, and only below the cap. At or above it the count and the
// timer stay unchanged and just the texts are refreshed.
void WarMap::RecoverVitality() {
    PlayerDataInfo* data = Data();
    if (data == nullptr) return;
    const std::int32_t cap = VitalityCap();
    if (data->Vitality < cap) {
        ++data->Vitality;
        if (PVESystem* pve = CurrentPveSystem()) {
            // The time moves on by one whole interval instead of jumping to the present, so time
            // already passed toward the next point is not lost.
            pve->LastVitalityTime += PVESystem::kVitalityInterval;
            pve->showVitalityTime = static_cast<float>(PVESystem::kVitalityInterval);
        }
    }
    Roll(vitalityValue, data->Vitality);
    SetText(vitalityMax, "/" + std::to_string(cap));
}

// Purchases are numbered from 1, so the next one uses row bought + 1. With 5 rows and 2 bought,
// row 3 supplies price and energy and the text says 3 purchases are left; with 5 bought the button
// is disabled and the limit text is shown. The challenge flag changes only the body text.
void WarMap::ShowEnergyPanel(bool challenge) {
    const PlayerDataInfo* data = Data();
    const std::int32_t bought = data != nullptr ? data->TodayBuyEnergyCount : 0;
    const auto rows = static_cast<std::int32_t>(EnergyRows());
    if (bought >= rows) {
        SetText(energyBody, LanguageTool::GetTextByKey(challenge ? "brul_挑战接口活力不足提示" : "brul_今日购买活力次数已达上限"));
        SetText(energyTitle, LanguageTool::GetTextByKey("brul_提示"));
        EnableBuy(energyBuyBtn, false);
    } else if (const auto row = EnergyRow(bought + 1)) {
        EnableBuy(energyBuyBtn, true);
        SetText(energyBody, LanguageTool::GetTextByKey(challenge ? "brul_挑战接口活力购买提示" : "brul_活力购买提示",
                                                       Price(*row), row->Energy(), rows - bought));
        SetText(energyTitle, LanguageTool::GetTextByKey("brul_恢复活力"));
    }
    if (!Shown(energyPanel)) Show(energyPanel, true);
}

void WarMap::OnClickEnergyBtn() {
    const PlayerDataInfo* data = Data();
    // At 999 or more vitality the purchase panel does not open; the player gets a message instead.
    // This limit is separate from VitalityCap, so buying above the cap is possible.
    if (data != nullptr && data->Vitality >= 999) {
        MessageBox::ShowMessage("brul_提示", "brul_UI_MessageBox_MaxMpValue", true, MessageBoxButtonChoice::Ok);
        return;
    }
    ShowEnergyPanel(false);
}

// Sends the purchase number, not an amount of energy. The limit is checked again here because the
// count may have changed while the panel was open. The loading tip begun here is ended by
// BuyEnergyResult.
void WarMap::OnClickBuyEnergyBtn() {
    const PlayerDataInfo* data = Data();
    const std::int32_t bought = data != nullptr ? data->TodayBuyEnergyCount : 0;
    if (bought >= static_cast<std::int32_t>(EnergyRows())) return;
    ReqBuyVitalityMessage request;
    request.BuyNum(bought + 1);
    Networker::Instance().SendMessage(request, request.GetId());
    Show(energyPanel, false);
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
}

void WarMap::CloseEnergyPanel() { Show(energyPanel, false); }

// Handles the answer to the purchase request: 0 is success, 2 leads to the prompt for buying
// diamonds, and other codes show an error message. The loading tip ends first, so it goes away
// whatever the code is.
void WarMap::BuyEnergyResult(std::int32_t ms) {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    PlayerDataInfo* data = Data();
    const std::int32_t bought = data != nullptr ? data->TodayBuyEnergyCount : 0;
    // The row is read before the count goes up, so it describes the purchase just answered. With 2
    // bought it is row 3; read after the increment it would be row 4 and the popup would show the
    // wrong energy.
    const auto row = EnergyRow(bought + 1);
    if (ms == 2) {
        Show(energyPanel, false);
        Show(goBuyDiamond, true);
        SetText(buyDiamondText, LanguageTool::GetTextByKey("brul_活力购买前往充值提示", row ? Price(*row) : 0));
    } else if (ms == 0) {
        if (data != nullptr) ++data->TodayBuyEnergyCount;
        if (!row) return;
        SetText(buyWinText, "+ " + std::to_string(row->Energy()));
        Show(goBuyWinPanel, true);
        RefreshGold();
        // The lambda holds its own copy of the panel reference, so closing the form does not
        // depend on this view.
        UITool::RegisterCurrentForm(Callback<>([panel = goBuyWinPanel] { Show(panel, false); }));
    } else {
        MessageBox::ShowMessage("brul_提示", "brul_购买体力异常", true, MessageBoxButtonChoice::Ok);
    }
}

void WarMap::OnClickGoStore() {
    Show(goBuyDiamond, false);
    // The deck tip is hidden only if the shop was really entered; otherwise the player stays here
    // and still sees it.
    if (EnterShopFrom(Owner(), ShopHooks::DiamondShop, "WarMap: no lobby for the diamond shop") && Shown(deckTip)) {
        Show(deckTip, false);
    }
}

// The button is disabled while the tip dialog is open so that a second press cannot stack another
// one. DisableButton, passed as the dialog's callback, makes it usable again.
void WarMap::OnPressMp() {
    if (engine::Button* b = vitalityTipBtn.TryGet()) b->SetInteractable(false);
    MessageBox::ShowVitalityTipMessage("brul_活力", MessageBoxButtonChoice::Ok,
                                       Callback<>(engine::Ref<WarMap>(this), &WarMap::DisableButton));
}

// Enables the button, contrary to its name.
void WarMap::DisableButton() {
    if (engine::Button* b = vitalityTipBtn.TryGet()) b->SetInteractable(true);
}

void WarMap::SpawnBalloon(std::int32_t num) {
    // One balloon at a time: nothing is created while the reference still points to a live one.
    if (num < 1 || balloon) return;
    if (!TemplateBalloon) TemplateBalloon = CustomResources::GetTemplateByName("UI/PVE/Balloon");
    engine::SceneObject* parent = BalloonPos.TryGet();
    if (!TemplateBalloon || parent == nullptr) {
        FLogger::LogWarning("WarMap: no balloon template or anchor");
        return;
    }
    engine::SceneObject* o = UITool::CreateObject(TemplateBalloon, parent->GetTransform());
    if (o == nullptr) return;
    o->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
    o->GetTransform()->SetLocalPosition({0, 0, 0});
    balloon = engine::Ref<Balloon>(o->GetComponent<Balloon>());
}

// An amount of 1 or more shows the currency popup and ignores cardList; a smaller amount shows the
// card popup, or nothing at all if the list is null or empty. Showing one popup hides the other.
void WarMap::GrantReward(std::int32_t amount, std::int32_t type, std::shared_ptr<std::vector<std::int32_t>> cardList) {
    if (amount < 1) {
        if (!cardList || cardList->empty()) return;
        auto tmpl = CustomResources::GetTemplateByName("UI/CardManager/UICardCommonForm");
        engine::SceneObject* anchor = bonusCardList.TryGet();
        for (std::int32_t card : *cardList) {
            engine::SceneObject* view = tmpl && anchor != nullptr ? UITool::CreateObject(tmpl, anchor->GetTransform()) : nullptr;
            // A card whose view cannot be created is skipped, and the popup still opens with the
            // rest.
            if (view == nullptr) continue;
            view->GetTransform()->SetLocalScale({1, 1, 1});
            HookSlot<CardUiHooks>::Current().RefreshCardView(view, card, 0);
            rewardCardImages.emplace_back(view);
        }
        Show(goBattleCardBonus, true);
        Show(goBattleBonus, false);
    } else {
        SetAnchored(imageBonusWindow, {0, 0});
        SetSize(imageBonusWindow, {730, 444});
        SetAnchored(textBonusTran, {0, -126});
        // Type 0 is shown as gold, type 1 as dust and type 13 as a plain number; for other types
        // the text keeps its previous content while the icon still changes.
        if (type == 0) {
            SetText(textFinalBonus, Player::GoldBonusText(amount));
        } else if (type == 13) {
            SetText(textFinalBonus, std::to_string(amount));
        } else if (type == 1) {
            SetText(textFinalBonus, Player::DustBonusText(amount, true));
        }
        SetIcon(textFinalImage, type);
        Show(goBattleBonus, true);
        Show(goBattleCardBonus, false);
    }
    // The map guide is switched off while a reward popup is open; AfterBonusClosed switches it on
    // again.
    if (GuideRuns()) Guide().isWarMapGuide(false);
}

namespace warmaprewardsdetail {
// Empties the reward stored in PVESystem once its popup is closed, so the same reward is not
// presented again.
void ClearBattleReward() {
    if (PVESystem* pve = CurrentPveSystem()) {
        pve->GoldReward = 0;
        pve->CampaignRewardType = 0;
        pve->CardRewards.reset();
        pve->DustConvertedCards.clear();
        pve->DustConvertedAmounts.clear();
    }
}
}  // namespace warmaprewardsdetail

void WarMap::CloseBattleBonus() {
    ClearBattleReward();
    Show(goBattleBonus, false);
    AfterBonusClosed(false);
}

void WarMap::CloseCardBattleBonus() {
    // The dust message must come before ClearBattleReward, which empties the two lists it is
    // worked out from.
    if (PVESystem* pve = CurrentPveSystem()) CardShowTips(pve->DustConvertedCards, pve->DustConvertedAmounts);
    ClearBattleReward();
    Show(goBattleCardBonus, false);
    AfterBonusClosed(true);
}

// Common end of both reward popups: first the pending unlock effect, with a slide to the new page
// if needed, then the guide, then the page turn. The flag isPlayUnlockEffect is cleared at once,
// so the effect runs once per unlock.
void WarMap::AfterBonusClosed(bool cardPopup) {
    float duration = 0.2f;
    if (isPlayUnlockEffect) {
        isPlayUnlockEffect = false;
        engine::SceneObject* area = goMap.TryGet();
        // If the unlocked page is not the current one, the map slides there for a second and the
        // effect is delayed by the same time, so it plays on arrival; otherwise the delay is 0.2.
        // With a Screen_X of 1280, page 2 lies at x = -2560.
        if (area != nullptr && m_unlockPage != 0 && m_unlockPage != m_pageIndex) {
            duration = 1.0f;
            auto* tween = engine::PositionTweener::Begin(area, duration, {-Screen_X * static_cast<float>(m_unlockPage), 0, 0});
            if (tween != nullptr) {
                tween->delay = 0;
                // The page index changes only when the slide is done, so the buttons match what is
                // on screen. The lambda goes through a Ref because the view may be destroyed
                // before the tween ends.
                tween->AddOnFinished([self = engine::Ref<WarMap>(this)] {
                    if (WarMap* map = self.TryGet()) {
                        map->m_pageIndex = map->m_unlockPage;
                        map->m_unlockPage = 0;
                        map->RefreshPageBtn();
                    }
                });
            }
        }
        for (const auto& ref : listWarMapItems) {
            if (WarMapItem* item = ref.TryGet()) item->PlayUnlockEffect(duration);
        }
    }
    if (GuideRuns()) {
        const std::int32_t guide = Data() != nullptr ? Data()->GuideId : 0;
        // After the card popup only guide step 29 counts as leaving the battle; after the currency
        // popup steps 27 to 29 do.
        const bool exitStep = cardPopup ? guide == 29 : (guide >= 27 && guide <= 29);
        const std::int32_t cleared = Player::GetPVEPassCount(1, true);
        if (exitStep) {
            Guide().DoGuideUI(GuideValue(UIGuide::ExitBattle), 0);
        } else if (cleared > 1) {
            Guide().DoGuideUI(GuideValue(UIGuide::CampaignWinsReachN), cleared);
        }
        Guide().isWarMapGuide(true);
        Guide().OpenWarMapGuide();
        // With exactly 5 stages cleared the running guide takes over: the rest of the method,
        // including the page turn, is skipped.
        if (cleared == 5) return;
    }
    if (engine::SceneObject* popup = goBattleFinishCardBonus.TryGet()) {
        if (auto* entry = popup->GetComponent<UIManagement>()) entry->callback = Callback<>(engine::Ref<WarMap>(this), &WarMap::CloseBattleOnClick);
    }
    const PVESystem* pve = CurrentPveSystem();
    if (pve != nullptr && pve->LastPveNum < PageCount()) onPageUp();
}

// The two lists run in parallel, one amount per card id. Nothing is shown if there are no cards or
// they are worth no dust.
void WarMap::CardShowTips(const std::vector<std::int32_t>& cardIds, const std::vector<std::int32_t>& cardNums) {
    if (cardIds.empty()) return;
    const std::int32_t dust = Player::CalcDustFromCards(cardIds, cardNums);
    if (dust < 1) return;
    MessageBox::ShowMessage("brul_提示", LanguageTool::GetTextByKey("brul_卡牌超出上限提示", Player::DustBonusText(dust, true)),
                            true, MessageBoxButtonChoice::Ok);
}

// Fills the journey bar and its reward from the task tables and the player's progress, requests
// the reward when the threshold is met, and starts the animation after a completed battle. Missing
// table data is thrown as an exception and logged at the end, so widgets already set by then keep
// their new state.
void WarMap::getAchievement() {
    try {
        Show(journeyBarObject, true);
        Show(journeyRewardBlock, true);
        Show(finalText, false);
        // Maps 1 to 8 use tasks 6 to 13, so map 3 reads task 8. For another map id the task number
        // stays as it was.
        if (m_mapID >= 1 && m_mapID <= 8) task = m_mapID + 5;
        const auto row = SrcFactory::t_taskContainer ? SrcFactory::t_taskContainer->GetBean(task) : nullptr;
        if (!row) throw std::runtime_error("no t_task row " + std::to_string(task));
        if (const auto info = AppHook<TaskHooks>::Current().AchievementInfo(task)) {
            m_rate = info->Rate;
            m_reward = info->Reward;
        }
        taskTimes = row->TaskTimesList();
        const auto& rewards = row->TaskRewardList();
        if (rewards.empty() || taskTimes.empty()) throw std::runtime_error("task " + std::to_string(task) + " has no steps");
        // m_reward works as the index of the next reward. With 3 rewards, 1 selects the second
        // one, while 3 means all are claimed and the last one is shown. A negative value is raised
        // to 0.
        const bool allClaimed = m_reward > static_cast<std::int32_t>(rewards.size()) - 1;
        const std::size_t step = allClaimed ? rewards.size() - 1 : static_cast<std::size_t>(std::max(0, m_reward));
        const auto rewardRow = SrcFactory::t_taskrewardContainer ? SrcFactory::t_taskrewardContainer->GetBean(rewards[step]) : nullptr;
        // An entry holds type, number and, for type 23, a card id in third place. The size is
        // checked here because the first two are read without further tests.
        if (!rewardRow || rewardRow->TaskRewardLists().empty() || rewardRow->TaskRewardLists().front().size() < 2)
            throw std::runtime_error("no t_taskreward entry " + std::to_string(rewards[step]));
        const std::vector<std::int32_t>& first = rewardRow->TaskRewardLists().front();
        const std::int32_t firstType = first[0];
        rewardNum = first[1];
        // Types 23, 5 and 6 make the reward button usable, and rewardType is stored for them
        // alone. Type 23 takes its icon from the card's rarity.
        if (firstType == 23 || firstType == 5 || firstType == 6) {
            if (firstType == 23 && first.size() > 2) {
                const auto card = DBtools::GetCardMod(first[2]);
                if (engine::Image* icon = journeyRewardIcon.TryGet(); icon != nullptr && card) {
                    icon->SetSprite(UITool::GetCardRarityIcon(card->Rarity));
                    icon->SetNativeSize();
                }
            }
            rewardType = firstType;
            if (engine::Button* b = journeyRewardBtn.TryGet()) b->SetInteractable(true);
        } else if (engine::Button* b = journeyRewardBtn.TryGet()) {
            b->SetInteractable(false);
        }
        // The threshold list may be shorter than the reward list, so the index is held to its last
        // entry.
        const std::size_t totalAt = allClaimed ? taskTimes.size() - 1 : std::min(step, taskTimes.size() - 1);
        total = taskTimes[totalAt];
        std::int32_t next = 0;
        std::int32_t previous = 0;
        if (allClaimed) {
            if (engine::Slider* bar = journeyBar.TryGet()) bar->SetValue(1);
            SetText(journeyBarText, std::to_string(total) + "/" + std::to_string(total));
            SetText(journeyRewardText, "x " + std::to_string(rewardNum));
        } else {
            // Finds the first threshold above the progress. With thresholds 5, 10, 20 and m_rate
            // 7, at is 1, next is 10 and previous is 5; the bar stands at 0.4 and the text reads
            // "2/5".
            std::size_t at = 0;
            while (at < taskTimes.size() && taskTimes[at] <= m_rate) ++at;
            next = at < taskTimes.size() ? taskTimes[at] : taskTimes.back();
            previous = at == 0 ? 0 : taskTimes[std::min(at, taskTimes.size()) - 1];
            // Past the last threshold both ends would be the same value, so previous moves one
            // step back. With 5, 10, 20 and m_rate 20 the span is 10 to 20 and the text reads
            // "10/10"; a single threshold counts from 0.
            if (at >= taskTimes.size()) previous = taskTimes.size() > 1 ? taskTimes[taskTimes.size() - 2] : 0;
            if (m_rate == taskTimes.back()) {
                Show(journeyBarObject, false);
                Show(journeyRewardBlock, false);
                Show(finalText, true);
            }
            SetText(journeyRewardText, "x " + std::to_string(rewardNum));
            const std::int32_t span = next - previous;
            // An empty span (equal thresholds) is a full step, never a division by zero.
            newSliderValue = span > 0 ? static_cast<float>(m_rate - previous) / static_cast<float>(span) : 1.0f;
            if (engine::Slider* bar = journeyBar.TryGet()) bar->SetValue(newSliderValue);
            SetText(journeyBarText, std::to_string(m_rate - previous) + "/" + std::to_string(span));
        }
        if (m_rate >= total) {
            ReqTaskRewardMessage request;
            request.TaskId(row->Id());
            Networker::Instance().SendMessage(request, request.GetId());
        }
        PVESystem* pve = CurrentPveSystem();
        if (GameCenter::gameMainSystem && GameCenter::gameMainSystem->PreBattlePage == PreBattlePageKind::PVE && pve != nullptr &&
            pve->isCompleted) {
            // Clearing isCompleted makes the animation run once per finished battle. Setting
            // isFinish lets GrantJourneyReward open its popup, which clears it again.
            pve->isCompleted = false;
            isFinish = true;
            // When all rewards are claimed both arguments are still 0, and PlaySliderAnim then
            // simply fills the bar.
            PlaySliderAnim(next, previous);
            if (row->AutoClaim() == 1 && m_rate >= total) {
                if ((firstType >= 2 && firstType <= 7) || firstType == 23) {
                    Show(goBattleFinishCardBonus, true);
                    if (engine::SceneObject* popup = goBattleFinishCardBonus.TryGet()) {
                        if (auto* entry = popup->GetComponent<UIManagement>())
                            entry->callback = Callback<>(engine::Ref<WarMap>(this), &WarMap::CloseBattleOnClick);
                    }
                } else {
                    Show(goBattleFinishCardBonus, false);
                }
            }
        }
        // Type 23 is left out because SetIcon would replace the rarity icon chosen above.
        if (firstType != 23) SetIcon(journeyRewardIcon, firstType);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("Exception") + e.what());
    }
}

// Starts one unit behind the real progress so that the bar visibly grows. With max 10, min 5 and
// m_rate 7 it starts at 0.2 and runs to 0.4. newSliderValue must be set beforehand, since it is
// the target.
void WarMap::PlaySliderAnim(std::int32_t max, std::int32_t min) {
    engine::Slider* bar = journeyBar.TryGet();
    if (bar == nullptr) return;
    const std::int32_t span = max - min;
    if (span <= 0) {
        // Equal thresholds: a full bar at once; a repetition toward it would never end.
        bar->SetValue(1);
        return;
    }
    bar->SetValue(m_rate < min ? 0.0f : static_cast<float>(m_rate - min - 1) / static_cast<float>(span));
    // The method is given by name as a string, so renaming OnSecondFunction means changing this
    // call and the one in OverPlay too.
    InvokeRepeating("OnSecondFunction", 0.01f, 0.01f);
}

void WarMap::OnSecondFunction() {
    engine::Slider* bar = journeyBar.TryGet();
    if (bar == nullptr) {
        // If the bar is gone the repetition is stopped here, as it would otherwise keep firing
        // with nothing to move.
        OverPlay();
        return;
    }
    bar->SetValue(bar->value + 0.01f);
    // The test against 1.0 ends the run for a full bar, whose value need not rise above the
    // target.
    if (bar->value > newSliderValue || bar->value >= 1.0f) OverPlay();
}

void WarMap::OverPlay() {
    CancelInvoke("OnSecondFunction");
    // Steps of 0.01 can overshoot the target, so the exact value is written at the end.
    if (engine::Slider* bar = journeyBar.TryGet()) bar->SetValue(newSliderValue);
}

void WarMap::ShowCard(std::int32_t type) {
    const char* text = type == 5 ? "brul_随机稀有卡奖励提示" : type == 6 ? "brul_随机史诗卡奖励提示" : type == 23 ? "brul_范围内随机卡牌奖励提示" : "";
    MessageBox::ShowMessage("brul_提示", text, false, MessageBoxButtonChoice::Ok);
}

void WarMap::GrantJourneyReward(std::int32_t type, std::int32_t num) {
    if (GuideRuns()) {
        const std::int32_t guide = Data() != nullptr ? Data()->GuideId : 0;
        // During guide steps 43 to 45 with 4 stages passed the popup would get in the guide's way,
        // so it is skipped and isFinish stays set.
        if (guide >= 43 && guide <= 45 && Player::GetPVEPassCount(1, false) == 4) {
            FLogger::Log("因为新手引导跳过弹窗");
            return;
        }
    }
    // Opens only after getAchievement has noted a finished battle, and once for each; a reward
    // arriving at another time shows no popup.
    if (!isFinish) return;
    SetText(finishBonusText, type == 1 ? Player::DustBonusText(num, true) : type == 0 ? Player::GoldBonusText(num) : std::to_string(num));
    JourneyRewardType = type;
    SetIcon(finishBonusIcon, type);
    Show(goBattleFinishBonus, true);
    isFinish = false;
    if (GuideRuns()) Guide().isWarMapGuide(false);
}

void WarMap::OnButtonOk() {
    Show(goBattleFinishBonus, false);
    if (GuideRuns()) {
        Guide().DoGuideUI(GuideValue(UIGuide::ClaimBattleReward), 0);
        Guide().OpenWarMapGuide();
    }
}

// Draws the won card and keeps the part turned into dust for CloseBattleOnClick, which reports it
// when the popup closes. The lists are emptied first so that an earlier card is not reported
// again; a changeNum of 0 leaves them empty and no message appears.
void WarMap::GrantJourneyCardReward(std::int32_t cardId, std::int32_t changeNum) {
    if (engine::SceneObject* view = m_card.TryGet(); view != nullptr)
        HookSlot<CardUiHooks>::Current().RefreshCardView(view, cardId, 0);
    TempCardIDs.clear();
    TempNums.clear();
    if (changeNum > 0) {
        TempCardIDs.push_back(cardId);
        TempNums.push_back(changeNum);
    }
}

void WarMap::CloseBattleOnClick() {
    CardShowTips(TempCardIDs, TempNums);
    Show(goBattleFinishCardBonus, false);
}

}  // namespace pveview
