/*
 * Sets up the campaign map, shows one page of stages at a time and leads out to the lobby's
 * screens. OnCreated binds the children, wires buttons and back actions, runs Init and hides the
 * view. Create, which needs m_mapID set, builds a single page object, and Refresh then picks the
 * remembered page. Paging changes m_pageIndex and refills that same object through RefreshItem
 * instead of making new ones. Handlers registered in Init and OnStarted are removed in
 * OnDestroyed, each set under its own flag. While the tutorial guides, paging has extra conditions
 * and the map hands it button and stage positions.
 */
#include "pve/screens/WarMap.h"

#include <algorithm>
#include <functional>

#include "app/core/ClientSetting.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/SaveRecords.h"
#include "app/profile/Balloon.h"
#include "config/ListCell.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PveTables.h"
#include "config/tables/ShopTables.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/pve/PveMessages.h"
#include "pve/screens/PveRows.h"
#include "pve/screens/UIWorldMapScene.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WarMapDrag.h"
#include "pve/screens/WarMapItem.h"
#include "ui/anim/UITextChangeValue.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pveview {

using namespace pveviewtools;

namespace warmapdetail {

TutorialHooks& Tutorial() { return AppHook<TutorialHooks>::Current(); }
// The form check comes first, so isGuide() is asked only while a tutorial form exists.
bool Guiding() { return Tutorial().HasTutorialForm() && Tutorial().isGuide(); }

// A button the template left out is skipped. The callback holds a Ref to the map, not a raw
// pointer, and the result of AddListener is handed to the map through Own.
void Wire(const engine::Ref<engine::Button>& button, WarMap* map, void (WarMap::*method)()) {
    if (engine::Button* b = button.TryGet()) {
        map->Own(b->onClick.AddListener(Callback<>(engine::Ref<WarMap>(map), method)));
    }
}

// The window-stack entry of a panel, whose back action hides it or runs `back`.
void BackAction(const engine::Ref<engine::SceneObject>& panel, Callback<> back) {
    engine::SceneObject* o = panel.TryGet();
    if (o == nullptr) return;
    // A panel without a window-stack entry is left without a back action; its close button is
    // wired separately and does not depend on this.
    UIManagement* entry = UIManagementOf(o);
    if (entry != nullptr) entry->callback = std::move(back);
}

}  // namespace warmapdetail

using namespace warmapdetail;

// Puts back the values the header initialises these statics with. A static added to the class
// needs a line here too, or it keeps its value across a layer reset.
void WarMap::ResetStatics() {
    s_instance = {};
    isExitBattle = false;
    Check30Cards = true;
    JourneyRewardType = 0;
}

// Player 42 on campaign 3 gives "42War_3_MapPosition"; without player data the id is 0.
// SavePosition writes under this key and Refresh reads it, so changing the format loses the pages
// already remembered.
std::string WarMap::PageKey(std::int32_t campaign) {
    const std::int64_t playerId = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
    return std::to_string(playerId) + "War_" + std::to_string(campaign) + "_MapPosition";
}

void WarMap::BindChildren() {
    engine::SceneObject* root = Owner();
    FindParts(root);
    // Cleared first so that binding again does not append a second set. Children are numbered from
    // 1 and the vector from 0: energyIcon1 lands at index 0, energyIcon4 at index 3.
    energyIcons.clear();
    for (int i = 1; i <= 4; ++i) energyIcons.push_back(ObjectAt(root, "goBattleDesc/energyIcon" + std::to_string(i)));
}

