/*
 * Runs the PvP screen: its three entrances with their unlock texts and countdowns, the ladder
 * standing, the training ground, the match search and the reward popups. Being enabled sends the
 * data requests, and bus events later call Refresh, RefrushInfo or OnExperienceRewardResult to
 * repaint. RefreshEntrances stores the unlock flags that OnFrame and OnClick rely on, so it has to
 * run before countdowns or entrances work. Main and Info are two views of this one screen, and
 * OnBackClicked decides whether to return from Info to Main or to leave. Level and tier details
 * are looked up in config tables, and most painting steps skip a missing row or widget.
 */
#include "pvp/screens/PvpControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/Launcher.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerSaveData.h"
#include "cards/screens/BattleDeck.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "protocol/fight/FightType.h"
#include "protocol/records/RewardRecords.h"
#include "pvp/PVPSystem.h"
#include "pvp/WeekPVPSystem.h"
#include "pvp/screens/PvpDeck.h"
#include "pvp/screens/PvpResult.h"
#include "pvp/screens/PvpScreenParts.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/LatePictures.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace pvpcontrol_detail {

constexpr std::string_view kRed = "<color=#fd979dff>";
constexpr std::string_view kGreen = "<color=#9af9a7ff>";
constexpr std::string_view kEnd = "</color>";
// The t_function condition type of a training-ground level.
constexpr std::int32_t kFunLevelCondition = 24;

using uiparts::Show;
using uiparts::SetText;
using pvpscreens::Entrance;

// The sprite is set before the native size because that size is taken from the sprite.
void SetIcon(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, bool native) {
    if (image == nullptr) return;
    image->SetSprite(std::move(sprite));
    if (native) image->SetNativeSize();
}

// Gives 0 when the table or the row is missing, so callers can put the number into a text without
// checking.
std::int32_t FunctionValue(std::int32_t row) {
    if (!SrcFactory::t_functionContainer) return 0;
    auto bean = SrcFactory::t_functionContainer->GetBean(row);
    return bean ? bean->Value() : 0;
}

std::shared_ptr<T_arenaRankResolve> RankRow(std::int32_t tier) {
    return SrcFactory::t_arenaRankContainer ? SrcFactory::t_arenaRankContainer->GetBean(tier) : nullptr;
}

std::shared_ptr<T_funMatchResolve> FunRow(std::int32_t level) {
    return SrcFactory::t_funMatchContainer ? SrcFactory::t_funMatchContainer->GetBean(level) : nullptr;
}

PlayerDataInfo* Data() { return Player::PlayerData.get(); }

std::string TierName(std::int32_t tier) {
    auto row = RankRow(tier);
    return row ? LanguageTool::GetTextByKey("brul_" + row->Rank()) : std::string();
}

// The flag tells a stored 0 from a missing element: for the list {5}, index 1 returns 0 with
// present set to false.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i, bool& present) {
    present = i < list.size();
    return present ? list[i] : 0;
}

LobbyView* Lobby() { return LobbyView::Current(); }

// The bus handlers the screen holds from its making to its end.
std::vector<EventHandle> BusHandles(PvpControl* screen) {
    // OnCreated subscribes with this list and OnDestroyed builds it again to unsubscribe, so an
    // event added here is covered at both ends.
    const engine::Ref<PvpControl> self(screen);
    return {
        {UIEventDefine::UIPVPRefresh, Callback<>(self, &PvpControl::Refresh)},
        {UIEventDefine::UIPVPYuLeRefresh, Callback<>(self, &PvpControl::RefrushInfo)},
        {UIEventDefine::UIPVPYuLeUp, Callback<std::int32_t, std::vector<std::shared_ptr<Reward>>>(
                                          self, &PvpControl::OnExperienceRewardResult)},
    };
}

}  // namespace pvpcontrol_detail

using namespace pvpcontrol_detail;

// ---- lifecycle ----

void PvpControl::OnCreated() {
    Instance = engine::Ref<PvpControl>(this);
    pvpscreens::ShareLobbyCamera(Owner()->GetComponent<engine::Canvas>());
    const engine::Ref<PvpControl> self(this);
    // The screen and its Info panel share one handler, which works out from the active view what
    // has to close.
    if (UIManagement* m = Owner()->GetComponent<UIManagement>()) m->SetOpenAction(Callback<>(self, &PvpControl::OnBackClicked));
    if (engine::SceneObject* info = Info.TryGet()) {
        if (UIManagement* m = info->GetComponent<UIManagement>()) m->SetOpenAction(Callback<>(self, &PvpControl::OnBackClicked));
    }
    ListenEvents(true, pvpcontrol_detail::BusHandles(this));
    // Lets OnDestroyed skip the unsubscribing for a screen that never got as far as subscribing.
    registered_ = true;
}

void PvpControl::OnStarted() {
    started_ = true;
    const engine::Ref<PvpControl> self(this);
    // The pictures arrive later; a failed load keeps the template's own.
    static constexpr uiparts::Picture kPictures[] = {
        {"Sprites/UI/MainUI/Main_bg_new", "BG"},
        {"Sprites/UI/match/match_fun_bg", "BG (1)"},
        {"Sprites/UI/match/match_fun", "BG (1)/Info/BG"},
    };
    uiparts::LoadPictures(self, kPictures);
    if (engine::Button* b = matching.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &PvpControl::StartMatch_OnClick)));
    if (engine::Button* b = cancelMatching.TryGet()) {
        Own(b->onClick.AddListener(Callback<>(self, &PvpControl::AbandonPvp_OnClick)));
    }
    if (engine::Button* b = BackBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &PvpControl::OnBackClicked)));
    SetText(NameTxt, Player::Name);
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.isGuide()) {
        // Button positions are converted with the world camera of the lobby's main canvas. Without
        // a lobby or canvas the camera stays null and is passed on as such.
        LobbyView* lobby = Lobby();
        engine::Canvas* canvas = lobby != nullptr ? lobby->GameMainCanvas.TryGet() : nullptr;
        const engine::Camera* camera = canvas != nullptr ? canvas->worldCamera.TryGet() : nullptr;
        if (engine::Button* b = LLZDBtn.TryGet()) {
            const engine::Vector3 pos = UITool::CalcPos(b->Owner()->GetTransform()->Position(), camera);
            tutorial.AddPosPoint(GuideValue(PointType::PvpLLS), {pos});
            FLogger::Log("PvpControl: training-ground entrance at " + std::to_string(pos.x) + "," + std::to_string(pos.y));
        }
        if (engine::Button* b = matching.TryGet()) {
            tutorial.AddPosPoint(GuideValue(PointType::PvpMatch),
                                 {UITool::CalcPos(b->Owner()->GetTransform()->Position(), camera)});
        }
        // Comes after the points have been added, so the guide step starts with the button
        // positions already known.
        tutorial.DoGuideUI(GuideValue(UIGuide::TapPvp), 0);
    }
}

