// Battle entry and return: the lobby hides itself for the battle view and, coming back, reopens the screen
// the battle was started from with what the mode collected.

#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/LoadingSystem.h"
#include "app/core/LogicSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Network.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace {

// The tutorial's condition and step ids reported on return.
constexpr std::int32_t kConditionExitBattle = GuideValue(ConditionType::ExitBattle);
// This step is reported only from the fun-match reward's callback, after the reward was shown,
// while the end-of-battle step below is reported directly by ExitBattle.
constexpr std::int32_t kGuideExitBattle = GuideValue(UIGuide::ExitBattle);
constexpr std::int32_t kGuideEndBattleGuide = GuideValue(UIGuide::EndBattleGuide);

// Looked up on every call instead of being cached, so the lobby always talks to whichever hook is
// current at that moment.
LobbyNeighbours& BattleNeighbours() { return AppHook<LobbyNeighbours>::Current(); }

// Switches the object that owns the canvas, not just the canvas component. An unset canvas is
// skipped, so callers need no check of their own.
void ShowCanvasObject(const engine::Ref<engine::Canvas>& canvas, bool on) {
    if (engine::Canvas* c = canvas.TryGet()) c->Owner()->SetActive(on);
}

// Both conditions must hold, and the form is checked first, so isGuide is not asked when there is
// no tutorial form.
bool Guiding() {
    TutorialHooks& guide = AppHook<TutorialHooks>::Current();
    return guide.HasTutorialForm() && guide.isGuide();
}

}  // namespace

// Shared by the normal entry and the replay entry. The canvases hidden and the flag set here are
// restored by ExitBattle, so anything added to this list of hidden parts needs its counterpart
// there.
void GameMain::EnterBattle() {
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->IsInBattle = true;
    ShowWorldMapUI(false);

    LobbyNeighbours& n = BattleNeighbours();
    n.OnHideTournamentList();
    AppHook<PvpHooks>::Current().CloseBoxTour();
    ShowCanvasObject(GameMainCanvas, false);
    ShowCanvasObject(canvasBonus, false);
    // Every screen that may be open is optional.
    n.GoBattleCloseFace();
    n.HideTask();
    n.CloseAchievement();
    n.HideRankCanvas();
    n.HideGuildHome();
    // The loading screen of the way into the lobby runs its bar down by itself for about 3 s from the top
    // layer; a battle that begins sooner would open under it, every press going to it.
    if (LoadingSystem* loading = GameCenter::loadingSystem.get(); loading != nullptr && loading->IsLoadingShow()) {
        // Closed before the battle's own loading screen is requested below, so the two do not
        // overlap.
        loading->Close();
    }
    n.ShowLoadingBattle();
    UITool::isReset = ReconnectCase::BattleDropReconnect;
    n.StopMusic();
    Network::Instance().ClearBattleMsg();

    // At most one battle view is held. A view left from an earlier entry is destroyed first, and
    // the reference is then cleared so that it stays empty when there is no template to
    // instantiate; ExitBattle then has no view to destroy.
    if (engine::SceneObject* old = PreLoadBattle.TryGet()) engine::SceneObject::Destroy(old);
    PreLoadBattle = nullptr;
    if (BattleScene) {
        PreLoadBattle = engine::Instantiate(*BattleScene);
    } else {
        FLogger::LogWarning("GameMain: the lobby template has no battle view");
    }
    // Placed after both branches, so loading is ended whether or not a battle view could be made.
    n.EndLoading();
    CallLog::Add("GameMain.EnterBattle");
}

// The tutorial-return flag is dropped before the common entry runs, and BeforeEnterBattle is
// called only once the battle view has been set up. The replay entry does neither of these.
void GameMain::EnterBattlefield() {
    if (UITool::ReturnToTutorial) UITool::ReturnToTutorial = false;
    EnterBattle();
    BattleNeighbours().BeforeEnterBattle();
}

void GameMain::OnReplayDataResult() { EnterBattle(); }

