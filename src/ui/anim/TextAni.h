#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The nine loading lines (defined with the loading screen, which shows the same hints).
enum class TextAniContent : std::int32_t;

// How TextAni chooses its line. There is no member 0.
enum class TextAniType : std::int32_t {
    Ordinary = 1,  // the key in st
    Random = 2,    // one of the nine loading lines
};

// Reveals the suffix `ed` one UTF-16 unit per `delaytime` after a language line, then starts again: the
// line followed by dots that count up. The kinds below differ only in how they choose the line `st`.
class TextReveal : public engine::Script {
public:
    SCREEN_FIELDS(TextReveal,
        (std::string, st)
        (std::string, ed)
        (float, delaytime, 0))
    engine::Ref<engine::Text> uiText;
    int maxnum = 0;
    int num = 0;
    float d = 0;

    // Chooses the line again and shows it; the loading overlay calls it each time it shows.
    void InitLanguage();

    void OnStarted() override;
    void OnFrame(float dt) override;

protected:
    virtual void ChooseLine() = 0;
};

class TextAni : public TextReveal {
public:
    static constexpr std::string_view kTypeName = "TextAni";

    SCREEN_FIELDS_AFTER(TextAni, TextReveal,
        (TextAniType, textType, TextAniType::Ordinary))

    // The language key of a loading line: "brul_TextAni0" to "brul_TextAni8".
    static std::string ContentKey(TextAniContent content);

protected:
    void ChooseLine() override;
};

// TextAni without the random kind: st is always a key.
class TextAniEx : public TextReveal {
public:
    static constexpr std::string_view kTypeName = "TextAniEx";

protected:
    void ChooseLine() override;
};