void PvpControl::OnEnabled() {
    // Sent again each time the screen is enabled, so standings and win counts are asked for anew
    // after a battle or a visit to another screen.
    if (PVPSystem* pvp = CurrentPvpSystem()) {
        pvp->EnterPVP(FightType::PvpFunMatch);
        pvp->EnterPVP(FightType::PvpPointsMatch);
        pvp->EnterPVP(FightType::PvpWeeklyMatch);
        pvp->RequestYuLeWinTimes();
    }
    // Set on every enable because OnBackClicked clears the launcher's back action when the screen
    // is left.
    Launcher::SetBackAction(Callback<>(engine::Ref<PvpControl>(this), &PvpControl::OnBackClicked));
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // The guide starts from here only once the PvpLLS point exists. Before that, OnStarted adds
    // the point and starts the same step itself.
    if (tutorial.isGuide() && tutorial.isHavePoint(GuideValue(PointType::PvpLLS))) {
        tutorial.DoGuideUI(GuideValue(UIGuide::TapPvp), 0);
    }
}

void PvpControl::OnDestroyed() {
    // A newer screen may already have taken over Instance, and clearing it without this check
    // would lose that one.
    if (Instance.TryGet() == this) Instance = {};
    // The event manager may already be gone when the game shuts down, and then there is nothing to
    // unsubscribe from.
    if (!registered_ || !EventManager::HasInstance()) return;
    ListenEvents(false, pvpcontrol_detail::BusHandles(this));
}

void PvpControl::OnFrame(float) {
    // While the entrance is locked, the same text field holds the unlock condition written by
    // RefreshEntrances, and a countdown here would overwrite it on the next frame.
    if (isUnlockWorld) {
        const PVPSystem* pvp = CurrentPvpSystem();
        const bool open = pvp != nullptr && pvp->isOpenRank;
        const auto seconds = static_cast<std::int64_t>(pvp != nullptr ? pvp->RankOpenTime : 0.0f);
        // The line is rebuilt in a member string every frame, which lets it reuse the buffer it
        // already has instead of starting from an empty string.
        std::string& text = pointsLine_;
        text.assign(open ? kGreen : kRed);
        text += LanguageTool::GetTextByKey(open ? "brul_活动结束倒计时" : "brul_积分赛开启倒计时");
        text += ' ';
        text += UITool::dateTime(seconds);
        text += kEnd;
        SetText(PointsMatchCountdownTitle, text);
    }
    ShowWeekOpenTime();
}

// ---- entrances ----

void PvpControl::Refresh() {
    RefreshEntrances();
    RefreshHead();
}

void PvpControl::RefreshEntrances() {
    // Cached rather than asked for on every frame or click, so an unlock takes effect here after
    // the next Refresh. The locked text is written below, and the unlocked text is left to
    // OnFrame.
    isUnlockWorld = Player::IsFunctionUnlocked(kWorldRow);
    Entrance(PVPWorldSG.TryGet(), isUnlockWorld, "animation");
    if (!isUnlockWorld) {
        SetText(PointsMatchCountdownTitle, std::string(kRed) +
                                               LanguageTool::GetTextByKey("brul_世界联赛解锁条件", FunctionValue(kWorldRow)) +
                                               std::string(kEnd));
    }
    isUnlockWeek = Player::IsFunctionUnlocked(kWeekRow);
    Entrance(PVPWeekSG.TryGet(), isUnlockWeek, "idle");
    if (isUnlockWeek) {
        // Lowering the flag lets ShowWeekOpenTime write the opening hours again, which it
        // otherwise does only once.
        isShowNotWeekTime = false;
    } else {
        // For this entrance the function row's value is a rank tier, so it is turned into a tier
        // name before it is shown.
        const std::string tier = UITool::AddColor("fd979dff", Player::GetRankTierName(FunctionValue(kWeekRow)));
        SetText(PVPWeekLvText, LanguageTool::GetTextByKey("brul_冠军周赛解锁条件", tier));
    }
    isUnlockLLZD = Player::IsFunctionUnlocked(kTrainingRow);
    Entrance(LLZDSG.TryGet(), isUnlockLLZD, "idle");
    if (isUnlockLLZD) {
        if (engine::Text* t = LilianLvTxt.TryGet()) t->Owner()->SetActive(false);
    } else {
        const std::int32_t value = FunctionValue(kTrainingRow);
        // The closing colour tag travels inside the third argument, so the red ends where the
        // translated text places that argument. A translation that drops it would leave the tag
        // open.
        SetText(LilianLvTxt, std::string(kRed) +
                                 LanguageTool::GetTextByKey("brul_历练之路解锁条件", value, Player::GetPVEPassCount(1, true),
                                                            std::to_string(value) + std::string(kEnd)));
    }
}

void PvpControl::RefreshHead() {
    PlayerDataInfo* data = Data();
    if (data == nullptr || !SrcFactory::t_headContainer) return;
    auto row = SrcFactory::t_headContainer->GetBean(data->Head);
    engine::Image* head = playerPVPHead.TryGet();
    if (!row || head == nullptr) return;
    head->SetSprite(CustomResources::GetSpriteByName("UI/Head/" + row->CardId()));
    // Heads can differ in size, so the native size is applied after the sprite, and the scale of
    // 1.3 then enlarges it.
    head->SetNativeSize();
    head->Owner()->GetTransform()->SetLocalScale({1.3f, 1.3f, 1.3f});
}

