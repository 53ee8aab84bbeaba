#include "engine/ui/UiTypes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/input/PointerRelay.h"
#include "engine/input/UiInput.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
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

void RegisterUiTypes() {
    auto& types = TypeRegistry::Current();
    types.Register<Canvas>("Canvas");
    types.Register<CanvasScale>("CanvasScale");
    types.Register<UiHitTester>("UiHitTester");
    types.Register<FadeGroup>("FadeGroup");
    types.Register<ClipRect>("ClipRect");
    types.Register<Graphic>("Graphic");
    types.Register<Image>("Image").Base<Graphic>();
    types.Register<TextureImage>("TextureImage").Base<Graphic>();
    types.Register<Text>("Text").Base<Graphic>();
    types.Register<Shadow>("Shadow");
    types.Register<Outline>("Outline").Base<Shadow>();
    types.Register<Selectable>("Selectable");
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
    types.Register<HorizontalLayout>("HorizontalLayout").Base<LinearLayout>();
    types.Register<VerticalLayout>("VerticalLayout").Base<LinearLayout>();
    types.Register<GridLayout>("GridLayout").Base<LayoutGroup>();
    types.Register<SizeFitter>("SizeFitter");
    types.Register<UiInput>("UiInput");
    types.Register<PointerRelay>("PointerRelay");
    types.Register<ColliderHitTester>("ColliderHitTester");

    TemplateTypes::Enum<RenderMode>("RenderMode", {{"ScreenOverlay", RenderMode::ScreenOverlay},
                                                   {"ScreenCamera", RenderMode::ScreenCamera},
                                                   {"World", RenderMode::World}});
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
    TemplateTypes::Enum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                                 {"Bold", FontStyle::Bold},
                                                 {"Italic", FontStyle::Italic},
                                                 {"BoldAndItalic", FontStyle::BoldAndItalic}});
    TemplateTypes::Enum<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", HorizontalWrapMode::Wrap},
                                                                   {"Overflow", HorizontalWrapMode::Overflow}});
    TemplateTypes::Enum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate},
                                                               {"Overflow", VerticalWrapMode::Overflow}});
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
    TemplateTypes::Enum<TextInput::ContentType>("ContentType", {{"Standard", TextInput::ContentType::Standard},
                                                                {"IntegerNumber", TextInput::ContentType::IntegerNumber},
                                                                {"DecimalNumber", TextInput::ContentType::DecimalNumber},
                                                                {"Alphanumeric", TextInput::ContentType::Alphanumeric},
                                                                {"Name", TextInput::ContentType::Name},
                                                                {"EmailAddress", TextInput::ContentType::EmailAddress},
                                                                {"Password", TextInput::ContentType::Password},
                                                                {"Pin", TextInput::ContentType::Pin}});

    TemplateTypes::Of<Canvas>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("sortingLayer", &Canvas::sortingLayer);
    TemplateTypes::Of<CanvasScale>()
        .Field("uiScaleMode", &CanvasScale::uiScaleMode)
        .Field("scaleFactor", &CanvasScale::scaleFactor)
        .Field("referenceResolution", &CanvasScale::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScale::matchWidthOrHeight);
    TemplateTypes::Of<FadeGroup>()
        .Field("alpha", &FadeGroup::alpha)
        .Field("interactable", &FadeGroup::interactable)
        .Field("blocksPointer", &FadeGroup::blocksPointer)
        .Field("ignoreParentGroups", &FadeGroup::ignoreParentGroups);
    TemplateTypes::Of<ClipRect>().Field("showMaskGraphic", &ClipRect::showMaskGraphic);
    TemplateTypes::Of<Graphic>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    TemplateTypes::Of<Image>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
    TemplateTypes::Of<TextureImage>().Field("texture", &TextureImage::texture);
    TemplateTypes::Of<Text>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow);
    TemplateTypes::Of<Shadow>()
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    TemplateTypes::Of<Selectable>()
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic);
    TemplateTypes::Of<Button>().Event("onClick", &Button::onClick);
    TemplateTypes::Of<PointerRelay>().Field("passOnUnhandled", &PointerRelay::passOnUnhandled);
    TemplateTypes::Of<Toggle>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Event("onValueChanged", &Toggle::onValueChanged);
    TemplateTypes::Of<ToggleGroup>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    TemplateTypes::Of<Slider>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Event("onValueChanged", &Slider::onValueChanged);
    TemplateTypes::Of<Scrollbar>()
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("direction", &Scrollbar::direction)
        .Field("handleRect", &Scrollbar::handleRect)
        .Event("onValueChanged", &Scrollbar::onValueChanged);
    TemplateTypes::Of<Dropdown>()
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("template", &Dropdown::templateRect)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Event("onValueChanged", &Dropdown::onValueChanged);
    TemplateTypes::Of<TextInput>()
        .Field("text", &TextInput::text)
        .Field("characterLimit", &TextInput::characterLimit)
        .Field("contentType", &TextInput::contentType)
        .Field("textComponent", &TextInput::textComponent)
        .Field("placeholder", &TextInput::placeholder)
        .Event("onValueChanged", &TextInput::onValueChanged)
        .Event("onEndEdit", &TextInput::onEndEdit);
    TemplateTypes::Of<ScrollView>()
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .Event("onValueChanged", &ScrollView::onValueChanged);
    TemplateTypes::Of<LayoutHints>()
        .Field("ignoreLayout", &LayoutHints::ignoreLayout)
        .Field("minWidth", &LayoutHints::minWidth)
        .Field("minHeight", &LayoutHints::minHeight)
        .Field("preferredWidth", &LayoutHints::preferredWidth)
        .Field("preferredHeight", &LayoutHints::preferredHeight)
        .Field("flexibleWidth", &LayoutHints::flexibleWidth)
        .Field("flexibleHeight", &LayoutHints::flexibleHeight)
        .Field("layoutPriority", &LayoutHints::layoutPriority);
    TemplateTypes::Of<LayoutGroup>().Field("childAlignment", &LayoutGroup::childAlignment);
    TemplateTypes::Of<LinearLayout>()
        .Field("spacing", &LinearLayout::spacing)
        .Field("childForceExpandWidth", &LinearLayout::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayout::childForceExpandHeight)
        .Field("childControlWidth", &LinearLayout::childControlWidth)
        .Field("childControlHeight", &LinearLayout::childControlHeight)
        .Field("reverseArrangement", &LinearLayout::reverseArrangement);
    TemplateTypes::Of<GridLayout>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("constraintCount", &GridLayout::constraintCount);
    TemplateTypes::Of<SizeFitter>()
        .Field("horizontalFit", &SizeFitter::horizontalFit)
        .Field("verticalFit", &SizeFitter::verticalFit);
    TemplateTypes::Of<UiInput>().Field("dragThreshold", &UiInput::dragThreshold);
}

}  // namespace engine
