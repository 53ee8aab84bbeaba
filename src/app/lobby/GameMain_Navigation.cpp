// The lobby's openers of the feature screens: each screen is created once, kept in a field of the lobby
// and reused, and the animated main-UI group is hidden while a screen covers it.

#include <chrono>
#include <exception>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyObjects.h"
#include "app/lobby/NewWorldMap.h"
#include "app/player/Player.h"
#include "app/profile/UIHonorForm.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Boxed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "foundation/Timer.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/Networker.h"
#include "protocol/book/BookMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/qq/QQMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageLoadingSystem.h"
#include "ui/tool/UITool.h"

namespace {

using lobby::CreateUnder;
using lobby::TransformOf;

// The "new" markers of BtnTipList that the openers hide.
constexpr std::size_t kRankListMarker = 0;
// Markers are found by position in BtnTipList, so these values must match the order of that list.
// The openers compare the index with the list's size first, and a shorter list only means that no
// marker is hidden.
constexpr std::size_t kHonourMarker = 1;
constexpr std::size_t kHistoryBookMarker = 4;
// The answer the treasury screen waits for.
constexpr std::int32_t kTreasuryWinTimesAnswer = 126201;
// How long the honour screen of another player waits for its answer.
constexpr std::int32_t kLookOtherWaitSeconds = 3;
// The ladder result panel's template (the PvP layer's PvpResult).
constexpr const char* kPvpResultTemplate = "UI/PVP/UIPvpResultForm";
// The ladder champion record's template (the PvP layer's UIPVPChampionRecordForm).
constexpr const char* kChampionRecordTemplate = "UI/PVP/UIPVPChampionRecordForm";

// The id is read from the message type, so the log entry and the network call cannot disagree. A
// type without an ID member does not compile.
template <class M>
void SendFromNavigation(const M& message) {
    CallLog::Add("SendFromNavigation " + std::to_string(M::ID));
    Networker::Instance().SendMessage(message, M::ID);
}

// Null is accepted and does nothing, so an opener can pass the result of TryGet() straight in even
// when its form has not been created.
void SetShownInNavigation(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

template <class T>
void SetShownInNavigation(const engine::Ref<T>& component, bool active) {
    if (T* c = component.TryGet()) c->Owner()->SetActive(active);
}

// The test looks at the whole chain of parents: an object that is itself active under an inactive
// parent counts as not shown, and so does null.
bool NavigationPartShown(engine::SceneObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

// GameMainCanvas is a handle on a component, while TransformOf takes an object. An empty handle
// gives null here.
engine::SceneObject* CanvasObject(const engine::Ref<engine::Canvas>& canvas) {
    engine::Canvas* c = canvas.TryGet();
    return c != nullptr ? c->Owner() : nullptr;
}

// A window that fills its parent: size delta and local position zero when it has a rect.
void Stretch(engine::SceneObject* object) {
    if (object == nullptr) return;
    // An object whose transform is no UI rect keeps its size and position.
    if (engine::UiRect* rect = object->GetTransform()->AsUiRect()) {
        rect->SetSizeDelta(engine::Vector2(0, 0));
        rect->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
}

// A message box through the app's box seam (the UI framework's box, or whatever a test puts there).
void ShowBox(const std::string& title, const std::string& text, MessageBoxButtonChoice mode, Callback<> onOk,
             Callback<> onCancel, const std::string& okText, const std::string& cancelText) {
    // With no box registered, neither callback runs and only the warning remains, so a caller must
    // not count on one of the two being called.
    auto boxes = Hook<MessageBoxHook>::Get();
    if (!boxes) {
        FLogger::LogWarning("no message box to show \"" + title + "\"");
        return;
    }
    boxes->ShowMessage(title, text, false, static_cast<std::int32_t>(mode), std::move(onOk), std::move(onCancel),
                       okText, cancelText);
}

// The pointer is borrowed from GameCenter and can be null. Callers fetch it anew for each use and
// test it.
GameMainSystem* MainSystem() { return GameCenter::gameMainSystem.get(); }

// The month (1 to 12) of a server time in seconds after 1970-01-01 UTC.
std::int32_t ServerMonth(std::int32_t seconds) {
    // The time is cut down to whole days before the date is taken, all in UTC. For example 2678399
    // is the last second of 31 January and gives 1, while 2678400 starts day 31 and gives 2.
    const std::chrono::sys_seconds at{std::chrono::seconds(seconds)};
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(at)};
    return static_cast<std::int32_t>(static_cast<unsigned>(date.month()));
}

}  // namespace

// ---- PvE world map and card manager ----

void GameMain::EnterPVE() { ShowWorldMapUI(true); }

// Opens and closes the PvE map. The map is not created here: while m_worldMap is empty the call
// ends before anything changes, the main group included. OpenPVPForm also uses it, with false, to
// put the map away.
void GameMain::ShowWorldMapUI(bool isShow) {
    NewWorldMap* worldMap = m_worldMap.TryGet();
    if (worldMap == nullptr) return;
    PveHooks& pve = AppHook<PveHooks>::Current();
    if (engine::SceneObject* scene = m_UIWorldMapScene.TryGet()) pve.IsShowCloseBtn(scene, isShow);
    worldMap->Owner()->SetActive(isShow);
    // The main group takes the opposite state of the map, so the two calls belong together:
    // without this one the lobby would stay visible under the map, or stay hidden after the map
    // closes. The group is switched directly here, not through ShowMainUIAnima.
    SetShownInNavigation(m_mainGroup.TryGet(), !isShow);
    Player::RefreshPlayerCards();
    if (isShow) pve.WorldMapRefresh(worldMap);
    if (pve.ScenePveExists()) {
        // A standard exception from the scene's map is logged and goes no further, so the tutorial
        // steps below still run.
        try {
            pve.ShowPveWorldMap(worldMap);
        } catch (const std::exception& e) {
            FLogger::LogException(e);
        }
    }
    FLogger::Log("触发点击战役");
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // isGuide() is asked only when a tutorial form exists. The result is kept because two separate
    // steps below depend on it.
    const bool guiding = tutorial.HasTutorialForm() && tutorial.isGuide();
    if (guiding) {
        FLogger::Log("Gamemain添加点");
        engine::Vector3 land;
        // Land1ScreenPosition fills `land` and reports whether it could. The point is added only
        // on success, so the tutorial never gets the default position.
        if (pve.Land1ScreenPosition(land)) tutorial.AddPosPoint(GuideValue(PointType::PveFirstIsland), {land});
    }
    // Only opening the map starts this tutorial step. Closing it during a guide can still add the
    // island's point above, but starts nothing.
    if (isShow && guiding) tutorial.DoGuideUI(GuideValue(UIGuide::TapCampaign), 0);
}

void GameMain::EnterDeckManager(engine::SceneObject* parentNode) { ShowCardManagerUI(parentNode); }

// Takes a handle instead of a pointer. An empty one becomes null, which ShowCardManagerUI reads as
// "no screen to hide".
void GameMain::EnterDeckManagerFromLayout(engine::Ref<engine::SceneObject> parentNode) {
    EnterDeckManager(parentNode.TryGet());
}

void GameMain::ShowCardManagerUI(engine::SceneObject* parentNode) {
    // The page is recorded before the manager is shown, so whatever reads PreCardPage during
    // ShowCardControl already finds CardPackage.
    if (GameMainSystem* system = MainSystem()) system->PreCardPage = PreCardDetailPage::CardPackage;
    CardHooks& cards = AppHook<CardHooks>::Current();
    cards.cardPage(CardHooks::CompleteMake);
    engine::SceneObject* manager = m_UICardManager.TryGet();
    if (manager == nullptr) FLogger::LogWarning("the card manager has not been created; not shown");
    SetShownInNavigation(manager, true);
    if (NavigationPartShown(DeckTipScale.TryGet())) DeckTipScale->SetActive(false);
    // The screen the player came from is hidden, unless it is the lobby's own canvas. Several
    // forms are created under that canvas, and switching it off would hide them along with the
    // lobby. The shop openers below keep the same rule.
    if (parentNode != nullptr && parentNode != GameMainCanvasObj.TryGet()) parentNode->SetActive(false);
    if (manager == nullptr) return;
    cards.ShowCardControl(manager, parentNode);
    ShowMainUIAnima(false);
}

// ShowCardManagerUI does not create the manager, so this has to run before it. Further calls
// change nothing while the handle is filled.
void GameMain::LoadCardManagerUI() {
    if (m_UICardManager) return;
    m_UICardManager = AppHook<CardHooks>::Current().OpenCardControl();
}

// ---- shops ----

void GameMain::EnterShop() {
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    if (shop.ShopExists()) shop.Show(ShopHooks::CardShop);
}

void GameMain::EnterShopObj(engine::SceneObject* parentNode) {
    // EnterShop makes the same test but does not report the outcome. Without the test here the
    // caller's screen would be hidden although no shop came up.
    if (!AppHook<ShopHooks>::Current().ShopExists()) return;
    EnterShop();
    if (parentNode != nullptr && parentNode != GameMainCanvasObj.TryGet()) parentNode->SetActive(false);
}

void GameMain::EnterDiamondShop() {
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    if (!shop.ShopExists()) return;
    shop.Show(shop.IsHaveNewPlayer() ? ShopHooks::GiftsShop : ShopHooks::PlayerNewShop);
}

void GameMain::EnterDiamondShopObj(engine::SceneObject* parentNode, std::int32_t type, std::int32_t EnterType) {
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    if (!shop.ShopExists()) return;
    // A type of -1 lets the shop choose, by the same test as EnterDiamondShop: GiftsShop when
    // IsHaveNewPlayer() is true, otherwise PlayerNewShop. Other values reach Show unchanged.
    if (type == -1) type = shop.IsHaveNewPlayer() ? ShopHooks::GiftsShop : ShopHooks::PlayerNewShop;
    shop.Show(type);
    shop.EnterType(EnterType);
    // Only an EnterType of 0 hides the PvE scene; with 1, for example, it is left as it was.
    if (EnterType == 0) AppHook<PveHooks>::Current().HideScenePve();
    if (parentNode != nullptr && parentNode != GameMainCanvasObj.TryGet()) parentNode->SetActive(false);
}

void GameMain::OnClickAddDiamondBtn() {
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    if (shop.ShopExists()) shop.Show(ShopHooks::DiamondShop);
}

// ---- rank list, tasks, honour, achievements, replays, tournaments ----

void GameMain::EnterRankList(std::int32_t index) {
    PvpHooks& pvp = AppHook<PvpHooks>::Current();
    pvp.OpenRankList();
    // Opening need not leave a list behind, so its existence is tested again before a page is
    // chosen.
    if (pvp.RankListExists()) pvp.RankListShow(index);
    if (kRankListMarker < BtnTipList.size()) SetShownInNavigation(BtnTipList[kRankListMarker].TryGet(), false);
}

void GameMain::EnterTask() {
    ShowMainUIAnima(false);
    TaskHooks& tasks = AppHook<TaskHooks>::Current();
    tasks.OpenTaskControl();
    if (tasks.TaskExists()) tasks.TaskShow();
}

// The player's own id goes through ShowRongYu, which sends its own request. For another id the
// form is opened first and the request carries that id. While no player data is loaded, every id
// takes the second path.
void GameMain::EnterHonorForm(std::int64_t playerID) {
    if (Player::PlayerData && playerID == Player::PlayerData->PlayerId) {
        ShowRongYu(true);
        return;
    }
    CallLog::Add("UIManager.Open UIHonorForm");
    UIManager::Instance().Open<UIHonorForm>(UILevelDefine::KNone, UIHonorForm::kTemplate);
    // The loading tip is optional: without a registered hook the form still opens and the request
    // is still sent.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(kLookOtherWaitSeconds);
    ReqLookOtherMessage look;
    look.PlayerId(playerID);
    SendFromNavigation(look);
}

// EnterHonorForm leads here for the local player. Unlike the look at another player, this path
// changes the main UI and puts out the honour marker.
void GameMain::ShowRongYu(bool isShow) {
    if (isShow) SendFromNavigation(ReqPlayerHonorMessage());
    CallLog::Add("UIManager.Open UIHonorForm");
    UIManager::Instance().Open<UIHonorForm>(UILevelDefine::KNone, UIHonorForm::kTemplate);
    ShowMainUIAnima(!isShow);
    if (kHonourMarker < BtnTipList.size()) SetShownInNavigation(BtnTipList[kHonourMarker].TryGet(), false);
}

void GameMain::EnterAchievement() {
    ShowMainUIAnima(false);
    TaskHooks& tasks = AppHook<TaskHooks>::Current();
    tasks.OpenAchievementControl();
    if (tasks.AchievementExists()) tasks.AchievementShow();
}

void GameMain::EnterReplay() {
    BattleViewHooks& view = AppHook<BattleViewHooks>::Current();
    view.OpenReplayControl();
    if (view.ReplayExists()) view.ReplayShow(0);
}

void GameMain::EnterTourments() {
    PvpHooks& pvp = AppHook<PvpHooks>::Current();
    // The tournament screen is not created here. When it is absent, neither the list nor the
    // request for the entry data is started.
    if (!pvp.TournamentExists()) return;
    pvp.ShowTournamentList();
    pvp.OnReqXinghaiEnterInfo();
}

// ---- PvP forms ----

void GameMain::EnterPvp() { ShowPVP(true); }

void GameMain::ShowPVP(bool isShow) {
    PvpHooks& pvp = AppHook<PvpHooks>::Current();
    // The form is created whenever the handle is empty, even if the call only wants to hide it.
    if (!m_UIPVPForm) m_UIPVPForm = pvp.OpenPvpControl();
    if (GameMainSystem* system = MainSystem()) system->IsInPveMap = true;
    SetShownInNavigation(m_UIPVPForm.TryGet(), isShow);
    // The refresh comes after the form has been switched on and is skipped when hiding.
    if (isShow) pvp.PvpControlRefresh();
    ShowMainUIAnima(!isShow);
}

bool GameMain::isPVPShow() { return NavigationPartShown(m_UIPVPForm.TryGet()); }

// Creates the form only while the handle is empty, so it can be called early to preload and again
// by ShowPVPWorldForm without making a second one.
void GameMain::LoadPVPWorldForm() {
    if (!m_PVPWorldForm) m_PVPWorldForm = AppHook<PvpHooks>::Current().OpenPVPWorldForm();
}

// Only the form itself is switched. Unlike ShowPVP, this leaves the main UI as it is.
void GameMain::ShowPVPWorldForm(bool isShow) {
    LoadPVPWorldForm();
    SetShownInNavigation(m_PVPWorldForm.TryGet(), isShow);
}

bool GameMain::isPVPWorldShow() {
    engine::SceneObject* form = m_PVPWorldForm.TryGet();
    return form != nullptr && form->ActiveInHierarchy();
}

void GameMain::LoadPVPWeekForm() {
    if (!m_PVPWeek) m_PVPWeek = AppHook<PvpHooks>::Current().OpenWeekTour();
}

void GameMain::ShowPVPWeekForm(bool isShow) {
    LoadPVPWeekForm();
    SetShownInNavigation(m_PVPWeek.TryGet(), isShow);
    // A reused form has to be opened anew at each showing; hiding only switches the object off.
    if (isShow) AppHook<PvpHooks>::Current().WeekTourOpen(m_PVPWeek.TryGet());
}

void GameMain::LoadTreasuryPVPForm() {
    if (!m_TreasuryPVPForm) m_TreasuryPVPForm = AppHook<PvpHooks>::Current().OpenTreasuryForm();
}

// Showing takes two steps. This call asks for the win times, starts a wait for the answer 126201
// with OpenPVPForm as its callback, and hides the main UI at once; the form itself is switched on
// in OpenPVPForm. Hiding is immediate and brings the tournament list back.
void GameMain::ShowTreasuryPVPForm(bool isShow) {
    LoadTreasuryPVPForm();
    PvpHooks& pvp = AppHook<PvpHooks>::Current();
    if (isShow) {
        pvp.RequestWinTimes();
        if (MessageLoadingSystem* loading = GameCenter::messageLoadingSystem.get()) {
            loading->BeginLoading(kTreasuryWinTimesAnswer,
                                  Callback<>(engine::Ref<GameMain>(this), &GameMain::OpenPVPForm));
        } else {
            FLogger::LogWarning("no request-wait system; the treasury form waits for nothing");
        }
    } else {
        SetShownInNavigation(m_TreasuryPVPForm.TryGet(), false);
        pvp.ShowTournamentList();
    }
    ShowMainUIAnima(!isShow);
}

// Second half of ShowTreasuryPVPForm(true), run as the callback of the wait. It expects the form
// to have been created by LoadTreasuryPVPForm; with an empty handle the switch does nothing.
void GameMain::OpenPVPForm() {
    SetShownInNavigation(m_TreasuryPVPForm.TryGet(), true);
    AppHook<PvpHooks>::Current().OnHideTournamentList();
    // Closing the map also switches the main group back on, so it is done only when the PvE canvas
    // is really up.
    if (AppHook<PveHooks>::Current().IsCanvasPveActive()) ShowWorldMapUI(false);
}

bool GameMain::isTreasuryPVPShow() {
    const engine::SceneObject* form = m_TreasuryPVPForm.TryGet();
    // This looks at the form's own switch, unlike isPVPShow and isPVPWorldShow: the form counts as
    // shown even while one of its parents is inactive.
    return form != nullptr && form->ActiveSelf();
}

void GameMain::ShowPVPChampion() {
    if (!m_PVPChampionForm) {
        m_PVPChampionForm = CreateUnder(kChampionRecordTemplate, TransformOf(GameMainCanvasObj.TryGet()));
    }
    // The form is kept between calls, so its records are refreshed each time, and before it is
    // switched on; otherwise the previous content could be seen.
    AppHook<PvpHooks>::Current().ChampionRefresh(m_PVPChampionForm.TryGet());
    SetShownInNavigation(m_PVPChampionForm.TryGet(), true);
}

void GameMain::ShowPVPResult(std::int32_t value) {
    if (!m_PVPResultForm) {
        // The panel is placed under the parent of the lobby canvas, next to the canvas and not
        // inside it, so switching the canvas off does not hide the result.
        engine::Transform* canvas = TransformOf(GameMainCanvasObj.TryGet());
        m_PVPResultForm = CreateUnder(kPvpResultTemplate, canvas != nullptr ? canvas->Parent() : nullptr);
    }
    SetShownInNavigation(m_PVPResultForm.TryGet(), true);
    // The effect is started after the panel has been switched on, so it plays on an active object.
    AppHook<PvpHooks>::Current().PlayEffect(m_PVPResultForm.TryGet(), value);
}

// ---- guild, blessing, welfare ----

void GameMain::OpenUnion() {
    GuildHooks& guild = AppHook<GuildHooks>::Current();
    // GuildLock() returning true means that guilds are open to the player. On false only the
    // unlock hint is shown, and no form is opened or request sent.
    if (!guild.GuildLock()) {
        std::vector<engine::Boxed> values;
        // Format takes a span, which only points into `values`, so the vector has to live until
        // the text has been built.
        for (const std::string& v : guild.GuildTip()) values.emplace_back(v);
        const std::string text =
            Format(LanguageTool::GetTextByKey("brul_公会解锁提示"), std::span<const engine::Boxed>(values));
        ShowBox("提示", text, MessageBoxButtonChoice::Ok, {}, {}, "", "");
        return;
    }
    // A member asks for the details of their own guild and lands on the Labour page. Anyone else,
    // and also a player whose data is not loaded, goes on to the search form.
    if (Player::PlayerData && Player::PlayerData->isJoinGuild) {
        ReqGuildDetailInfoMessage detail;
        detail.GuildId(Player::PlayerData->joinGuildID);
        SendFromNavigation(detail);
        guild.Open();
        guild.guildTran(GuildHooks::Labour);
        return;
    }
    // An existing form, such as one preloaded and hidden by LoadSearchGuildForm, has to be shown
    // again. A newly opened one needs no further call.
    if (searchGuildForm) {
        searchGuildForm->Show();
    } else {
        searchGuildForm = guild.OpenSearchGuildForm();
    }
    guild.guildTran(GuildHooks::Search);
}

// Prepares the search form out of sight so that OpenUnion only has to show it. If the form is
// already open, this call hides it.
void GameMain::LoadSearchGuildForm() {
    if (!searchGuildForm) searchGuildForm = AppHook<GuildHooks>::Current().OpenSearchGuildForm();
    if (searchGuildForm) searchGuildForm->Hide();
}

// There is no test for an existing form here: the hook is asked at each call, and its answer
// replaces the handle.
void GameMain::ShowBless() {
    TaskHooks& tasks = AppHook<TaskHooks>::Current();
    blessForm = tasks.OpenBlessForm();
    tasks.BlessOnShow(blessForm);
}

void GameMain::OpenUIBoonForm() { OpenUICardForm(0); }

void GameMain::OpenUICardForm(std::int32_t index) {
    TaskHooks& tasks = AppHook<TaskHooks>::Current();
    if (!UIBoonForm) UIBoonForm = tasks.OpenBoonForm();
    tasks.BoonShow(index);
    // Opening the welfare form puts its red dot out. CheckWelfareRedDot decides afresh the next
    // time it runs.
    ShowBoonTip(false);
    ShowMainUIAnima(false);
}

// ---- history book ----

void GameMain::ShowHistoryBook() {
    // The button is blocked before anything is sent, so a second tap cannot send the same request
    // again. This method does not unblock it.
    if (engine::Button* button = bookBtn.TryGet()) button->SetInteractable(false);
    if (bookTimer) bookTimer->Start();
    // With the book's data already received the form opens at once. Otherwise only the request
    // goes out, and the form is not opened by this call.
    if (AppHook<PvpHooks>::Current().isResBookMsg()) {
        HistoryBookForm();
    } else {
        ReqHistoryBook();
    }
}

void GameMain::ReqHistoryBook() { SendFromNavigation(ReqBooksYearMessage()); }

void GameMain::HistoryBookForm() {
    if (!m_UIHistoryBookForm) m_UIHistoryBookForm = AppHook<PvpHooks>::Current().OpenHistoryBookForm();
    SetShownInNavigation(m_UIHistoryBookForm.TryGet(), true);
    ShowMainUIAnima(false);
    ShowBookTip(false);
    // RefreshBookTip compares this stored month with the current one, so the dot stays out until
    // the month changes. Both sides must count months the same way, 1 to 12 in UTC.
    StoredPrefs::ShowBookTipMonth().Set(ServerMonth(ServerTime()));
    if (kHistoryBookMarker < BtnTipList.size()) SetShownInNavigation(BtnTipList[kHistoryBookMarker].TryGet(), false);
}

// ---- settings, rename, account binding, advert ----

void GameMain::ShowSetUI(bool isShow) {
    if (!m_setPanel) {
        m_setPanel = CreateUnder("UI/GameSetting/UIGameSettingForm", TransformOf(CanvasObject(GameMainCanvas)));
        // Needed only once, since the panel is kept and reused with the rect it was given.
        Stretch(m_setPanel.TryGet());
        SetShownInNavigation(m_setPanel.TryGet(), true);
    } else {
        SetShownInNavigation(m_setPanel.TryGet(), isShow);
    }
    ShowMainUIAnima(!isShow);
    // CloseSetPanelByKey is registered only when the panel opens. It has to undo what opening
    // does: panel off, main UI back.
    if (isShow) UITool::RegisterCurrentForm(Callback<>(engine::Ref<GameMain>(this), &GameMain::CloseSetPanelByKey));
}

// Ends in the same state as hiding through ShowSetUI, but never creates the panel; without one it
// only brings the main UI back.
void GameMain::CloseSetPanelByKey() {
    SetShownInNavigation(m_setPanel.TryGet(), false);
    ShowMainUIAnima(true);
}

void GameMain::ShowRenameUI(bool isShow) {
    if (!m_renameUI) {
        m_renameUI = CreateUnder("UI/CreatePlayer/RenameUI", TransformOf(GameMainCanvasObj.TryGet()));
        Stretch(m_renameUI.TryGet());
    }
    // The bus keeps one copy of an equal handler, so repeated calls leave one.
    UITool::RegisterCurrentForm(Callback<>(engine::Ref<GameMain>(this), &GameMain::CloseRenameByKey));
    SetShownInNavigation(m_renameUI.TryGet(), isShow);
    ShowMainUIAnima(!isShow);
}

void GameMain::CloseRenameByKey() {
    SetShownInNavigation(m_renameUI.TryGet(), false);
    ShowMainUIAnima(true);
}

// The hook receives the current handle and its answer is stored in the same field, so the choice
// between reusing and creating is made there. RefreshAccountStatus later hides the form through
// this handle.
void GameMain::BindAccount() {
    EnAccountRewardForm = AppHook<SdkHooks>::Current().OpenEnAccountRewardForm(
        EnAccountRewardForm, TransformOf(CanvasObject(GameMainCanvas)));
}

void GameMain::BindAccountCallback() { SendFromNavigation(ReqBindFaceBookMessage()); }

// The advert starts only from the box's confirm callback. Cancelling reports a refusal instead,
// through a lambda that captures nothing and so does not depend on the lobby.
void GameMain::OnPlayAdBtnClick() {
    const engine::Ref<GameMain> self(this);
    ShowBox("brul_广告", "brul_广告_前往观看弹窗", MessageBoxButtonChoice::OkAndCancel,
            Callback<>(self, &GameMain::PlayAd),
            Callback<>([] { AppHook<SdkHooks>::Current().PutRefuseAds(); }), "brul_广告_前往观看", "brul_取消");
}

void GameMain::PlayAd() {
    if (engine::SceneObject* holder = PlayAdsObj.TryGet()) {
        // The button is hidden by scale, as CloseAds does it, and not by SetActive. The object
        // stays active, and OpenAds can bring it back by scale alone. It is hidden before the
        // advert starts, so it cannot be tapped a second time meanwhile.
        holder->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
    }
    AppHook<SdkHooks>::Current().StartAds(SdkHooks::kAdsPosMain);
}
