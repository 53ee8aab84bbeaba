/*
 * Logs the player out to the title and quits the app. The logout is one fixed sequence in which
 * the quit request goes to the link before the hub is reset, and the player data is cleared only
 * after LoginOut is broadcast. CallLog entries mark the steps, and the logout test checks their
 * order.
 */
#include "app/core/DaemonSystem.h"

#include "app/core/CallLog.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/device/Device.h"
#include "engine/runtime/App.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/GameEventType.h"
#include "foundation/KyrEventDispatch.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/Networker.h"
#include "protocol/login/LoginMessages.h"

void DaemonSystem::ReturnToTitleScreen() {
    CallLog::Add("MessageTipControl.BeginLoading(3)");
    if (auto tips = Hook<LoadingTipHook>::Require("DaemonSystem.ReturnToTitleScreen")) tips->BeginLoading(3);
    CallLog::Add("Networker.SendMessage 101202");
    // The hub may hold no link, in which case the request goes through the Networker singleton.
    Networker& link = GameCenter::networker ? *GameCenter::networker : Networker::Instance();
    link.SendMessage(ReqQuitPlayerMessage(), 101202);
    CallLog::Add("EventManager.UnRegisterAll");
    // Must come before the hub's reset: the systems register their handlers again during it, and
    // dropping handlers afterwards would remove those too.
    EventManager::Instance().UnRegisterAll();
    CallLog::Add("KyrEventDispatch.LoginOut");
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    CallLog::Add("PlayerDataInfo.ClearInof");
    if (Player::PlayerData) Player::PlayerData->ClearInof();
    CallLog::Add("GameCenter.ResetSystem");
    GameCenter::ResetSystem();
    GameCaseManager::Instance().ChangeGameState(GameStateId::Login);
    CallLog::Add("AssetCatalog.UnloadUnused");
    engine::AssetCatalog::Current().UnloadUnused();
}

void DaemonSystem::QuitApp() { engine::App::Quit(); }

void DaemonSystem::OnInitialize() {
    engine::App::SetTargetFrameRate(30);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
}

void DaemonSystem::OnUninitialize() { FLogger::Log("DaemonSystem  OnDestroy"); }
