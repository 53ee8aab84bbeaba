/*
 * Puts the app's static state back to its start values through one reset function, listed with
 * engine::StaticResets under "app". Registration runs while this file's statics are initialised,
 * and InstallAppHooks calls it once more.
 */
#include "app/AppStatics.h"

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/Define.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/Launcher.h"
#include "app/core/LoadingState.h"
#include "app/lobby/LobbyStatics.h"
#include "app/login/Title.h"
#include "app/player/Player.h"
#include "app/profile/playerProperty.h"
#include "engine/runtime/StaticResets.h"

namespace {
[[maybe_unused]] const bool kAppStaticsRegistered = RegisterAppStatics();
}  // namespace

void ResetAppStatics() {
    GameCenter::ResetStatics();
    CallLog::ResetStatics();
    ClientSetting::ResetStatics();
    Define::ResetStatics();
    Player::ResetStatics();
    Title::ResetStatics();
    Launcher::ResetStatics();
    playerProperty::ResetStatics();
    LoginState::titleReady = false;
    GameCaseManager::OnStateChanged = nullptr;
    LoadingState::Instance = nullptr;
}

bool RegisterAppStatics() {
    // The lambda runs on the first call only, so later calls return true without adding a second
    // "app" entry or repeating the lobby's registration.
    static const bool once = [] {
        engine::StaticResets::Register("app", &ResetAppStatics);
        RegisterLobbyStatics();
        return true;
    }();
    return once;
}
