/*
 * Connects the PvE layer to the rest of the client. InstallPve registers the three systems and the
 * view types and fills the hook slots with the classes below. Answers from the link pass through
 * the reply classes to a system, while lobby and UI calls pass through the layer hooks to a system
 * or a live view. The hook classes keep no system or view pointer between calls: they look it up
 * again each time, and its absence is an expected case that ends in a default value, a warning or
 * no action. The ticket popup and the star-sea view are made on demand inside the tournament
 * lobby.
 */
#include "pve/PveSetup.h"

#include <memory>
#include <optional>
#include <string>

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/ReplyToSystem.h"
#include "engine/runtime/StaticResets.h"
#include "net/hooks/CampaignHook.h"
#include "net/hooks/OceanStarHook.h"
#include "net/hooks/PurchaseHook.h"
#include "net/hooks/PveHook.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/vitality/VitalityMessages.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "pve/CampaignRecords.h"
#include "pve/CampaignSystem.h"
#include "pve/OceanStarSystem.h"
#include "pve/PVESystem.h"
#include "pve/screens/MoveWorldMap.h"
#include "pve/screens/NewWorldMap.h"
#include "pve/editor/MapItem.h"
#include "pve/screens/PveTournament.h"
#include "pve/screens/Purchase.h"
#include "pvp/hooks/StarSeaHook.h"
#include "pvp/screens/SceneTournament.h"
#include "pve/screens/UIBuyWorldMapForm.h"
#include "pve/screens/WorldMapProgress.h"
#include "cards/screens/CardIcon.h"
#include "engine/runtime/TypeRegistry.h"
#include "pve/screens/CopyMapScene.h"
#include "pve/screens/ScenePVE.h"
#include "pve/screens/UIWorldMapScene.h"
#include "pve/screens/WarMap.h"
#include "app/lobby/NewWorldMap.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManager.h"
#include "ui/hooks/PveUiHooks.h"
#include "ui/tool/UITool.h"