void PvpControl::ShowWeekOpenTime() {
    // A locked entrance keeps the condition text from RefreshEntrances. Otherwise one of three
    // texts applies: time left in an open round, time to the next round if that is at most a day
    // away, or the weekly opening hours.
    if (!isUnlockWeek) return;
    const WeekPVPSystem* week = CurrentWeekSystem();
    const auto t = static_cast<std::int64_t>(week != nullptr ? week->OpenTime : 0.0f);
    // Splits whole seconds into clock parts: 3661 gives 1, 1 and 1, shown as 01:01:01. Without a
    // week system the time counts as 0.
    const std::int64_t h = t / 3600, m = t % 3600 / 60, s = t % 60;
    if (week != nullptr && week->IsOpen) {
        isShowNotWeekTime = true;
        std::string& text = weekLine_;
        text.assign(kGreen);
        text += LanguageTool::GetTextByKey("brul_本轮倒计时");
        // Under an hour the hours are dropped, so 3599 seconds read 59:59 while 3600 read
        // 01:00:00.
        text += t < 3600 ? Format(" {0:D2}:{1:D2}", t / 60, s) : Format(" {0:D2}:{1:D2}:{2:D2}", h, m, s);
        text += kEnd;
        SetText(PVPWeekLvText, text);
    } else if (t >= 0 && t <= 24 * 3600) {
        SetText(PVPWeekLvText, std::string(kRed) + LanguageTool::GetTextByKey("brul_下轮倒计时") +
                                   Format(" {0:D2}:{1:D2}:{2:D2}", h, m, s) + std::string(kEnd));
        isShowNotWeekTime = true;
    } else if (!isShowNotWeekTime) {
        RefreshOpenTimeHint();
    }
}

void PvpControl::RefreshOpenTimeHint() {
    isShowNotWeekTime = true;
    std::string text = "\n" + std::string(kRed) + LanguageTool::GetTextByKey("brul_周赛开放时间为") + "\n";
    for (auto& [day, hours] : pvpscreens::WeeklyOpenDays()) {
        text += LanguageTool::GetTextByKey(pvpscreens::WeekdayKey(day)) + ":";
        // Shown in the player's own hours.
        for (std::int32_t& hour : hours) hour = UITool::GetUtcToLocalTimePoint(hour);
        if (!hours.empty()) text += pvpscreens::HourRuns(hours) + std::string(kEnd);
    }
    SetText(PVPWeekLvText, text);
}

void PvpControl::OnClick(std::string which) {
    // The name picks the entrance, and the stored unlock flag decides between opening it and
    // warning with the condition. The world entrance only sends a request for the score here,
    // while the other two open their view directly. An unknown name is just logged.
    if (which == kWorld) {
        if (isUnlockWorld) {
            if (PVPSystem* pvp = CurrentPvpSystem()) pvp->RequestJiFenScore();
        } else {
            pvpscreens::Warn(LanguageTool::GetTextByKey("brul_世界联赛解锁提示", FunctionValue(kWorldRow)));
        }
    } else if (which == kWeek) {
        if (isUnlockWeek) {
            if (LobbyView* lobby = Lobby()) lobby->ShowPVPWeekForm(true);
        } else {
            pvpscreens::Warn(LanguageTool::GetTextByKey("brul_冠军周赛解锁提示", Player::GetRankTierName(FunctionValue(kWeekRow))));
        }
    } else if (which == kTraining) {
        if (isUnlockLLZD) {
            OpenInfo();
        } else {
            const std::int32_t value = FunctionValue(kTrainingRow);
            pvpscreens::Warn(LanguageTool::GetTextByKey("brul_历练之路解锁提示", value, Player::GetPVEPassCount(1, true), value));
        }
    } else {
        FLogger::LogWarning("PvpControl.OnClick: no entrance named " + which);
    }
}

void PvpControl::OnBackClicked() {
    engine::SceneObject* info = Info.TryGet();
    LobbyView* lobby = Lobby();
    // Back works in two steps. From Info it returns to Main and keeps the launcher's back action,
    // so the next press reaches this method again and leaves the screen.
    if (info != nullptr && info->ActiveInHierarchy()) {
        info->SetActive(false);
        Show(Main, true);
    } else {
        // Cleared on leaving, or a later back press would still be sent to this hidden screen.
        // OnEnabled sets it again.
        Launcher::SetBackAction({});
        if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->IsInPveMap = false;
        Owner()->SetActive(false);
        if (lobby != nullptr) {
            lobby->ShowMainUIAnima(true);
            // Returning to the lobby is also the moment to offer the sign-in award, shown when the
            // save has no sign-in day yet.
            if (Player::SaveData && Player::SaveData->SignInDays == 0) lobby->ShowSignAward();
            lobby->OnUnlockFunction();
        }
        TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
        if (tutorial.isGuide()) tutorial.DoGuideUI(GuideValue(UIGuide::ExitPvp), 0);
    }
    if (lobby != nullptr) lobby->CardPackageShopTip();
}

void PvpControl::OpenPage() { Show(GoPvp, true); }

void PvpControl::ClosePage() {
    Show(GoPvp, false);
    InPvp = false;
}

// Hides the page and the match panel but leaves InPvp as it is, whereas ClosePage also resets that
// flag.
void PvpControl::BeforeEnterBattle() {
    Show(GoPvp, false);
    Show(GoMatch, false);
}

// ---- ladder standing ----

void PvpControl::ShowFunMatch() {
    const PlayerDataInfo* data = Data();
    SetText(FunMatchWins, Format("{0}", data != nullptr ? data->YuLeWinTime : 0) + LanguageTool::GetTextByKey("brul_场"));
    SetText(FunMatchCountdownTitle, LanguageTool::GetTextByKey("brul_全天开放"));
}

