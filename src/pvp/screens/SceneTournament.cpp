/*
 * Runs the tournament screen: a list of events, the panel of the chosen event, its rules, and the
 * card shown for a perfect treasury run. The list, event and rule panels take turns, and the
 * methods switch them by hand, so each must hide the ones it replaces. Treasury numbers come from
 * the treasury system and are redrawn when its refresh event fires, or from the player's save
 * through UpdateButtonState. The star sea has no panel here: choosing it sends a request, and
 * OpenXinghai later hands over to its own view. A reward card is stored by OnTreasuryAllWinReward
 * and revealed afterwards by ShowCard.
 */
#include "pvp/screens/SceneTournament.h"

#include <string>
#include <utility>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerSaveData.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleSystem.h"
#include "config/DBtools.h"
#include "config/DeckRecord.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/runtime/WallClock.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/fight/FightType.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/PVPSystem.h"
#include "pvp/TreasuryPVPSystem.h"
#include "pvp/hooks/StarSeaHook.h"
#include "pvp/magic_box/BoxTour.h"
#include "pvp/screens/GetCard.h"
#include "pvp/screens/PvpScreenParts.h"
#include "pvp/screens/RankTourItem.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/framework/UIManager.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/LatePictures.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace scenetournament_detail {

constexpr std::int32_t kQueryTreasuryOpenTime = 50044;
constexpr const char* kWhiteDash = "<color=#ffffff>-</color>";

using uiparts::Show;
using uiparts::SetText;

using pvpscreens::MonotonicNow;


// The player's current deck; none when the player has no deck at that index.
std::shared_ptr<DeckRecord> CurrentDeck() {
    PlayerDataInfo* data = Player::PlayerData.get();
    if (data == nullptr) return nullptr;
    const std::int32_t current = Player::CurrentDeckNumber();
    // The size is cast to a signed type so that the comparison stays signed. With no decks, index
    // 0 is already out of range.
    if (current < 0 || current >= static_cast<std::int32_t>(data->DeckList.size())) return nullptr;
    return data->DeckList[static_cast<std::size_t>(current)];
}

void SendEnterInfoRequest() {
    const ReqXinghaiEnterInfoMessage request;
    Networker::Instance().SendMessage(&request, ReqXinghaiEnterInfoMessage::ID);
}

}  // namespace scenetournament_detail

// Asking for the instance may build the screen: when none is alive, one is opened from the
// template. OnCreated then stores it, so later calls get the same one.
SceneTournament* SceneTournament::Instance() {
    if (SceneTournament* live = _instance.TryGet()) return live;
    return UIManager::Instance().Open<SceneTournament>(UILevelDefine::KNone, kTemplate);
}

// ---- lifecycle ----

void SceneTournament::OnCreated() {
    _instance = engine::Ref<SceneTournament>(this);
    if (engine::Canvas* own = canvas.TryGet()) {
        own->worldCamera = engine::Ref<engine::Camera>(UIManager::Instance().UICamera());
        UIManagement* back = UIManagementOf(own->Owner());
        uiment = engine::Ref<UIManagement>(back);
    }
    if (engine::SceneObject* rule = imageRule.TryGet()) {
        UIManagement* back = UIManagementOf(rule);
        back->SetOpenAction(Callback<>(engine::Ref<SceneTournament>(this), &SceneTournament::HideRule));
    }
    // This material goes on the match button's picture while the button is off. One that is
    // already set is kept.
    if (!bwMaterial) bwMaterial = UITool::DisColor();
}

void SceneTournament::OnStarted() {
    // Both countdown titles are looked up once here; UpdateTreasuryTime then just picks between
    // them.
    OpenCountdown = LanguageTool::GetTextByKey("brul_活动结束倒计时");
    NotOpenCountdown = LanguageTool::GetTextByKey("brul_活动开放倒计时");
    const engine::Ref<SceneTournament> self(this);
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UITreasuryPVPRefresh,
                                                 Callback<>(self, &SceneTournament::RefreshTreasuryUI));
    // Tells OnDestroyed that there is a handler to remove; a screen destroyed before it started
    // has none.
    registered_ = true;
    // The pictures arrive later; a failed load leaves the image as the template has it.
    static constexpr uiparts::Picture kPictures[] = {
        {"Sprites/UI/MainUI/Main_bg_new", "Canvas/Bg"},
        {"Sprites/UI/Common/bg_battle_1", "Canvas/ImageTournament/BG"},
        {"Sprites/UI/Common/Achievement_bg", "Canvas/RankListFace/Bg"},
        {"Sprites/UI/Common/bg_rule", "Canvas/ImageRule/Image/Image (1)"},
    };
    uiparts::LoadPictures(self, kPictures);
}

