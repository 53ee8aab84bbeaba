/*
 * Builds the treasury match screen once, then redraws it from the treasury system's current state
 * whenever a bus event or an enabling calls Refresh. OnCreated loads templates, binds clicks,
 * prepares the paused life fades, registers the bus handlers and lays out the step items that
 * later refreshes rewrite in place. The handlers stay registered while the form is hidden, so a
 * refresh can run on an inactive form. No run state is kept here: methods fetch the treasury
 * system afresh and tolerate its absence. Collecting coins and starting a match are requests to
 * other systems, sent after local checks.
 */
#include "pvp/treasury/UITreasuryForm.h"

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "cards/screens/BattleDeck.h"
#include "config/BattleDataEnums.h"
#include "config/DeckRecord.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/tables/PvpTables.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "protocol/fight/FightType.h"
#include "pvp/PVPSystem.h"
#include "pvp/TreasuryPVPSystem.h"
#include "pvp/screens/PvpDeck.h"
#include "pvp/screens/PvpScreenParts.h"
#include "pvp/treasury/TreasuryFormParts.h"
#include "pvp/treasury/UIRangeRandomGenerator.h"
#include "ui/anim/UITextChangeValue.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/framework/UIManager.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"

namespace uitreasuryform_detail {

// The race words of the lucky-race labels, by RaceEnum value.
constexpr const char* kRaceWords[] = {"四芒帝国", "蛮石旷野", "炼狱深渊", "冬神使徒", "禅意谷", "隐秘者", "天堂港"};

using pvpscreens::MonotonicNow;

// Sets the material of a button's picture: the grey one when disabled, none when enabled.
void Grey(const engine::Ref<engine::Button>& button, bool grey) {
    // The picture is the Image on the button's own object; a missing button, or one without an
    // Image, is skipped. This changes only the look: a grey button still takes clicks unless
    // SetInteractable is switched off as well.
    engine::Button* b = button.TryGet();
    engine::Image* image = b != nullptr ? b->Owner()->GetComponent<engine::Image>() : nullptr;
    if (image != nullptr) image->SetMaterial(grey ? UITool::DisColor() : nullptr);
}

// Gives the localized race name, or an empty string for a value outside the table. With seven
// words, 0 to 6 are valid; -1 and 7 both come back empty instead of reading past the array.
std::string RaceWord(std::int32_t race) {
    if (race < 0 || race >= static_cast<std::int32_t>(std::size(kRaceWords))) return {};
    return LanguageTool::GetTextByKey(std::string("brul_") + kRaceWords[race]);
}

// The bus handlers the screen holds from its making to its end.
std::vector<EventHandle> BusHandles(UITreasuryForm* screen) {
    // OnCreated and OnDestroyed each build this list, once to register and once to unregister, so
    // an event added here is covered at both ends. The argument types of each Callback have to
    // match the handler's parameters.
    const engine::Ref<UITreasuryForm> self(screen);
    return {
        {UIEventDefine::UITreasuryPVPRefresh, Callback<>(self, &UITreasuryForm::Refresh)},
        {UIEventDefine::UITreasuryPVPAdditionRefresh, Callback<std::int32_t, std::int32_t, bool>(self, &UITreasuryForm::RefreshAdditon)},
        {UIEventDefine::UITreasuryPVPDiamondRefresh, Callback<>(self, &UITreasuryForm::RefreshDiamondState)},
        {UIEventDefine::UITreasuryPVPWin, Callback<>(self, &UITreasuryForm::ShowWinReward)},
    };
}

}  // namespace uitreasuryform_detail

// ---- lifecycle ----

