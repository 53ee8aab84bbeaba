#pragma once

// The UI framework's start-up registrations, run once per runtime by the first scene (and by tests): the
// engine's UI, render and tween types, the framework's own components with their template fields, and
// the game data's resource lookups. Idempotent.
void RegisterUiFrameworkTypes();
void SetUpUiFramework();

// The UI framework's answers to the link and the protocol: the message box (MessageBoxHook) and the
// loading overlays and floating tips (LoadingTipHook). Each finds its live dialog on every call, so the
// start-up installs them before the dialogs exist.
void InstallUiDialogHooks();

// The persistent dialog objects, kept across scene loads: the tip control ("MessageTip", the overlays) and
// the message box with its box templates. The first scene and the tests call it once the framework is set
// up; a second call keeps the live ones.
void SetUpPersistentDialogs();
