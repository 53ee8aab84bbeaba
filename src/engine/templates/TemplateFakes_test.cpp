/*
 * Shared setup for template tests: it registers fake components under the type names templates
 * use, describes their fields, events and enum names, and fills the asset catalog with what the
 * demo form refers to. The demo form's JSON then exercises those registrations together, so a name
 * in it has to match one registered here. Registration goes through the current registry and
 * catalog, which makes RegisterTemplateTestTypes a step to run before the form is loaded.
 */
#include "support/engine/templates/TemplateFakes.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateTypes.h"

namespace engine::test {

// The function-local static is built on first use and returned by reference, so every caller
// appends to and clears the same list.
std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

void RegisterTemplateTestTypes() {
    // Entries left by an earlier test in the same process would otherwise mix with those of the
    // next one.
    HookLog().clear();
    auto& types = TypeRegistry::Current();
    types.Register<FakeCanvas>("Canvas");
    types.Register<FakeHitTester>("UiHitTester");
    types.Register<FakeManagement>("UIManagement");
    types.Register<FakeImage>("Image");
    types.Register<FakeText>("Text");
    types.Register<FakeToggle>("Toggle");
    types.Register<FakeButton>("Button");
    types.Register<FakeScaleTweener>("ScaleTweener");
    types.Register<FakeAnimator>("Animator");
    // These method names are what the form's event entries give as "method": OnOwnedOnly for the
    // toggle, OnOk and OnMode for the button, OnPulseDone for the tweener.
    types.Register<FakeDemoForm>("UIDemoForm")
        .Method("OnOk", &FakeDemoForm::OnOk)
        .Method("OnMode", &FakeDemoForm::OnMode)
        .Method("OnOwnedOnly", &FakeDemoForm::OnOwnedOnly)
        .Method("OnPulseDone", &FakeDemoForm::OnPulseDone);

    // Pairs the text a template writes with the enum value; the panel's "type": "Sliced" stands
    // for ImageType::Sliced. A new enumerator needs an entry here before a template can name it.
    TemplateTypes::Enum<ImageType>("ImageType", {{"Simple", ImageType::Simple},
                                                 {"Sliced", ImageType::Sliced},
                                                 {"Filled", ImageType::Filled}});
    TemplateTypes::Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                   {"MiddleCenter", TextAnchor::MiddleCenter}});
    TemplateTypes::Enum<TweenStyle>("TweenStyle", {{"Once", TweenStyle::Once},
                                                   {"Loop", TweenStyle::Loop},
                                                   {"PingPong", TweenStyle::PingPong}});
    // The field tables are keyed by the C++ class, not by the registered name, so renaming a type
    // above leaves them untouched.
    TemplateTypes::Of<FakeCanvas>()
        .Field("overrideSorting", &FakeCanvas::overrideSorting)
        .Field("sortingOrder", &FakeCanvas::sortingOrder);
    TemplateTypes::Of<FakeManagement>().Field("isCanClose", &FakeManagement::isCanClose);
    TemplateTypes::Of<FakeImage>().Field("sprite", &FakeImage::sprite).Field("type", &FakeImage::type);
    TemplateTypes::Of<FakeText>()
        .Field("text", &FakeText::text)
        .Field("fontSize", &FakeText::fontSize)
        .Field("alignment", &FakeText::alignment)
        .Field("color", &FakeText::color)
        .Field("richText", &FakeText::richText);
    // Fields and events are separate tables, matching the separate "fields" and "events" objects
    // of a component in the JSON; onValueChanged therefore goes through Event.
    TemplateTypes::Of<FakeToggle>()
        .Field("isOn", &FakeToggle::isOn)
        .Field("graphic", &FakeToggle::graphic)
        .Event("onValueChanged", &FakeToggle::onValueChanged);
    TemplateTypes::Of<FakeButton>().Field("targetGraphic", &FakeButton::targetGraphic).Event("onClick", &FakeButton::onClick);
    TemplateTypes::Of<FakeScaleTweener>()
        .Field("from", &FakeScaleTweener::from)
        .Field("to", &FakeScaleTweener::to)
        .Field("duration", &FakeScaleTweener::duration)
        .Field("style", &FakeScaleTweener::style)
        .Field("ignoreTimeScale", &FakeScaleTweener::ignoreTimeScale)
        .Field("curve", &FakeScaleTweener::curve)
        .Event("onFinished", &FakeScaleTweener::onFinished);
    TemplateTypes::Of<FakeAnimator>().Field("controller", &FakeAnimator::controller);
    // The form's JSON sets every field listed here except "outside", which it leaves unmentioned.
    // The three child paths all exist under the form's root, so renaming Title, OwnedToggle or
    // Button (1) in the JSON means changing them here too.
    TemplateTypes::Of<FakeDemoForm>()
        .Field("StayTime", &FakeDemoForm::StayTime)
        .Field("titleText", &FakeDemoForm::titleText)
        .Field("ownedOnly", &FakeDemoForm::ownedOnly)
        .Field("rowTemplate", &FakeDemoForm::rowTemplate)
        .Field("goldIcon", &FakeDemoForm::goldIcon)
        .Field("outside", &FakeDemoForm::outside)
        .ChildPaths({"Bg/Title", "Bg/Filters/OwnedToggle", "Bg/Button (1)"});

    auto& catalog = AssetCatalog::Current();
    // The form names several sprites, such as Sprites/UI/Common/icon_gold, and none of them is
    // registered individually.
    catalog.AnySprite(true);
    // The path has to equal the one in the form's rowTemplate field, since that reference is by
    // name. The Text component lands on the Label child, not on the row's root, because Child
    // moves the chain down to the new node.
    TemplateBuilder row("Templates/UI/DemoRow");
    row.Root("DemoRow").Rect(Stretch).Child("Label").Add("Text").Set("text", "row");
    catalog.Register(row.Build());
    // Target of the Mark node's Animator, whose controller field names this same path.
    catalog.Register(std::make_shared<StateMachineAsset>("Anim/DemoMark"));
}