void UITreasuryForm::OnCreated() {
    pvpscreens::ShareLobbyCamera(canvas.TryGet());
    WinAwardItem = CustomResources::GetTemplateByName(kAwardItemTemplate);
    TemplateBattleDeck = CustomResources::GetTemplateByName(kDeckTemplate);
    uiment = engine::Ref<UIManagement>(UIManagementOf(Owner()));
    const engine::Ref<UITreasuryForm> self(this);
    treasuryform_parts::BackKey(m_lucklyPanel.TryGet(), Callback<>(self, &UITreasuryForm::CloseLucklyPanel));
    treasuryform_parts::BackKey(HelpTipObj.TryGet(), Callback<>(self, &UITreasuryForm::CloseHelpTip));
    pvpscreens::BindClicks(this, {
        {m_matchBtn, &UITreasuryForm::Match},
        {m_closeBtn, &UITreasuryForm::Close},
        {m_openBox, &UITreasuryForm::GetWinCoin},
        {m_CoinIconBtn, &UITreasuryForm::ShowCoinTips},
        {m_lucklyBtn, &UITreasuryForm::OpenLucklyPanel},
        {m_lucklyOkBtn, &UITreasuryForm::CloseLucklyPanel},
    });
    // The three lives fade out only when a loss is shown.
    if (engine::SceneObject* lives = m_lifePanel.TryGet()) {
        // The images are looked up by name, life1 to life3, for slots 0 to 2. A missing image
        // leaves its slot null, which FailAnimation and OnDestroyed check for.
        for (std::size_t i = 0; i < tween.size(); ++i) {
            engine::Image* image = uiparts::ChildComponent<engine::Image>(lives, "life" + std::to_string(i + 1));
            if (image == nullptr) continue;
            tween[i] = engine::Tweens::Fade(image, 0.0f, kLifeFadeSeconds);
            // Without auto-kill the tween outlives its own completion, so the form can keep the
            // pointer and must kill it itself in OnDestroyed. Pausing it right away keeps the life
            // visible until FailAnimation plays it.
            tween[i]->SetAutoKill(false);
            tween[i]->Pause();
        }
    }
    ListenEvents(true, uitreasuryform_detail::BusHandles(this));
    // Tells OnDestroyed that there are handlers to take back; a form destroyed before reaching
    // this point has nothing to unregister.
    registered_ = true;
    LoadWinAward();
}

void UITreasuryForm::OnEnabled() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    // This text stands only until the next OnFrame, which writes the running countdown over it.
    // Without a treasury system OnFrame writes nothing, and the text made from 0 seconds stays.
    treasuryform_parts::SetText(m_endTimeText,
                                FirstCountdownText(treasury != nullptr ? static_cast<std::int64_t>(treasury->NewbieOpenTime) : 0));
    Refresh();
    if (UIManagement* management = uiment.TryGet()) {
        management->SetOpenAction(Callback<>(engine::Ref<UITreasuryForm>(this), &UITreasuryForm::Close));
    }
    FailAnimation();
}

// Stops the number rolls on the two coin texts when the form is hidden; a text that has no roll
// component is passed over.
void UITreasuryForm::OnDisabled() {
    for (const auto* text : {&m_lastCount, &m_haveCoinText}) {
        if (UITextChangeValue* roll = treasuryform_parts::RollOf(*text)) roll->SetEnabled(false);
    }
}

// Rewrites the countdown and its title each frame. The same time field feeds the countdown in both
// states; IsOpen only decides whether the title speaks of the activity ending or opening.
void UITreasuryForm::OnFrame(float) {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr) return;
    treasuryform_parts::SetText(m_endTimeText, UITool::dateWeekTime(static_cast<std::int64_t>(treasury->NewbieOpenTime)));
    treasuryform_parts::SetText(m_countDownTitle,
                                LanguageTool::GetTextByKey(treasury->IsOpen ? "brul_活动结束倒计时" : "brul_活动开放倒计时"));
}

void UITreasuryForm::OnDestroyed() {
    // The event manager may already be gone when the program shuts down, so its existence is
    // checked before unregistering.
    if (!registered_ || !EventManager::HasInstance()) return;
    ListenEvents(false, uitreasuryform_detail::BusHandles(this));
    for (const auto& t : tween) {
        if (t) t->Kill();
    }
}

