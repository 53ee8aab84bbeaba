#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace engine {
class Text;
}

// The nine loading lines (defined with the loading screen, which shows the same hints).
enum class TextAniContent : std::int32_t;

// How TextAni chooses its line. There is no member 0.
enum class TextAniType : std::int32_t {
    Ordinary = 1,  // the key in st
    Random = 2,    // one of the nine loading lines
};

// Reveals the suffix `ed` one UTF-16 unit per `delaytime` after a language line, then starts again: the
// line followed by dots that count up.
class TextAni : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "TextAni";

    std::string st;
    std::string ed;
    float delaytime = 0;
    TextAniType textType = TextAniType::Ordinary;
    engine::Ref<engine::Text> uiText;
    int maxnum = 0;
    int num = 0;
    float d = 0;

    // Chooses the line again and shows it; the loading overlay calls it each time it shows.
    void InitLanguage();

    void OnStarted() override;
    void OnFrame(float dt) override;

    // The language key of a loading line: "brul_TextAni0" to "brul_TextAni8".
    static std::string ContentKey(TextAniContent content);

private:
    void ChooseLine();
};

// TextAni without the random kind: st is always a key.
class TextAniEx : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "TextAniEx";

    std::string st;
    std::string ed;
    float delaytime = 0;
    engine::Ref<engine::Text> uiText;
    int maxnum = 0;
    int num = 0;
    float d = 0;

    void InitLanguage();

    void OnStarted() override;
    void OnFrame(float dt) override;
};
