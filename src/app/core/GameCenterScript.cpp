#include "app/core/GameCenterScript.h"

#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "engine/runtime/App.h"

void GameCenterScript::OnCreated() { GameCenter::Initialize(); }

void GameCenterScript::OnFrame(float deltaTime) {
    GameCenter::IsSkeletonAnimation = isSkeleton;
    GameCenter::Update(deltaTime);
}

void GameCenterScript::OnFixedStep(float deltaTime) { GameCenter::FixedUpdate(deltaTime); }

void GameCenterScript::OnAppQuit() {
    // The hub stops once every script's quit hook has run (the quitting signal comes after them all), so
    // what they send at quit, the lobby's quit notice among it, still finds the link open.
    engine::App::Quitting().AddListener([] { GameCenter::Uninitialize(); }).Release();
}

void GameCenterScript::ChangeToLogin() { GameCaseManager::Instance().ChangeGameState(GameStateId::Login); }
