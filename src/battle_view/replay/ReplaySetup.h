#pragma once

// The replay layer's start-up: the replay system's factory, the protocol's replay hook, the lobby's replay
// list hooks, the list's components and its built-in template. Called by InstallBattleView.
void InstallReplays();