// The order matters: the children must be bound before anything is sized or wired, and Init must
// run before the view hides itself.
void WarMap::OnCreated() {
    s_instance = engine::Ref<WarMap>(this);
    BindChildren();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (width > 0 && height > 0) {
        // Screens wider than the design aspect get a wider layout, the others keep the design
        // width and change height. 2436x1125 has aspect 2.165, giving Screen_X of about 1624 and
        // Screen_Y of about 750; 1024x768 stays at 1334 wide and becomes 1000.5 high. A zero
        // screen size leaves the header's defaults.
        Screen_X = width / height > kDesignAspect ? width / height / kDesignAspect * kDesignWidth : kDesignWidth;
        Screen_Y = Screen_X * height / width;
    }
    if (engine::UiRect* area = RectOf(goMap.TryGet())) {
        area->SetSizeDelta({area->SizeDelta().x, Screen_Y});
        area->SetAnchoredPosition({0, 0});
    }
    if (engine::UiRect* pack = RectOf(cardPackageBtn.TryGet())) {
        const engine::Vector2 at = pack->AnchoredPosition();
        // Keeps the button at the same fraction of the layout width: an x of 600 becomes about 730
        // when Screen_X is 1624, and stays 600 at the design width.
        pack->SetAnchoredPosition({at.x * Screen_X / kDesignWidth, at.y});
    }
    const engine::Ref<WarMap> self(this);
    // Panels with closing work share one method between the back action and the close button, so
    // both ways out do the same. The two purchase panels need only hiding, and their lambdas
    // capture just the panel's Ref.
    BackAction(goBattleDesc, Callback<>(self, &WarMap::CloseBattleDesc));
    BackAction(energyPanel, Callback<>(self, &WarMap::CloseEnergyPanel));
    BackAction(goBuyDiamond, Callback<>([ref = goBuyDiamond] { Show(ref, false); }));
    BackAction(goDesc, Callback<>(self, &WarMap::CloseDesc));
    BackAction(goBuyWinPanel, Callback<>([ref = goBuyWinPanel] { Show(ref, false); }));
    BackAction(goBattleBonus, Callback<>(self, &WarMap::CloseBattleBonus));
    BackAction(goBattleCardBonus, Callback<>(self, &WarMap::CloseCardBattleBonus));
    BackAction(goBattleFinishBonus, Callback<>(self, &WarMap::OnButtonOk));
    BackAction(goBattleFinishCardBonus, Callback<>(self, &WarMap::CloseBattleOnClick));
    Wire(leftBtn, this, &WarMap::onPageDown);
    Wire(rightBtn, this, &WarMap::onPageUp);
    Wire(vitalityBtn, this, &WarMap::OnClickEnergyBtn);
    Wire(energyBuyBtn, this, &WarMap::OnClickBuyEnergyBtn);
    Wire(storeBtn, this, &WarMap::OnClickGoStore);
    Wire(battleBonusCloseBtn, this, &WarMap::CloseBattleBonus);
    Wire(cardBonusCloseBtn, this, &WarMap::CloseCardBattleBonus);
    Wire(vitalityTipBtn, this, &WarMap::OnPressMp);
    Wire(challengeBtn, this, &WarMap::ChallengeBattle);
    Wire(finishBonusOkBtn, this, &WarMap::OnButtonOk);
    Wire(finishCardBonusCloseBtn, this, &WarMap::CloseBattleOnClick);
    Wire(descCloseBtn, this, &WarMap::CloseDesc);
    Wire(battleDescCloseBtn, this, &WarMap::CloseBattleDesc);
    Wire(journeyRewardBtn, this, &WarMap::ShowJourneyCard);
    WireNavigation();
    if (WarMapDrag* d = drag.TryGet()) {
        d->m_pageDownCall = Callback<>(self, &WarMap::onPageDown);
        d->m_pageUpCall = Callback<>(self, &WarMap::onPageUp);
        d->m_keepPageCall = Callback<>(self, &WarMap::onPageKeep);
    }
    // The host initialises the view as it wakes; the view is hidden until a campaign opens.
    Init();
    Owner()->SetActive(false);
}