namespace pvesetupdetail {

// InstallPve registers this with StaticResets. A view that keeps its live object in s_instance
// needs a line here; otherwise its slot would still refer to the object from before the reset, and
// a later null test on it would pass.
void ResetPveStatics() {
    PveDB::ResetStatics();
    pveview::WarMap::ResetStatics();
    pveview::CopyMapScene::s_instance = {};
    pveview::ScenePVE::s_instance = {};
    pveview::UIWorldMapScene::s_instance = {};
    pveview::NewWorldMap::s_instance = {};
    pveview::PveTournament::s_instance = {};
}

// Each answer goes to the same-named handler of the system the hub holds now.
class PveReplies : public PveHook {
public:
    // The macro takes the lookup, the system type, the handler and its message. The handler's name
    // serves both the hook and the system, so a rename has to be made on both sides.
    REPLY_TO_SYSTEM(CurrentPveSystem, PVESystem, OnChallengeBattleResult, ResChallengeBattleResultMessage)
    REPLY_TO_SYSTEM(CurrentPveSystem, PVESystem, RefreshFailTimes, ResDungeonFailTimesMessage)
    REPLY_TO_SYSTEM(CurrentPveSystem, PVESystem, InitStamina, ResVitalityMessage)
    REPLY_TO_SYSTEM(CurrentPveSystem, PVESystem, OnChangeStaminaResult, ResVitalityChangeMessage)
    REPLY_TO_SYSTEM(CurrentPveSystem, PVESystem, OnReqBalloon, ResVitalityBalloonMessage)
    void PayBattleCallBack(std::shared_ptr<const ResBuyBattleMessage> m) override {
        // The system is looked up when the answer arrives, not when the hook is installed. The
        // answer is dropped without a log when there is no system or the message is null, so the
        // handler can rely on a message being there.
        if (PVESystem* system = CurrentPveSystem(); system != nullptr && m) system->PayBattleCallBack(std::move(m));
    }
    REPLY_TO_SYSTEM(CurrentPveSystem, PVESystem, ResBuyChallengeTimesResult, ResBuyChallengeTimesResultMessage)
};

class CampaignReplies : public CampaignHook {
public:
    REPLY_TO_SYSTEM(CurrentCampaignSystem, CampaignSystem, OnResBattles, ResBattlesMessage)
};

class OceanStarReplies : public OceanStarHook {
public:
    REPLY_TO_SYSTEM(CurrentOceanStarSystem, OceanStarSystem, onResXinghaiBarriersHandler, ResXinghaiBarriersMessage)
    REPLY_TO_SYSTEM(CurrentOceanStarSystem, OceanStarSystem, onResChallengeXinghaiBarrierHandler,
                    ResChallengeXinghaiBarrierMessage)
    REPLY_TO_SYSTEM(CurrentOceanStarSystem, OceanStarSystem, onResChallengeXinghaiBarrierResultHandler,
                    ResChallengeXinghaiBarrierResultMessage)
};

#undef REPLY_TO_SYSTEM

// The app's PvE hooks: the balloon count and the rewards live in the systems once the hub made them;
// before that (the start-up, a reset hub), in these hooks' own fields, which nothing shows.
class PveLayerHooks : public PveHooks {
public:
    // Getter and setter choose their target by the same test, so a count set without a system is
    // read back until one appears. BalloonNum(3) with no system stores 3 in balloonNum_; once a
    // system exists, the getter reads the system's own count and the 3 is not carried over.
    std::int32_t BalloonNum() override {
        PVESystem* system = CurrentPveSystem();
        return system != nullptr ? system->BalloonNum : balloonNum_;
    }
    void BalloonNum(std::int32_t count) override {
        if (PVESystem* system = CurrentPveSystem()) {
            system->BalloonNum = count;
        } else {
            balloonNum_ = count;
        }
    }
    // Returns a reference so that the caller can assign the reward through it. Take it anew for
    // each use: it points into the current system or into this hook, and which of the two applies
    // changes when the hub gains or loses its system.
    std::int32_t& GoldReward() override {
        PVESystem* system = CurrentPveSystem();
        return system != nullptr ? system->GoldReward : goldReward_;
    }
    std::int32_t& CampaignRewardType() override {
        PVESystem* system = CurrentPveSystem();
        return system != nullptr ? system->CampaignRewardType : campaignRewardType_;
    }
    // The reference is to the shared pointer itself, so a caller can replace the whole list as
    // well as read it. The pointer may be null, as cardRewards_ is until something is assigned to
    // it.
    std::shared_ptr<std::vector<std::int32_t>>& CardRewards() override {
        PVESystem* system = CurrentPveSystem();
        return system != nullptr ? system->CardRewards : cardRewards_;
    }
    // The campaign map's entries reach the real view when it is up; without it they do nothing.
    void HideWarMap() override {
        // An inactive map is left alone, so SetActive(false) is not repeated on an object that is
        // already off.
        if (pveview::WarMap* map = pveview::WarMap::Instance(); map != nullptr && map->Owner()->ActiveSelf())
            map->Owner()->SetActive(false);
        // Runs whether or not the campaign map is up, so this call also clears the star-sea canvas
        // from the screen. ShowPveWorldMap relies on both going away through this one method.
        HidePveTourCanvas();
    }
    // ---- the star-sea view ----
    void HidePveTourCanvas() override {
        pveview::PveTournament* view = pveview::PveTournament::Instance();
        // Two things can be missing, the view and its canvas, and either one makes this a no-op.
        if (engine::SceneObject* canvas = view != nullptr ? view->PveTourCanvas.TryGet() : nullptr) canvas->SetActive(false);
    }
    bool PveTourCanvasActive() override {
        pveview::PveTournament* view = pveview::PveTournament::Instance();
        engine::SceneObject* canvas = view != nullptr ? view->PveTourCanvas.TryGet() : nullptr;
        // Asks for the state in the hierarchy rather than the canvas's own switch, so a canvas
        // that is on below a parent that is off counts as inactive. HideCanvasPve and WarMapActive
        // ask for the object's own switch instead.
        return canvas != nullptr && canvas->ActiveInHierarchy();
    }
    // The flag from the caller is ignored. The result tells whether a star-sea view was there to
    // take the call, so false lets the caller go on by another way.
    bool GoBattleCloseFace(bool) override {
        pveview::PveTournament* view = pveview::PveTournament::Instance();
        if (view == nullptr) return false;
        view->GoBattleCloseFace();
        return true;
    }
    void RefreshGold() override {
        if (pveview::WarMap* map = pveview::WarMap::Instance()) map->RefreshGold();
    }
    void RefreshWarMapAchievement() override {
        if (pveview::WarMap* map = pveview::WarMap::Instance()) {
            // Both figures are brought up to date in one call; RefreshGold above serves callers
            // for whom the gold alone has changed.
            map->RefreshAchievement();
            map->RefreshGold();
        }
    }
    // ---- the PvE scene, its controller and the campaign map host ----
    void OpenWorldMap(std::function<void(bool)> callback) override {
        // The type opened is the lobby's NewWorldMap, not pveview::NewWorldMap; WorldMapRefresh
        // and ShowSceneCamera cast to the latter when they need it. The callback is moved into the
        // wrapper because the opening may finish after this method has returned.
        UIManager::Instance().OpenAsync<NewWorldMap>(
            UILevelDefine::KNone, NewWorldMap::kTemplate,
            UIManager::OpenCallback([cb = std::move(callback)](bool ok, engine::SceneObject*) {
                // The caller may pass an empty function, and calling one would throw
                // std::bad_function_call. The opened object is not handed on, just the success
                // flag.
                if (cb) cb(ok);
            }));
    }
    void IsShowCloseBtn(engine::SceneObject* host, bool show) override {
        // A null host and a host without the component both end here as a null scene, so the
        // caller need not check what it passes.
        pveview::UIWorldMapScene* scene = host != nullptr ? host->GetComponent<pveview::UIWorldMapScene>() : nullptr;
        if (scene != nullptr) scene->IsShowCloseBtn(show);
    }
    engine::SceneObject* LoadWorldMapHost(const std::string& path) override {
        // Tested before Instance() is used. The caller sees the same null for a missing manager as
        // for a host that could not be opened.
        if (!UIManager::HasInstance()) return nullptr;
        pveview::UIWorldMapScene* host = UIManager::Instance().Open<pveview::UIWorldMapScene>(UILevelDefine::KNone, path);
        return host != nullptr ? host->Owner() : nullptr;
    }
    engine::SceneObject* WorldMapHostObject() override {
        pveview::UIWorldMapScene* host = pveview::UIWorldMapScene::Instance();
        return host != nullptr ? host->Owner() : nullptr;
    }
    bool ScenePVEShow() override {
        pveview::ScenePVE* pve = pveview::ScenePVE::Instance();
        if (pve == nullptr) return false;
        // The returned true means that a PvE scene exists and got the call; it says nothing about
        // what is visible afterwards.
        pve->Show(false);
        return true;
    }
    void RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier) override {
        if (pveview::UIWorldMapScene* host = pveview::UIWorldMapScene::Instance()) {
            host->RefreshCopyMap(campId, relationBarrier);
        } else {
            // The request is not kept for later: a host that opens afterwards has to be refreshed
            // by a new call.
            FLogger::LogWarning("PveHooks: no campaign map host for the dungeon map");
        }
    }
    bool ScenePveExists() override { return pveview::ScenePVE::Instance() != nullptr; }
    void ShowPveWorldMap(NewWorldMap* worldMap) override {
        pveview::ScenePVE* pve = pveview::ScenePVE::Instance();
        if (pve == nullptr) return;
        // The camera is switched on just when the scene goes from off to on; if the scene is
        // already active, the camera stays as it is. A missing scene object skips this step but
        // not the ones below.
        if (engine::SceneObject* scene = pve->worldMapScene.TryGet(); scene != nullptr && !scene->ActiveSelf()) {
            scene->SetActive(true);
            ShowSceneCamera(worldMap, true);
        }
        // The campaign map and the star-sea canvas go before the PvE canvas is raised, so that
        // they do not stay up beside the world map.
        HideWarMap();
        if (engine::SceneObject* canvas = pve->CanvasPVE.TryGet(); canvas != nullptr && !canvas->ActiveInHierarchy())
            canvas->SetActive(true);
    }
    bool IsCanvasPveActive() override {
        pveview::ScenePVE* pve = pveview::ScenePVE::Instance();
        engine::SceneObject* canvas = pve != nullptr ? pve->CanvasPVE.TryGet() : nullptr;
        return canvas != nullptr && canvas->ActiveInHierarchy();
    }
    void HideScenePve() override {
        // Switches the whole scene object, whereas HideCanvasPve and ShowCanvasPve touch just the
        // canvas.
        if (pveview::ScenePVE* pve = pveview::ScenePVE::Instance()) pve->Owner()->SetActive(false);
    }
    void ShowScenePve() override {
        if (pveview::ScenePVE* pve = pveview::ScenePVE::Instance()) pve->Owner()->SetActive(true);
    }
    void ShowCanvasPve() override {
        pveview::ScenePVE* pve = pveview::ScenePVE::Instance();
        if (engine::SceneObject* canvas = pve != nullptr ? pve->CanvasPVE.TryGet() : nullptr) canvas->SetActive(true);
    }
    bool WarMapActive() override {
        pveview::WarMap* map = pveview::WarMap::Instance();
        return map != nullptr && map->Owner()->ActiveSelf();
    }
    void BackHome() override {
        if (pveview::ScenePVE* pve = pveview::ScenePVE::Instance()) pve->BackHome();
    }
    // The campaign of the battle is the one the campaign map shows; without the map, the first.
    std::int32_t m_mapID() override {
        pveview::WarMap* map = pveview::WarMap::Instance();
        return map != nullptr ? map->m_mapID : 0;
    }
    std::int32_t CurStarOceanDifficultyLevel() override {
        OceanStarSystem* system = CurrentOceanStarSystem();
        // Without a system the caller gets the number of the enum's Max member, so code that uses
        // the result as an index or a level must be ready for that value.
        return static_cast<std::int32_t>(system != nullptr ? system->CurStarOceanDifficultyLevel
                                                           : StarOceanDifficultyLevelEnum::Max);
    }
    // "land_1" as the world map's camera sees it.
    bool Land1ScreenPosition(engine::Vector3& screen) override {
        pveview::NewWorldMap* map = pveview::NewWorldMap::Instance();
        // Either the map or its point may be missing. In both cases the method returns false and
        // leaves the caller's vector as it was, so the vector is to be read after true alone.
        const auto point = map != nullptr ? map->Land1ScreenPoint() : std::nullopt;
        if (!point) return false;
        screen = *point;
        return true;
    }
    void WorldMapRefresh(NewWorldMap* worldMap) override {
        // The lobby holds the map by its own type, so the cast finds out whether it is this
        // layer's view. A null pointer or another kind of map gives null and nothing happens.
        if (auto* map = dynamic_cast<pveview::NewWorldMap*>(worldMap)) map->Refresh();
    }
    void ShowSceneCamera(NewWorldMap* worldMap, bool show) override {
        if (auto* map = dynamic_cast<pveview::NewWorldMap*>(worldMap)) map->ShowSceneCamera(show);
    }
    void HideCanvasPve() override {
        pveview::ScenePVE* pve = pveview::ScenePVE::Instance();
        engine::SceneObject* canvas = pve != nullptr ? pve->CanvasPVE.TryGet() : nullptr;
        if (canvas != nullptr && canvas->ActiveSelf()) canvas->SetActive(false);
    }
    void HideWorldMapHost() override {
        if (pveview::UIWorldMapScene* host = pveview::UIWorldMapScene::Instance()) host->Owner()->SetActive(false);
    }
    void WorldMapHostBackHome() override {
        if (pveview::UIWorldMapScene* host = pveview::UIWorldMapScene::Instance()) host->BackHome();
    }
    void ShowWarMap(std::int32_t map, std::int32_t type) override {
        if (pveview::ScenePVE* pve = pveview::ScenePVE::Instance()) {
            pve->ShowWarMap(map, type);
        } else {
            // Here the campaign is not opened and not remembered; the log line carries its id,
            // such as "campaign 3" for map 3.
            FLogger::LogWarning("PveHooks: no PvE scene to open campaign " + std::to_string(map));
        }
    }
    void ShowOrHideAchievement(bool show) override {
        if (pveview::ScenePVE* pve = pveview::ScenePVE::Instance()) pve->ShowOrHideAchievement(show);
    }
    void GrantReward(std::int32_t gold, std::int32_t rewardType,
                     const std::shared_ptr<std::vector<std::int32_t>>& cards) override {
        if (pveview::WarMap* map = pveview::WarMap::Instance()) {
            // The map view carries out the grant, so without it the reward ends in the warning
            // below and is not queued for a later map.
            map->GrantReward(gold, rewardType, cards);
        } else {
            FLogger::LogWarning("PveHooks: no campaign map for the stage reward");
        }
    }
    std::vector<std::shared_ptr<Reward>>& OceanStarWinReward() override {
        OceanStarSystem* system = CurrentOceanStarSystem();
        // The same rule as for GoldReward holds: this refers to the current owner's list and
        // should not be kept across a reset of the hub.
        return system != nullptr ? system->WinReward : oceanStarWinReward_;
    }

private:
    // These fields back the accessors above while the hub has no PvE or star-sea system. They
    // belong to the hook object, which InstallPve replaces, so a repeated install starts them
    // again from zero and empty.
    std::int32_t balloonNum_ = 0;
    std::int32_t goldReward_ = 0;
    std::int32_t campaignRewardType_ = 0;
    std::shared_ptr<std::vector<std::int32_t>> cardRewards_;
    std::vector<std::shared_ptr<Reward>> oceanStarWinReward_;
};

