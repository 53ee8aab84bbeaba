/*
 * Makes the text animation components and their one enumeration known to the template loader.
 */
#include "ui/anim/AnimTypes.h"

#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"
#include "ui/anim/TextAni.h"
#include "ui/anim/UITextChangeValue.h"

void RegisterUiAnimTypes() {
    // The enumeration a field reads is known before the field.
    if (engine::TypeRegistry::Current().Find<TextAni>() == nullptr) {
        // TextAni is registered after this, so its absence marks the first call; later calls do
        // not add the enumeration again.
        engine::TemplateTypes::Enum<TextAniType>("TextAniType",
                                                 {{"Ordinary", TextAniType::Ordinary}, {"Random", TextAniType::Random}});
    }
    SCREEN_TYPE(TextAni);
    SCREEN_TYPE(TextAniEx);
    SCREEN_TYPE(UITextChangeValue);
}