// The map's way out to the lobby's screens, the buttons the tutorial points at: the deck manager comes back
// to the map, the shop and the card-pack store leave the PvE canvas for the shop's, the back button walks
// home as the host's back key does.
void WarMap::WireNavigation() {
    // Unlike Wire, this takes a lambda that receives the map, for actions with arguments. The Ref
    // is resolved at the press, so a press after the map is gone does nothing.
    auto wire = [this](const engine::Ref<engine::Button>& button, std::function<void(WarMap&)> action) {
        engine::Button* b = button.TryGet();
        if (b == nullptr) return;
        Own(b->onClick.AddListener(Callback<>([self = engine::Ref<WarMap>(this), action = std::move(action)] {
            if (WarMap* map = self.TryGet()) action(*map);
        })));
    };
    // The shop and card-pack buttons run the same action; the null parent is passed on to the
    // lobby as it is.
    wire(ButtonEnterShop, [](WarMap& map) { map.EnterShop(nullptr); });
    wire(ButtonCardPackage, [](WarMap& map) { map.EnterShop(nullptr); });
    wire(ButtonDeck, [](WarMap& map) { map.EnterDeckManager(map.Owner()); });
    wire(ButtonAchivement, [](WarMap& map) { map.EnterAchievement(); });
    wire(ButtonBack, [](WarMap&) {
        if (UIWorldMapScene* host = UIWorldMapScene::Instance()) {
            host->BackHome();
        } else {
            FLogger::LogWarning("WarMap: no host to go back through");
        }
    });
}

void WarMap::Init() {
    // Looked up on each call, whereas the handlers below are registered only on the first; without
    // the flag a second Init would register every handler twice.
    TemplateWarMapItem = CustomResources::GetTemplateByName(WarMapItem::kTemplate);
    if (initialised_) return;
    Handlers(true);
    initialised_ = true;
}

void WarMap::Handlers(bool on) {
    const engine::Ref<WarMap> self(this);
    // One list serves both registering and removing. Removal builds new callbacks from the same
    // target and method, so an event added here is covered in both directions.
    ListenEvents(on, [&self](const auto& apply) {
        apply(UIEventDefine::UIPVEEnterFight,
              Callback<bool, std::shared_ptr<const ResChallengeBattleMessage>>(self, &WarMap::OnChallengeStageResult));
        apply(UIEventDefine::UIBuyVitality, Callback<std::int32_t>(self, &WarMap::BuyEnergyResult));
        apply(UIEventDefine::UIRecoveryVitality, Callback<>(self, &WarMap::RecoverVitality));
        apply(UIEventDefine::UIRefreshPVEAchievementResult,
              Callback<std::int32_t, std::int32_t>(self, &WarMap::GrantJourneyCardReward));
        apply(UIEventDefine::UIRefreshPVERewardResult, Callback<std::int32_t, std::int32_t>(self, &WarMap::GrantJourneyReward));
        apply(UIEventDefine::UICurrency_Refresh, Callback<>(self, &WarMap::RefreshGold));
    });
}

void WarMap::OnStarted() {
    Wire(addDiamondBtn, this, &WarMap::EnterDiamondShopFromBar);
    Check30Cards = false;
    // This event is registered at start and not in Handlers, so it has its own flag: a map
    // destroyed before it started has nothing to remove for it.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIPVE_Refresh,
                                                 Callback<>(engine::Ref<WarMap>(this), &WarMap::Refresh));
    startedRegistered_ = true;
    initGuidePos();
}

void WarMap::EnterDiamondShopFromBar() {
    if (LobbyView* lobby = LobbyView::Current()) {
        lobby->OnClickAddDiamondBtn();
    } else {
        FLogger::LogWarning("WarMap: no lobby for the add-diamond button");
    }
}

void WarMap::OnEnabled() {
    // Stops an enable that comes before both Init and start. Once Init has run, later enables pass
    // even if OnStarted has not been called yet.
    if (!IsStarted() && !initialised_) return;
    const std::int32_t vitality = Player::PlayerData ? Player::PlayerData->Vitality : 0;
    // Passes the value currently shown as the starting point, so the number changes from what the
    // player last saw to the present vitality; without player data the target is 0.
    if (UITextChangeValue* v = vitalityValue.TryGet()) v->SetChangeValue(v->value, vitality, "");
    SetText(vitalityMax, "/" + std::to_string(VitalityCap()));
    getAchievement();
    if (Guiding()) Tutorial().OpenWarMapGuide();
}

