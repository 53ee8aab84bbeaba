/*
 * Forwards the hub's calls to the one BattleSystem it owns, and lets other code find that session
 * through the hub.
 */
#include "battle_view/screens/BattleSessionSystem.h"

#include <utility>

#include "app/core/GameCenter.h"
#include "battle/BattleServices.h"
#include "battlesession/BattleScreen.h"
#include "battlesession/BattleSystem.h"

BattleSessionSystem::BattleSessionSystem() : BattleSessionSystem(BattleServices::Current()) {}

BattleSessionSystem::BattleSessionSystem(BattleServices& services, std::shared_ptr<const AIChatTables> chatTables)
    : session_(std::make_unique<BattleSystem>(services, std::move(chatTables))) {}

// Defaulted here, where BattleSystem is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
BattleSessionSystem::~BattleSessionSystem() = default;

void BattleSessionSystem::Initialization() {
    session_->RegisterHooks();
    session_->Initialization();
}

void BattleSessionSystem::UnInitialization() { session_->UnInitialization(); }

bool BattleSessionSystem::isFail() const { return session_->isFail; }

bool BattleSessionSystem::IsDefeatGuide() const { return session_->IsDefeatGuide; }

bool BattleSessionSystem::HasBattleScreen() const { return session_->Screen() != nullptr; }

BattleSystem* BattleSessionSystem::Current() {
    // The cast gives null both for an empty hub and for another kind of system.
    auto* system = dynamic_cast<BattleSessionSystem*>(GameCenter::battleSystem.get());
    return system ? &system->Session() : nullptr;
}
