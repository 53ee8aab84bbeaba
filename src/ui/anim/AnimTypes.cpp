#include "ui/anim/AnimTypes.h"

#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"
#include "ui/anim/TextAni.h"
#include "ui/anim/UITextChangeValue.h"

void RegisterUiAnimTypes() {
    auto& types = engine::TypeRegistry::Current();
    types.Register<TextAni>(std::string(TextAni::kTypeName));
    types.Register<TextAniEx>(std::string(TextAniEx::kTypeName));
    types.Register<UITextChangeValue>(std::string(UITextChangeValue::kTypeName));

    engine::TemplateTypes::Enum<TextAniType>("TextAniType",
                                             {{"Ordinary", TextAniType::Ordinary}, {"Random", TextAniType::Random}});
    engine::TemplateTypes::Of<TextAni>()
        .Field("st", &TextAni::st)
        .Field("ed", &TextAni::ed)
        .Field("delaytime", &TextAni::delaytime)
        .Field("textType", &TextAni::textType);
    engine::TemplateTypes::Of<TextAniEx>()
        .Field("st", &TextAniEx::st)
        .Field("ed", &TextAniEx::ed)
        .Field("delaytime", &TextAniEx::delaytime);
    engine::TemplateTypes::Of<UITextChangeValue>()
        .Field("duration", &UITextChangeValue::duration)
        .Field("normalDamageMutiple", &UITextChangeValue::normalDamageMutiple)
        .Field("changeDuration", &UITextChangeValue::changeDuration)
        .Field("vibrato", &UITextChangeValue::vibrato)
        .Field("elasticity", &UITextChangeValue::elasticity)
        .Field("damageShow", &UITextChangeValue::damageShow);
}
