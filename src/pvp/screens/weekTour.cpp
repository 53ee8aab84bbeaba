/*
 * Runs the weekly match panel: opening state and countdown, the match request and its answer, and
 * the tip windows after a battle or a week. The state belongs to WeekPVPSystem, which is fetched
 * anew at each use and may be missing; RefreshView redraws from it and OnFrame rewrites the
 * countdown. Tips are routines that share one window, so each draws a number from tipTicket_ and
 * waits until tipTurn_ reaches it and the window is closed. Battle code reaches the live panel
 * through me.
 */
#include "pvp/screens/weekTour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerSaveData.h"
#include "cards/screens/BattleDeck.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/tables/PvpTables.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "protocol/fight/FightType.h"
#include "protocol/records/RewardRecords.h"
#include "pvp/PVPSystem.h"
#include "pvp/WeekPVPSystem.h"
#include "pvp/screens/PvpDeck.h"
#include "pvp/screens/PvpScreenParts.h"
#include "pvp/screens/RankTourItem.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace weektour_detail {

// Older-link message types the panel sends.
constexpr std::int32_t kCancelWeeklyMatchmaking = 50084;
constexpr std::int32_t kQueryWeeklyMatchLeaderboard = 50086;

// A reference the template left empty is passed over, so callers need no test of their own.
void Show(engine::SceneObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}
void Show(const engine::Ref<engine::SceneObject>& ref, bool on) { Show(ref.TryGet(), on); }

using uiparts::SetText;

// Switches the parent, so whatever else stands under it appears and disappears with the object. An
// object without a parent is left alone.
void ShowParentOf(engine::SceneObject* o, bool on) {
    engine::Transform* parent = o != nullptr ? o->GetTransform()->Parent() : nullptr;
    if (parent != nullptr) parent->Owner()->SetActive(on);
}

void ShowParent(engine::Component* c, bool on) {
    if (c != nullptr) ShowParentOf(c->Owner(), on);
}

// Bounds a race number by kRaceCount. RaceMarks may be shorter than that, so code that indexes it
// also checks its size.
bool ValidRace(std::int32_t race) { return race >= 0 && race < weekTour::kRaceCount; }

// Race 3 gives UI/Common/btn_race_img3_L. The number is not checked here; the callers keep it in
// range.
std::shared_ptr<engine::Sprite> RaceSprite(std::int32_t race) {
    return CustomResources::GetSpriteByName("UI/Common/btn_race_img" + std::to_string(race) + "_L");
}

// A race image of a tip: the race's sprite, shown; a value outside the races leaves it hidden.
void ShowRaceImage(const engine::Ref<engine::Image>& ref, std::int32_t race) {
    engine::Image* image = ref.TryGet();
    if (image == nullptr || !ValidRace(race)) return;
    image->SetSprite(RaceSprite(race));
    image->Owner()->SetActive(true);
}

// Asks for the state in the hierarchy, so an object that is active itself under a hidden parent
// counts as not shown.
bool Shown(const engine::Ref<engine::SceneObject>& ref) {
    engine::SceneObject* o = ref.TryGet();
    return o != nullptr && o->ActiveInHierarchy();
}

using pvpscreens::MonotonicNow;

// Without a week system the text shows 0 wins.
std::string WinsText() {
    const WeekPVPSystem* week = CurrentWeekSystem();
    return LanguageTool::GetTextByKey("brul_周赛胜场数显示", std::to_string(week != nullptr ? week->WinCount : 0));
}

}  // namespace weektour_detail

// ---- lifecycle ----