// Splits the time into a whole UTC day and the hours past it. For example 90000 seconds is
// 1970-01-02 01:00, which gives day 2 and hour 1, and 0 gives day 1 and hour 0. Because floor
// rounds towards the past, the hour stays within 0 to 23 even for negative input.
std::string UITreasuryForm::FirstCountdownText(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds at{std::chrono::seconds{seconds}};
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const auto hour = duration_cast<hours>(at - day).count();
    return LanguageTool::GetTextByKey("brul_倒计时天数", static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
                                      static_cast<std::int32_t>(hour));
}

// ---- the step track ----

void UITreasuryForm::LoadWinAward() {
    // Runs once, from OnCreated, and appends to m_awardMap without clearing it, so a second call
    // would double the items. If the panel, the item template or the table is missing, the map
    // stays empty and the track shows no steps.
    engine::SceneObject* panel = m_awardPanel.TryGet();
    if (panel == nullptr || !WinAwardItem || !SrcFactory::t_goldMatchRewardContainer) return;
    const auto& rows = SrcFactory::t_goldMatchRewardContainer->GetList();
    engine::Transform* parent = panel->GetTransform()->Parent();
    const engine::UiRect* parentRect = parent != nullptr ? parent->AsUiRect() : nullptr;
    const float width = parentRect != nullptr ? parentRect->GetRect().width : 0.0f;
    for (const auto& row : rows) {
        if (!row) continue;
        engine::SceneObject* item = UITool::CreateObject(WinAwardItem, panel->GetTransform());
        if (item == nullptr) break;
        item->GetTransform()->SetLocalScale(engine::Vector3::one);
        // Places the item in proportion to its step number. With a parent 1220 wide, twelve rows
        // and Id 3, x is 1200 * 3 / 12 = 300. RefreshWinCount gives the bar the same 300 at three
        // wins, but divides by kTrackSteps, so bar and items line up only while the table has
        // twelve rows.
        const float x = (width - kTrackMargin) * static_cast<float>(row->Id()) / static_cast<float>(rows.size());
        item->GetTransform()->SetLocalPosition(engine::Vector3(x, 0, 0));
        refreshWinItem(item, *row);
        // The map shares ownership of the row, so later refreshes can use it without going back to
        // the table.
        m_awardMap.emplace_back(engine::Ref<engine::SceneObject>(item), row);
    }
}

// Draws one step from its row and the run's state. A step still ahead shows its gold with the
// current addition; a step already won shows the amount recorded in the reward history.
void UITreasuryForm::refreshWinItem(engine::SceneObject* item, const T_goldMatchRewardResolve& row) {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (item == nullptr || treasury == nullptr) return;
    const treasuryform_parts::AwardItem parts = treasuryform_parts::AwardItem::Of(item);
    treasuryform_parts::SetText(parts.WinText, std::to_string(row.Id()) + LanguageTool::GetTextByKey("brul_胜"));
    const std::int32_t g = treasuryform_parts::StepGold(row);
    // Integer division drops the fraction: 150 gold at 15 percent gives 150 + 2250 / 100 = 172.
    // getTotalLeaveCoin rounds each step the same way, so its total equals the sum of the steps
    // shown.
    std::int32_t shown = g + g * treasury->curRewardAddition / 100;
    if (treasury->WinCount >= row.Id()) {
        // Zeroed before the lookup so that a won step with no history entry shows 0 and not the
        // projected amount above.
        shown = 0;
        treasury->HistoryReward.TryGetValue(row.Id(), shown);
    }
    treasuryform_parts::SetText(parts.Gold1, std::to_string(shown));
    treasuryform_parts::SetText(parts.Gold2, std::to_string(shown));
    // Comparing the Id with the row count relies on Ids running from 1 without gaps. The last step
    // takes the first style, hides its mark and enlarges its icon; other steps take the first
    // style only when their addition list is not empty.
    const bool last = SrcFactory::t_goldMatchRewardContainer &&
                      row.Id() == static_cast<std::int32_t>(SrcFactory::t_goldMatchRewardContainer->GetList().size());
    const bool first = last || !row.AdditionList().empty();
    treasuryform_parts::Show(parts.Style1, first);
    treasuryform_parts::Show(parts.Style2, !first);
    treasuryform_parts::Show(parts.Mark, !last);
    if (engine::SceneObject* icon = parts.GoldIcon.TryGet()) {
        const float s = last ? 1.4f : 1.0f;
        icon->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
    }
}

