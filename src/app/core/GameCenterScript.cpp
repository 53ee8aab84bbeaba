#include "app/core/GameCenterScript.h"

#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"

void GameCenterScript::OnCreated() { GameCenter::Initialize(); }

void GameCenterScript::OnFrame(float deltaTime) {
    GameCenter::IsSkeletonAnimation = isSkeleton;
    GameCenter::Update(deltaTime);
}

void GameCenterScript::OnFixedStep(float deltaTime) { GameCenter::FixedUpdate(deltaTime); }

void GameCenterScript::OnAppQuit() { GameCenter::Uninitialize(); }

void GameCenterScript::ChangeToLogin() { GameCaseManager::Instance().ChangeGameState(GameStateId::Login); }