void PvpControl::RefreshPlayerRank() {
    const PlayerDataInfo* data = Data();
    if (data == nullptr) return;
    const std::string games = LanguageTool::GetTextByKey("brul_场");
    SetText(FunMatchWins, Format("{0}", data->YuLeWinTime) + games);
    SetText(TotalWins, Format("{0}", Player::SaveData ? Player::SaveData->RankWins : 0) + games);
    // Before the ladder data arrive the best tier is 0, which has no row: the text stays empty.
    auto best = RankRow(data->PVP_DanBest);
    SetText(HistoryBest, best ? LanguageTool::GetTextByKey("brul_" + best->Rank()) : std::string());
    // The tier is derived from the score on each refresh, and the stars, rewards, icon and
    // progress bar below all follow from it.
    const std::int32_t tier = Player::GetPlayerRankTier(data->PVP_DanIntegral);
    SetText(TextPlayerRankStar, std::to_string(tier));
    SetText(TextPlayerRank, TierName(tier));
    ::PvpResult* result = PvpResult.TryGet();
    if (result != nullptr) result->InfoInit(tier);
    // A tier's range runs from the cap of the tier below to its own cap. With caps 200 and 300, a
    // score of 250 gives progress 50 of 100, and a score of 350 is held at 100 so the bar cannot
    // overrun.
    const std::int64_t cap = Player::GetRankTierScoreCap(tier);
    const std::int64_t prev = Player::GetRankTierScoreCap(tier - 1);
    const std::int64_t span = cap - prev;
    const std::int64_t progress = std::min(span, static_cast<std::int64_t>(data->PVP_DanIntegral) - prev);
    const std::string score = std::to_string(progress) + "/ " + std::to_string(span);
    SetText(TextRankScore, score);
    if (result != nullptr) SetText(result->textRankScore, score);
    // A tier without width shows a full bar rather than dividing by zero.
    const std::int64_t width = span > 0 ? progress * kBarWidth / span + kBarBase : kBarWidth + kBarBase;
    // The result panel mirrors this bar and the score text, so both places are written from the
    // same numbers, each skipped if absent.
    for (engine::Image* bar : {ImageRankScoreProgress.TryGet(), result != nullptr ? result->imageRankScoreProgress.TryGet() : nullptr}) {
        engine::UiRect* rect = bar != nullptr ? bar->Owner()->GetTransform()->AsUiRect() : nullptr;
        if (rect != nullptr) rect->SetSizeDelta({static_cast<float>(width), rect->SizeDelta().y});
    }
    if (engine::Image* icon = RankTierIcon.TryGet()) icon->SetSprite(UITool::GetRankFrame(tier));
    auto row = RankRow(tier);
    // Stands in for both lists when the tier has no row, so the loop below finds nothing present
    // and hides both rewards.
    const std::vector<std::int32_t> none;
    const auto& nums = row ? row->RewardNum() : none;
    const auto& types = row ? row->RewardType() : none;
    const engine::Ref<engine::Image>* icons[] = {&m_awardIcon1, &m_awardIcon2};
    const engine::Ref<engine::Text>* names[] = {&m_awardName1, &m_awardName2};
    for (std::size_t i = 0; i < 2; ++i) {
        bool hasNum = false, hasType = false;
        const std::int32_t num = At(nums, i, hasNum);
        const std::int32_t type = At(types, i, hasType);
        // A reward needs its number and its type. With numbers {50} and types {1, 2}, the first
        // slot shows X50 and the second is hidden.
        const bool present = hasNum && hasType;
        // A missing reward element hides its icon and name.
        if (engine::Image* icon = icons[i]->TryGet()) {
            icon->Owner()->SetActive(present);
            if (present) icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
        }
        if (engine::Text* name = names[i]->TryGet()) {
            name->Owner()->SetActive(present);
            if (present) name->SetText("X" + std::to_string(num));
        }
    }
    refreshStar(tier);
}

void PvpControl::refreshStar(std::int32_t tier) {
    auto row = RankRow(tier);
    if (!row) return;
    const auto stars = [&](const engine::Ref<engine::SceneObject>& panel, std::int32_t count) {
        pvpscreens::LightStars(panel.TryGet(), count, row->Star());
    };
    // The row's maximum picks the panel: 3 uses the first, 5 the second, and 0 hides both. The
    // panel not in use is hidden so that stars of an earlier tier do not remain. Other maxima
    // change nothing.
    switch (row->Star_max()) {
        case 0:
            Show(m_starPanel1, false);
            Show(m_starPanel2, false);
            break;
        case 3:
            Show(m_starPanel1, true);
            Show(m_starPanel2, false);
            stars(m_starPanel1, 3);
            break;
        case 5:
            Show(m_starPanel2, true);
            Show(m_starPanel1, false);
            stars(m_starPanel2, 5);
            break;
        default:
            break;
    }
}

void PvpControl::showAwardPanel(bool show) {
    Show(m_awardPanel, show);
    // Filled on opening only, and from the last period's tier rather than the current one, which
    // is the tier canGetAward also looks at.
    if (show) updateRankAward(Player::SaveData ? Player::SaveData->LastRankTier : 0);
}

void PvpControl::updateRankAward(std::int32_t tier) {
    auto row = RankRow(tier);
    if (!row) return;
    const engine::Ref<engine::SceneObject>* items[] = {&m_getAwardItem1, &m_getAwardItem2};
    for (std::size_t i = 0; i < 2; ++i) {
        engine::SceneObject* item = items[i]->TryGet();
        if (item == nullptr) continue;
        bool hasNum = false, hasType = false;
        const std::int32_t num = At(row->RewardNum(), i, hasNum);
        const std::int32_t type = At(row->RewardType(), i, hasType);
        // An item without a complete number and type pair is left as it stands.
        if (!hasNum || !hasType) continue;
        if (auto* text = uiparts::ChildComponent<engine::Text>(item, "num")) text->SetText(std::to_string(num));
        if (auto* image = uiparts::ChildComponent<engine::Image>(item, "Icon")) {
            image->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
        }
    }
}

void PvpControl::getRankAward() {
    // Closed before the check, so the button dismisses the panel even when there is nothing to
    // claim.
    Show(m_awardPanel, false);
    if (!canGetAward()) return;
    pvpscreens::SendOlder(50170, "PvpControl.getRankAward: the older link is down, the claim is dropped");
}