void UITreasuryForm::RefreshRewardItem() {
    for (const auto& [item, row] : m_awardMap) {
        if (row) refreshWinItem(item.TryGet(), *row);
    }
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr) return;
    const std::string leave = std::to_string(getTotalLeaveCoin(treasury->curRewardAddition));
    treasuryform_parts::SetText(m_leaveCoinText, leave);
    treasuryform_parts::SetText(m_lastCount, leave);
    const engine::SceneObject* win = m_winPanel.TryGet();
    const bool winShown = win != nullptr && win->ActiveInHierarchy();
    // While the win panel is up, the box keeps showing the count from before the win, so that the
    // later roll from the old to the new count does not give the result away. A previous count of
    // 0 falls through to the current one.
    treasuryform_parts::SetText(m_haveCoinText, std::to_string(treasury->LastCoinBoxCount > 0 && winShown
                                                                   ? treasury->LastCoinBoxCount
                                                                   : treasury->CoinBoxCount));
    treasuryform_parts::SetText(m_historyCoinText, std::to_string(treasury->HistoryCoin));
    treasuryform_parts::SetText(m_addPercentText, std::to_string(treasury->curRewardAddition) + "%");
}

// Adds up the rows from index WinCount on, which takes the list to be in step order. With 10 wins
// and twelve rows it counts steps 11 and 12: at 100 and 200 gold and 15 percent that is 115 + 230
// = 345. Once every step is won, or with no table or system, the result is 0.
std::int32_t UITreasuryForm::getTotalLeaveCoin(std::int32_t percent) const {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr || !SrcFactory::t_goldMatchRewardContainer) return 0;
    const auto& rows = SrcFactory::t_goldMatchRewardContainer->GetList();
    // The count is the server's: a negative one starts at the first step.
    const std::size_t from = treasury->WinCount > 0 ? static_cast<std::size_t>(treasury->WinCount) : 0;
    std::int32_t total = 0;
    for (std::size_t i = from; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        const std::int32_t g = treasuryform_parts::StepGold(*rows[i]);
        total += g + percent * g / 100;
    }
    return total;
}

std::int32_t UITreasuryForm::getRewardCount(const std::string& cell) {
    const nlohmann::json parsed = engine::safejson::Read(cell, "treasury reward cell");
    // The order of the tests matters: each index is read only after the type and size before it
    // are known to fit. A cell such as [[1,500],[2,30]] gives 500; an empty array, a one-element
    // pair or a fractional amount gives 0.
    if (!parsed.is_array() || parsed.empty() || !parsed[0].is_array() || parsed[0].size() < 2 ||
        !parsed[0][1].is_number_integer()) {
        return 0;
    }
    return parsed[0][1].get<std::int32_t>();
}

// ---- the form ----

void UITreasuryForm::Refresh() {
    RefreshOpenState();
    RefreshDeck();
    RefreshWinCount();
    RefreshGetCoinButton();
    RefreshRewardItem();
    // A refresh can arrive by event while the form is hidden; the fades then wait for OnEnabled,
    // which calls FailAnimation itself.
    if (Owner()->ActiveInHierarchy()) FailAnimation();
}

// A missing treasury system counts as closed. The match button is both disabled and greyed, so
// unlike the coin box it does not react to a press.
void UITreasuryForm::RefreshOpenState() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    const bool open = treasury != nullptr && treasury->IsOpen;
    if (engine::Button* b = m_matchBtn.TryGet()) b->SetInteractable(open);
    uitreasuryform_detail::Grey(m_matchBtn, !open);
}