void weekTour::OnCreated() {
    // The panel created last becomes the one that battle code reaches; OnDestroyed clears the
    // reference only if it still names the dying panel.
    me = engine::Ref<weekTour>(this);
    pvpscreens::ShareLobbyCamera(gameCanvas.TryGet());
    const engine::Ref<weekTour> self(this);
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIWeekPVPRefresh, Callback<>(self, &weekTour::RefreshView));
    registered_ = true;
    if (engine::Button* b = ChallengeButton.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &weekTour::StartChallenge)));
    if (engine::Button* b = m_closeBtn.TryGet()) {
        // Captures nothing from the panel: hiding it is left to the lobby, and without a current
        // lobby the click has no effect.
        Own(b->onClick.AddListener([] {
            if (LobbyView* lobby = LobbyView::Current()) lobby->ShowPVPWeekForm(false);
        }));
    }
    // Builds the card view that RankRewardTip fills later. If the slot or the template is missing
    // no view is made, and a card reward then opens its window without a picture.
    if (engine::SceneObject* window = RewardWindow.TryGet()) {
        if (engine::Transform* slot = window->GetTransform()->Find("ImageWindow/card")) {
            auto form = CustomResources::GetTemplateByName(UICardCommonForm::kTemplate);
            engine::SceneObject* made = form ? UITool::CreateObject(form, slot) : nullptr;
            if (made != nullptr) CardReward = engine::Ref<engine::SceneObject>(made);
        }
    }
    TemplateBattleDeck = CustomResources::GetTemplateByName(kDeckTemplate);
    // The back key closes the panel and each of its windows.
    for (engine::SceneObject* o : {Owner(), RewardCanvas.TryGet(), UIWeekTourBonusObj.TryGet(), UIRuleObj.TryGet()}) {
        if (o != nullptr) UIManagementOf(o);
    }
}

void weekTour::OnStarted() {
    started_ = true;
    InitRankRewards();
    const engine::Ref<weekTour> self(this);
    if (engine::Button* b = OpenTourBonusBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &weekTour::OpenTourBonus)));
    if (engine::Button* b = RuleObjBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &weekTour::OpenRuleObj)));
}

// Repeated at each enable, so a deck chosen while the panel was hidden shows up when it returns.
void weekTour::OnEnabled() { RefreshDeck(); }

// Hiding the panel stops its tips; the tickets they held are given up so later tips are not kept waiting.
void weekTour::OnDisabled() { tipTurn_ = tipTicket_; }

// The reference me is cleared before the early return, so this happens even for a panel that never
// registered its handler.
void weekTour::OnDestroyed() {
    if (me.TryGet() == this) me = {};
    if (!registered_ || !EventManager::HasInstance()) return;
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIWeekPVPRefresh,
                                                   Callback<>(engine::Ref<weekTour>(this), &weekTour::RefreshView));
}

// Without a week system the panel counts as closed with 0 seconds left.
void weekTour::OnFrame(float) {
    const WeekPVPSystem* week = CurrentWeekSystem();
    const bool open = week != nullptr && week->IsOpen;
    const float seconds = week != nullptr ? week->OpenTime : 0.0f;
    if (!open) {
        // While closed, the opening hours are visible only if the opening is more than a day away;
        // on the last day the countdown stands alone. While open this switch is not touched, and
        // RefreshView empties the text instead.
        if (engine::Text* t = OpenTimeText.TryGet()) t->SetEnabled(seconds > 24 * 3600);
    }
    // Rewritten every frame: built in the panel's kept storage, so a frame allocates nothing.
    CountdownText(open, seconds, countdownLine_);
    weektour_detail::SetText(Countdown, countdownLine_);
}

std::string weekTour::CountdownText(bool open, float seconds) {
    std::string text;
    CountdownText(open, seconds, text);
    return text;
}

// Replaces whatever out held before, in all three cases, so the caller can pass the same string
// again and again.
void weekTour::CountdownText(bool open, float seconds, std::string& out) {
    const auto t = static_cast<std::int64_t>(seconds);
    // The hours leave out whole days: 90000 seconds give h = 1, m = 0 and s = 0.
    const std::int64_t h = t % 86400 / 3600, m = t % 3600 / 60, s = t % 60;
    const auto appendHms = [&] {
        out += std::to_string(h);
        out += ':';
        out += std::to_string(m);
        out += ':';
        out += std::to_string(s);
    };
    if (open) {
        out.assign(LanguageTool::GetTextByKey("brul_本轮倒计时"));
        out += '\n';
        // Below two hours the time is written as minutes and seconds: 5025 seconds give 83:45.
        // From two hours on it has three parts, without padding: 7325 seconds give 2:2:5.
        if (h < 2) {
            out += std::to_string(t / 60);
            out += ':';
            out += std::to_string(s);
        } else {
            appendHms();
        }
        return;
    }
    // More than a day ahead no time is counted; the text says that the opening day has not come.
    // The return keeps the lines below to the last day.
    if (t > 24 * 3600) {
        out.assign(LanguageTool::GetTextByKey("brul_未到周赛开放日"));
        return;
    }
    out.assign(LanguageTool::GetTextByKey("brul_下轮倒计时"));
    out += '\n';
    appendHms();
}

