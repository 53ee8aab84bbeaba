#pragma once

// Registers the effect, button and sound components with the type registry and the template tables of
// the current runtime, with the fields their templates set. Idempotent.
void RegisterUiEffectTypes();