void UITreasuryForm::RefreshDeck() {
    // The notice and the deck rows do not depend on the treasury system, so they are filled before
    // its check; the required power falls back to 0 while the game data is not loaded.
    const std::int32_t power =
        GameDatas::clientGameData ? GameDatas::clientGameData->PointsMatchRequiredCombatPower : 0;
    treasuryform_parts::SetText(NoticeText, LanguageTool::GetTextByKey("brul_不足{0}的卡组不能参加积分赛", power));
    ShowDeckRows(DeckList, GroupDeckContent.TryGet(), TemplateBattleDeck, Player::CurrentDeckNumber());
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr) return;
    treasuryform_parts::SetText(m_lucklyPercentText, std::to_string(treasury->LuckPercent) + "%");
    treasuryform_parts::SetText(m_lucklyMessage1, LanguageTool::GetTextByKey("brul_UI_MessageBox_TreasuryPVP_LucklyRace"));
    treasuryform_parts::SetText(m_lucklyMessage2, LanguageTool::GetTextByKey("brul_UI_MessageBox_TreasuryPVP_LucklyAddPercent",
                                                                             treasury->LuckPercent));
    const auto race = [](std::int32_t value, const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Image>& panelIcon,
                         const engine::Ref<engine::Text>& label) {
        // A value of -1 leaves the pictures and the label as they are, so they keep what an
        // earlier refresh or the template put there.
        if (value == -1) return;
        const auto sprite = UITool::GetRaceIcon(static_cast<RaceEnum>(value));
        if (engine::Image* i = icon.TryGet()) i->SetSprite(sprite);
        if (engine::Image* i = panelIcon.TryGet()) i->SetSprite(sprite);
        treasuryform_parts::SetText(label, uitreasuryform_detail::RaceWord(value));
    };
    race(treasury->LuckRace_1, m_luckRace, m_lucklyRace1, m_lucklyRaceText1);
    race(treasury->LuckRace_2, m_luckRace_2, m_lucklyRace2, m_lucklyRaceText2);
}

void UITreasuryForm::RefreshWinCount() {
    engine::Image* bar = m_progressImage.TryGet();
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (bar == nullptr || treasury == nullptr) return;
    engine::UiRect* rect = bar->GetTransform()->AsUiRect();
    engine::Transform* parent = bar->GetTransform()->Parent();
    const engine::UiRect* parentRect = parent != nullptr ? parent->AsUiRect() : nullptr;
    if (rect == nullptr || parentRect == nullptr) return;
    // The bar covers the won share of the track, less the margin that LoadWinAward also subtracts.
    // Only the width is replaced; the height set in the template is kept.
    const float width = (parentRect->GetRect().width - kTrackMargin) * static_cast<float>(treasury->WinCount) /
                        static_cast<float>(kTrackSteps);
    rect->SetSizeDelta({width, rect->SizeDelta().y});
}

// Coins can be collected when the box holds some and no run is in progress: three losses, twelve
// wins, no win yet, or the day over. With 5 wins and 2 losses on the same day the answer is false,
// however full the box is.
bool UITreasuryForm::canGetCoin() const {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr || treasury->CoinBoxCount < 1) return false;
    return treasury->FailCount > 2 || treasury->WinCount > 11 || treasury->WinCount < 1 || treasury->isTodayOver();
}

// The button is greyed but stays clickable on purpose of GetWinCoin, which answers a press that
// comes too early with an explanation.
void UITreasuryForm::RefreshGetCoinButton() { uitreasuryform_detail::Grey(m_openBox, !canGetCoin()); }

