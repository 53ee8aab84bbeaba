/*
 * Makes the animation components known to the current runtime under their names, then describes
 * which of their fields templates may set. Type registration comes first and adds a base where
 * that base is already registered; the field tables follow. The two skeleton components share one
 * field list through SkeletonFields.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LineView.h"
#include "engine/animation/MeshView.h"
#include "engine/animation/Particles.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/SpriteView.h"
#include "engine/animation/TrailView.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"

namespace engine {

namespace {

// The shared skeleton fields, named as the two components' templates write them.
template <class T>
void SkeletonFields() {
    // The `template` keyword is required here because the type of Of<T>() depends on T; without it
    // the compiler would read `<` as less-than. T must have all six members under these names.
    TemplateTypes::Of<T>()
        .template Field<std::shared_ptr<SkeletonData>>("skeletonDataAsset", &T::skeletonDataAsset)
        .template Field<std::string>("initialSkinName", &T::initialSkinName)
        .template Field<std::string>("startingAnimation", &T::startingAnimation)
        .template Field<bool>("startingLoop", &T::startingLoop)
        .template Field<float>("timeScale", &T::timeScale)
        .template Field<bool>("freeze", &T::freeze);
}

}  // namespace

// Works on whichever runtime is current when it is called, so a new runtime needs its own call.
void RegisterAnimationTypes() {
    auto& types = TypeRegistry::Current();
    types.Register<Animator>("Animator", "Engine.Animator");
    types.Register<SkeletonView>("SkeletonView", "Engine.SkeletonView");
    // A base is linked only if it is already registered. Otherwise the component is still
    // registered under the same names, just without the link, so the animation types also work in
    // a runtime that has no UI or render types.
    if (types.Find<Graphic>()) {
        types.Register<SkeletonUi>("SkeletonUi", "Engine.SkeletonUi").Base<Graphic>();
    } else {
        types.Register<SkeletonUi>("SkeletonUi", "Engine.SkeletonUi");
    }
    types.Register<Particles>("Particles", "Engine.Particles");
    if (types.Find<Renderer>()) {
        types.Register<ParticleRenderer>("ParticleRenderer", "Engine.ParticleRenderer").Base<Renderer>();
    } else {
        types.Register<ParticleRenderer>("ParticleRenderer", "Engine.ParticleRenderer");
    }
    if (types.Find<SpriteRenderer>()) {
        types.Register<SpriteView>("SpriteView", "Engine.SpriteView").Base<SpriteRenderer>();
    } else {
        types.Register<SpriteView>("SpriteView", "Engine.SpriteView");
    }
    // One lookup serves the three components below; their handles are kept so that the base can be
    // added after registration.
    const bool renderers = types.Find<Renderer>() != nullptr;
    auto line = types.Register<LineView>("LineView", "Engine.LineView");
    auto trail = types.Register<TrailView>("TrailView", "Engine.TrailView");
    auto meshView = types.Register<MeshView>("MeshView", "Engine.MeshView");
    if (renderers) {
        line.Base<Renderer>();
        trail.Base<Renderer>();
        meshView.Base<Renderer>();
    }

    // A field's text is the key used in templates, so renaming it here would break the templates
    // that set it.
    TemplateTypes::Of<SpriteView>().Field("size", &SpriteView::size);
    TEMPLATE_FIELDS(TemplateTypes::Of<LineView>(), LineView, startWidth, endWidth, startColor, endColor, useWorldSpace,
                    loop);
    TEMPLATE_FIELDS(TemplateTypes::Of<TrailView>(), TrailView, time, emitting, minVertexDistance, startWidth, endWidth,
                    startColor, endColor);
    TEMPLATE_FIELDS(TemplateTypes::Of<Animator>(), Animator, controller, speed);
    SkeletonFields<SkeletonView>();
    SkeletonFields<SkeletonUi>();
    // Ties four texts to the enum's values, so that "Destroy" in a template means
    // StopAction::Destroy.
    TemplateTypes::Enum<Particles::StopAction>("ParticleStopAction", {{"None", Particles::StopAction::None},
                                                                      {"Disable", Particles::StopAction::Disable},
                                                                      {"Destroy", Particles::StopAction::Destroy},
                                                                      {"Callback", Particles::StopAction::Callback}});
    TEMPLATE_FIELDS(TemplateTypes::Of<Particles>(), Particles, duration, loop, playOnAwake, simulationSpeed, startDelay,
                    startLifetime, rateOverTime, maxParticles, useUnscaledTime, useAutoRandomSeed, stopAction);
}

}  // namespace engine