// The ticket popup in the tournament lobby's panel, or none while the lobby or its panel is missing.
Purchase* LobbyPurchase() {
    // Read through TryGet on each call because the lobby comes and goes while the hooks stay
    // installed. The result should be used at once and not stored.
    SceneTournament* lobby = SceneTournament::_instance.TryGet();
    engine::SceneObject* panel = lobby != nullptr ? lobby->purchasePanle.TryGet() : nullptr;
    if (panel == nullptr) return nullptr;
    // The popup's behaviour joins the panel the lobby's template lays out on first use.
    Purchase* popup = panel->GetComponent<Purchase>();
    // Looking before adding keeps the panel at one popup however often this is called. Note the
    // side effect: even a read such as CurrencyType or TicketState attaches the popup when the
    // panel does not have it yet.
    return popup != nullptr ? popup : panel->AddComponent<Purchase>();
}

// The entry info answer goes to the lobby's popup; the ticket's currency is none without it.
class PurchaseReplies : public PurchaseHook {
public:
    void SetPurchaseInfo(std::shared_ptr<const ResXinghaiEnterInfoMessage> message) override {
        Purchase* popup = LobbyPurchase();
        if (popup == nullptr) {
            FLogger::LogWarning("PurchaseHook: no ticket popup for the star-sea entry info");
            return;
        }
        // A null message leaves the popup's earlier figures in place and is not logged.
        if (message) popup->SetPurchaseInfo(*message);
    }
    std::optional<std::int32_t> CurrencyType() override {
        Purchase* popup = LobbyPurchase();
        // An empty optional means that there is no popup, which the caller can tell apart from a
        // currency type of 0.
        return popup != nullptr ? std::optional<std::int32_t>(popup->CurrencyType) : std::nullopt;
    }
};