// ---- view ----

void weekTour::Open() {
    // The requests go out first, but RefreshView at the end draws what the week system holds at
    // that moment. Later values reach the screen through the UIWeekPVPRefresh event, which calls
    // RefreshView again.
    if (WeekPVPSystem* week = CurrentWeekSystem()) week->RequestWinTimes();
    if (PVPSystem* pvp = CurrentPvpSystem()) pvp->EnterPVP(FightType::PvpWeeklyMatch);
    weektour_detail::Show(WeeklyMatchView, true);
    UITool::CurrentPage = CurrentPageType::WeeklyMatch;
    RefreshView();
}

// Can be called at any time and any number of times, since it derives everything from the week
// system and keeps no state of its own.
void weekTour::RefreshView() {
    const WeekPVPSystem* week = CurrentWeekSystem();
    const bool open = week != nullptr && week->IsOpen;
    // The flag is written only when it differs, so repeated refreshes leave the animator alone.
    if (engine::Animator* animator = OpenAnimator.TryGet(); animator != nullptr && animator->GetBool("open") != open) {
        animator->SetBool("open", open);
    }
    RefreshAvailableRaceFlags();
    if (engine::Button* b = ChallengeButton.TryGet()) {
        // While closed the button is both greyed and disabled; the material alone would not stop a
        // click.
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) image->SetMaterial(open ? nullptr : UITool::DisColor());
        b->SetEnabled(open);
    }
    weektour_detail::SetText(WinCountText, weektour_detail::WinsText());
    if (open) {
        weektour_detail::SetText(OpenTimeText, std::string());
    } else {
        // Cleared for the moment; OnFrame writes the countdown again when it next runs.
        weektour_detail::SetText(Countdown, std::string());
        RefreshOpenTimeHint();
    }
}

// Hides all marks first, so a template with more marks than races keeps the surplus hidden. Then
// it shows one mark per race and greys the forbidden ones instead of hiding them. With no week
// system none is greyed.
void weekTour::RefreshAvailableRaceFlags() {
    for (const auto& mark : RaceMarks) {
        if (engine::Image* image = mark.TryGet()) image->Owner()->SetActive(false);
    }
    const WeekPVPSystem* week = CurrentWeekSystem();
    for (std::int32_t race = 0; race < kRaceCount && race < static_cast<std::int32_t>(RaceMarks.size()); ++race) {
        engine::Image* image = RaceMarks[static_cast<std::size_t>(race)].TryGet();
        if (image == nullptr) continue;
        image->SetSprite(weektour_detail::RaceSprite(race));
        image->Owner()->SetActive(true);
        const bool out = week != nullptr && std::find(week->Forbidden.begin(), week->Forbidden.end(), race) != week->Forbidden.end();
        image->SetMaterial(out ? UITool::DisColor() : nullptr);
    }
}

std::string weekTour::OpenHoursText() {
    std::string text = LanguageTool::GetTextByKey("brul_周赛开放时间为") + "\n";
    for (const auto& [day, hours] : pvpscreens::WeeklyOpenDays()) {
        // The number picks the weekday's key, so only 0 to 6 can be used. A bad row is logged and
        // skipped, and the remaining days are still listed.
        if (day < 0 || day >= 7) {
            FLogger::LogWarning("weekTour: open day " + std::to_string(day) + " is no weekday, skipped");
            continue;
        }
        text += LanguageTool::GetTextByKey(pvpscreens::WeekdayKey(day)) + ":" + pvpscreens::HourRuns(hours);
    }
    return text;
}

void weekTour::RefreshOpenTimeHint() { weektour_detail::SetText(OpenTimeText, OpenHoursText()); }

void weekTour::RefreshDeck() {
    ShowDeckRows(DeckList, DeckSelectContent.TryGet(), TemplateBattleDeck, Player::CurrentDeckNumber());
}