void UITreasuryForm::FailAnimation() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr) return;
    // Lives with an index above t are lost, counted from the right. With a loss cap of 3, no loss
    // gives t = 2 and plays nothing, one loss gives t = 1 and fades life3, and three losses give t
    // = -1 and fade all three.
    const std::int32_t t = pvpscreens::TreasuryLossCap() - 1 - treasury->FailCount;
    for (std::int32_t i = static_cast<std::int32_t>(tween.size()) - 1; i >= 0; --i) {
        const auto& fade = tween[static_cast<std::size_t>(i)];
        if (i > t && fade) fade->Play();
    }
}

void UITreasuryForm::GetWinCoin() {
    if (!canGetCoin()) {
        ShowCoinTips();
        return;
    }
    if (TreasuryPVPSystem* treasury = CurrentTreasurySystem()) treasury->RequestGetCoin();
}

// Serves the coin icon's click as well as a refused collection. An empty box, or no treasury
// system, gets one message; a box with coins in it gets the other.
void UITreasuryForm::ShowCoinTips() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    const bool empty = treasury == nullptr || treasury->CoinBoxCount < 1;
    MessageBox::ShowMessage(LanguageTool::GetTextByKey("brul_提示"),
                            empty ? "brul_UI_MessageBox_Treasury_CoinGeted" : "brul_UI_MessageBox_TreasuryPVP_CoinIconTips",
                            false, MessageBoxButtonChoice::Ok);
}

void UITreasuryForm::Match() {
    TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury == nullptr) return;
    // An uncollected box from the day before comes first: the player is offered its collection and
    // no match is requested by this press.
    if (treasury->IsNoGotYesterday()) {
        MessageBox::ShowMessage("brul_提示",
                                LanguageTool::GetTextByKey("brul_UI_MessageBox_TreasuryPVP_YeserdayReward", treasury->CoinBoxCount),
                                true, MessageBoxButtonChoice::Ok, Callback<>([] {
                                    // The system is fetched again when the button is pressed,
                                    // since the message box can stay open longer than a pointer
                                    // taken now would be valid.
                                    if (TreasuryPVPSystem* t = CurrentTreasurySystem()) t->RequestGetCoin();
                                }),
                                {}, "brul_领取");
        return;
    }
    const double now = pvpscreens::MonotonicNow();
    if (pvpscreens::TooSoon(dtLastMatchTime, kMatchGuard, now)) return;
    const DeckRecord* deck = pvpscreens::MatchDeck(Player::CurrentDeckNumber());
    if (deck == nullptr || pvpscreens::TreasuryRefused(*treasury)) return;
    // The time is stored only after the deck and refusal checks have passed, so a refused press
    // does not start the two-second guard and the player can retry at once.
    dtLastMatchTime = now;
    pvpscreens::RequestMatch(FightType::PvpTreasury, *deck);
}

void UITreasuryForm::Close() {
    // With a lobby present, hiding goes through it; otherwise the form deactivates its own object.
    if (LobbyView* lobby = LobbyView::Current()) {
        lobby->ShowTreasuryPVPForm(false);
    } else {
        Owner()->SetActive(false);
    }
}

void UITreasuryForm::ShowRankUI() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterRankList(3);
}

void UITreasuryForm::OpenHelpTip() { treasuryform_parts::Show(HelpTipObj, true); }
void UITreasuryForm::CloseHelpTip() { treasuryform_parts::Show(HelpTipObj, false); }
void UITreasuryForm::OpenLucklyPanel() { treasuryform_parts::Show(m_lucklyPanel, true); }
void UITreasuryForm::CloseLucklyPanel() { treasuryform_parts::Show(m_lucklyPanel, false); }

void RegisterUITreasuryFormType() {
    // The form's fields include two references to this generator type, so it is registered first.
    RegisterUIRangeRandomGeneratorType();
    SCREEN_TYPE(UITreasuryForm)
        SCREEN_METHODS(UITreasuryForm, Match, GetWinCoin, ShowCoinTips, Close, ShowRankUI, OpenHelpTip, CloseHelpTip,
            OpenLucklyPanel, CloseLucklyPanel, Refresh);
}
