#pragma once

namespace engine {

// Registers the animation components with the type registry and the template tables of the current
// runtime ("Animator", "SkeletonView", "SkeletonUi", "Particles", "ParticleRenderer", "SpriteView", "LineView",
// "TrailView", "MeshView"), so templates and scene files can name them and set their fields. Register the
// render and UI types first, so the bases are known.
void RegisterAnimationTypes();

}  // namespace engine
