#include "ui/UiSetup.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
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

namespace {

template <class T>
void RegisterUiTypes(engine::TypeRegistry& types) {
    types.Register<T>(std::string(T::kTypeName));
}

}  // namespace

void RegisterUiFrameworkTypes() {
    auto& types = engine::TypeRegistry::Current();
    if (!types.Find<engine::Button>()) engine::RegisterUiTypes();
    if (!types.Find<engine::Camera>()) engine::RegisterRenderTypes();
    // Templates carry clips of the tween library (the deck editor's power change display).
    if (!types.Find<engine::TweenClip>()) engine::RegisterTweenClipTypes();

    RegisterUiTypes<UIManagement>(types);
    RegisterUiTypes<AddCanvas>(types);
    RegisterUiTypes<IphoneXIndent>(types);
    RegisterUiTypes<NSUIControl>(types);
    RegisterUiTypes<NSUIExport>(types);
    RegisterUiTypes<LanguageChange>(types);
    RegisterUiTypes<Multilingual>(types);
    RegisterUiTypes<MultilingualSprite>(types);
    RegisterUiTypes<LanguageSwitch>(types);
    RegisterUiTypes<ShowState>(types);
    RegisterUiTypes<SGUITes>(types);
    RegisterUiTypes<HyperlinkText>(types);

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
    engine::TemplateTypes::Of<UIManagement>().Field("isCanClose", &UIManagement::isCanClose);
    engine::TemplateTypes::Of<AddCanvas>().Field("Sorting", &AddCanvas::Sorting);
    engine::TemplateTypes::Of<LanguageChange>().Field("key", &LanguageChange::key);
    engine::TemplateTypes::Of<Multilingual>()
        .Field("key", &Multilingual::key)
        .Field("language", &Multilingual::language);
    engine::TemplateTypes::Of<MultilingualSprite>()
        .Field("key", &MultilingualSprite::key)
        .Field("language", &MultilingualSprite::language);
    // The list and text widgets, with the settings their templates carry.
    RegisterUiTypes<UUICenterOnChild>(types);
    RegisterUiTypes<ScrollRectHelper>(types);
    RegisterUiTypes<DragMovePage>(types);
    RegisterUiTypes<UIOnDragAndClick>(types);
    RegisterUiTypes<PopItem>(types);
    RegisterUiTypes<InfinityGridLayoutGroup>(types);
    RegisterUiTypes<InlieText>(types);
    RegisterUiTypes<SpriteGraphic>(types);
    RegisterUiTypes<TextCircle>(types);
    // The social layer's tests register it on their own.
    if (!types.Find<UISpriteAnimation>()) RegisterUiTypes<UISpriteAnimation>(types);
    RegisterUiTypes<UISwitchToggleForm>(types);
    RegisterUiTypes<UIManaCountForm>(types);
    engine::TemplateTypes::Of<UUICenterOnChild>().Field("scrollSpeed", &UUICenterOnChild::scrollSpeed);
    engine::TemplateTypes::Of<ScrollRectHelper>()
        .Field("smooting", &ScrollRectHelper::smooting)
        .Field("pageCount", &ScrollRectHelper::pageCount);
    engine::TemplateTypes::Of<PopItem>().Field("DelayDes", &PopItem::DelayDes);
    engine::TemplateTypes::Of<InfinityGridLayoutGroup>().Field("minAmount", &InfinityGridLayoutGroup::minAmount);
    engine::TemplateTypes::Of<TextCircle>()
        .Field("radius", &TextCircle::radius)
        .Field("spaceCoff", &TextCircle::spaceCoff)
        .Field("invert", &TextCircle::invert);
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

void InstallUiDialogHooks() {
    MessageTipControl::RegisterLoadingTipHook();
    MessageBox::RegisterMessageBoxHook();
}

void SetUpPersistentDialogs() {
    MessageTipControl::SetUp();
    MessageBox::SetUp();
}