// May be called again: the old rows are destroyed and forgotten before the new ones are made. The
// list is cleared even if the table or the template is missing, so no reference to a destroyed row
// remains.
void weekTour::InitRankRewards() {
    for (auto& row : tempObjs) {
        if (engine::SceneObject* o = row.TryGet()) engine::SceneObject::Destroy(o);
    }
    tempObjs.clear();
    engine::SceneObject* rowTemplate = TemplateAwardItem.TryGet();
    engine::SceneObject* content = AwardContent.TryGet();
    if (!SrcFactory::t_weekMatchRewardContainer || rowTemplate == nullptr || content == nullptr) return;
    std::shared_ptr<T_weekMatchRewardBean> previous;
    for (const auto& row : SrcFactory::t_weekMatchRewardContainer->GetList()) {
        if (!row) continue;
        engine::SceneObject* made = UITool::CreateObject(rowTemplate, content->GetTransform());
        // If one row cannot be made the rest are not tried; the rows made so far stay.
        if (made == nullptr) break;
        made->SetActive(true);
        made->GetTransform()->SetLocalScale({1, 1, 1});
        // Each row gets its predecessor because the table holds only the last rank of a group; the
        // first rank is worked out from the row before. The table must therefore be in ascending
        // order of rank.
        if (auto* item = made->GetComponent<weekAwardItem>()) item->Refresh(row, previous);
        tempObjs.emplace_back(made);
        previous = row;
    }
}

// ---- matching ----

void weekTour::StartChallenge() {
    // A player without a deck has nothing to send: the training ground's bad-deck text says so.
    if (const DeckRecord* deck = pvpscreens::MatchDeck(Player::CurrentDeckNumber())) {
        pvpscreens::RequestMatch(FightType::PvpWeeklyMatch, *deck);
    }
}

// Leaves the matching window open. OnWeeklyMatchResult hides it when the answer comes, and also
// ends the loading sign started here.
void weekTour::CancelMatch_OnClick() {
    pvpscreens::SendOlder(weektour_detail::kCancelWeeklyMatchmaking,
                          "weekTour.CancelMatch_OnClick: the older link is down, the cancel is dropped");
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
}

// The position in the list is the result's number, so the order must not change and new results go
// at the end. Value 2 gives the key ending in 超时; a value outside the list, such as 20, gives a
// key ending in 20.
std::string weekTour::MatchResultKey(std::int32_t value) {
    static constexpr const char* kTails[] = {"无",         "成功",         "超时",        "套牌不合法",   "已经在匹配中",
                                             "赛事未开放", "赛事已结束",   "未到开放时间", "成功进入匹配", "服务器异常",
                                             "匹配取消",   "种族已无法使用", "必须使用双种族"};
    const bool known = value >= 0 && value < static_cast<std::int32_t>(std::size(kTails));
    return "brul_匹配周赛结果_" + (known ? std::string(kTails[value]) : std::to_string(value));
}

// Handles every answer to a match request, a cancelled one included. Entering the queue opens the
// matching window, success clears the screen for the battle, and any other value closes the window
// and warns with its text.
void weekTour::OnWeeklyMatchResult(std::int32_t value) {
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->EndLoading();
    if (value == static_cast<std::int32_t>(WeeklyMatchResult::EnteredMatching)) {
        weektour_detail::SetText(MatchingInfo, LanguageTool::GetTextByKey("brul_搜索对手..."));
        weektour_detail::Show(MatchingInfoWindow, true);
        // Must come after the window is shown: the routine runs only while it is visible and would
        // otherwise end at once.
        StartRoutine(MatchCountdownRoutine());
    } else if (value == static_cast<std::int32_t>(WeeklyMatchResult::Success)) {
        // Marks a battle as under way. OnWeeklyRankReward reads this mark and holds back a rank
        // reward until the player is out of the battle.
        if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::WeeklyMatch;
        weektour_detail::Show(WeeklyMatchView, false);
        weektour_detail::Show(MatchingInfoWindow, false);
    } else {
        weektour_detail::Show(MatchingInfoWindow, false);
        pvpscreens::Warn(MatchResultKey(value));
    }
}