bool PvpControl::canGetAward() const {
    const std::int32_t last = Player::SaveData ? Player::SaveData->LastRankTier : 0;
    // A claim needs a ranked last tier and a period not yet claimed: tier 3 with claim period 7
    // and current period 8 passes, while equal periods or tier 0 do not.
    return last >= 1 && ClaimPeriod != CurrentPeriod;
}

void PvpControl::ShowPvpResult(std::int32_t value) {
    ::PvpResult* result = PvpResult.TryGet();
    if (result == nullptr) return;
    // The object is activated first, so the effect starts on a visible panel.
    result->Owner()->SetActive(true);
    result->PlayEffect(value);
}

// ---- training ground ----

void PvpControl::OpenInfo() {
    // The reverse of the Info branch in OnBackClicked, so a change to how the two views swap has
    // to be made in both places.
    Show(Main, false);
    Show(Info, true);
    RefrushInfo();
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::TapExperienceMatch), 0);
}

void PvpControl::RefrushInfo() {
    RefreshDeckCard();
    const PlayerDataInfo* data = Data();
    const std::int32_t wins = data != nullptr ? data->YuLeWinTime : 0;
    if (SrcFactory::t_funMatchContainer) {
        std::int32_t total = 0;
        for (const auto& row : SrcFactory::t_funMatchContainer->GetList()) {
            if (!row) continue;
            // Adds up the wins each level needs until the total passes the player's wins. With
            // needs 5, 10 and 20 and 8 wins, the second total is 15, so progress is 8 - (15 - 10)
            // = 3. Reaching a total exactly starts the next level at 0. Past the last total,
            // curWinCount keeps its earlier value.
            total += row->Upgrade();
            if (wins < total) {
                curWinCount = wins - (total - row->Upgrade());
                break;
            }
        }
    }
    // The level comes from the player data and not from the loop above, so both have to follow the
    // same table for the progress to match the level shown.
    const std::int32_t level = data != nullptr ? data->YuLeLevel() : 1;
    auto row = FunRow(level);
    SetText(WinCountTxt, std::to_string(wins));
    if (!row) {
        FLogger::LogWarning("PvpControl.RefrushInfo: no t_funMatch row for level " + std::to_string(level));
        return;
    }
    SetText(LLLvTxt, Format("Lv{0} - {1}", level, LanguageTool::GetTextByKey("brul_" + row->Name())));
    // A limit above 1000 is treated as no limit and its text is left empty; 1000 itself is still
    // shown.
    SetText(MatchFightMaxTxt,
            row->Fighting() > 1000 ? std::string() : LanguageTool::GetTextByKey("brul_匹配对手战力上限", row->Fighting()));
    if (engine::Image* title = TitleImg.TryGet()) {
        title->SetSprite(CustomResources::GetSpriteByName(std::to_string(row->Picture())));
        title->SetNativeSize();
    }
    const std::int32_t upgrade = row->Upgrade();
    SetText(LLProgressTxt, Format("{0}/{1}", curWinCount, upgrade));
    // A level that needs no wins has nothing to fill.
    if (engine::Slider* s = LLSld.TryGet()) {
        s->SetValue(upgrade > 0 ? static_cast<float>(curWinCount) / static_cast<float>(upgrade) : 0.0f);
    }
    const auto& rewards = row->RewardLists();
    // An entry holds the reward type and then the number, so fewer than two elements cannot be
    // shown and the icon and text are hidden.
    const bool hasFirst = !rewards.empty() && rewards[0].size() >= 2;
    if (engine::Image* icon = LLLvUpAwardImg.TryGet()) {
        icon->Owner()->SetActive(hasFirst);
        if (hasFirst) SetIcon(icon, UITool::GetRewardIcon(static_cast<RewardType>(rewards[0][0])), true);
    }
    if (engine::Text* text = LLLvUpAwardTxt.TryGet()) {
        text->Owner()->SetActive(hasFirst);
        if (hasFirst) text->SetText("x " + std::to_string(rewards[0][1]));
    }
    std::shared_ptr<T_functionBean> next;
    if (SrcFactory::t_functionContainer) {
        for (const auto& f : SrcFactory::t_functionContainer->GetList()) {
            // Looks for a function that unlocks at the next level, and the first match in table
            // order wins. At level 4 that is a row of this condition type with value 5.
            if (f && f->Type() == kFunLevelCondition && f->Value() == level + 1) {
                next = f;
                break;
            }
        }
    }
    if (!next) {
        SetText(LLLvUpUnlockTxt, std::string());
    } else if (next->Id() == 8) {
        SetText(LLLvUpUnlockTxt, LanguageTool::GetTextByKey("brul_解锁世界联赛"));
    } else if (next->Id() == 24) {
        SetText(LLLvUpUnlockTxt, LanguageTool::GetTextByKey("brul_解锁金库争夺"));
    } else if (next->Id() == 108) {
        SetText(LLLvUpUnlockTxt, LanguageTool::GetTextByKey("brul_解锁联盟系统"));
    }
    // Has to follow the general lines above, because it replaces the progress text they wrote with
    // a full one and removes the next-level reward and the strength limit.
    if (level == kTopFunLevel) {
        SetText(LLProgressTxt, Format("{0}/{1}", 10000, 10000));
        Show(AdvanceRewardBg, false);
        if (engine::Text* t = MatchFightMaxTxt.TryGet()) t->SetEnabled(false);
    }
    ShowLevelReward(rewards);
}

void PvpControl::PlainReward(const std::vector<std::int32_t>& entry, engine::Image* icon, engine::Text* text) {
    // Reads two elements unchecked; ShowLevelReward has tested the length of every entry before it
    // calls this.
    SetIcon(icon, UITool::GetRewardIcon(static_cast<RewardType>(entry[0])), true);
    if (text != nullptr) text->SetText("x " + std::to_string(entry[1]));
}