// The star-sea view, made in the tournament lobby from its template on first use (the lobby's template
// belongs to a lower layer and cannot name this layer's types); none without the lobby or the template.
pveview::PveTournament* StarSeaView() {
    // The live view is returned first, so repeated openings share one view and need neither the
    // lobby nor the template again.
    if (pveview::PveTournament* live = pveview::PveTournament::Instance()) return live;
    SceneTournament* lobby = SceneTournament::_instance.TryGet();
    if (lobby == nullptr) {
        FLogger::LogWarning("StarSeaHook: no tournament lobby for the star-sea view");
        return nullptr;
    }
    const auto view = CustomResources::GetTemplateByName(pveview::PveTournament::kTemplateName);
    // The lobby's transform is passed as the parent, which places the view below the lobby. A
    // missing template and a failed creation both give null and share the error below.
    engine::SceneObject* made = view ? UITool::CreateObject(view, lobby->Owner()->GetTransform()) : nullptr;
    if (made == nullptr) FLogger::LogError("StarSeaHook: the star-sea view could not be made");
    // The view is fetched from Instance() instead of from the created object, so it must have
    // registered itself while being made. If it has not, the result is null, and OpenStarSeaView
    // tests for that.
    return pveview::PveTournament::Instance();
}

// The tournament lobby's star-sea entries: the state refresh through the star-sea system, the view's
// opening, and the ticket from the popup.
class StarSeaLayerHook : public StarSeaHook {
public:
    void OpenStarSeaView() override {
        // Opening consists of making sure that the view exists and then calling GetAward on it;
        // the view does the rest.
        if (pveview::PveTournament* view = StarSeaView()) view->GetAward();
    }
    void SendRefreshStarOcean() override {
        if (OceanStarSystem* system = CurrentOceanStarSystem()) {
            system->SendRefreshStarOcean();
        } else {
            FLogger::LogWarning("StarSeaHook: no star-sea system for the state refresh");
        }
    }
    StarSeaTicket TicketState() override {
        Purchase* popup = LobbyPurchase();
        // Without a popup the ticket has its default member values, so the caller gets a usable
        // record and no sign that the popup was missing.
        if (popup == nullptr) return {};
        return {.HaveTicket = popup->HaveTicket, .NewbieFreeTimes = popup->NewbieFreeTimes,
                .WeekEnterTimes = popup->WeekEnterTimes};
    }
};

