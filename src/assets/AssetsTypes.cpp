/*
 * Fills two tables that let components be handled by name: the type registry of the current
 * runtime, and the template tables with enum names and settable members. The engine's own
 * component groups come first if they are missing, then the layer's types, then the enums and the
 * fields. The strings are the names used in data and are independent of the C++ identifiers, so
 * renaming a member must not change its string.
 */
#include "assets/AssetsTypes.h"

#include <string>

#include "assets/effects/EffectScript.h"
#include "assets/effects/EffectToTarget.h"
#include "assets/effects/VisualScripts.h"
#include "assets/loading/ResourcesRoot.h"
#include "assets/models/SkeletonModel.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"

namespace assets {

void RegisterTypes() {
    using engine::TemplateTypes;
    // Fetched on each call because it belongs to the current runtime; a new runtime needs its own
    // registration.
    auto& types = engine::TypeRegistry::Current();
    // What effect and model templates are made of: the engine's animation, physics and UI components.
    if (!types.Find<engine::SkeletonView>()) engine::RegisterAnimationTypes();
    // Each check looks for one type and takes it as a sign that its whole group is present.
    // Registering Button alone beforehand, for example, would make the next line skip all the
    // other UI types.
    if (!types.Find<engine::BoxCollider>()) engine::RegisterPhysicsTypes();
    if (!types.Find<engine::Button>()) engine::RegisterUiTypes();
    // From here on there is no lookup first, so these registrations run again whenever
    // RegisterTypes is called.
    types.Register<ResourcesRoot>("ResourcesRoot");
    types.Register<EffectScript>("EffectScript");
    types.Register<EffectSound>("EffectSound");
    types.Register<EffectToTarget>("EffectToTarget");
    types.Register<moverota>("moverota");
    types.Register<SkeletonEffect>("SkeletonEffect");
    types.Register<SpriteColorBlink>("SpriteColorBlink");
    types.Register<SpriteChange>("SpriteChange");
    // Also names the method ABC, so renaming that method means changing this line too.
    types.Register<NeonLamp>("NeonLamp") SCREEN_METHODS(NeonLamp, ABC);
    // C++ cannot list a class's bases at run time, so the registry has to be told about Shadow
    // here.
    types.Register<OutlineCircle>("OutlineCircle").Base<engine::Shadow>();
    types.Register<ParticleAct>("ParticleAct");

    // Maps each name to its enumerator, so "Skeleton" stands for EffectVisualType::Skeleton. The
    // lists are written by hand: a new enumerator has no name until it is added here.
    TemplateTypes::Enum<EffectVisualType>("EffectVisualType", {{"None", EffectVisualType::None},
                                                               {"Particle", EffectVisualType::Particle},
                                                               {"Skeleton", EffectVisualType::Skeleton},
                                                               {"Max", EffectVisualType::Max}});
    TemplateTypes::Enum<TargetEffectType>("TargetEffectType",
                                          {{"FlyToTarget", TargetEffectType::FlyToTarget},
                                           {"FlyBackFromTarget", TargetEffectType::FlyBackFromTarget},
                                           {"BindTarget", TargetEffectType::BindTarget},
                                           {"BindTriggerPoint", TargetEffectType::BindTriggerPoint}});
    TemplateTypes::Enum<EffectDirectionType>(
        "EffectDirectionType",
        {{"Unchanged", EffectDirectionType::Unchanged}, {"FaceTarget", EffectDirectionType::FaceTarget}});

    // The member pointers carry each field's type, so a changed member type is picked up here
    // without an edit, while a new member needs its own line.
    TemplateTypes::Of<EffectScript>()
        .Field("LifeTime", &EffectScript::LifeTime)
        .Field("IsLoop", &EffectScript::IsLoop)
        .Field("VfxType", &EffectScript::VfxType);
    // SoundName is bound to a getter and a setter, so setting it by name runs SetSoundName instead
    // of writing a member directly.
    TemplateTypes::Of<EffectSound>()
        .Property("SoundName", &EffectSound::GetSoundName, &EffectSound::SetSoundName)
        .Field("TriggerType", &EffectSound::TriggerType);
    TemplateTypes::Of<EffectToTarget>()
        .Field("Type", &EffectToTarget::Type)
        .Field("DirectionType", &EffectToTarget::DirectionType)
        .Field("DestroyTime", &EffectToTarget::DestroyTime)
        .Field("SpeedCurve", &EffectToTarget::SpeedCurve)
        .Field("AnimController", &EffectToTarget::AnimController)
        .Field("OtherEndObject", &EffectToTarget::OtherEndObject)
        .Field("PositionOffset", &EffectToTarget::PositionOffset)
        .Field("opengos", &EffectToTarget::opengos);
    TemplateTypes::Of<SpriteColorBlink>()
        .Field("stColor", &SpriteColorBlink::stColor)
        .Field("edColor", &SpriteColorBlink::edColor)
        .Field("delay", &SpriteColorBlink::delay);
    // Some types registered above, such as SkeletonEffect and ParticleAct, get no field list in
    // this function.
    TemplateTypes::Of<SpriteChange>().Field("Icon_CN", &SpriteChange::Icon_CN).Field("Icon_EN", &SpriteChange::Icon_EN);
    TemplateTypes::Of<NeonLamp>()
        .Field("lamp", &NeonLamp::lamp)
        .Field("Root", &NeonLamp::Root)
        .Field("animator", &NeonLamp::animator)
        .Field("isShow", &NeonLamp::isShow);
}

}  // namespace assets
