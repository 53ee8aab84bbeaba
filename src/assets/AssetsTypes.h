#pragma once

namespace assets {
// Registers the layer's components and the fields templates set on them with the current runtime; the
// layer's start-up and the battle screen's call it.
void RegisterTypes();
}  // namespace assets