void SceneTournament::OnDestroyed() {
    // Clears the shared reference if it still points here, so that a newer screen is not forgotten
    // when an older one goes.
    if (_instance.TryGet() == this) _instance = {};
    // The event manager may be gone before the screen at shutdown, so its existence is tested
    // before Instance() is called.
    if (!registered_ || !EventManager::HasInstance()) return;
    // The handler is found by an equal callback, so object and method must match those registered
    // in OnStarted.
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UITreasuryPVPRefresh, Callback<>(engine::Ref<SceneTournament>(this), &SceneTournament::RefreshTreasuryUI));
}

// A hidden parent counts as hidden too, as does a missing canvas. The hide methods use this to
// tell a real closing from a repeated call.
bool SceneTournament::CanvasShown() const {
    const engine::Canvas* c = canvas.TryGet();
    return c != nullptr && c->Owner()->ActiveInHierarchy();
}

void SceneTournament::ShowCanvas(bool on) {
    if (engine::Canvas* c = canvas.TryGet()) c->Owner()->SetActive(on);
}

// ---- the list ----

void SceneTournament::ShowTournamentList() {
    // Opening the list starts the sync state afresh: the flag is cleared here and its time is set
    // below.
    isSync = false;
    scenetournament_detail::Show(imageRule, false);
    scenetournament_detail::Show(imageTournament, false);
    scenetournament_detail::Show(imageTournamentList, true);
    ShowCanvas(true);
    dtSyncTime = scenetournament_detail::MonotonicNow();
    // The treasury mode is entered when the list opens, before an event has been chosen.
    if (PVPSystem* pvp = CurrentPvpSystem()) pvp->EnterPVP(FightType::PvpTreasury);
    RefreshOpenState();
    if (MagicBoxPVPSystem* box = CurrentMagicBoxSystem()) box->RequestWinTimes();
    IsPurchaseShow = false;
}

// Sends the same request as choosing the star sea does, but with IsPurchaseShow off. The flag is
// set before sending so that it already holds when the answer comes.
void SceneTournament::OnReqXinghaiEnterInfo() {
    IsPurchaseShow = false;
    scenetournament_detail::SendEnterInfoRequest();
}

void SceneTournament::RefreshOpenState() {
    pvpscreens::Entrance(m_starOceanSG.TryGet(), Player::IsFunctionUnlocked(kStarSeaRow), "idle");
    pvpscreens::Entrance(m_treasurySG.TryGet(), Player::IsFunctionUnlocked(kTreasuryRow), "idle");
    pvpscreens::Entrance(m_boxTourSG.TryGet(), Player::IsFunctionUnlocked(kMagicBoxRow), "idle");
    // The box panel keeps its own open state and may not exist, in which case there is nothing to
    // refresh.
    if (BoxTour* panel = BoxTour::me.TryGet()) panel->RefreshIsOpen();
}

// ---- entering an event ----

void SceneTournament::ShowTournament(TournamentType type) {
    // Stored before the star sea branch, since ShowRule later builds its text key from it.
    CurrentTournament = type;
    // The list stays up while the star sea request is under way; OpenXinghai hides it.
    if (type == TournamentType::StarSeaExpedition) {
        IsPurchaseShow = true;
        scenetournament_detail::SendEnterInfoRequest();
        return;
    }
    scenetournament_detail::Show(imageRule, false);
    scenetournament_detail::Show(imageTournamentList, false);
    TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury != nullptr) treasury->RequestWinTimes();
    scenetournament_detail::SetText(textName, LanguageTool::GetTextByKey("brul_" + TournamentTypeName(type)));
    // Blanks the label so that an old countdown is not read as this event's until
    // UpdateTreasuryTime writes it.
    scenetournament_detail::SetText(textCountdown, std::string());
    RefreshDeck();
    // This must follow RefreshDeck, which sets the button by the deck unlock alone and would turn
    // it back on. Reaching the cap exactly is enough to turn it off.
    if (treasury != nullptr && treasury->FailCount >= pvpscreens::TreasuryLossCap()) UpdateButtonState(false);
    scenetournament_detail::Show(imageTournament, true);
    ShowCanvas(true);
}

