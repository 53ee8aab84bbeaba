#pragma once

#include <functional>

// The app core's start-up registrations.

// The app's component types (for templates and the type registry) on the current runtime. Idempotent.
void RegisterAppTypes();

// The app's parts of the lower layers' seams: net's GameStateHook and PlayerHook, the link systems, the
// battle rules' services, recording defaults of the protocol's PvP, popup-tip, SDK and replay hooks, and
// the language and QuitGame of the UI hooks. A hook already registered by its owner is kept.
void InstallAppHooks();

// The scenes as code-built factories: the first scene "Main" (the UI framework's set-up, then `Main`),
// "Launch" (`Launcher`), "Title", "GameMain" and "CreatePlayer". `persistentDialogs` makes the persistent
// dialog objects in the first scene (the UI framework's set-up function; none in tests).
void RegisterAppScenes(std::function<void()> persistentDialogs = {});

// The first scene's name.
inline constexpr const char* kFirstScene = "Main";
