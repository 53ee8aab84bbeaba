/*
 * Puts the ui library's static state back through one function, and hands that function to the
 * reset registry while the program's statics are being initialised.
 */
#include "ui/UiStatics.h"

#include "engine/runtime/StaticResets.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageSwitch.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/widgets/SoundSys.h"

namespace {

[[maybe_unused]] const bool kUiStaticsRegistered = RegisterUiStatics();

}  // namespace

void ResetUiStatics() {
    AssetLoader::ResetStatics();
    LanguageTool::ResetStatics();
    LanguageSwitch::ResetStatics();
    UITool::ResetStatics();
    MessageTipControl::ResetStatics();
    SoundSys::ResetStatics();
}

bool RegisterUiStatics() {
    // A function-local static runs its initialiser once, so repeated calls register one reset.
    static const bool once = [] {
        engine::StaticResets::Register("ui", &ResetUiStatics);
        return true;
    }();
    return once;
}