void PvpControl::CardReward(const std::vector<std::int32_t>& entry, engine::Image* icon, engine::Text* text) {
    if (text != nullptr) text->SetText("x " + std::to_string(entry[1]));
    if (icon == nullptr) return;
    // The third element is the card id and may be absent. It then becomes 0, and the icon changes
    // only if a card definition is found for it.
    const std::int32_t cardId = entry.size() > 2 ? entry[2] : 0;
    if (auto definition = DBtools::GetCardMod(cardId)) {
        std::optional<RewardType> kind;
        // The icon stands for the card's rarity instead of the card itself, which the player sees
        // by pressing it. A rarity outside these cases keeps the present icon.
        switch (definition->Rarity) {
            case CardRarity::Rare: kind = RewardType::RandomRareCard; break;
            case CardRarity::Epic: kind = RewardType::RandomEpicCard; break;
            case CardRarity::Legendary: kind = RewardType::RandomLegendaryCard; break;
            case CardRarity::Common:
            case CardRarity::Training: kind = RewardType::Card; break;
            default: break;
        }
        if (kind) SetIcon(icon, UITool::GetRewardIcon(*kind), true);
    }
    if (auto* button = icon->Owner()->GetComponent<engine::Button>()) {
        // ShowLevelReward switches this button off when the same image carries a plain reward, so
        // it has to be switched on again for a card.
        button->interactable = true;
        // This runs on every refresh, and without the removal each one would add a listener and a
        // single press would call ShowCard several times.
        button->onClick.RemoveAllListeners();
        Own(button->onClick.AddListener(
            Callback<>(engine::Ref<PvpControl>(this), static_cast<void (PvpControl::*)()>(&PvpControl::ShowCard))));
    }
}

void PvpControl::ShowLevelReward(const std::vector<std::vector<std::int32_t>>& rewards) {
    const auto valid = [](const std::vector<std::int32_t>& e) { return e.size() >= 2; };
    // One entry that is too short stops the whole update, because the code below reads two
    // elements of each. An empty list passes this test but matches no layout, so nothing changes
    // either.
    if (!std::all_of(rewards.begin(), rewards.end(), valid)) return;
    // Types 0, 1 and 13 are shown with an icon and a number, and type 2 is a card that can be
    // opened.
    const auto plain = [](std::int32_t t) { return t == 0 || t == 1 || t == 13; };
    if (rewards.size() == 1) {
        Show(rewardBG, true);
        Show(rewardBG1, false);
        const auto& e = rewards[0];
        if (plain(e[0])) {
            PlainReward(e, rewardImage.TryGet(), rewardText.TryGet());
        } else if (e[0] == 2) {
            CardReward(e, rewardImage.TryGet(), rewardText.TryGet());
        }
    } else if (rewards.size() == 2) {
        const std::int32_t a = rewards[0][0], b = rewards[1][0];
        // Order counts in a pair: {0, 1} is handled but {1, 0} is not. A card has to come second,
        // so {0, 500} followed by {2, 1, 1203} puts the plain reward in the first slot and the
        // card in the second.
        if (a == 0 && b == 1) {
            Show(rewardBG, true);
            Show(rewardBG1, true);
            PlainReward(rewards[0], rewardImage.TryGet(), rewardText.TryGet());
            PlainReward(rewards[1], rewardImage1.TryGet(), rewardText1.TryGet());
            if (engine::Image* icon = rewardImage1.TryGet()) {
                // The image may still carry the card listener from another level, and switching
                // the button off keeps a press from opening a card window.
                if (auto* button = icon->Owner()->GetComponent<engine::Button>()) button->interactable = false;
            }
        } else if ((a == 0 || a == 13) && b == 2) {
            Show(rewardBG, true);
            Show(rewardBG1, true);
            PlainReward(rewards[0], rewardImage.TryGet(), rewardText.TryGet());
            CardReward(rewards[1], rewardImage1.TryGet(), rewardText1.TryGet());
        }
    }
}

void PvpControl::RefreshDeckCard() {
    const PlayerDataInfo* data = Data();
    const auto count = data != nullptr ? static_cast<std::int32_t>(data->DeckList.size()) : 0;
    // The deck list may have shrunk since the choice was made: with 3 decks, number 3 goes back to
    // 0. This precedes ShowDeckRows, which is given the corrected number.
    if (Player::CurrentDeckIndex >= count) Player::CurrentDeckNumber(0);
    ShowDeckRows(DeckList, GroupDeckContent.TryGet(), TemplatePvpDeck.TryGet(), Player::CurrentDeckIndex);
}

void PvpControl::StartMatch_OnClick() {
    const double now = pvpscreens::MonotonicNow();
    // Presses that follow too closely on the last accepted one are ignored, so a double press does
    // not ask for two matches.
    if (pvpscreens::TooSoon(dtLastMatchTime, kMatchGuard, now)) return;
    const DeckRecord* deck = pvpscreens::MatchDeck(Player::CurrentDeckIndex);
    if (deck == nullptr) return;
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.isGuide()) tutorial.DoGuideUI(GuideValue(UIGuide::TapMatch), 0);
    // Stamped only after a deck was found, so a press that fails for lack of a deck does not make
    // the player wait before trying again.
    dtLastMatchTime = now;
    pvpscreens::RequestMatch(FightType::PvpFunMatch, *deck);
}

engine::Routine PvpControl::UpdateMatchTime() {
    while (pvp_state == PVP_Match_State::Matching) {
        // Worked out from the end time on every pass instead of counted down, so late wake-ups add
        // no drift. An end time of 130.0 at 100.4 gives 29.
        MatchCountdown = static_cast<std::int32_t>(_dtMatchTime - pvpscreens::MonotonicNow());
        // The loop ends when the wait display reports false or, at the next pass, when the state
        // is no longer Matching.
        if (!pvpscreens::ShowMatchWait(TextPvp2, MatchCountdown)) co_return;
        co_await engine::RealSeconds{1};
    }
}

void PvpControl::AbandonPvp_OnClick() {
    // The panel is hidden whether or not the cancel message can be sent.
    Show(GoMatch, false);
    pvpscreens::SendOlder(10053, "PvpControl.AbandonPvp_OnClick: the older link is down, the cancel is dropped");
}

