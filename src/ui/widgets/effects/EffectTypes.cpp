#include "ui/widgets/effects/EffectTypes.h"

#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/SoundSource.h"
#include "engine/objects/Transform.h"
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

namespace uieffecttypes {

template <class T>
bool RegisterOnce(engine::TypeRegistry& types) {
    if (types.Find<T>()) return false;
    types.Register<T>(std::string(T::kTypeName));
    return true;
}

// The shared members as members of the derived type, which the template table is keyed on.
template <class T, class F>
F T::*Own(F UIButtonFeedback::*member) {
    return static_cast<F T::*>(member);
}

template <class T>
engine::TemplateTypes::Builder<T> FeedbackFields() {
    auto builder = engine::TemplateTypes::Of<T>();
    builder.Field("tweenTarget", Own<T>(&UIButtonFeedback::tweenTarget))
        .Field("hover", Own<T>(&UIButtonFeedback::hover))
        .Field("pressed", Own<T>(&UIButtonFeedback::pressed))
        .Field("duration", Own<T>(&UIButtonFeedback::duration));
    return builder;
}

void RegisterButtonTypes(engine::TypeRegistry& types) {
    if (RegisterOnce<UIButtonScale>(types)) FeedbackFields<UIButtonScale>();
    if (RegisterOnce<UIButtonOffset>(types)) FeedbackFields<UIButtonOffset>();
    if (RegisterOnce<UIButtonRotation>(types)) FeedbackFields<UIButtonRotation>();
    if (RegisterOnce<UIButtonActivate>(types)) {
        engine::TemplateTypes::Of<UIButtonActivate>()
            .Field("target", &UIButtonActivate::target)
            .Field("state", &UIButtonActivate::state);
    }
    RegisterOnce<UIButtonJellyEffect>(types);
    if (!types.Find<UIButtonCD>()) {
        types.Register<UIButtonCD>(std::string(UIButtonCD::kTypeName)).Method("OnBeginCD", &UIButtonCD::OnBeginCD);
        engine::TemplateTypes::Of<UIButtonCD>().Field("CDTime", &UIButtonCD::CDTime);
    }
    if (!types.Find<UIButtonAutoCD>()) {
        types.Register<UIButtonAutoCD>(std::string(UIButtonAutoCD::kTypeName))
            .Method("OnBeginCD", &UIButtonAutoCD::OnBeginCD);
        engine::TemplateTypes::Of<UIButtonAutoCD>()
            .Field("CDTime", &UIButtonAutoCD::CDTime)
            .Field("button", &UIButtonAutoCD::button);
    }
    if (RegisterOnce<UIButtonState>(types)) {
        engine::TemplateTypes::Of<UIButtonState>()
            .Field("button", &UIButtonState::button)
            .Field("CdTime", &UIButtonState::CdTime);
    }
    if (RegisterOnce<ButtonPublicCD>(types)) {
        engine::TemplateTypes::Of<ButtonPublicCD>()
            .Field("buttonList", &ButtonPublicCD::buttonList)
            .Field("CdTime", &ButtonPublicCD::CdTime);
    }
}

void RegisterSoundTypes(engine::TypeRegistry& types) {
    if (RegisterOnce<UISound>(types)) {
        engine::TemplateTypes::Of<UISound>()
            .Field("soundName", &UISound::soundName)
            .Field("triggerType", &UISound::triggerType);
    }
    if (RegisterOnce<SoundSys>(types)) {
        engine::TemplateTypes::Record<SoundGroup>("SoundGroup")
            .Field("Name", &SoundGroup::Name)
            .Field("Clips", &SoundGroup::Clips);
        engine::TemplateTypes::Of<SoundSys>()
            .Field("source", &SoundSys::source)
            .Field("SoundGroups", &SoundSys::SoundGroups);
    }
}

}  // namespace uieffecttypes

void RegisterUiEffectTypes() {
    using uieffecttypes::RegisterOnce;
    auto& types = engine::TypeRegistry::Current();
    uieffecttypes::RegisterButtonTypes(types);
    uieffecttypes::RegisterSoundTypes(types);
    if (RegisterOnce<UIChangeScale>(types)) {
        engine::TemplateTypes::Of<UIChangeScale>().Field("Rate", &UIChangeScale::Rate).Field("fTime", &UIChangeScale::fTime);
    }
    if (RegisterOnce<UIFlyEffect>(types)) {
        engine::TemplateTypes::Of<UIFlyEffect>()
            .Field("obj", &UIFlyEffect::obj)
            .Field("flycurv", &UIFlyEffect::flycurv)
            .Field("flytime", &UIFlyEffect::flytime)
            .Field("isBoon", &UIFlyEffect::isBoon);
    }
    if (RegisterOnce<UIJellyEffect>(types)) {
        engine::TemplateTypes::Enum<UIEffectType>("UIEffectType", {{"None", UIEffectType::None},
                                                                   {"TitleEffect", UIEffectType::TitleEffect},
                                                                   {"ButtonEffect", UIEffectType::ButtonEffect},
                                                                   {"UIEffect", UIEffectType::UIEffect},
                                                                   {"Max", UIEffectType::Max}});
        engine::TemplateTypes::Of<UIJellyEffect>().Field("effectType", &UIJellyEffect::effectType);
    }
    RegisterOnce<UITitleJellyEffect>(types);
    if (RegisterOnce<UIFadeIn>(types)) {
        engine::TemplateTypes::Of<UIFadeIn>()
            .Field("fadeInType", &UIFadeIn::fadeInType)
            .Field("fadeInTime", &UIFadeIn::fadeInTime);
    }
    if (RegisterOnce<spcolor>(types)) {
        engine::TemplateTypes::Of<spcolor>()
            .Field("delay", &spcolor::delay)
            .Field("time", &spcolor::time)
            .Field("stcolor", &spcolor::stcolor)
            .Field("edcolor", &spcolor::edcolor);
    }
    if (RegisterOnce<randompose>(types)) {
        engine::TemplateTypes::Of<randompose>().Field("xd", &randompose::xd).Field("yd", &randompose::yd);
    }
    RegisterOnce<randomRot>(types);
    if (RegisterOnce<autodes>(types)) engine::TemplateTypes::Of<autodes>().Field("delay", &autodes::delay);
    if (!types.Find<testmove>()) {
        types.Register<testmove>(std::string(testmove::kTypeName)).Routine("go", &testmove::go);
        engine::TemplateTypes::Of<testmove>().Field("go1", &testmove::go1).Field("go2", &testmove::go2);
    }
}