void WarMap::OnFrame(float) {
    // The card info view closes once no finger holds it.
    if (Shown(goCardInfo) && engine::Input::TouchCount() == 0) Show(goCardInfo, false);
}

void WarMap::OnDestroyed() {
    // Cleared only if it still points at this map, so destroying an old map does not drop a newer
    // one that has taken its place.
    if (s_instance.TryGet() == this) s_instance = {};
    CancelInvoke();
    // Checked before Instance() is used: when the event manager is already gone, there is nothing
    // left to unregister from.
    if (!EventManager::HasInstance()) return;
    if (initialised_) Handlers(false);
    const engine::Ref<WarMap> self(this);
    EventManager& bus = EventManager::Instance();
    if (startedRegistered_) bus.UnRegisterEventHandle(UIEventDefine::UIPVE_Refresh, Callback<>(self, &WarMap::Refresh));
}

// Not cached, so the page buttons and the clamps follow the player's current progress on each
// call.
std::int32_t WarMap::PageCount() const { return Player::GetOpenedStages(m_mapID); }

// Rebuilds the view for the campaign in m_mapID. Both checks return before anything is destroyed,
// so an unknown campaign leaves the previous page standing.
void WarMap::Create() {
    if (m_mapID == 0) {
        FLogger::LogError("错误：地图数据文件为空");
        return;
    }
    if (!CampaignRow(m_mapID)) {
        FLogger::LogError("错误：地图数据文件为空m_mapID=" + std::to_string(m_mapID));
        return;
    }
    // The old page goes first, or opening another campaign would stack its page on top of the last
    // one.
    for (const auto& ref : listWarMapItems) {
        if (WarMapItem* item = ref.TryGet()) engine::SceneObject::Destroy(item->Owner());
    }
    listWarMapItems.clear();
    RefreshPageBtn();
    const auto first = Player::GetFirstThreeLevels(m_mapID);
    if (!first.empty() && TemplateWarMapItem) {
        // Only one page object is made, from the first entry of the campaign; Refresh below
        // refills it with the remembered page. With no entry or no template the list stays empty,
        // and RefreshItem then does nothing.
        engine::Transform* parent = goMap ? goMap->GetTransform() : Owner()->GetTransform();
        engine::SceneObject* page = UITool::CreateObject(TemplateWarMapItem, parent);
        WarMapItem* item = page != nullptr ? page->GetComponent<WarMapItem>() : nullptr;
        if (item != nullptr) {
            page->GetTransform()->SetLocalPosition({0, 0, 0});
            page->GetTransform()->SetLocalScale({1, 1, 1});
            if (engine::UiRect* rect = RectOf(page)) rect->SetSizeDelta({Screen_X, Screen_Y});
            item->Refresh(SplitStageIds(first.front()), 1);
            listWarMapItems.emplace_back(item);
        }
    }
    RefreshCurrencyValues();
    Refresh();
}

void WarMap::Refresh() {
    for (const auto& ref : listWarMapItems) {
        WarMapItem* item = ref.TryGet();
        if (item == nullptr) continue;
        item->Refresh(std::nullopt, 0);
        item->unlockMap(false);
        item->Owner()->SetActive(true);
    }
    if (const auto campaign = CampaignRow(m_mapID)) SetText(warName, LanguageTool::GetTextByKey("brul_" + campaign->Name()));
    RefreshCurrencyValues();
    if (AppHook<PveHooks>::Current().BalloonNum() > 0) SpawnBalloon(AppHook<PveHooks>::Current().BalloonNum());
    const std::int32_t stored = engine::Prefs::GetInt(PageKey(m_mapID), 0);
    // The stored page may no longer exist. With 3 pages a stored 5 becomes 2; with no pages the
    // inner max turns -1 into 0, which keeps the upper bound from falling below the lower, as
    // std::clamp requires.
    m_pageIndex = std::clamp(stored, 0, std::max(0, PageCount() - 1));
    if (engine::UiRect* area = RectOf(goMap.TryGet())) area->SetAnchoredPosition({0, 40});
    // Must follow the clamp, since the page buttons are decided from m_pageIndex.
    RefreshPageBtn();
    RefreshItem(m_pageIndex);
}

