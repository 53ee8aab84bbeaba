/*
 * Switches the lobby between the world map and a single campaign's stage map, and steps back out
 * of either. ShowWarMap and ShowWorldMap are the ways in: both set requested_, swap which map
 * object is active and mark at most one campaign record as entered. BackHome goes the other way,
 * one level per call. The campaign last opened is written to preferences under per-account keys.
 * OnCreated has to run first, since it finds the parts and connects the back button and the
 * battle-result event.
 */
#include "pve/screens/ScenePVE.h"

#include <string>

#include "app/core/ClientSetting.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyView.h"
#include "app/lobby/NewWorldMap.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerSaveData.h"
#include "app/player/SaveRecords.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/pve/PveMessages.h"
#include "pve/screens/CopyMapScene.h"
#include "pve/screens/UIWorldMapScene.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WarMap.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"

namespace pveview {

namespace scenepvedetail {

// The older link's "campaign red dot seen" message.
constexpr std::int32_t kClearCampaignRedDotMsg = 10014;

TutorialHooks& SceneGuide() { return AppHook<TutorialHooks>::Current(); }

// The result may be null, so callers test it and skip their lobby step; `what` tells the log which
// step was skipped.
LobbyView* SceneLobby(const char* what) {
    LobbyView* lobby = LobbyView::Current();
    if (lobby == nullptr) FLogger::LogWarning(std::string("ScenePVE: no lobby for ") + what);
    return lobby;
}

// The first campaign record in list order not yet entered; none when every record was entered.
PlayerCampaignRecord* FirstCampaignNotEntered() {
    if (!Player::PlayerData) return nullptr;
    for (const auto& record : Player::PlayerData->CampaignLogList) {
        if (record && !record->Entered) return record.get();
    }
    return nullptr;
}

}  // namespace scenepvedetail

using namespace scenepvedetail;

// The account name leads each key, so accounts sharing a device keep separate values: account
// "bob" and campaign 3 give "bobisFirstWarIndex_3".
std::string ScenePVE::WarIndexKey() { return ClientSetting::Account + "WarIndex"; }
std::string ScenePVE::MapIndexKey() { return ClientSetting::Account + "MapIndex"; }
std::string ScenePVE::FirstVisitKey(std::int32_t campaign) {
    return ClientSetting::Account + "isFirstWarIndex_" + std::to_string(campaign);
}

void ScenePVE::OnCreated() {
    s_instance = engine::Ref<ScenePVE>(this);
    // The instance carries the scene's own name, not the clone's, so that the stage nodes' global path
    // "ScenePVE/Canvas/goWarMap" resolves.
    Owner()->SetName(std::string(kTypeName));
    // The world map made its scene, named "worldmap", when it was created just before this controller.
    FindParts(Owner());
    worldMap = engine::Ref<NewWorldMap>(Owner()->GetComponent<NewWorldMap>());
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIPVEReward, Callback<std::int32_t>(engine::Ref<ScenePVE>(this), &ScenePVE::OnPveStageBattleResult));
    registered_ = true;
    UIManagement* back = UIManagementOf(Owner());
    if (back != nullptr) back->callback = Callback<>(engine::Ref<ScenePVE>(this), &ScenePVE::BackHome);
    AttachToLobby();
}

// Hides the view at start unless it was opened between creation and start; without the flag that
// early opening would be undone here.
void ScenePVE::OnStarted() {
    if (!requested_) Owner()->SetActive(false);
}

// Fills the lobby's slot only while it is empty, so a world map already held there stays.
// ShowWarMap calls this again because there may have been no lobby at creation.
void ScenePVE::AttachToLobby() {
    LobbyView* lobby = LobbyView::Current();
    if (lobby != nullptr && !lobby->m_worldMap.TryGet() && worldMap.TryGet()) lobby->m_worldMap = worldMap;
}

void ScenePVE::OnDestroyed() {
    // Cleared only if it still points here, so destroying an older view can't drop a newer one.
    if (s_instance.TryGet() == this) s_instance = {};
    if (registered_ && EventManager::HasInstance()) {
        EventManager::Instance().UnRegisterEventHandle(
            UIEventDefine::UIPVEReward,
            Callback<std::int32_t>(engine::Ref<ScenePVE>(this), &ScenePVE::OnPveStageBattleResult));
    }
}

void ScenePVE::ShowWorldMapScene(bool show) {
    pveviewtools::Show(worldMapScene, show);
    AppHook<PveHooks>::Current().ShowSceneCamera(worldMap.TryGet(), show);
}

