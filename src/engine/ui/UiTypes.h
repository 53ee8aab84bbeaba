#pragma once

namespace engine {

// Registers the UI toolkit's components, their template fields and events, and their enums in the
// current runtime's registries. Safe to call more than once.
void RegisterUiTypes();

}  // namespace engine