// The index counts pages from 0 and is not checked here; callers clamp it first.
void WarMap::RefreshItem(std::int32_t index) {
    if (listWarMapItems.empty()) return;
    if (WarMapItem* item = listWarMapItems.front().TryGet())
        item->Refresh(SplitStageIds(Player::CurrentStage(m_mapID, index)), m_mapID);
}

void WarMap::RefreshPageBtn() {
    // With 3 pages, page 0 shows only the right button, page 1 both and page 2 only the left. With
    // one page or none, both are hidden.
    Show(leftBtn, m_pageIndex > 0);
    Show(rightBtn, m_pageIndex < PageCount() - 1);
    // The empty name falls back to the campaign's own, so a dungeon name set earlier is replaced
    // whenever the buttons are refreshed.
    RefreshWarName("");
}

void WarMap::RefreshWarName(const std::string& dungeonMapName) {
    if (!dungeonMapName.empty()) {
        SetText(warName, LanguageTool::GetTextByKey("brul_" + dungeonMapName));
        return;
    }
    if (m_mapID == 0) {
        FLogger::LogError("错误：地图数据文件为空");
        return;
    }
    const auto campaign = CampaignRow(m_mapID);
    if (!campaign) {
        FLogger::LogError("错误：地图数据文件为空m_mapID=" + std::to_string(m_mapID));
        return;
    }
    SetText(warName, LanguageTool::GetTextByKey("brul_" + campaign->Name()));
}

void WarMap::onPageUp() {
    if (Guiding()) {
        const std::int32_t guide = Player::PlayerData ? Player::PlayerData->GuideId : 0;
        // Paging forward under guidance needs both a guide id of at least 50 and at least 7
        // passes; failing either one keeps the page.
        if (guide < 50 || Player::GetPVEPassCount(m_mapID, true) < 7) return;
        Tutorial().HideFinger();
    }
    // On the last page the index stays put, and the same page is simply filled again.
    m_pageIndex = std::min(m_pageIndex + 1, std::max(0, PageCount() - 1));
    RefreshItem(m_pageIndex);
    RefreshPageBtn();
}

void WarMap::onPageDown() {
    if (Guiding()) {
        const std::int32_t guide = Player::PlayerData ? Player::PlayerData->GuideId : 0;
        // Paging back is blocked only when both values are low. A guide id of 50 with 3 passes may
        // page back, though onPageUp refuses it.
        if (guide <= 49 && Player::GetPVEPassCount(m_mapID, true) <= 6) return;
    }
    m_pageIndex = std::max(m_pageIndex - 1, 0);
    RefreshItem(m_pageIndex);
    RefreshPageBtn();
}

// Saves under the current m_mapID, so it has to run before that changes to another campaign. Save
// follows at once to write the preference out.
void WarMap::SavePosition() {
    engine::Prefs::SetInt(PageKey(m_mapID), m_pageIndex);
    engine::Prefs::Save();
}

void WarMap::RefreshTipShow() {
    const std::int32_t gold = Player::PlayerData ? Player::PlayerData->Gold : 0;
    const auto row = SrcFactory::t_cardshopContainer ? SrcFactory::t_cardshopContainer->GetBean(1) : nullptr;
    // Without the shop row the limit is 0, so a pack count of 0 or more keeps the tip hidden.
    const std::int32_t limit = row ? row->Num() : 0;
    Show(cardPackageTip, gold >= 150 && AppHook<ShopHooks>::Current().PackNum() < limit);
}