// Counts down while the matching window is visible, so hiding that window is enough to end it.
// Without client data the limit is 0 and the first pass already has no time left.
engine::Routine weekTour::MatchCountdownRoutine() {
    const double limit = GameDatas::clientGameData ? GameDatas::clientGameData->WeeklyMatchMatchingTimeLimit : 0.0;
    const double deadline = weektour_detail::MonotonicNow() + limit;
    while (weektour_detail::Shown(MatchingInfoWindow)) {
        // Worked out from a fixed deadline at each pass, so late wake-ups do not add up. With a
        // limit of 60, after 2.4 seconds 57.6 remain and 57 is shown. The monotonic clock keeps
        // the wait independent of changes to the device's time.
        const auto remaining = static_cast<std::int64_t>(deadline - pvpscreens::MonotonicNow());
        if (!pvpscreens::ShowMatchWait(MatchCountdown, remaining)) co_return;
        co_await engine::RealSeconds{1};
    }
}

// ---- after a weekly battle ----

void weekTour::ReturnToEventView() {
    weekTour* panel = me.TryGet();
    if (panel == nullptr) return;
    weektour_detail::Show(panel->WeeklyMatchView, true);
    panel->RefreshView();
}

void weekTour::SettleWeeklyBattle() {
    if (weekTour* panel = me.TryGet()) panel->Settle();
}

// Applies the outcome to the forbidden list and the marks at once, while the tips that tell of it
// wait for their turns. A win changes neither list nor marks and only starts its tip.
void weekTour::Settle() {
    WeekPVPSystem* week = CurrentWeekSystem();
    if (week == nullptr) return;
    // Gives null for a number outside the races or beyond the marks the template has, so callers
    // need one test only.
    auto mark = [this](std::int32_t race) -> engine::Image* {
        return weektour_detail::ValidRace(race) && race < static_cast<std::int32_t>(RaceMarks.size())
                   ? RaceMarks[static_cast<std::size_t>(race)].TryGet()
                   : nullptr;
    };
    if (week->IsWin) {
        StartRoutine(WinTip(tipTicket_++));
    } else {
        // Values outside the races still go into and out of the list; only the marks ignore them.
        for (std::int32_t race : week->NewForbidden) {
            week->Forbidden.push_back(race);
            if (engine::Image* image = mark(race)) image->SetMaterial(UITool::DisColor());
        }
        // The routine takes its own copy of the list, since it may wait a long time before it
        // reads it. Its number is drawn before that of the revival below, so the elimination is
        // always told first.
        StartRoutine(EliminatedTip(tipTicket_++, week->NewForbidden));
        // A negative value means that no race came back.
        if (week->Relive >= 0) {
            const std::int32_t relive = week->Relive;
            // Runs after the new races were added, so a race that is both eliminated and revived
            // ends up available. Every equal entry is removed, even if the race was in the list
            // twice.
            std::erase(week->Forbidden, relive);
            if (engine::Image* image = mark(relive)) image->SetMaterial(nullptr);
            StartRoutine(RevivedTip(tipTicket_++, relive));
        }
    }
    PendingBattleResult.reset();
}

// Either object counts as an open tip, so both must be out of sight before the next one may start.
bool weekTour::TipWindowShown() const { return weektour_detail::Shown(RewardCanvas) || weektour_detail::Shown(RewardWindow); }

// Holds a checked reference instead of this, because the panel may be destroyed while a routine
// waits. A number that tipTurn_ has already passed can never match again; OnDisabled uses this to
// drop the tips still waiting.
engine::Until weekTour::TipTurn(std::int32_t ticket) {
    const engine::Ref<weekTour> self(this);
    return engine::Until{[self, ticket] { return self && self->tipTurn_ == ticket && !self->TipWindowShown(); }};
}

// The same wait without a number, for a tip that already has its turn and waits for the player to
// close the window.
engine::Until weekTour::TipClosed() {
    const engine::Ref<weekTour> self(this);
    return engine::Until{[self] { return self && !self->TipWindowShown(); }};
}

// Opens the shared window and blanks the parts that only some tips use, so nothing of the previous
// tip stays visible. RewardDescription is left alone: each tip sets it, and the later windows of a
// rank reward keep the text of the first.
void weekTour::PrepareTipWindow() {
    weektour_detail::Show(RewardCanvas, true);
    weektour_detail::Show(RewardWindow, true);
    weektour_detail::Show(WinDisplay, false);
    // The icons are hidden through their parents and must be shown again through ShowParent;
    // activating the icon itself would not bring it back.
    weektour_detail::ShowParent(DustRewardIcon.TryGet(), false);
    weektour_detail::ShowParent(GoldRewardIcon.TryGet(), false);
    weektour_detail::ShowParentOf(CardReward.TryGet(), false);
    for (const auto* race : {&RevivedRace, &EliminatedRace1, &EliminatedRace2}) {
        if (engine::Image* image = race->TryGet()) image->Owner()->SetActive(false);
    }
    weektour_detail::SetText(PrizeCount, std::string());
}

