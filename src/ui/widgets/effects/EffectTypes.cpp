/*
 * Enters the button, sound and effect components in the type registry and the template tables, one
 * line of SCREEN_ macros per type. Order matters in two places: the SoundGroup record has to be
 * described before SoundSys, and the UIEffectType names before UIJellyEffect. Both descriptions
 * are skipped once their component is registered, so a repeated call does not describe them twice.
 */
#include "ui/widgets/effects/EffectTypes.h"

#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/SoundSource.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "ui/widgets/SoundSys.h"
#include "ui/widgets/UIChangeScale.h"
#include "ui/widgets/UISound.h"
#include "ui/widgets/buttons/UIButtonCooldowns.h"
#include "ui/widgets/buttons/UIButtonFeedback.h"
#include "ui/widgets/effects/UIFadeIn.h"
#include "ui/widgets/effects/UIFlyEffect.h"
#include "ui/widgets/effects/UIJellyEffect.h"
#include "ui/widgets/effects/randompose.h"
#include "ui/widgets/effects/spcolor.h"
#include "ui/widgets/effects/testmove.h"

// Works on whichever runtime is current at the call, so another runtime needs a call of its own.
void RegisterUiEffectTypes() {
    // The button feedbacks share their base's fields; each is registered as the derived type's own.
    SCREEN_TYPE(UIButtonScale);
    SCREEN_TYPE(UIButtonOffset);
    SCREEN_TYPE(UIButtonRotation);
    SCREEN_TYPE(UIButtonActivate);
    SCREEN_TYPE(UIButtonJellyEffect);
    SCREEN_TYPE(UIButtonCD) SCREEN_METHODS(UIButtonCD, OnBeginCD);
    SCREEN_TYPE(UIButtonAutoCD) SCREEN_METHODS(UIButtonAutoCD, OnBeginCD);
    SCREEN_TYPE(UIButtonState);
    SCREEN_TYPE(ButtonPublicCD);
    SCREEN_TYPE(UISound);
    // A record and an enumeration the fields read are known before the fields that use them.
    const engine::TypeRegistry& types = engine::TypeRegistry::Current();
    // Has to be asked before the SCREEN_TYPE line for SoundSys: once that has run, Find returns
    // the type and the record would be skipped.
    if (types.Find<SoundSys>() == nullptr) {
        engine::TemplateTypes::Record<SoundGroup>("SoundGroup")
            .Field("Name", &SoundGroup::Name)
            .Field("Clips", &SoundGroup::Clips);
    }
    SCREEN_TYPE(SoundSys);
    SCREEN_TYPE(UIChangeScale);
    SCREEN_TYPE(UIFlyEffect);
    // Guarded the same way, with UIJellyEffect as the sign. The names are written out by hand, so
    // a new UIEffectType enumerator has to be entered here as well.
    if (types.Find<UIJellyEffect>() == nullptr) {
        engine::TemplateTypes::Enum<UIEffectType>("UIEffectType", {{"None", UIEffectType::None},
                                                                   {"TitleEffect", UIEffectType::TitleEffect},
                                                                   {"ButtonEffect", UIEffectType::ButtonEffect},
                                                                   {"UIEffect", UIEffectType::UIEffect},
                                                                   {"Max", UIEffectType::Max}});
    }
    SCREEN_TYPE(UIJellyEffect);
    SCREEN_TYPE(UITitleJellyEffect);
    SCREEN_TYPE(UIFadeIn);
    SCREEN_TYPE(spcolor);
    SCREEN_TYPE(randompose);
    SCREEN_TYPE(randomRot);
    SCREEN_TYPE(autodes);
    SCREEN_TYPE(testmove) SCREEN_ROUTINES(testmove, go);
}