// Takes a pointer to the member function so that both countdowns share one null check. Without a
// system the text keeps the clock's shape, "00:00:00", and the UI can show it as it is.
std::string CountdownOrZero(std::string (PVESystem::*text)()) {
    PVESystem* system = CurrentPveSystem();
    return system != nullptr ? (system->*text)() : std::string("00:00:00");
}

// The vitality notice's reads: it shows the recovery countdown while the player is below the cap.
class PveLayerUiHooks : public PveUiHooks {
public:
    // PlayerData may be unset, and the vitality then reads as 0.
    std::int32_t Vitality() override { return Player::PlayerData ? Player::PlayerData->Vitality : 0; }
    // A static call, so the cap can be read while no campaign map is open.
    std::int32_t VitalityCap() override { return pveview::WarMap::VitalityCap(); }
    std::string BalloonRefreshCountdown() override { return CountdownOrZero(&PVESystem::GetBalloonRefreshCountdown); }
    std::string StaminaRecoverTime() override { return CountdownOrZero(&PVESystem::GetStaminaRecoverTime); }
};

}  // namespace pvesetupdetail

void InstallPve() {
    using namespace pvesetupdetail;
    // The name and the function are handed over once per install; ResetPveStatics itself does not
    // run here.
    engine::StaticResets::Register("pve", &ResetPveStatics);
    GameCenter::RegisterSystem<CampaignSystem>("campaignSystem");
    GameCenter::RegisterSystem<PVESystem>("pveSystem");
    GameCenter::RegisterSystem<OceanStarSystem>("oceanStarSystem");
    // The objects set from here on look up systems and views when their methods are called, not
    // when they are made. That is why they can be installed before the hub has started and before
    // a view exists.
    Hook<PveHook>::Set(std::make_shared<PveReplies>());
    Hook<CampaignHook>::Set(std::make_shared<CampaignReplies>());
    Hook<OceanStarHook>::Set(std::make_shared<OceanStarReplies>());
    AppHook<PveHooks>::Set(std::make_shared<PveLayerHooks>());
    Hook<PurchaseHook>::Set(std::make_shared<PurchaseReplies>());
    AppHook<StarSeaHook>::Set(std::make_shared<StarSeaLayerHook>());
    // StarSeaView and LobbyPurchase make their objects on demand, so the types they need are
    // registered here, ahead of the first such call.
    Purchase::RegisterTypes();
    pveview::PveTournament::RegisterTypes();
    // The designers' editors are reached only from their tools, but their templates ship with the client.
    RegisterCampaignEditorTypes();
    pveview::WarMap::RegisterTypes();
    pveview::CopyMapScene::RegisterTypes();
    pveview::ScenePVE::RegisterTypes();
    pveview::UIWorldMapScene::RegisterTypes();
    pveview::NewWorldMap::RegisterTypes();
    pveview::WorldMapProgress::RegisterTypes();
    pveview::MoveWorldMap::RegisterTypes();
    pveview::UIBuyWorldMapForm::RegisterTypes();
    RegisterCardIconTypes();
    HookSlot<PveUiHooks>::Set(std::make_shared<PveLayerUiHooks>());
}