// Each tip takes a ticket when started and opens in ticket order, once the previous window is closed.
engine::Routine weekTour::WinTip(std::int32_t ticket) {
    engine::Until turn = TipTurn(ticket);
    co_await turn;
    PrepareTipWindow();
    // The turn passes on while this window is still open. The next tip nevertheless waits, because
    // TipTurn also demands a closed window.
    ++tipTurn_;
    weektour_detail::Show(WinDisplay, true);
    weektour_detail::SetText(RewardDescription, LanguageTool::GetTextByKey("brul_周赛获胜"));
    // Read after the wait, so the numbers are those held when the window opens and not those at
    // the end of the battle. The gold is only shown here; unlike RankRewardTip, this routine makes
    // no AddGold call.
    const WeekPVPSystem* week = CurrentWeekSystem();
    // An empty prize list pays nothing.
    const std::int32_t gold = week != nullptr && !week->WinReward.empty() && week->WinReward[0]
                                  ? week->WinReward[0]->RewardNumber()
                                  : 0;
    weektour_detail::SetText(WinGoldText, Player::GoldBonusText(gold));
    weektour_detail::SetText(MedalCount, LanguageTool::GetTextByKey("brul_当前勋章数", week != nullptr ? week->WinCount : 0));
    // The win count on the panel changes after the window is closed, so that the player sees its
    // animation.
    engine::Until closed = TipClosed();
    co_await closed;
    if (engine::TweenComponent* tween = WinCountAnimation.TryGet()) tween->PlayForward();
    weektour_detail::SetText(WinCountText, weektour_detail::WinsText());
}

engine::Routine weekTour::EliminatedTip(std::int32_t ticket, std::vector<std::int32_t> races) {
    engine::Until turn = TipTurn(ticket);
    co_await turn;
    PrepareTipWindow();
    ++tipTurn_;
    weektour_detail::SetText(RewardDescription, LanguageTool::GetTextByKey("brul_周赛种族被淘汰"));
    // Only the entries present are shown.
    if (!races.empty()) weektour_detail::ShowRaceImage(EliminatedRace1, races[0]);
    // There are two pictures, so a third entry would not be drawn.
    if (races.size() > 1) weektour_detail::ShowRaceImage(EliminatedRace2, races[1]);
}

engine::Routine weekTour::RevivedTip(std::int32_t ticket, std::int32_t race) {
    engine::Until turn = TipTurn(ticket);
    co_await turn;
    PrepareTipWindow();
    ++tipTurn_;
    weektour_detail::SetText(RewardDescription, LanguageTool::GetTextByKey("brul_周赛种族复活"));
    weektour_detail::ShowRaceImage(RevivedRace, race);
}

// ---- rank reward ----

void weekTour::OnWeeklyBattleResult(const MsgWeeklyMatchBattleResult& record) { PendingBattleResult = record; }

// When the ranking may not be shown, the entries are ignored and the rows are hidden but kept,
// with a hint in their place.
void weekTour::ShowWeeklyLeaderboard(const std::vector<std::shared_ptr<LeaderboardUnit>>& entries) {
    if (!UITool::CanShowWeeklyMatchRanking()) {
        for (const auto& row : RankList) {
            if (RankTourItem* r = row.TryGet()) r->Owner()->SetActive(false);
        }
        if (engine::Text* hint = LeaderboardHint.TryGet()) {
            hint->SetEnabled(true);
            hint->SetText(LanguageTool::GetTextByKey("brul_周赛榜单提示"));
        }
        return;
    }
    if (engine::Text* hint = LeaderboardHint.TryGet()) hint->SetEnabled(false);
    FillRankTourRows(RankList, RankContent.TryGet(), TemplateRankItem.TryGet(), entries, "weekTour");
}

