/*
 * Fills the Text or Image on the component's own object when the component starts; nothing here
 * watches key or language afterwards. Without that Text or Image the work ends early, and the two
 * fixed-language components also leave the template's content in place when the table has no entry
 * for the key.
 */
#include "ui/lang/LanguageChange.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

void LanguageChange::OnStarted() {
    engine::Text* label = Owner()->GetComponent<engine::Text>();
    if (label == nullptr) return;
    label->SetText(UITool::AddLineBreaks(LanguageTool::GetTextByKey(key)));
}

void Multilingual::OnStarted() {
    // Set before the checks below, so the reference is held even when the key has no entry.
    text = Owner()->GetComponent<engine::Text>();
    engine::Text* label = text.TryGet();
    if (label == nullptr) return;
    auto row = LanguageTool::GetLanguageEntryByKey(key);
    if (!row) return;
    if (language == LanguageEnum::Language_EN) {
        label->SetText(row->En());
    } else if (language == LanguageEnum::Language_CN) {
        label->SetText(row->Cn());
    }
}

void MultilingualSprite::OnStarted() {
    engine::Image* image = Owner()->GetComponent<engine::Image>();
    if (image == nullptr) return;
    auto row = LanguageTool::GetLanguageEntryByKey(key);
    if (!row) return;
    const std::string* name = nullptr;
    if (language == LanguageEnum::Language_EN) {
        name = &row->En();
    } else if (language == LanguageEnum::Language_CN) {
        name = &row->Cn();
    } else {
        // Other languages return before the sprite lookup, so name is never null below.
        return;
    }
    image->SetSprite(CustomResources::GetSpriteByName(*name));
}