void PvpControl::OnExperienceRewardResult(std::int32_t level, std::vector<std::shared_ptr<Reward>> rewards) {
    // The event carries the level just completed, so the texts name the one above: level 4 is
    // announced as Lv5. Without a row for it, the name lookup uses an empty name.
    auto next = FunRow(level + 1);
    const std::string levelText =
        Format("Lv{0} - {1}", level + 1, LanguageTool::GetTextByKey("brul_" + (next ? next->Name() : std::string())));
    const std::string title = LanguageTool::GetTextByKey("brul_进阶奖励提示", levelText);
    // Null entries go first, so the size counts real rewards and the helpers below can index
    // without a check.
    rewards.erase(std::remove(rewards.begin(), rewards.end(), nullptr), rewards.end());
    const auto type = [&](std::size_t i) { return static_cast<std::int32_t>(rewards[i]->RewardType()); };
    const auto number = [&](std::size_t i) { return rewards[i]->RewardNumber(); };
    if (rewards.size() == 1) {
        FunlvUpShowBonus(type(0), number(0), title, "");
    } else if (rewards.size() == 2) {
        // A single reward gets the simple popup and two currencies get the double one. A plain
        // reward followed by a card opens the card window first and then the simple popup. Other
        // combinations show no popup, but the info view is still refreshed.
        const bool currency0 = type(0) == 0 || type(0) == 1;
        if (currency0 && (type(1) == 0 || type(1) == 1)) {
            ShowDoubleBouns(type(0), number(0), type(1), number(1), "");
        } else if ((currency0 || type(0) == 13) && type(1) == 2) {
            LvUpReWardsCard(rewards[1]->RewardId(), levelText);
            FunlvUpShowBonus(type(0), number(0), title, "");
        }
    }
    RefrushInfo();
}

void PvpControl::SelectDeck(std::int32_t index) {
    engine::SceneObject* group = GroupDeckContent.TryGet();
    PvpDeck::SelectAmong(group != nullptr ? group->GetTransform() : nullptr, index);
}

void PvpControl::selectPVPType(std::int32_t kind) {
    const auto chosen = static_cast<MatchTypeEnum>(kind);
    // Only a known and closed state refuses the choice; while PointsMatchOpenTime is unset, the
    // points match can still be selected.
    if (chosen == MatchTypeEnum::PointsMatch && PointsMatchOpenTime && !*PointsMatchOpenTime) {
        pvpscreens::Warn("brul_积分赛未开放");
        return;
    }
    // Stored before showCardUI, which reads it to choose the name to display.
    CurrentWindow = chosen;
    showCardUI();
}

void PvpControl::showCardUI() {
    if (engine::TweenComponent* tween = posAnima.TryGet()) {
        // The hide animation leaves the object active, so this matters when it was inactive to
        // begin with; it is activated before the tween plays.
        if (!tween->Owner()->ActiveSelf()) tween->Owner()->SetActive(true);
        tween->PlayForward();
        if (engine::Transform* bg = tween->Owner()->GetTransform()->Find("bg_2")) bg->Owner()->SetActive(true);
    }
    SetText(m_selectPVPName, LanguageTool::GetTextByKey(CurrentWindow == MatchTypeEnum::PointsMatch ? "brul_PointsMatch"
                                                                                                       : "brul_FunMatch"));
}

void PvpControl::hideCardUI() {
    if (engine::TweenComponent* tween = posAnima.TryGet()) {
        tween->PlayReverse();
        // The background goes at once while the panel is still playing its way back.
        if (engine::Transform* bg = tween->Owner()->GetTransform()->Find("bg_2")) bg->Owner()->SetActive(false);
    }
}

// ---- card views and reward popups ----

engine::SceneObject* PvpControl::NewCardView(engine::SceneObject* parent, std::int32_t cardId) {
    auto view = CustomResources::GetTemplateByName("UI/CardManager/UICardCommonForm");
    // A missing template or parent gives null. Callers that keep the view test their reference
    // first, so they try again on the next opening.
    engine::SceneObject* made = view && parent != nullptr ? UITool::CreateObject(view, parent->GetTransform()) : nullptr;
    if (made == nullptr) return nullptr;
    made->GetTransform()->SetLocalPosition({0, 0, 0});
    made->GetTransform()->SetLocalScale({1, 1, 1});
    HookSlot<CardUiHooks>::Current().RefreshCardView(made, cardId, 0);
    return made;
}

std::string PvpControl::NameOfCardView(engine::SceneObject* view) const {
    engine::Text* text = uiparts::ChildComponent<engine::Text>(view, "Name");
    return text != nullptr ? text->GetText() : std::string();
}

namespace pvpcontrol_detail {

// The card of the current level's card reward: the second entry of two, the only one of one.
std::optional<std::int32_t> LevelCard(std::size_t index) {
    const PlayerDataInfo* data = Data();
    auto row = FunRow(data != nullptr ? data->YuLeLevel() : 1);
    if (!row || index >= row->RewardLists().size()) return std::nullopt;
    const auto& entry = row->RewardLists()[index];
    // An entry is type, number and card id, so {2, 1, 1203} yields 1203 and a shorter entry has no
    // card.
    if (entry.size() < 3) return std::nullopt;
    return entry[2];
}

}  // namespace pvpcontrol_detail

void PvpControl::ShowCard() {
    Show(CardInfoWindow, true);
    const PlayerDataInfo* data = Data();
    auto row = FunRow(data != nullptr ? data->YuLeLevel() : 1);
    const std::size_t count = row ? row->RewardLists().size() : 0;
    // A level without the card entry shows the window without a card.
    const std::optional<std::int32_t> found =
        count == 2 ? LevelCard(1) : (count == 1 ? LevelCard(0) : std::optional<std::int32_t>{});
    // Plain values: g++'s release build misreads the optional's storage as maybe uninitialised.
    const bool hasCard = found.has_value();
    const std::int32_t cardId = hasCard ? *found : 0;
    // The view is made once and kept. Later openings refill it with the current card instead of
    // stacking new views in the container.
    if (!card) card = engine::Ref<engine::SceneObject>(NewCardView(cardCon.TryGet(), cardId));
    if (hasCard && card) HookSlot<CardUiHooks>::Current().RefreshCardView(card.TryGet(), cardId, 0);
    SetText(cardWindowText, LanguageTool::GetTextByKey("brul_进阶奖励卡牌提示", hasCard ? NameOfCardView(card.TryGet()) : std::string()));
    // The close action captures its own reference to the window and does not depend on the screen
    // object.
    const engine::Ref<engine::SceneObject> window = CardInfoWindow;
    UITool::RegisterCurrentForm(Callback<>([window] { Show(window, false); }));
}