void SceneTournament::SendEnterStarSea() {
    AppHook<StarSeaHook>::Current().SendRefreshStarOcean();
    // The view is not opened here: OpenXinghai is handed over as the callback for this loading
    // sign. Without a loading system the refresh is still sent, but nothing is queued to open the
    // view.
    if (GameCenter::messageLoadingSystem) {
        GameCenter::messageLoadingSystem->BeginLoading(kStarSeaSign,
                                                       Callback<>(engine::Ref<SceneTournament>(this), &SceneTournament::OpenXinghai));
    }
}

void SceneTournament::OpenXinghai() {
    // After the defeat guide the state answer only ends the guide's wait.
    if (auto* battle = dynamic_cast<BattleSessionSystem*>(GameCenter::battleSystem.get());
        battle != nullptr && battle->Session().IsDefeatGuide) {
        // Clearing the flag uses up this one answer, so the next call opens the view.
        battle->Session().IsDefeatGuide = false;
        return;
    }
    scenetournament_detail::Show(imageRule, false);
    scenetournament_detail::Show(imageTournamentList, false);
    AppHook<StarSeaHook>::Current().OpenStarSeaView();
}

// ---- the treasury panel ----

void SceneTournament::RefreshTreasuryUI() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    // All three conditions are needed for play. This also guards the pointer: the two texts below
    // read treasury only when a is true.
    const bool a = treasury != nullptr && treasury->IsOpen && Player::IsFunctionUnlocked(kTreasuryRow);
    if (engine::Button* b = buttonMatch.TryGet()) {
        // A null material gives the picture its normal look back.
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) image->SetMaterial(a ? nullptr : bwMaterial);
        b->SetInteractable(a);
    }
    scenetournament_detail::SetText(textWin, a ? std::to_string(treasury->WinCount) : std::string(scenetournament_detail::kWhiteDash));
    // Shows the losses still allowed, not those suffered: with a cap of 3 and one loss it would
    // read 2.
    scenetournament_detail::SetText(textLose, a ? std::to_string(pvpscreens::TreasuryLossCap() - treasury->FailCount) : std::string(scenetournament_detail::kWhiteDash));
    if (Tournament* entry = TreasuryEvent.TryGet(); entry != nullptr && treasury != nullptr) {
        // Without the config the opening length counts as 0 minutes, and the entry is still
        // refreshed.
        const double minutes = GameDatas::clientGameData && GameDatas::clientGameData->TreasuryOpenTime
                                   ? GameDatas::clientGameData->TreasuryOpenTime->OpenMinutes
                                   : 0.0;
        entry->Refresh(static_cast<std::int32_t>(treasury->NewbieOpenTime), minutes, treasury->IsOpen);
    }
}

// Sets the same button and labels as RefreshTreasuryUI, but takes the numbers from the save and
// does not ask whether the event is open. Whichever of the two runs last decides what is seen.
void SceneTournament::UpdateButtonState(bool on) {
    if (engine::Button* b = buttonMatch.TryGet()) {
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) image->SetMaterial(on ? nullptr : bwMaterial);
        b->SetInteractable(on);
    }
    const PlayerSaveData* save = Player::SaveData.get();
    scenetournament_detail::SetText(textWin, on && save != nullptr ? std::to_string(save->TreasuryWinsToday) : std::string(scenetournament_detail::kWhiteDash));
    scenetournament_detail::SetText(textLose, on && save != nullptr ? std::to_string(pvpscreens::TreasuryLossCap() - save->TreasuryLossesToday) : std::string(scenetournament_detail::kWhiteDash));
}

void SceneTournament::RefreshDeck() {
    PlayerDataInfo* data = Player::PlayerData.get();
    const auto count = data != nullptr ? static_cast<std::int32_t>(data->DeckList.size()) : 0;
    // An index outside the deck list falls back to deck 0. With no decks every index is outside;
    // CurrentDeck then returns null and the start button refuses.
    if (Player::CurrentDeckIndex < 0 || Player::CurrentDeckIndex >= count) Player::CurrentDeckNumber(0);
    UpdateButtonState(Player::IsFunctionUnlocked(kDeckRow));
}