// There is one slot, so a second registration replaces the first. The callback runs at most once,
// from ExitBattle.
void GameMain::AddOverBattleOver(BattleOverCallback callback) { battleOverCallback = std::move(callback); }

// The event's argument is ignored. Without a link nothing is sent and the rejoin is not queued.
void GameMain::OnBattleReconnectHandshakeDone(const engine::Boxed&) {
    if (LobbyOlderLink* link = BattleNeighbours().GSLink()) link->SendMsg(C2S_RejoinBattleAfterDisconnect, 1);
}

// Brings the lobby back first, then tears the battle down, and only then reopens pages and runs
// callbacks, so those already find the lobby canvases active and the battle view released.
void GameMain::ExitBattle() {
    LobbyNeighbours& n = BattleNeighbours();
    n.PlayMusic(kMusic);
    ShowCanvasObject(GameMainCanvas, true);
    ShowCanvasObject(canvasBonus, true);
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->IsInBattle = false;
    // The battle logic is shut down while its view still exists; the view is destroyed just after.
    if (GameCenter::battleSystem) GameCenter::battleSystem->UnInitialization();
    CallLog::Add("BattleSystem.UnInitialization");

    if (engine::SceneObject* battle = PreLoadBattle.TryGet()) {
        // Deactivating first takes the view off the screen without depending on when Destroy takes
        // effect.
        battle->SetActive(false);
        engine::SceneObject::Destroy(battle);
    }
    PreLoadBattle = nullptr;
    n.SetTipsList();

    // A lost tutorial battle is replayed: its page, callback and report wait for the real return.
    if (n.IsDefeatGuide()) return;

    // Must run before the reset on the next line, because it reads PreBattlePage; in the other
    // order it would always see None and reopen nothing.
    ReopenPreBattlePage();
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::None;

    if (battleOverCallback) {
        // Moved to a local and the member emptied before the call, so a callback that registers a
        // new one through AddOverBattleOver does not have it wiped out afterwards.
        BattleOverCallback once = std::move(battleOverCallback);
        battleOverCallback = nullptr;
        once.Invoke();
    }

    // Only the form's presence counts here, not whether a guide is running as in Guiding(). With a
    // form present the sign-in award is not shown on this return.
    if (AppHook<TutorialHooks>::Current().HasTutorialForm()) {
        n.DoGuide(kConditionExitBattle, 0);
        n.DoGuideUI(kGuideEndBattleGuide, 0);
        return;
    }
    ShowSignAward();
    if (isSocilaVisible()) ShowMainUIAnima(false);
}

