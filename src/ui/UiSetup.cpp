/*
 * Prepares the UI layer by registering its component types for use in templates and installing its
 * lookup and dialog hooks. SetUpUiFramework does this in order: types, resource lookup, then
 * dialog hooks. Type registration itself first brings in the engine's own groups if they are
 * absent, then the language enumeration, then the components. SetUpPersistentDialogs stands apart
 * and is not called by the others, so start-up code has to call it separately.
 */
#include "ui/UiSetup.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenClip.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTypes.h"
#include "ui/framework/AddCanvas.h"
#include "ui/framework/IphoneXIndent.h"
#include "ui/framework/UiMarkers.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageChange.h"
#include "ui/lang/LanguageSwitch.h"
#include "ui/anim/AnimTypes.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tips/TipsTypes.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxTypes.h"
#include "ui/widgets/DragMovePage.h"
#include "ui/widgets/HyperlinkText.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"
#include "ui/widgets/InlieText.h"
#include "ui/widgets/PopItem.h"
#include "ui/widgets/SGUITes.h"
#include "ui/widgets/ScrollRectHelper.h"
#include "ui/widgets/ShowState.h"
#include "ui/widgets/SpriteGraphic.h"
#include "ui/widgets/TextCircle.h"
#include "ui/widgets/UISpriteAnimation.h"
#include "ui/widgets/UIManaCountForm.h"
#include "ui/widgets/UIOnDragAndClick.h"
#include "ui/widgets/UISwitchToggleForm.h"
#include "ui/widgets/UUICenterOnChild.h"
#include "ui/widgets/effects/EffectTypes.h"

void RegisterUiFrameworkTypes() {
    auto& types = engine::TypeRegistry::Current();
    // One type stands for its whole group: if Button is already known, RegisterUiTypes is skipped,
    // and Camera and TweenClip decide for their groups in the same way. Code that registered
    // Button alone beforehand would therefore leave the other engine UI types out.
    if (!types.Find<engine::Button>()) engine::RegisterUiTypes();
    if (!types.Find<engine::Camera>()) engine::RegisterRenderTypes();
    // Templates carry clips of the tween library (the deck editor's power change display).
    if (!types.Find<engine::TweenClip>()) engine::RegisterTweenClipTypes();

    // The enumeration the language fields read is known before them.
    engine::TemplateTypes::Enum<LanguageEnum>("LanguageEnum", {{"Language_CN", LanguageEnum::Language_CN},
                                                               {"Language_EN", LanguageEnum::Language_EN},
                                                               {"Language_FR", LanguageEnum::Language_FR},
                                                               {"Language_DE", LanguageEnum::Language_DE},
                                                               {"Language_RU", LanguageEnum::Language_RU},
                                                               {"Language_thailand", LanguageEnum::Language_thailand},
                                                               {"Language_spanish", LanguageEnum::Language_spanish},
                                                               {"Language_portuguese", LanguageEnum::Language_portuguese},
                                                               {"Language_ita", LanguageEnum::Language_ita},
                                                               {"Language_indonesia", LanguageEnum::Language_indonesia},
                                                               {"Language_tc", LanguageEnum::Language_tc}});
    // These entries register the components without a SCREEN_METHODS list, so no method is named
    // here for templates to bind, unlike the comic's registration. A component that needs such a
    // binding has to add its methods to its entry.
    SCREEN_TYPE(UIManagement);
    SCREEN_TYPE(AddCanvas);
    SCREEN_TYPE(IphoneXIndent);
    SCREEN_TYPE(NSUIControl);
    SCREEN_TYPE(NSUIExport);
    SCREEN_TYPE(LanguageChange);
    SCREEN_TYPE(Multilingual);
    SCREEN_TYPE(MultilingualSprite);
    SCREEN_TYPE(LanguageSwitch);
    SCREEN_TYPE(ShowState);
    SCREEN_TYPE(SGUITes);
    SCREEN_TYPE(HyperlinkText);
    // The list and text widgets, with the settings their templates carry.
    SCREEN_TYPE(UUICenterOnChild);
    SCREEN_TYPE(ScrollRectHelper);
    SCREEN_TYPE(DragMovePage);
    SCREEN_TYPE(UIOnDragAndClick);
    SCREEN_TYPE(PopItem);
    SCREEN_TYPE(InfinityGridLayoutGroup);
    SCREEN_TYPE(InlieText);
    SCREEN_TYPE(SpriteGraphic);
    SCREEN_TYPE(TextCircle);
    // The social layer's tests register it on their own; the first registration stands.
    SCREEN_TYPE(UISpriteAnimation);
    SCREEN_TYPE(UISwitchToggleForm);
    SCREEN_TYPE(UIManaCountForm);
    // Effects, animations, tips and message boxes keep lists of their own, so a new type of those
    // kinds belongs in its group's function rather than above.
    RegisterUiEffectTypes();
    RegisterUiAnimTypes();
    RegisterUiTipsTypes();
    RegisterMessageBoxTypes();
}

void SetUpUiFramework() {
    RegisterUiFrameworkTypes();
    CustomResources::RegisterResourceLookup();
    InstallUiDialogHooks();
}

// Holds just the two hook registrations, so the dialog hooks can be installed again without going
// through the type list.
void InstallUiDialogHooks() {
    MessageTipControl::RegisterLoadingTipHook();
    MessageBox::RegisterMessageBoxHook();
}

// SetUpUiFramework installs the dialogs' hooks but does not run these SetUp calls, so a program
// that wants both makes two calls.
void SetUpPersistentDialogs() {
    MessageTipControl::SetUp();
    MessageBox::SetUp();
}