void PvpControl::ShowCard(std::int32_t index) {
    Show(CardInfoWindow, true);
    // The index counts from 1, so 1 reads the first reward and 2 the second. Any other value opens
    // the window without choosing a card.
    const std::optional<std::int32_t> cardId =
        index == 1 || index == 2 ? LevelCard(static_cast<std::size_t>(index - 1)) : std::nullopt;
    if (!card2) card2 = engine::Ref<engine::SceneObject>(NewCardView(cardCon.TryGet(), cardId.value_or(0)));
    if (cardId && card2) HookSlot<CardUiHooks>::Current().RefreshCardView(card2.TryGet(), *cardId, 0);
}

void PvpControl::LvUpReWardsCard(std::int32_t cardId, const std::string& levelText) {
    Show(lvUpWindow, true);
    const engine::Ref<engine::SceneObject> window = lvUpWindow;
    UITool::RegisterCurrentForm(Callback<>([window] { Show(window, false); }));
    SetText(lvUpWindowText, LanguageTool::GetTextByKey("brul_进阶奖励提示", levelText));
    // The window has three places and just one card is awarded, so the first is shown and the
    // other two are hidden.
    Show(one, true);
    Show(two, false);
    Show(three, false);
    lvUpcard1 = engine::Ref<engine::SceneObject>(NewCardView(one.TryGet(), cardId));
}

namespace pvpcontrol_detail {

engine::Text* Label(const engine::Ref<engine::SceneObject>& popup, const char* path) {
    return uiparts::ChildComponent<engine::Text>(popup.TryGet(), path);
}

void OpenPopup(const engine::Ref<engine::SceneObject>& popup) {
    Show(popup, true);
    // Capturing by value copies the reference into the close action, which runs after this
    // function has returned.
    UITool::RegisterCurrentForm(Callback<>([popup] { Show(popup, false); }));
}

std::string TitleOr(const std::string& key) {
    // An empty key selects the general congratulation, so callers without a title of their own
    // pass an empty string.
    return LanguageTool::GetTextByKey(key.empty() ? std::string("brul_恭喜您获得了如下奖励") : key);
}

}  // namespace pvpcontrol_detail

void PvpControl::FunlvUpShowBonus(std::int32_t type, std::int32_t count, const std::string& title, const std::string&) {
    OpenPopup(funLvUpBonus);
    if (engine::Image* icon = funLvUpBonusImage.TryGet()) icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
    // A type that AddBuffNumber does not know leaves this text empty, though the icon is still
    // set.
    SetText(funLvUpBonusText, AddBuffNumber(type, count));
    if (engine::Text* label = Label(funLvUpBonus, "ImageWindow/TextBonusLabel1")) label->SetText(TitleOr(title));
}

void PvpControl::ShowDoubleBouns(std::int32_t type, std::int32_t count, std::int32_t type1, std::int32_t count1,
                                 const std::string& title) {
    OpenPopup(goBonusDouble);
    if (engine::Image* icon = bonusDoubleImage.TryGet()) icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
    if (engine::Image* icon = bonusDoubleImage1.TryGet()) {
        icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type1)));
    }
    SetText(bonusDoubleText, AddBuffNumber(type, count));
    SetText(bonusDoubleText1, AddBuffNumber(type1, count1));
    if (engine::Text* label = Label(goBonusDouble, "ImageWindow/TextBonusLabel1")) {
        // The prefix is added only to a real title. Prefixing an empty one would give a key that
        // is no longer empty, and TitleOr would not fall back to the general congratulation.
        label->SetText(TitleOr(title.empty() ? title : "brul_" + title));
    }
}

void PvpControl::ShowBonus(std::int32_t type, std::int32_t count, const std::string& title, const std::string& message) {
    OpenPopup(goBonus);
    if (engine::Image* icon = bonusImage.TryGet()) icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
    SetText(bonusText, Player::GoldBonusText(count));
    if (engine::Text* label = Label(goBonus, "ImageWindow/TextBonusLabel1")) {
        label->SetText(TitleOr(title.empty() ? title : "brul_" + title));
    }
    if (engine::Text* label = Label(goBonus, "ImageWindow/msgText")) {
        // An empty message is written as well, which removes the text of an earlier bonus from the
        // shared popup.
        label->SetText(message.empty() ? std::string() : LanguageTool::GetTextByKey("brul_" + message));
    }
}

std::string PvpControl::AddBuffNumber(std::int32_t type, std::int32_t count) {
    // Gold and dust are worded by Player's bonus helpers, type 13 is the bare number, and other
    // types have no text, so a new reward type needs a case here to show its amount in the popups.
    switch (type) {
        case 0: return Player::GoldBonusText(count);
        case 1: return Player::DustBonusText(count, 1);
        case 13: return std::to_string(count);
        default: return std::string();
    }
}

void RegisterPvpControlType() {
    SCREEN_TYPE(PvpControl)
        SCREEN_METHODS(PvpControl, Refresh, OnClick, OnBackClicked, OpenPage, ClosePage, RefreshPlayerRank,
            ShowFunMatch, refreshStar, showAwardPanel, updateRankAward, getRankAward, ShowPvpResult, StartMatch_OnClick,
            AbandonPvp_OnClick, SelectDeck, selectPVPType, showCardUI, hideCardUI)
        SCREEN_ROUTINES(PvpControl, UpdateMatchTime);
}