namespace warmapdetail {
// The member names of the races, as the language keys spell them.
std::string RaceName(std::int32_t race) {
    // These names become part of language keys, so race 4 leads to "brul_Zen". A number without a
    // name is returned as digits: 7 leads to "brul_7".
    switch (race) {
        case -1: return "none";
        case 0: return "Empire";
        case 1: return "Stone";
        case 2: return "Abyss";
        case 3: return "WinterGod";
        case 4: return "Zen";
        case 5: return "Secret";
        case 6: return "Paradise";
        case 100: return "Neutral";
        default: return std::to_string(race);
    }
}

// The lobby, its PVP view hidden, to open one of its screens in the map's place; none, with a warning
// naming `what`, while there is no lobby.
LobbyView* LobbyInPlaceOfMap(const std::string& what) {
    LobbyView* lobby = LobbyView::Current();
    // The PvP view is hidden only once a lobby is found, so a failed attempt leaves the map on
    // screen. Callers must stop on null.
    if (lobby == nullptr) {
        FLogger::LogWarning("WarMap: no lobby for " + what);
        return nullptr;
    }
    lobby->ShowPVP(false);
    return lobby;
}
}  // namespace warmapdetail

void WarMap::ShowWarDesc() {
    const auto campaign = CampaignRow(m_mapID);
    if (!campaign) return;
    const std::string name = LanguageTool::GetTextByKey("brul_" + campaign->Name());
    SetText(descTitle, name);
    SetText(descName, name);
    SetText(descText, LanguageTool::GetTextByKey("brul_" + campaign->Name() + "描述"));
    SetText(descCondition,
            campaign->Race_min() < 1
                ? LanguageTool::GetTextByKey("brul_参战条件_无")
                : LanguageTool::GetTextByKey("brul_参战条件_有",
                                             LanguageTool::GetTextByKey("brul_" + RaceName(campaign->Race())),
                                             campaign->Race_min()));
    Show(goDesc, true);
}

void WarMap::CloseDesc() {
    Show(goDesc, false);
    // The panel closes with or without a tutorial; the step is reported only when a tutorial form
    // exists.
    if (Tutorial().HasTutorialForm()) Tutorial().DoGuideUI(GuideValue(UIGuide::CloseDescription), 0);
}

void WarMap::CardOnClick() { Show(goCardInfo, false); }

void WarMap::initGuidePos() {
    // Outside guidance nothing is placed and isInitGuidePos stays false, which GuidePointsPlaced
    // reports to callers.
    if (!Guiding()) return;
    struct Target {
        const char* path;
        PointType kind;
    };
    static constexpr Target kTargets[] = {
        {"goUI/ButtonDeck", PointType::DeckManagerBtn},       {"goUI/ButtonEnterShop", PointType::ShopBtnInPVE},
        {"goBattleDesc/challengeBtn", PointType::PveChanllge}, {"goUI/ButtonCardPackage", PointType::CardPackBtn},
        {"goUI/ButtonAchivement", PointType::AchievementBtnInPve}, {"goUI/ButtonBack", PointType::DeckBack},
    };
    for (const Target& t : kTargets) {
        engine::SceneObject* button = ObjectAt(Owner(), t.path).TryGet();
        // A missing button only loses its own point; the flag below is set all the same.
        if (button == nullptr) continue;
        Tutorial().AddPosPoint(GuideValue(t.kind), {UITool::CalcPos(button->GetTransform()->Position())});
    }
    isInitGuidePos = true;
}

void WarMap::InitGuideBattleItemPos(const std::string& stageId, engine::Vector2 position) {
    const engine::Vector3 screen = UITool::CalcPos({position.x, position.y, 0});
    // Keyed by stage id, so placing a stage again overwrites its position and does not raise the
    // count tested below. The seventh distinct stage reports StagesGenerated, and so does any
    // repeat while the count is still 7.
    GuideBattleTranVec[stageId] = {screen.x, screen.y};
    if (stageId == "1_1") Tutorial().AddPosPoint(GuideValue(PointType::PveBattleItem), {screen});
    if (GuideBattleTranVec.size() == 7) Tutorial().DoGuideUI(GuideValue(UIGuide::StagesGenerated), 0);
    // A one-time signal: the exit-battle step is reported by the first stage placed after the flag
    // was set, then the flag is cleared.
    if (isExitBattle) {
        Tutorial().DoGuideUI(GuideValue(UIGuide::ExitBattle), 0);
        isExitBattle = false;
    }
    const std::int32_t guide = Player::PlayerData ? Player::PlayerData->GuideId : 0;
    if (guide >= 40 && guide <= 62) Tutorial().OpenWarMapGuide();
}