void ScenePVE::ShowWarMap(std::int32_t id, std::int32_t kind) {
    requested_ = true;
    AttachToLobby();
    if (LobbyView* lobby = SceneLobby("the world map")) lobby->ShowWorldMapUI(true);
    if (!Owner()->ActiveSelf()) Owner()->SetActive(true);
    ReqDungoenFailTimesMessage failTimes;
    failTimes.BattleId(id);
    Networker::Instance().SendMessage(failTimes, failTimes.GetId());
    // An id below 1 opens campaign 1 but leaves Player::curMapID as it was. The request above has
    // already gone out with the id as passed: for 0 it carries 0, while the preferences below
    // store 1.
    if (id < 1) {
        id = 1;
    } else {
        Player::curMapID = id;
    }
    engine::Prefs::SetInt(WarIndexKey(), id);
    // If no record matches the id, CurrentCampaignRecord keeps its earlier value.
    if (Player::PlayerData) {
        for (const auto& record : Player::PlayerData->CampaignLogList) {
            if (record && record->CampaignId == id) {
                Player::CurrentCampaignRecord = record;
                break;
            }
        }
    }
    UIWorldMapScene* host = UIWorldMapScene::Instance();
    if (host != nullptr && !host->Owner()->ActiveSelf()) host->Owner()->SetActive(true);
    // A map already holding this campaign is only refreshed; a different id makes it build again.
    // Without a map the canvas is still shown and a record still marked, but the description step
    // is skipped.
    WarMap* map = WarMap::Instance();
    if (map == nullptr) {
        FLogger::LogWarning("ScenePVE: no campaign map to open campaign " + std::to_string(id));
    } else if (map->m_mapID == id) {
        map->Refresh();
    } else {
        map->m_mapID = id;
        map->Create();
    }
    const std::int32_t firstVisit = engine::Prefs::GetInt(FirstVisitKey(id), 0);
    engine::Prefs::SetInt(MapIndexKey(), id);
    engine::Prefs::Save();

    pveviewtools::Show(CanvasPVE, true);
    if (engine::SceneObject* normal = UIWorldMapScene::NormalMap()) normal->SetActive(true);
    if (map != nullptr) map->Owner()->SetActive(true);
    if (engine::SceneObject* dungeon = UIWorldMapScene::DungeonMap()) dungeon->SetActive(false);
    ShowWorldMapScene(false);

    // Marks the first unentered record in list order, which need not be the campaign being opened.
    if (PlayerCampaignRecord* record = FirstCampaignNotEntered()) record->Entered = true;
    if (map == nullptr) return;
    const bool guiding = SceneGuide().HasTutorialForm() && SceneGuide().isGuide();
    // The flag is written only when the description is really shown. Opening campaign 3 with kind
    // 0, or during the guide, leaves it at 0, so a later opening with kind 1 still counts as the
    // first visit.
    if (kind == 1 && firstVisit == 0 && !guiding) {
        map->ShowWarDesc();
        map->mapIndex = 0;
        engine::Prefs::SetInt(FirstVisitKey(id), 1);
    } else {
        map->CloseDesc();
    }
}

// The argument is not read. Kind 0 means the current campaign opens with its description closed.
void ScenePVE::Show(bool) {
    ShowWarMap(Player::curMapID, 0);
    pveviewtools::Show(CanvasPVE, true);
}

void ScenePVE::BackHome() {
    WarMap* map = WarMap::Instance();
    // From an open campaign map the first call returns to the world map; the next finds that map
    // inactive and leaves for the lobby. The guide and shop-tip steps below run on both paths.
    if (map != nullptr && map->Owner()->ActiveSelf()) {
        map->Owner()->SetActive(false);
        ShowWorldMapScene(true);
        map->SavePosition();
    } else if (LobbyView* lobby = SceneLobby("the way back")) {
        lobby->ShowWorldMapUI(false);
        if (Player::SaveData && Player::SaveData->SignInDays == 0) lobby->ShowSignAward();
        lobby->OnUnlockFunction();
    }
    if (SceneGuide().HasTutorialForm()) SceneGuide().DoGuideUI(GuideValue(UIGuide::TapCampaignBack), 0);
    if (LobbyView* lobby = LobbyView::Current()) lobby->CardPackageShopTip();
}

void ScenePVE::ShowWorldMap() {
    requested_ = true;
    WarMap* map = WarMap::Instance();
    if (map != nullptr) map->SavePosition();
    PveHooks& pve = AppHook<PveHooks>::Current();
    if (NewWorldMap* world = worldMap.TryGet()) {
        pve.WorldMapRefresh(world);
        world->Owner()->SetActive(true);
    }
    if (map != nullptr) map->Owner()->SetActive(false);
    pveviewtools::Show(CanvasPVE, true);
    // The red-dot message goes out only when a record was newly marked and the older link exists,
    // so repeat visits with every record entered send nothing.
    if (PlayerCampaignRecord* record = FirstCampaignNotEntered()) {
        record->Entered = true;
        if (LobbyOlderLink* link = AppHook<LobbyNeighbours>::Current().GSLink()) {
            link->SendMsg(kClearCampaignRedDotMsg, 1);
        }
    }
    if (map != nullptr) pveviewtools::Show(map->EnterWorldTipScale, false);
    ShowWorldMapScene(true);
}

void ScenePVE::RegisterTypes() {
    SCREEN_TYPE(ScenePVE) SCREEN_METHODS(ScenePVE, BackHome, ShowWorldMap);
}

}  // namespace pveview