// Picks the screen from PreBattlePage and hands over what the mode's hook collected. Reward lists
// are emptied in the callback passed with them, not right after the call, and those callbacks
// capture nothing: they fetch the hook again when they run.
void GameMain::ReopenPreBattlePage() {
    const PreBattlePageKind page =
        GameCenter::gameMainSystem ? GameCenter::gameMainSystem->PreBattlePage : PreBattlePageKind::None;
    LobbyNeighbours& n = BattleNeighbours();
    PlayerDataInfo* data = Player::PlayerData.get();
    const engine::Ref<GameMain> self(this);

    switch (page) {
        case PreBattlePageKind::FunMatch: {
            ShowPVP(true);
            if (data) ++data->PVP_NewbieWin;
            PvpHooks& pvp = AppHook<PvpHooks>::Current();
            // With no reward there is no dialog, so its callback, and with it the tutorial step,
            // does not run either.
            if (pvp.YuLeReward().empty()) break;
            n.ShowReward(pvp.YuLeReward(), pvp.YuLeString(), Callback<>([] {
                             PvpHooks& shown = AppHook<PvpHooks>::Current();
                             shown.YuLeReward().clear();
                             shown.YuLeString().clear();
                             if (Guiding()) AppHook<LobbyNeighbours>::Current().DoGuideUI(kGuideExitBattle, 0);
                         }));
            break;
        }
        case PreBattlePageKind::PointsMatch: {
            const std::int64_t playerId = data ? data->PlayerId : 0;
            // The preference is kept per player id, with 0 as the id when no player data is
            // loaded. The race is refreshed only while the stored value is 0.
            if (StoredPrefs::OpenJifenRace(playerId).Get() == 0) n.RaceRefresh();
            ShowPVP(true);
            if (data) ++data->PVP_RankWin;
            if (GameMain* lobby = Instance.TryGet()) lobby->ShowPVPWorldForm(true);
            break;
        }
        case PreBattlePageKind::PVE: {
            // The last stage is remembered per account. An empty id skips the table lookup, and so
            // the map refresh below, but the PVE scene, gold and rewards are still handled.
            const std::string stage = StoredPrefs::LastMapID(ClientSetting::Account).Get();
            n.ScenePVEShow();
            if (engine::SceneObject* scene = M_UIWorldMapScene()) scene->SetActive(true);
            auto pveRow =
                (!stage.empty() && SrcFactory::t_pveContainer) ? SrcFactory::t_pveContainer->GetBean(stage) : nullptr;
            if (pveRow && SrcFactory::t_campaignmapContainer) {
                auto map = SrcFactory::t_campaignmapContainer->GetBean(pveRow->CampId());
                // Only maps flagged as dungeons refresh the copy map; for others, or when either
                // row is missing, this step is skipped.
                if (map && map->IsDungeon() != 0) n.RefreshCopyMap(pveRow->CampId(), map->RelationBarrier());
            }
            n.RefreshGold();
            PveHooks& pve = AppHook<PveHooks>::Current();
            // Either kind of reward is enough: 50 gold without cards is granted, 0 gold without
            // cards is not.
            if (pve.GoldReward() > 0 || pve.CardRewards())
                n.GrantReward(pve.GoldReward(), pve.CampaignRewardType(), pve.CardRewards());
            break;
        }
        case PreBattlePageKind::Treasury:
            ShowTreasuryPVPForm(true);
            break;
        case PreBattlePageKind::StarSea: {
            PveHooks& pve = AppHook<PveHooks>::Current();
            if (pve.OceanStarWinReward().empty()) break;
            // The unlock is broadcast before the list is cleared, so a listener called during the
            // broadcast can still read the reward. With an empty list there is no broadcast.
            n.ShowReward(pve.OceanStarWinReward(), {}, Callback<>([] {
                             EventManager::Instance().Broadcast(UIEventDefine::UIStarOceanUnlock);
                             AppHook<PveHooks>::Current().OceanStarWinReward().clear();
                         }));
            break;
        }
        case PreBattlePageKind::WeeklyMatch:
            ShowPVP(true);
            n.ReturnToEventView();
            n.SettleWeeklyBattle();
            break;
        case PreBattlePageKind::MeteorBout: {
            // Both screens are expected; a missing one is skipped rather than trusted.
            if (!n.ShowTournamentCanvas())
                FLogger::LogWarning("GameMain: no tournament screen on the magic-box return");
            PvpHooks& pvp = AppHook<PvpHooks>::Current();
            if (!pvp.OpenBoxTour()) FLogger::LogWarning("GameMain: no magic-box run view on the magic-box return");
            auto& won = pvp.MagicBoxWinReward();
            if (won.empty()) break;
            std::vector<std::string> texts;
            const std::int32_t mul = pvp.CurMul();
            // A multiplier of 2 adds one line of text with the 2 filled in; a multiplier of 1
            // leaves the texts empty and the reward is shown without a note.
            if (mul >= 2) texts.push_back(LanguageTool::GetTextByKey("brul_魔盒胜场奖励加倍提示", mul));
            n.ShowReward(won, texts, Callback<>([] { AppHook<PvpHooks>::Current().MagicBoxWinReward().clear(); }));
            break;
        }
        case PreBattlePageKind::GuildChallenge:
            n.OpenLabourUnion();
            break;
        case PreBattlePageKind::None:
        default:
            break;
    }
}