// The raw string needs its json delimiter: "Bg/Button (1)" contains a parenthesis followed by a
// quote, which would end a plain raw string early. Paths in "ref" start from the form's root, not
// from the component holding them, so the toggle refers to its own child as
// Bg/Filters/OwnedToggle/Check. Likewise the event target "." is the root, where UIDemoForm sits.
// The button lists two onClick calls, one without an argument and one with a string. The tweener
// starts disabled, and the non-ASCII texts exercise UTF-8 content.
const char* const kDemoFormJson = R"json({
  "format": "engine-template", "version": 1,
  "root": {
    "name": "UIDemoForm", "layer": "UI",
    "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0]},
    "components": [
      {"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 101}},
      {"type": "UiHitTester"},
      {"type": "UIManagement", "fields": {"isCanClose": true}},
      {"type": "UIDemoForm", "fields": {
        "StayTime": 2.5,
        "titleText": {"ref": "Bg/Title", "component": "Text"},
        "ownedOnly": {"ref": "Bg/Filters/OwnedToggle", "component": "Toggle"},
        "rowTemplate": {"template": "Templates/UI/DemoRow"},
        "goldIcon": {"sprite": "Sprites/UI/Common/icon_gold"}}}
    ],
    "children": [
      {"name": "Bg",
       "rect": {"anchorMin": [0.5,0.5], "anchorMax": [0.5,0.5], "sizeDelta": [730,444]},
       "components": [{"type": "Image", "fields": {"sprite": {"sprite": "Sprites/UI/Common/panel_bg"}, "type": "Sliced"}}],
       "children": [
         {"name": "Title", "rect": {"anchoredPosition": [0,180], "sizeDelta": [400,50]},
          "components": [{"type": "Text", "fields": {"text": "brul_标题", "fontSize": 36,
            "alignment": "MiddleCenter", "color": "#FFFFFFFF", "richText": true}}]},
         {"name": "Filters", "children": [
           {"name": "OwnedToggle", "rect": {"sizeDelta": [60,60]},
            "components": [
              {"type": "Image", "fields": {"sprite": {"sprite": "Sprites/UI/Common/check_bg"}}},
              {"type": "Toggle", "fields": {"isOn": false, "graphic": {"ref": "Bg/Filters/OwnedToggle/Check", "component": "Image"}},
               "events": {"onValueChanged": [{"target": ".", "component": "UIDemoForm", "method": "OnOwnedOnly", "dynamic": true}]}}],
            "children": [{"name": "Check", "components": [{"type": "Image", "fields": {"sprite": {"sprite": "Sprites/UI/Common/check"}}}]}]}]},
         {"name": "Button (1)", "rect": {"anchoredPosition": [0,-170], "sizeDelta": [220,80]},
          "components": [
            {"type": "Image", "fields": {"sprite": {"sprite": "Sprites/UI/Common/btn_yellow"}}},
            {"type": "Button", "fields": {"targetGraphic": {"ref": "Bg/Button (1)", "component": "Image"}},
             "events": {"onClick": [
               {"target": ".", "component": "UIDemoForm", "method": "OnOk"},
               {"target": ".", "component": "UIDemoForm", "method": "OnMode", "arg": {"string": "世界联赛"}}]}},
            {"type": "ScaleTweener", "enabled": false, "fields": {
              "from": [0.8,0.8,1], "to": [1,1,1], "duration": 0.3, "style": "Once", "ignoreTimeScale": true,
              "curve": {"curve": [[0,0,0,2],[1,1,0,0]]}},
             "events": {"onFinished": [{"target": ".", "component": "UIDemoForm", "method": "OnPulseDone"}]}}]},
         {"name": "Mark", "components": [
           {"type": "Image", "fields": {"sprite": {"sprite": "Sprites/UI/Common/mark"}}},
           {"type": "Animator", "fields": {"controller": {"asset": "Anim/DemoMark"}}}]}
       ]}
    ]
  }
})json";

}  // namespace engine::test
