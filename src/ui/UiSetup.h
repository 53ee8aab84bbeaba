#pragma once

// The UI framework's start-up registrations, run once per runtime by the first scene (and by tests): the
// engine's UI, render and tween types, the framework's own components with their template fields, and
// the game data's resource lookups. Idempotent.
void RegisterUiFrameworkTypes();
void SetUpUiFramework();
