#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "ui/lang/LanguageEnum.h"

// A text that fills itself, when started, from its language key in the player's language, with
// backslash escapes of the stored text unescaped.
class LanguageChange : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "LanguageChange";

    SCREEN_FIELDS(LanguageChange,
        (std::string, key))

    void OnStarted() override;
};

// A text that shows a fixed language's column of its key (English or Chinese); other languages leave the
// text as it is.
class Multilingual : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "Multilingual";

    SCREEN_FIELDS(Multilingual,
        (std::string, key)
        (LanguageEnum, language, LanguageEnum::Language_EN))
    engine::Ref<engine::Text> text;

    void OnStarted() override;
};

// An image that shows the sprite named by a fixed language's column of its key (English or Chinese).
class MultilingualSprite : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MultilingualSprite";

    SCREEN_FIELDS(MultilingualSprite,
        (std::string, key)
        (LanguageEnum, language, LanguageEnum::Language_EN))

    void OnStarted() override;
};