// Keeps the record and updates the saved places at once; the payment itself may have to wait for
// the end of a battle.
void weekTour::OnWeeklyRankReward(const MsgWeeklyMatchRankReward& record) {
    PendingRankReward = record;
    if (PlayerSaveData* save = Player::SaveData.get()) {
        // A saved 0 means no place so far, and a lower number is better: with 5 saved, place 2
        // replaces it and place 8 does not.
        if (save->WeeklyBestPlace == 0 || record.Place < save->WeeklyBestPlace) save->WeeklyBestPlace = record.Place;
        if (record.Place == 3) ++save->WeeklyThirdPlaces;
        if (record.Place == 2) ++save->WeeklySecondPlaces;
        if (record.Place == 1) ++save->WeeklyFirstPlaces;
    }
    // Rewards are granted at once only when no battle is under way or there is no main system.
    // Otherwise the record stays in PendingRankReward, with RewardClaimed false to show that it is
    // still to be granted.
    const bool idle = !GameCenter::gameMainSystem || GameCenter::gameMainSystem->PreBattlePage == PreBattlePageKind::None;
    RewardClaimed = idle;
    if (idle) GrantWeeklyRewards();
}

// Closes the week. The forbidden list is emptied before the refresh, so the marks come back
// without grey, and the win count is saved as last week's result, or 0 without a week system.
void weekTour::GrantWeeklyRewards() {
    WeekPVPSystem* week = CurrentWeekSystem();
    if (week != nullptr) week->Forbidden.clear();
    if (Player::SaveData) Player::SaveData->LastWeekWins = week != nullptr ? week->WinCount : 0;
    if (weektour_detail::Shown(WeeklyMatchView)) RefreshView();
    if (PendingRankReward) StartRoutine(RankRewardTip(tipTicket_++, *PendingRankReward));
}

// Shows the reward in a row of windows, each opened when the one before is closed. With 100 gold,
// 50 dust and two cards there are four: place with gold, dust, and one for each card. It works on
// its own copy of the record, which may be replaced during the waits.
engine::Routine weekTour::RankRewardTip(std::int32_t ticket, MsgWeeklyMatchRankReward reward) {
    engine::Until turn = TipTurn(ticket);
    co_await turn;
    // One condition serves all the waits below, as it asks for the window's state anew each time.
    engine::Until closed = TipClosed();
    // The first window always opens with the place, even without gold.
    PrepareTipWindow();
    weektour_detail::SetText(RewardDescription, LanguageTool::GetTextByKey("brul_周赛获得排名{0}奖励", reward.Place));
    if (reward.Gold > 0) {
        weektour_detail::ShowParent(GoldRewardIcon.TryGet(), true);
        weektour_detail::SetText(PrizeCount, Player::GoldBonusText(reward.Gold));
        // Gold and dust are added to the player at the moment their windows open, not when the
        // record arrives.
        Player::AddGold(reward.Gold);
    }
    if (reward.Dust >= 1) {
        co_await closed;
        PrepareTipWindow();
        weektour_detail::ShowParent(DustRewardIcon.TryGet(), true);
        weektour_detail::SetText(PrizeCount, Player::DustBonusText(reward.Dust, 1));
        Player::AddDust(reward.Dust);
    }
    for (std::int32_t card : reward.Cards) {
        co_await closed;
        PrepareTipWindow();
        if (engine::SceneObject* view = CardReward.TryGet()) {
            weektour_detail::ShowParentOf(view, true);
            HookSlot<CardUiHooks>::Current().RefreshCardView(view, card, 0);
        }
    }
    // Passed on only after the last window has opened, unlike in the other tips, so that no other
    // tip can slip in between the windows of one reward.
    ++tipTurn_;
}

// ---- small actions ----

void weekTour::ShowDeckList() {
    LobbyView* lobby = LobbyView::Current();
    if (lobby != nullptr) lobby->ShowDeckList(DeckSelectContent.TryGet(), {});
}

// Only sends the query and draws nothing; the rows are filled by ShowWeeklyLeaderboard once it is
// given the entries.
void weekTour::OpenLadder() {
    pvpscreens::SendOlder(weektour_detail::kQueryWeeklyMatchLeaderboard,
                          "weekTour.OpenLadder: the older link is down, the query is dropped");
}

void weekTour::OpenTourBonus() { weektour_detail::Show(UIWeekTourBonusObj, true); }
void weekTour::CloseTourBonus() { weektour_detail::Show(UIWeekTourBonusObj, false); }
void weekTour::OpenRuleObj() { weektour_detail::Show(UIRuleObj, true); }
void weekTour::CloseRuleObj() { weektour_detail::Show(UIRuleObj, false); }
// Waiting tips watch for this: they go on when RewardCanvas is hidden and RewardWindow is no
// longer active in the hierarchy either.
void weekTour::CloseBonusFace() { weektour_detail::Show(RewardCanvas, false); }