void SceneTournament::StartTournamentOnClick() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    // A player without a deck has fewer than the cards needed.
    const std::shared_ptr<DeckRecord> deck = scenetournament_detail::CurrentDeck();
    // The deck is checked before the treasury's own conditions, so a player failing both sees the
    // card warning. The null test must stay first, as the size is read through the pointer.
    if (!deck || deck->Deck.size() < kDeckSize) {
        pvpscreens::Warn("brul_卡牌不足无法挑战");
        return;
    }
    // TreasuryRefused has its say before any match request goes out.
    if (treasury != nullptr && pvpscreens::TreasuryRefused(*treasury)) return;
    pvpscreens::RequestMatch(FightType::PvpTreasury, *deck);
}

void SceneTournament::RefreshTreasuryState() {
    _refreshTime = scenetournament_detail::MonotonicNow();
    Tournament* entry = TreasuryEvent.TryGet();
    // Only an entry still waiting for its start goes further; in other states the button keeps its
    // look.
    if (entry == nullptr || entry->GetState() != Tournament::TournamentState::BeforeOpenTime) return;
    // The start is a calendar date, so it is compared with UTC wall time. The monotonic clock used
    // around it is for measuring intervals.
    ts = entry->StartTime - engine::WallClock::UtcNow();
    // The whole span, not one of its parts: a start seconds or hours past is past.
    if (ts < std::chrono::system_clock::duration::zero()) {
        isSync = true;
        dtSyncTime = scenetournament_detail::MonotonicNow();
        pvpscreens::SendOlder(scenetournament_detail::kQueryTreasuryOpenTime,
                              "SceneTournament.RefreshTreasuryState: the older link is down, the query is dropped");
    }
    // Runs whether or not the query was sent, because the entry is still before its opening either
    // way.
    UpdateButtonState(false);
}

void SceneTournament::UpdateTreasuryTime() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    // Without a treasury system the time is given as 0 and the title below is the one for an event
    // not yet open.
    scenetournament_detail::SetText(textCountdown, UITool::dateWeekTime(static_cast<std::int64_t>(treasury != nullptr ? treasury->NewbieOpenTime : 0)));
    scenetournament_detail::SetText(countDownTitle, treasury != nullptr && treasury->IsOpen ? OpenCountdown : NotOpenCountdown);
}

// Shows the wait while a match is sought, and ends when the state changes or ShowMatchWait returns
// false. The state is read again after each pause, so leaving the queue stops the loop within
// about a second.
engine::Routine SceneTournament::MatchCountdown() {
    while (state == Tournament_Match_State::Matching) {
        // Worked out anew from the deadline on each pass, so late wake-ups do not add up. The cast
        // drops the fraction: 29.7 left becomes 29.
        const auto remaining = static_cast<std::int64_t>(dtMatchTime - pvpscreens::MonotonicNow());
        if (!pvpscreens::ShowMatchWait(textPVP2, remaining)) co_return;
        // Waits in real time, so a paused or slowed game clock does not stretch the countdown.
        co_await engine::RealSeconds{1};
    }
}

// ---- panels ----

void SceneTournament::ShowRule() {
    // The key is made of the prefix, the name of the current event and a suffix, so a new event
    // type needs a language entry of that shape.
    scenetournament_detail::SetText(textRule, LanguageTool::GetTextByKey("brul_" + TournamentTypeName(CurrentTournament) + "规则"));
    scenetournament_detail::Show(imageTournamentList, false);
    scenetournament_detail::Show(imageTournament, false);
    scenetournament_detail::Show(imageRule, true);
}

// Leads back to the event panel, not to the list, even though ShowRule hides both.
void SceneTournament::HideRule() {
    scenetournament_detail::Show(imageTournamentList, false);
    scenetournament_detail::Show(imageRule, false);
    scenetournament_detail::Show(imageTournament, true);
}

void SceneTournament::HideTournament() {
    scenetournament_detail::Show(imageTournamentList, true);
    scenetournament_detail::Show(imageTournament, false);
    // Going back is a full reopening: the win counts are asked for again and the entrances are
    // redrawn.
    ShowTournamentList();
}

void SceneTournament::HideTournamentList() {
    LobbyView* lobby = LobbyView::Current();
    // The unlock step runs when the canvas was really open, so a second call does not repeat it.
    // The lobby steps further down run either way.
    if (CanvasShown()) {
        ShowCanvas(false);
        scenetournament_detail::Show(canvasTournamentBonus, false);
        if (lobby != nullptr) lobby->OnUnlockFunction();
    }
    if (lobby != nullptr) {
        lobby->ShowMainUIAnima(true);
        const engine::SceneObject* group = lobby->m_mainGroup.TryGet();
        // When the lobby's main group is off, the world map part is switched off as well.
        if (group != nullptr && !group->ActiveSelf()) lobby->ShowWorldMapUI(false);
        lobby->CardPackageShopTip();
    }
}

