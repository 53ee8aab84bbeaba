#include "ui/anim/TextAni.h"

#include "engine/objects/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"
#include "ui/lang/LanguageTool.h"

namespace {

constexpr int kContentCount = 9;

// One reveal step, shared by both kinds.
void Step(float dt, float delaytime, int maxnum, int& num, float& d, const std::string& st, const std::string& ed,
          engine::Text* text) {
    d += dt;
    if (d < delaytime) return;
    // One step per frame at most; what remains carries over.
    d -= delaytime;
    num = num + 1 > maxnum ? 0 : num + 1;
    if (text == nullptr) return;
    // CutToUnits keeps everything for a limit of 0, so no units is spelt out.
    text->SetText(num <= 0 ? st : st + engine::CutToUnits(ed, num));
}

engine::Text* OwnText(engine::Script& script, engine::Ref<engine::Text>& slot) {
    if (engine::Text* t = slot.TryGet()) return t;
    engine::Text* t = script.Owner()->GetComponent<engine::Text>();
    slot = t;
    return t;
}

}  // namespace

std::string TextAni::ContentKey(TextAniContent content) {
    return "brul_TextAni" + std::to_string(static_cast<int>(content));
}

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

void TextAni::OnStarted() {
    uiText = Owner()->GetComponent<engine::Text>();
    maxnum = engine::Utf16Length(ed);
    ChooseLine();
    if (engine::Text* t = uiText.TryGet()) t->SetText(st);
}

void TextAni::InitLanguage() {
    ChooseLine();
    if (engine::Text* t = OwnText(*this, uiText)) t->SetText(st);
}

void TextAni::OnFrame(float dt) { Step(dt, delaytime, maxnum, num, d, st, ed, uiText.TryGet()); }

void TextAniEx::OnStarted() {
    uiText = Owner()->GetComponent<engine::Text>();
    maxnum = engine::Utf16Length(ed);
    st = LanguageTool::GetTextByKey(st);
    if (engine::Text* t = uiText.TryGet()) t->SetText(st);
}

void TextAniEx::InitLanguage() {
    st = LanguageTool::GetTextByKey(st);
    if (engine::Text* t = OwnText(*this, uiText)) t->SetText(st);
}

void TextAniEx::OnFrame(float dt) { Step(dt, delaytime, maxnum, num, d, st, ed, uiText.TryGet()); }
