#pragma once

// Stand-ins of the UI widgets for the template tests: they have the widgets' field and event names but
// no behaviour, and record what is called on them.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/StateMachineAsset.h"
#include "engine/events/Signal.h"
#include "engine/math/Color.h"
#include "engine/objects/Script.h"
#include "engine/templates/Template.h"
#include "engine/tween/Curve.h"

namespace engine::test {

// Hook calls of every fake, in order: "Name.Type.Hook".
std::vector<std::string>& HookLog();

class LoggingScript : public Script {
public:
    void OnCreated() override { HookLog().push_back(Name() + "." + TypeName() + ".created"); }
    void OnEnabled() override { HookLog().push_back(Name() + "." + TypeName() + ".enabled"); }
};

enum class ImageType { Simple, Sliced, Filled };
enum class TextAnchor { UpperLeft, MiddleCenter };
enum class TweenStyle { Once, Loop, PingPong };

class FakeCanvas : public LoggingScript {
public:
    bool overrideSorting = false;
    int sortingOrder = 0;
};
class FakeHitTester : public LoggingScript {};
class FakeManagement : public LoggingScript {
public:
    bool isCanClose = false;
};
class FakeImage : public LoggingScript {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
};
class FakeText : public LoggingScript {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::black;
    bool richText = false;
};
class FakeToggle : public LoggingScript {
public:
    bool isOn = true;
    Ref<FakeImage> graphic;
    Signal<bool> onValueChanged;
};
class FakeButton : public LoggingScript {
public:
    Ref<FakeImage> targetGraphic;
    Signal<> onClick;
};
class FakeScaleTweener : public LoggingScript {
public:
    Vector3 from, to;
    float duration = 1;
    TweenStyle style = TweenStyle::Loop;
    bool ignoreTimeScale = false;
    Curve curve;
    Signal<> onFinished;
};
class FakeAnimator : public LoggingScript {
public:
    std::shared_ptr<StateMachineAsset> controller;
};
class FakeDemoForm : public LoggingScript {
public:
    float StayTime = 0;
    Ref<FakeText> titleText;
    Ref<FakeToggle> ownedOnly;
    std::shared_ptr<Template> rowTemplate;
    std::shared_ptr<Sprite> goldIcon;
    Ref<SceneObject> outside;

    std::vector<std::string> calls;
    void OnOk() { calls.push_back("OnOk"); }
    void OnMode(std::string mode) { calls.push_back("OnMode " + mode); }
    void OnOwnedOnly(bool on) { calls.push_back(std::string("OnOwnedOnly ") + (on ? "true" : "false")); }
    void OnPulseDone() { calls.push_back("OnPulseDone"); }
};

// Registers the fakes under the widget names in the current runtime, with the "Templates/UI/DemoRow"
// template and the "Anim/DemoMark" state machine the example form refers to.
void RegisterTemplateTestTypes();

// The example form of the template format.
extern const char* const kDemoFormJson;

}  // namespace engine::test
