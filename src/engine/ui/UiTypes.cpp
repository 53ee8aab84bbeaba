/*
 * Fills the type registry and the template tables for the UI toolkit, in one function that runs
 * from top to bottom. It first gives each component a string name, with its base where one is
 * declared, then pairs enum values with names, and last attaches fields and events to the types.
 * The registered name is what AddComponent takes to make a component from a string, and what a
 * field lookup starts from. Base links carry fields down: a lookup on Image also finds color,
 * which is attached to Graphic alone.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/input/PointerRelay.h"
#include "engine/input/UiInput.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine {

// A new component needs a name in the first block, a name list for an enum that its fields use,
// and its fields and events in the last block. The string names are a contract with whatever looks
// types and fields up by text, so changing one breaks those lookups although the code still
// compiles.
void RegisterUiTypes() {
    auto& types = TypeRegistry::Current();
    types.Register<Canvas>("Canvas");
    types.Register<CanvasScale>("CanvasScale");
    types.Register<UiHitTester>("UiHitTester");
    types.Register<FadeGroup>("FadeGroup");
    types.Register<ClipRect>("ClipRect");
    // Graphic stands before the types that name it as their base, and the other bases below do the
    // same. Its color and raycastTarget reach Image, TextureImage and Text through these links, so
    // dropping a Base call would take both fields away from that type.
    types.Register<Graphic>("Graphic");
    types.Register<Image>("Image").Base<Graphic>();
    types.Register<TextureImage>("TextureImage").Base<Graphic>();
    types.Register<Text>("Text").Base<Graphic>();
    types.Register<Shadow>("Shadow");
    // Outline has no field list of its own further down; what a template can set on it comes from
    // Shadow.
    types.Register<Outline>("Outline").Base<Shadow>();
    types.Register<Selectable>("Selectable");
    // The Selectable link gives these widgets interactable and targetGraphic. ToggleGroup and
    // ScrollView declare no base, so neither field is found on them.
    types.Register<Button>("Button").Base<Selectable>();
    types.Register<Toggle>("Toggle").Base<Selectable>();
    types.Register<ToggleGroup>("ToggleGroup");
    types.Register<Slider>("Slider").Base<Selectable>();
    types.Register<Scrollbar>("Scrollbar").Base<Selectable>();
    types.Register<Dropdown>("Dropdown").Base<Selectable>();
    types.Register<TextInput>("TextInput").Base<Selectable>();
    types.Register<ScrollView>("ScrollView");
    types.Register<LayoutHints>("LayoutHints");
    types.Register<LayoutGroup>("LayoutGroup");
    types.Register<LinearLayout>("LinearLayout").Base<LayoutGroup>();
    // A chain of two links: spacing comes from LinearLayout and childAlignment from LayoutGroup
    // above it. HorizontalLayout and VerticalLayout add no fields, so a field meant for both
    // belongs on LinearLayout.
    types.Register<HorizontalLayout>("HorizontalLayout").Base<LinearLayout>();
    types.Register<VerticalLayout>("VerticalLayout").Base<LinearLayout>();
    types.Register<GridLayout>("GridLayout").Base<LayoutGroup>();
    types.Register<SizeFitter>("SizeFitter");
    types.Register<UiInput>("UiInput");
    types.Register<PointerRelay>("PointerRelay");
    types.Register<ColliderHitTester>("ColliderHitTester");

    // Each pair ties a name to an enumerator and not to a number, so reordering the C++ enum
    // leaves the lists here correct. A newly added enumerator has no name until a pair is added
    // for it.
    TemplateTypes::Enum<RenderMode>("RenderMode", {{"ScreenOverlay", RenderMode::ScreenOverlay},
                                                   {"ScreenCamera", RenderMode::ScreenCamera},
                                                   {"World", RenderMode::World}});
    // Mode is nested in CanvasScale, and its registered name differs from the C++ one. The same
    // goes for Image::Type below, which is registered as ImageType.
    TemplateTypes::Enum<CanvasScale::Mode>("ScaleMode", {{"ConstantPixelSize", CanvasScale::Mode::ConstantPixelSize},
                                                         {"ScaleWithScreenSize", CanvasScale::Mode::ScaleWithScreenSize}});
    TemplateTypes::Enum<Image::Type>("ImageType", {{"Simple", Image::Type::Simple},
                                                   {"Sliced", Image::Type::Sliced},
                                                   {"Tiled", Image::Type::Tiled},
                                                   {"Filled", Image::Type::Filled}});
    TemplateTypes::Enum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                          {"Vertical", Image::FillMethod::Vertical},
                                                          {"Radial90", Image::FillMethod::Radial90},
                                                          {"Radial180", Image::FillMethod::Radial180},
                                                          {"Radial360", Image::FillMethod::Radial360}});
    TemplateTypes::Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                   {"UpperCenter", TextAnchor::UpperCenter},
                                                   {"UpperRight", TextAnchor::UpperRight},
                                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                                   {"MiddleRight", TextAnchor::MiddleRight},
                                                   {"LowerLeft", TextAnchor::LowerLeft},
                                                   {"LowerCenter", TextAnchor::LowerCenter},
                                                   {"LowerRight", TextAnchor::LowerRight}});
    // A style is one choice and not a set of flags, so bold with italic has a name of its own.
    TemplateTypes::Enum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                                 {"Bold", FontStyle::Bold},
                                                 {"Italic", FontStyle::Italic},
                                                 {"BoldAndItalic", FontStyle::BoldAndItalic}});
    // Overflow is a name in this list and in the vertical one. They do not clash, since each list
    // belongs to its own enum type.
    TemplateTypes::Enum<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", HorizontalWrapMode::Wrap},
                                                                   {"Overflow", HorizontalWrapMode::Overflow}});
    TemplateTypes::Enum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate},
                                                               {"Overflow", VerticalWrapMode::Overflow}});
    // The first word is the end where the value is lowest. On a slider from 0 to 100, a press a
    // quarter of the way in from the left gives 25 with LeftToRight and 75 with RightToLeft.
    TemplateTypes::Enum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                             {"RightToLeft", SliderDirection::RightToLeft},
                                                             {"BottomToTop", SliderDirection::BottomToTop},
                                                             {"TopToBottom", SliderDirection::TopToBottom}});
    TemplateTypes::Enum<ScrollView::MovementType>("MovementType", {{"Unrestricted", ScrollView::MovementType::Unrestricted},
                                                                   {"Elastic", ScrollView::MovementType::Elastic},
                                                                   {"Clamped", ScrollView::MovementType::Clamped}});
    TemplateTypes::Enum<SizeFitter::FitMode>("FitMode", {{"Unconstrained", SizeFitter::FitMode::Unconstrained},
                                                         {"MinSize", SizeFitter::FitMode::MinSize},
                                                         {"PreferredSize", SizeFitter::FitMode::PreferredSize}});
    // The chosen type filters what may be typed. IntegerNumber, for one, keeps a minus only at the
    // front of the number.
    TemplateTypes::Enum<TextInput::ContentType>("ContentType", {{"Standard", TextInput::ContentType::Standard},
                                                                {"IntegerNumber", TextInput::ContentType::IntegerNumber},
                                                                {"DecimalNumber", TextInput::ContentType::DecimalNumber},
                                                                {"Alphanumeric", TextInput::ContentType::Alphanumeric},
                                                                {"Name", TextInput::ContentType::Name},
                                                                {"EmailAddress", TextInput::ContentType::EmailAddress},
                                                                {"Password", TextInput::ContentType::Password},
                                                                {"Pin", TextInput::ContentType::Pin}});

    // The macro registers each listed member under its own identifier, so renaming a member in the
    // class also renames the field that templates and FindField see. To keep the old name after a
    // rename, register the member with an explicit Field call instead.
    TEMPLATE_FIELDS(TemplateTypes::Of<Canvas>(), Canvas, renderMode, worldCamera, planeDistance, overrideSorting,
                    sortingOrder, sortingLayer);
    TEMPLATE_FIELDS(TemplateTypes::Of<CanvasScale>(), CanvasScale, uiScaleMode, scaleFactor, referenceResolution,
                    matchWidthOrHeight);
    TEMPLATE_FIELDS(TemplateTypes::Of<FadeGroup>(), FadeGroup, alpha, interactable, blocksPointer, ignoreParentGroups);
    TemplateTypes::Of<ClipRect>().Field("showMaskGraphic", &ClipRect::showMaskGraphic);
    TEMPLATE_FIELDS(TemplateTypes::Of<Graphic>(), Graphic, color, raycastTarget);
    // The color of an image is not missing here: it is attached to Graphic and found through the
    // base link.
    TEMPLATE_FIELDS(TemplateTypes::Of<Image>(), Image, sprite, type, fillAmount, fillMethod, fillOrigin, fillClockwise,
                    preserveAspect);
    TemplateTypes::Of<TextureImage>().Field("texture", &TextureImage::texture);
    TEMPLATE_FIELDS(TemplateTypes::Of<Text>(), Text, text, font, fontSize, fontStyle, lineSpacing, alignment, richText,
                    horizontalOverflow, verticalOverflow);
    TEMPLATE_FIELDS(TemplateTypes::Of<Shadow>(), Shadow, effectColor, effectDistance, useGraphicAlpha);
    TEMPLATE_FIELDS(TemplateTypes::Of<Selectable>(), Selectable, interactable, targetGraphic);
    // Events are attached by Event and not by Field. Button has only this entry of its own, and
    // the rest comes from Selectable.
    TemplateTypes::Of<Button>().Event("onClick", &Button::onClick);
    TemplateTypes::Of<PointerRelay>().Field("passOnUnhandled", &PointerRelay::passOnUnhandled);
    // The macro yields the type's entry, so further calls can be chained to it. The semicolon must
    // therefore stay after the last chained call, here and in the lists below.
    TEMPLATE_FIELDS(TemplateTypes::Of<Toggle>(), Toggle, isOn, graphic, group)
        .Event("onValueChanged", &Toggle::onValueChanged);
    TemplateTypes::Of<ToggleGroup>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    TEMPLATE_FIELDS(TemplateTypes::Of<Slider>(), Slider, minValue, maxValue, wholeNumbers, value, direction, fillRect,
                    handleRect)
        .Event("onValueChanged", &Slider::onValueChanged);
    TEMPLATE_FIELDS(TemplateTypes::Of<Scrollbar>(), Scrollbar, value, size, direction, handleRect)
        .Event("onValueChanged", &Scrollbar::onValueChanged);
    // The member templateRect is registered as "template", which is a C++ keyword and so can't be
    // a member's name. That is why this field needs an explicit string and a chained Field call.
    TEMPLATE_FIELDS(TemplateTypes::Of<Dropdown>(), Dropdown, value, captionText, captionImage)
        .Field("template", &Dropdown::templateRect)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Event("onValueChanged", &Dropdown::onValueChanged);
    // The two events differ in time: onValueChanged fires when the text changes, onEndEdit when
    // editing ends by a submit or by losing focus.
    TEMPLATE_FIELDS(TemplateTypes::Of<TextInput>(), TextInput, text, characterLimit, contentType, textComponent,
                    placeholder)
        .Event("onValueChanged", &TextInput::onValueChanged)
        .Event("onEndEdit", &TextInput::onEndEdit);
    TEMPLATE_FIELDS(TemplateTypes::Of<ScrollView>(), ScrollView, content, viewport, horizontal, vertical, movementType,
                    elasticity, inertia, decelerationRate, scrollSensitivity)
        .Event("onValueChanged", &ScrollView::onValueChanged);
    TEMPLATE_FIELDS(TemplateTypes::Of<LayoutHints>(), LayoutHints, ignoreLayout, minWidth, minHeight, preferredWidth,
                    preferredHeight, flexibleWidth, flexibleHeight, layoutPriority);
    TemplateTypes::Of<LayoutGroup>().Field("childAlignment", &LayoutGroup::childAlignment);
    TEMPLATE_FIELDS(TemplateTypes::Of<LinearLayout>(), LinearLayout, spacing, childForceExpandWidth,
                    childForceExpandHeight, childControlWidth, childControlHeight, reverseArrangement);
    // GridLayout derives from LayoutGroup and not from LinearLayout, so it has to list a spacing
    // of its own.
    TEMPLATE_FIELDS(TemplateTypes::Of<GridLayout>(), GridLayout, cellSize, spacing, constraintCount);
    TEMPLATE_FIELDS(TemplateTypes::Of<SizeFitter>(), SizeFitter, horizontalFit, verticalFit);
    TemplateTypes::Of<UiInput>().Field("dragThreshold", &UiInput::dragThreshold);
}

}  // namespace engine
