#pragma once

// The battle screen's start-up: registers the battle session system with the hub (replacing its stub)
// and the screen's components with the template types. Idempotent; the client and the tests call it.
void InstallBattleView();

namespace battle_view {
// Registers the screen's components and their template fields with the current runtime.
void RegisterTypes();
}  // namespace battle_view