// Picks the stage the tutorial points at: one of 1_1 to 1_8 that is not yet won and has a related
// stage that is. Positions come from InitGuideBattleItemPos, so the stages must have been placed
// before.
engine::Vector3 WarMap::GetGuideBattleItemPos() {
    std::string target;
    for (int i = 1; i <= 8; ++i) {
        const std::string id = "1_" + std::to_string(i);
        const auto record = Player::GetStageRecord(Player::curMapID, id);
        if (record && record->Wins > 0) continue;
        const auto row = StageRow(id);
        if (!row) continue;
        for (const std::string& relation : SplitStageIds(row->RelationMapList())) {
            const auto related = Player::GetStageRecord(row->Front_id(), relation);
            if (related && related->Wins > 0) {
                target = id;
                // Leaves only the relation loop. The stage loop goes on, so if 1_2 and 1_3 both
                // qualify, 1_3 is the result.
                break;
            }
        }
    }
    if (target.empty()) target = "1_1";
    // Set before the position lookup, so the chosen stage is known even when its position is not
    // and the zero vector is returned.
    shouldGuideItem = target;
    const auto found = GuideBattleTranVec.find(target);
    if (found == GuideBattleTranVec.end()) {
        FLogger::LogWarning("WarMap: no stored position of stage " + target);
        return {0, 0, 0};
    }
    return {found->second.x, found->second.y, 0};
}

void WarMap::EnterDeckManager(engine::SceneObject* parentNode) {
    LobbyView* lobby = LobbyInPlaceOfMap("the deck manager");
    if (lobby == nullptr) return;
    lobby->EnterDeckManager(parentNode);
}

void WarMap::EnterShop(engine::SceneObject* parentNode) {
    LobbyView* lobby = LobbyInPlaceOfMap("the shop");
    if (lobby == nullptr) return;
    lobby->EnterShopObj(parentNode);
    // Done only after the lobby has taken the shop request; without a lobby the early return keeps
    // the PvE canvas visible.
    AppHook<PveHooks>::Current().HideCanvasPve();
    if (Shown(deckTip)) Show(deckTip, false);
}

void WarMap::EnterDiamondShop(engine::SceneObject* parentNode) {
    LobbyView* lobby = LobbyInPlaceOfMap("the diamond shop");
    if (lobby == nullptr) return;
    lobby->EnterDiamondShopObj(parentNode, -1, -1);
}

void WarMap::EnterAchievement() {
    // Goes to the lobby directly and not through LobbyInPlaceOfMap, so the PvP view is not hidden
    // here.
    if (LobbyView* lobby = LobbyView::Current()) {
        lobby->EnterAchievement();
    } else {
        FLogger::LogWarning("WarMap: no lobby for the achievements");
    }
    if (Tutorial().HasTutorialForm()) Tutorial().DoGuideUI(GuideValue(UIGuide::TapPveAchievementButton), 0);
}

void WarMap::RegisterTypes() {
    SCREEN_TYPE(WarMap)
        SCREEN_METHODS(WarMap, onPageUp, onPageDown, ChallengeBattle, CloseBattleDesc, CloseDesc, CardOnClick,
            EnterAchievement, OnClickEnergyBtn, OnClickBuyEnergyBtn, OnClickGoStore, CloseBattleBonus,
            CloseCardBattleBonus, OnPressMp, DisableButton, OnSecondFunction, OverPlay);
    // Registers the types the map works with as well, so one call covers the whole campaign view.
    BattleItem::RegisterTypes();
    BossIcon::RegisterTypes();
    WarMapItem::RegisterTypes();
    WarMapPointsList::RegisterTypes();
    WarMapDrag::RegisterTypes();
}

}  // namespace pveview