// ---- reward row ----

void weekAwardItem::Refresh(std::shared_ptr<T_weekMatchRewardBean> row, std::shared_ptr<T_weekMatchRewardBean> previous) {
    // Without a record the row keeps what it showed before.
    if (!row) return;
    struct Podium {
        const char* key;
        const char* sprite;
    };
    // Indexed by rank minus 1, so the entries must stay in the order first, second, third.
    static constexpr Podium kPodium[] = {
        {"brul_冠军", "UI/Common/rank_first"}, {"brul_亚军", "UI/Common/rank_second"}, {"brul_季军", "UI/Common/rank_third"}};
    const std::int32_t rank = row->Rank();
    const bool podium = rank >= 1 && rank <= 3;
    if (engine::Text* t = IconText.TryGet()) {
        t->SetEnabled(podium);
        if (podium) t->SetText(LanguageTool::GetTextByKey(kPodium[rank - 1].key));
    }
    if (engine::Image* i = Icon.TryGet()) {
        i->SetEnabled(podium);
        if (podium) i->SetSprite(CustomResources::GetSpriteByName(kPodium[rank - 1].sprite));
    }
    if (engine::Text* t = RankText.TryGet()) {
        t->SetEnabled(!podium);
        // The group starts one after the previous row's rank: with 3 before and 10 here it reads
        // 4-10. Without a previous row it starts at 1.
        if (!podium) t->SetText(std::to_string((previous ? previous->Rank() : 0) + 1) + "-" + std::to_string(rank));
    }
    const auto& rewards = row->ListReward();
    // Each reward is a pair of kind and amount, and its position tells the column: gold, dust,
    // then card. A missing or short entry counts as 0, so a table with fewer rewards is allowed.
    auto amount = [&](std::size_t i) { return i < rewards.size() && rewards[i].size() >= 2 ? rewards[i][1] : 0; };
    weektour_detail::SetText(GoldText, std::to_string(amount(0)));
    weektour_detail::SetText(DustText, std::to_string(amount(1)));
    // The card needs a complete pair; otherwise its picture is hidden and its count emptied. An
    // amount of 2 is written as X2.
    const bool card = rewards.size() > 2 && rewards[2].size() >= 2;
    if (engine::Image* image = CardImage.TryGet()) {
        image->Owner()->SetActive(card);
        if (card) {
            const auto type = static_cast<RewardType>(rewards[2][0]);
            image->SetSprite(UITool::GetRewardIcon(type));
            image->SetMaterial(UITool::getFlashCard(type));
        }
    }
    weektour_detail::SetText(CardCountText, card ? "X" + std::to_string(rewards[2][1]) : std::string());
    // Kept for CardBtn, which chooses its explanation by this number.
    if (card) RewardKind = rewards[2][0];
}

// Kinds 5, 6 and 7 have texts for a random rare, epic and legendary card. These numbers are the
// first value of the row's third reward, so they must match the table.
void weekAwardItem::CardBtn() {
    std::string key;
    switch (RewardKind) {
        case 5: key = "brul_随机稀有卡奖励提示"; break;
        case 6: key = "brul_随机史诗卡奖励提示"; break;
        case 7: key = "brul_随机传说卡奖励提示"; break;
        default: break;
    }
    MessageBox::ShowMessage("brul_提示", key, true, MessageBoxButtonChoice::Ok);
}

// The listed methods can be bound by name in templates. The row type is registered along with the
// panel because InitRankRewards looks for it on each row it creates; its Refresh is called
// directly and so is not listed.
void RegisterweekTourType() {
    SCREEN_TYPE(weekTour)
        SCREEN_METHODS(weekTour, Open, RefreshView, StartChallenge, CancelMatch_OnClick, ShowDeckList, OpenLadder,
            OpenTourBonus, CloseTourBonus, OpenRuleObj, CloseRuleObj, CloseBonusFace, InitRankRewards);
    SCREEN_TYPE(weekAwardItem) SCREEN_METHODS(weekAwardItem, CardBtn);
}
