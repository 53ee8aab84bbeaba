/*
 * Shows a language line and lets a suffix grow behind it. OnStarted and InitLanguage both choose
 * the line through the virtual ChooseLine and write it to the Text; OnFrame then rebuilds the text
 * from st and the first num units of ed.
 */
#include "ui/anim/TextAni.h"

#include "engine/objects/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"
#include "ui/lang/LanguageTool.h"

namespace {

constexpr int kContentCount = 9;

}  // namespace

std::string TextAni::ContentKey(TextAniContent content) {
    return "brul_TextAni" + std::to_string(static_cast<int>(content));
}

// st holds a key before the call and the text to show after it.
void TextAni::ChooseLine() {
    switch (textType) {
        case TextAniType::Random:
            st = LanguageTool::GetTextByKey(ContentKey(static_cast<TextAniContent>(engine::Random::Range(0, kContentCount))));
            break;
        case TextAniType::Ordinary:
            st = LanguageTool::GetTextByKey(st);
            break;
    }
}

void TextAniEx::ChooseLine() { st = LanguageTool::GetTextByKey(st); }

void TextReveal::OnStarted() {
    uiText = Owner()->GetComponent<engine::Text>();
    // Measured once at the start; a later change to ed does not move the wrap point.
    maxnum = engine::Utf16Length(ed);
    ChooseLine();
    if (engine::Text* t = uiText.TryGet()) t->SetText(st);
}

void TextReveal::InitLanguage() {
    ChooseLine();
    engine::Text* t = uiText.TryGet();
    if (t == nullptr) uiText = t = Owner()->GetComponent<engine::Text>();
    if (t != nullptr) t->SetText(st);
}

void TextReveal::OnFrame(float dt) {
    d += dt;
    if (d < delaytime) return;
    // One step per frame at most; what remains carries over.
    d -= delaytime;
    // With maxnum 3 the count runs 0, 1, 2, 3, 0, so a full cycle takes four steps.
    num = num + 1 > maxnum ? 0 : num + 1;
    engine::Text* text = uiText.TryGet();
    if (text == nullptr) return;
    // CutToUnits keeps everything for a limit of 0, so no units is spelt out.
    text->SetText(num <= 0 ? st : st + engine::CutToUnits(ed, num));
}