// A lighter closing than HideTournamentList: the lobby's main animation is called, but unlocks,
// world map and shop tip are left alone.
void SceneTournament::OnHideTournamentList() {
    if (CanvasShown()) {
        ShowCanvas(false);
        scenetournament_detail::Show(canvasTournamentBonus, false);
    }
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowMainUIAnima(true);
}

// Hides the main canvas alone, leaving the bonus canvas and the lobby as they are.
void SceneTournament::HideTournamentPanel() {
    if (CanvasShown()) ShowCanvas(false);
}

void SceneTournament::SettleTreasury() { ShowCanvas(true); }

void SceneTournament::ShowDeckList() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowDeckList(DeckSelectTram.TryGet(), {});
}

// ---- the perfect-run card ----

void SceneTournament::ShowTreasuryRanking(const std::vector<std::shared_ptr<LeaderboardUnit>>& entries) {
    // RankList keeps the rows between calls, so a later ranking reuses them and makes just the
    // ones it lacks.
    FillRankTourRows(RankList, RankContent.TryGet(), TemplateRankItem.TryGet(), entries, "SceneTournament");
}

// Stores the reward without showing it. Without a save the run is not counted, but the card id is
// still kept for ShowCard.
void SceneTournament::OnTreasuryAllWinReward(std::int32_t cardId) {
    GotTreasuryAllWin = true;
    if (Player::SaveData) ++Player::SaveData->TreasuryPerfectRuns;
    _GetCardID = cardId;
}

void SceneTournament::IsTreasuryAllWin() {
    const TreasuryPVPSystem* treasury = CurrentTreasurySystem();
    if (treasury != nullptr && treasury->IsCompleteVictory) ShowCard();
}

void SceneTournament::ShowCard() {
    // 0 means that no reward id has been stored, so the default card is shown in its place.
    if (_GetCardID == 0) _GetCardID = kDefaultCard;
    scenetournament_detail::Show(canvasTournamentBonus, true);
    engine::SceneObject* bonus = canvasTournamentBonus.TryGet();
    // The template is fetched on first use and kept for later reveals.
    if (!GetCardTemplate) GetCardTemplate = CustomResources::GetTemplateByName(GetCard::kTemplate);
    engine::SceneObject* made =
        GetCardTemplate && bonus != nullptr ? UITool::CreateObject(GetCardTemplate, bonus->GetTransform()) : nullptr;
    if (made != nullptr) {
        // Sets scale and position after the copy has its parent, so it sits at the bonus canvas's
        // origin in normal size.
        made->GetTransform()->SetLocalScale({1, 1, 1});
        made->GetTransform()->SetLocalPosition({0, 0, 0});
    }
    if (LobbyView* lobby = LobbyView::Current()) {
        if (engine::SceneObject* main = lobby->GameMainCanvasObj.TryGet()) main->SetActive(false);
    }
    ShowCanvas(false);
    // A copy that was not made and a copy without the GetCard script both end in the warning
    // below.
    if (GetCard* reveal = made != nullptr ? made->GetComponent<GetCard>() : nullptr) {
        reveal->Init(CustomResources::GetSpriteByName("Shop/3"), DBtools::GetCardMod(_GetCardID), 1, 0);
    } else {
        FLogger::LogWarning("SceneTournament.ShowCard: the card reveal could not be made");
    }
    // Cleared whether or not the reveal could be made, so the win does not stay marked as waiting.
    GotTreasuryAllWin = false;
}

// Registers the event entries and the card reveal before the screen itself, so one call covers all
// the types it works with.
void RegisterSceneTournamentTypes() {
    RegisterTournamentTypes();
    RegisterGetCardType();
    SCREEN_TYPE(SceneTournament)
        SCREEN_METHODS(SceneTournament, HideTournament, HideTournamentList, ShowRule, HideRule, ShowDeckList,
            StartTournamentOnClick, RefreshTreasuryState, IsTreasuryAllWin, ShowCard, SettleTreasury, UpdateButtonState,
            UpdateTreasuryTime, RefreshDeck);
}
