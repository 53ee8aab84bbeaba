/*
 * Exercises the whole life of a template: parsed from JSON or put together by a builder, checked,
 * saved as text, and instantiated into live objects. Much of it starts from one example form,
 * which is parsed afresh, edited as text to provoke errors, or copied as a live object. The fake
 * components record their hooks and calls, so the tests can tell which instance was reached and in
 * what order. That hook log is shared, so a test that reads it clears it first.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/objects/Layers.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateChecks.h"
#include "engine/templates/TemplateReader.h"
#include "engine/templates/TemplateWriter.h"
#include "support/ConsoleCapture.h"
#include "support/engine/templates/TemplateFakes.h"

namespace engine {
namespace Template_test {

using test::FakeButton;
using test::FakeDemoForm;
using test::FakeImage;
using test::FakeScaleTweener;
using test::FakeText;
using test::FakeToggle;

class TemplateTest : public ::testing::Test {
protected:
    // Runs before each test body, so the fake types are known by the time a template is parsed or
    // built.
    void SetUp() override { test::RegisterTemplateTestTypes(); }

    // Parses again on each call, so changes to one returned template do not reach another.
    std::shared_ptr<Template> Demo() { return TemplateReader::Parse(test::kDemoFormJson, "Templates/UI/UIDemoForm"); }
};

// Fields and components are picked by index, so these checks depend on the order of entries in the
// example text as well as on their values.
TEST_F(TemplateTest, ExampleFormLoadsWithEveryValueKind) {
    auto t = Demo();
    const TemplateNode& root = t->root;
    EXPECT_EQ(t->Name(), "UIDemoForm");
    EXPECT_EQ(root.layer, Layers::NameToLayer("UI"));
    ASSERT_TRUE(root.rect.has_value());
    EXPECT_EQ(root.rect->anchorMax, Vector2(1, 1));
    const TemplateNode* title = root.Resolve("Bg/Title");
    ASSERT_NE(title, nullptr);
    const auto& fields = title->components[0].fields;
    EXPECT_EQ(fields[0].second, FieldValue(std::string("brul_标题")));
    // Variants are equal only when they hold the same alternative, so this also proves that 36 was
    // read as an integer and not as a float.
    EXPECT_EQ(fields[1].second, FieldValue(std::int32_t{36}));
    // An enum in the template keeps both its name and its resolved number, and both must match.
    EXPECT_EQ(fields[2].second, FieldValue(EnumChoice{"MiddleCenter", 1}));
    EXPECT_EQ(fields[3].second, FieldValue(Color(1, 1, 1, 1)));
    const auto& tween = root.Resolve("Bg/Button (1)")->components[2];
    EXPECT_FALSE(tween.enabled);
    // As gives null when the value is of another kind, hence the check before the keys are read.
    const auto* curve = tween.fields[5].second.As<CurveValue>();
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->keys.size(), 2u);
    EXPECT_EQ(curve->keys[0].outTangent, 2.0f);
    // In the template a reference is still a path; it becomes a handle to a live component on
    // instantiation.
    EXPECT_EQ(root.components[3].fields[1].second, FieldValue(PathRef{"Bg/Title", "Text"}));
}

// Builds the example twice and shows that references and event bindings lead into the instance
// they belong to, not into the other one or the template.
TEST_F(TemplateTest, TwoInstancesPointIntoTheirOwnCopies) {
    auto t = Demo();
    // Drops entries left in the shared log, so that index 0 below is the first hook of this
    // instance.
    test::HookLog().clear();
    SceneObject* a = Instantiate(*t);
    // Hooks ran before return, in pre-order and per object in component order.
    ASSERT_GE(test::HookLog().size(), 4u);
    EXPECT_EQ(test::HookLog()[0], "UIDemoForm(Clone).Canvas.created");
    EXPECT_EQ(test::HookLog()[1], "UIDemoForm(Clone).Canvas.enabled");
    // Positions in the log stand for time: the root's last checked component comes before Bg, and
    // Bg before its child Title.
    auto bgAt = std::find(test::HookLog().begin(), test::HookLog().end(), "Bg.Image.created");
    auto titleAt = std::find(test::HookLog().begin(), test::HookLog().end(), "Title.Text.created");
    auto formAt = std::find(test::HookLog().begin(), test::HookLog().end(), "UIDemoForm(Clone).UIDemoForm.created");
    EXPECT_LT(formAt, bgAt);
    EXPECT_LT(bgAt, titleAt);
    // The template holds this tweener disabled, so its enabled hook must not run at all.
    EXPECT_EQ(std::count(test::HookLog().begin(), test::HookLog().end(), "Button (1).ScaleTweener.enabled"), 0);

    // The first instance was made from a reference and this one from the shared pointer, so both
    // ways of calling are covered.
    SceneObject* b = Instantiate(t);
    EXPECT_EQ(a->Name(), "UIDemoForm(Clone)");
    EXPECT_EQ(b->Name(), "UIDemoForm(Clone)");
    auto* formA = a->GetComponent<FakeDemoForm>();
    auto* formB = b->GetComponent<FakeDemoForm>();
    ASSERT_TRUE(formA && formB);
    EXPECT_EQ(formA->StayTime, 2.5f);
    // The same relative path is looked up under a and then under b, so a handle into the wrong
    // tree fails one of these two checks.
    EXPECT_EQ(formA->titleText.TryGet(), a->GetTransform()->Find("Bg/Title")->Owner()->GetComponent<FakeText>());
    EXPECT_EQ(formB->titleText.TryGet(), b->GetTransform()->Find("Bg/Title")->Owner()->GetComponent<FakeText>());
    EXPECT_EQ(formA->titleText->text, "brul_标题");
    EXPECT_EQ(formA->titleText->alignment, test::TextAnchor::MiddleCenter);
    ASSERT_TRUE(formA->goldIcon);
    EXPECT_EQ(formA->goldIcon->Path(), "Sprites/UI/Common/icon_gold");
    ASSERT_TRUE(formA->rowTemplate);
    EXPECT_EQ(formA->rowTemplate->Name(), "DemoRow");
    // TryGet may give null, so the pointer is asserted before it is followed.
    auto* toggleA = formA->ownedOnly.TryGet();
    ASSERT_NE(toggleA, nullptr);
    EXPECT_FALSE(toggleA->isOn);
    EXPECT_EQ(toggleA->graphic.TryGet(), a->GetTransform()->Find("Bg/Filters/OwnedToggle/Check")->Owner()->GetComponent<FakeImage>());

    // Persistent bindings call their own form.
    toggleA->onValueChanged.Invoke(true);
    auto* buttonB = b->GetTransform()->Find("Bg/Button (1)")->Owner()->GetComponent<FakeButton>();
    buttonB->onClick.Invoke();
    EXPECT_EQ(formA->calls, (std::vector<std::string>{"OnOwnedOnly true"}));
    // The button carries two bindings, and they run in the order listed, the second with its
    // stored string argument.
    EXPECT_EQ(formB->calls, (std::vector<std::string>{"OnOk", "OnMode 世界联赛"}));
    auto* tweenA = a->GetTransform()->Find("Bg/Button (1)")->Owner()->GetComponent<FakeScaleTweener>();
    EXPECT_FALSE(tweenA->Enabled());
    EXPECT_EQ(tweenA->style, test::TweenStyle::Once);
    EXPECT_EQ(tweenA->curve.Length(), 2);
    EXPECT_EQ(a->GetTransform()->AsUiRect()->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(a->GetTransform()->Find("Bg")->AsUiRect()->SizeDelta(), Vector2(730, 444));
}

// Copies a live object instead of a template. Handles to objects inside the copied tree must move
// to the copy, while handles to anything outside it stay as they are.
TEST_F(TemplateTest, CopyOfALiveObjectRemapsInsideRefsAndBindings) {
    auto t = Demo();
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* a = Instantiate(*t);
    auto* formA = a->GetComponent<FakeDemoForm>();
    formA->outside = outside;
    // Set on the live form after instantiation, so finding 7 in the copy proves that the copy
    // reads the object's present state and not the template's 2.5.
    formA->StayTime = 7;
    auto* buttonA = a->GetTransform()->Find("Bg/Button (1)")->Owner()->GetComponent<FakeButton>();
    int codeCalls = 0;
    // A listener added from code, unlike the bindings that came with the template; it must not
    // travel to the copy.
    buttonA->onClick.AddListener([&] { ++codeCalls; }).Release();

    SceneObject* copy = Instantiate(*a);
    auto* formC = copy->GetComponent<FakeDemoForm>();
    ASSERT_NE(formC, nullptr);
    // The suffix is added to the current name, which already ends in one from the first
    // instantiation.
    EXPECT_EQ(copy->Name(), "UIDemoForm(Clone)(Clone)");
    EXPECT_EQ(formC->StayTime, 7.0f);
    EXPECT_EQ(formC->outside.TryGet(), outside);
    EXPECT_EQ(formC->titleText.TryGet(), copy->GetTransform()->Find("Bg/Title")->Owner()->GetComponent<FakeText>());
    // Guards against a copied handle that still points at the source's title.
    EXPECT_NE(formC->titleText.TryGet(), formA->titleText.TryGet());
    EXPECT_EQ(formC->goldIcon, formA->goldIcon);
    auto* buttonC = copy->GetTransform()->Find("Bg/Button (1)")->Owner()->GetComponent<FakeButton>();
    // The count is 0 although Invoke below still reaches the form, so ListenerCount leaves the
    // persistent bindings out.
    EXPECT_EQ(buttonC->onClick.ListenerCount(), 0u);
    buttonC->onClick.Invoke();
    EXPECT_EQ(codeCalls, 0);
    EXPECT_EQ(formC->calls, (std::vector<std::string>{"OnOk", "OnMode 世界联赛"}));
    // The copy's button must call the copy's form; an entry here would mean that its binding still
    // led to the source.
    EXPECT_TRUE(formA->calls.empty());
    // The component overload hands back the copy's component.
    FakeText* text = Instantiate(*formA->titleText.Get());
    ASSERT_NE(text, nullptr);
    // Copying a component copies the object that owns it, so the suffix lands on that object's
    // name.
    EXPECT_EQ(text->Owner()->Name(), "Title(Clone)");
}

TEST_F(TemplateTest, InactiveParentHoldsTheHooks) {
    SceneObject* holder = SceneObject::Create("Holder");
    // The holder has to be inactive before the instance is made under it, or the hooks would run
    // at once.
    holder->SetActive(false);
    test::HookLog().clear();
    // The temporary template lives until the end of this statement, which is long enough for
    // Instantiate to return.
    SceneObject* a = Instantiate(*Demo(), holder->GetTransform());
    EXPECT_TRUE(test::HookLog().empty());
    EXPECT_EQ(a->GetTransform()->Parent(), holder->GetTransform());
    // Activating the parent is what lets the held hooks run.
    holder->SetActive(true);
    EXPECT_FALSE(test::HookLog().empty());
}

// One edit to the example text and the full error it must give. The text in from has to occur in
// the example, and its first occurrence is the one replaced.
struct BadCase {
    const char* label;
    const char* from;  // replaced in the example text
    const char* to;
    const char* message;
};

// The expected messages run from the file to the node path, then the component and field, then the
// problem, so an author can find the spot from the message alone. Faults in the document itself,
// such as the version, have no node path.
TEST_F(TemplateTest, MalformedTemplatesGiveOnePreciseErrorEach) {
    const BadCase cases[] = {
        {"unknown type", R"("type": "UiHitTester")", R"("type": "UiHitTest")",
         "Templates/UI/UIDemoForm.template.json: UIDemoForm: unknown component type \"UiHitTest\""},
        {"unknown field", R"("isCanClose": true)", R"("isCanClos": true)",
         "Templates/UI/UIDemoForm.template.json: UIDemoForm: UIManagement: unknown field \"isCanClos\""},
        {"unknown method", R"("method": "OnOk")", R"("method": "OnOK")",
         "Templates/UI/UIDemoForm.template.json: UIDemoForm/Bg/Button (1): Button.onClick: unknown method \"OnOK\" "
         "of UIDemoForm"},
        {"unknown enum", R"("style": "Once")", R"("style": "Twice")",
         "Templates/UI/UIDemoForm.template.json: UIDemoForm/Bg/Button (1): ScaleTweener.style: unknown enum name "
         "\"Twice\" of TweenStyle"},
        {"bad path", R"({"ref": "Bg/Title", "component": "Text"})", R"({"ref": "Bg/Titel", "component": "Text"})",
         "Templates/UI/UIDemoForm.template.json: UIDemoForm: UIDemoForm.titleText: bad path \"Bg/Titel\""},
        {"wrong value kind", R"("fontSize": 36)", R"("fontSize": "36")",
         "Templates/UI/UIDemoForm.template.json: UIDemoForm/Bg/Title: Text.fontSize: expected an integer, got a "
         "string"},
        {"unknown version", R"("version": 1)", R"("version": 2)",
         "Templates/UI/UIDemoForm.template.json: unknown version 2 (supported: 1)"},
        {"wrong component at a path", R"("ref": "Bg/Filters/OwnedToggle", "component": "Toggle")",
         R"("ref": "Bg/Filters", "component": "Toggle")",
         "Templates/UI/UIDemoForm.template.json: UIDemoForm: UIDemoForm.ownedOnly: no Toggle at \"Bg/Filters\""},
        {"argument the method does not take", R"("method": "OnOk"})", R"("method": "OnOk", "arg": {"int": 3}})",
         "Templates/UI/UIDemoForm.template.json: UIDemoForm/Bg/Button (1): Button.onClick: method \"OnOk\" does not "
         "take that argument"},
        {"unknown template", R"({"template": "Templates/UI/DemoRow"})", R"({"template": "Templates/UI/NoRow"})",
         "Templates/UI/UIDemoForm.template.json: UIDemoForm: UIDemoForm.rowTemplate: unknown Template "
         "\"Templates/UI/NoRow\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts from an unedited copy for each case, so the faults do not pile up and a message
        // can come from one edit alone.
        std::string text = test::kDemoFormJson;
        auto at = text.find(c.from);
        // Stops the test when the example no longer contains the text, since replace would throw
        // on npos and hide the real cause.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        try {
            TemplateReader::Parse(text, "Templates/UI/UIDemoForm");
            // Reached only when Parse does not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const DataFormatError& e) {
            // The whole message is compared, so rewording an error in the reader means updating
            // its entry in the table.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Unlike the faults above, a sprite that cannot be found is reported on the console and loading
// goes on.
TEST_F(TemplateTest, MissingSpriteIsLenient) {
    // Both this setting and the console capture must come before Demo(), because the sprite is
    // looked up while the text is parsed.
    AssetCatalog::Current().AnySprite(false);
    test::ConsoleCapture console;
    auto t = Demo();
    const auto& bg = t->root.Resolve("Bg")->components[0];
    // The field keeps its place at index 0 with an empty value instead of being dropped.
    EXPECT_EQ(bg.fields[0].second, FieldValue());
    EXPECT_TRUE(console.Contains("panel_bg"));
}

// Ties builder, writer and reader together: the built tree must save to a fixed text, and that
// text must load back to an equal tree and save to the same bytes.
TEST_F(TemplateTest, BuilderAndLoaderGiveEqualTreesAndSavingIsStable) {
    TemplateBuilder b("Templates/UI/Small");
    auto root = b.Root("Small").Rect(Stretch).Layer("UI");
    root.Add("Canvas").Set("sortingOrder", 101);
    // Child makes the missing nodes on the path. Bg is created here and reused by the next call,
    // which is why the expected text has one Bg with two children.
    root.Child("Bg/Title").Add("Text").Set("text", "brul_标题").Set("color", Color(1, 0, 0, 1)).Set("alignment", "MiddleCenter");
    // The target "." is the template's root. UIDemoForm is added there only further down, so the
    // binding can be checked no earlier than Build.
    root.Child("Bg/Button (1)").Add("Button").OnEvent("onClick", ".", "UIDemoForm", "OnOk").OnEvent(
        "onClick", ".", "UIDemoForm", "OnMode", Json{{"string", "世界联赛"}});
    // The same path finds the node made above, so the tweener becomes its second component.
    root.Child("Bg/Button (1)").Add("ScaleTweener").Enabled(false).Set("duration", 0.3f).Set("from", Vector3(0.8f, 0.8f, 1));
    root.Add("UIDemoForm").Ref("titleText", "Bg/Title", "Text").Set("StayTime", 2.5f);
    auto built = b.Build();

    // Shows which defaults are left out. The stretched root lists anchorMin [0, 0] because that
    // differs from the rect default, while Bg has a default rect and gets {}. The float 0.3f is
    // saved as 0.3 and not with the extra digits it would gain as a double.
    const std::string golden = R"golden({
  "format": "engine-template",
  "version": 1,
  "root": {
    "name": "Small",
    "layer": "UI",
    "rect": {
      "anchorMin": [
        0,
        0
      ],
      "anchorMax": [
        1,
        1
      ],
      "sizeDelta": [
        0,
        0
      ]
    },
    "components": [
      {
        "type": "Canvas",
        "fields": {
          "sortingOrder": 101
        }
      },
      {
        "type": "UIDemoForm",
        "fields": {
          "titleText": {
            "ref": "Bg/Title",
            "component": "Text"
          },
          "StayTime": 2.5
        }
      }
    ],
    "children": [
      {
        "name": "Bg",
        "rect": {},
        "children": [
          {
            "name": "Title",
            "rect": {},
            "components": [
              {
                "type": "Text",
                "fields": {
                  "text": "brul_标题",
                  "color": "#FF0000FF",
                  "alignment": "MiddleCenter"
                }
              }
            ]
          },
          {
            "name": "Button (1)",
            "rect": {},
            "components": [
              {
                "type": "Button",
                "events": {
                  "onClick": [
                    {
                      "target": ".",
                      "component": "UIDemoForm",
                      "method": "OnOk"
                    },
                    {
                      "target": ".",
                      "component": "UIDemoForm",
                      "method": "OnMode",
                      "arg": {
                        "string": "世界联赛"
                      }
                    }
                  ]
                }
              },
              {
                "type": "ScaleTweener",
                "enabled": false,
                "fields": {
                  "duration": 0.3,
                  "from": [
                    0.8,
                    0.8,
                    1
                  ]
                }
              }
            ]
          }
        ]
      }
    ]
  }
}
)golden";
    const std::string saved = TemplateWriter::ToText(*built);
    EXPECT_EQ(saved, golden);
    // Parses the expected text and not the saved one, so the reader is tested even if the
    // comparison above fails.
    auto loaded = TemplateReader::Parse(golden, "Templates/UI/Small");
    EXPECT_TRUE(*loaded == *built);
    EXPECT_EQ(TemplateWriter::ToText(*loaded), saved);

    // The full example too: save, load, save gives the same bytes and the same tree.
    auto demo = Demo();
    // The example's own text need not be in canonical form, so the first save is the baseline for
    // the second.
    const std::string once = TemplateWriter::ToText(*demo);
    auto again = TemplateReader::Parse(once, "Templates/UI/UIDemoForm");
    EXPECT_TRUE(*again == *demo);
    EXPECT_EQ(TemplateWriter::ToText(*again), once);
}

// A shared template carries a higher library's component marked optional: where that type is not registered
// the component is left out with no error, however it is filled; where it is, it is read as strictly as any.
TEST_F(TemplateTest, OptionalComponentsAreLeftOutOnlyWhereTheirTypeIsUnknown) {
    // Returns the builder without building it. Errors therefore come up in Build, where the caller
    // can expect them, and the three parameters choose a known or unknown type and a good or bad
    // field and path.
    auto shared = [](const char* type, const char* field, const char* titleRef) {
        TemplateBuilder b("Templates/UI/Shared");
        auto root = b.Root("Shared").Rect(Stretch);
        root.Add("Image");
        root.Child("Bg/Title").Add("Text").Set("text", "t");
        root.Add(type).Optional().Set(field, 1.5f).Ref("titleText", titleRef, "Text");
        return b;
    };
    {
        test::ConsoleCapture console;
        // An unknown field and a bad path would fail a component of a known type.
        auto t = shared("UICardFace", "NoSuchField", "Bg/Nowhere").Build();
        EXPECT_EQ(console.Size(), 0u);
        // Image alone is left on the root, since the unknown component was dropped.
        ASSERT_EQ(t->root.components.size(), 1u);
        EXPECT_EQ(t->root.components[0].type, "Image");
        // The dropped type is remembered on its node, and SkippedOptionals turns that into a
        // readable line with the node's name.
        EXPECT_EQ(t->root.skippedOptional, std::vector<std::string>{"UICardFace"});
        EXPECT_EQ(TemplateChecks::SkippedOptionals(*t),
                  std::vector<std::string>{"Shared: optional UICardFace is not registered"});
        SceneObject* o = Instantiate(*t);
        EXPECT_NE(o->GetComponent<FakeImage>(), nullptr);
        EXPECT_NE(o->GetTransform()->Find("Bg/Title"), nullptr);
        // Saving keeps what was built; the left-out component is not invented back.
        EXPECT_EQ(TemplateWriter::ToText(*t).find("UICardFace"), std::string::npos);
    }
    {
        auto t = shared("UIDemoForm", "StayTime", "Bg/Title").Build();
        // With a registered type the same builder gives two components, Image at 0 and the
        // optional one at 1.
        ASSERT_EQ(t->root.components.size(), 2u);
        EXPECT_TRUE(t->root.components[1].optional);
        EXPECT_TRUE(t->root.skippedOptional.empty());
        EXPECT_TRUE(TemplateChecks::SkippedOptionals(*t).empty());
        SceneObject* o = Instantiate(*t);
        auto* form = o->GetComponent<FakeDemoForm>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->StayTime, 1.5f);
        EXPECT_EQ(form->titleText.TryGet(), o->GetTransform()->Find("Bg/Title")->Owner()->GetComponent<FakeText>());
        const std::string saved = TemplateWriter::ToText(*t);
        EXPECT_NE(saved.find("\"optional\": true"), std::string::npos);
        // The optional mark is part of the tree comparison's round trip: it is saved, read back
        // and must give an equal template.
        EXPECT_TRUE(*TemplateReader::Parse(saved, "Templates/UI/Shared") == *t);
    }
    // Marking a known type as optional must not soften its checks, so these give the same kind of
    // errors as an ordinary component.
    const struct {
        const char* label;
        TemplateBuilder built;
        std::string message;
    } strict[] = {
        {"a known type's unknown field", shared("UIDemoForm", "NoSuchField", "Bg/Title"),
         "Templates/UI/Shared.template.json: Shared: UIDemoForm: unknown field \"NoSuchField\""},
        {"a known type's bad path", shared("UIDemoForm", "StayTime", "Bg/Nowhere"),
         "Templates/UI/Shared.template.json: Shared: UIDemoForm.titleText: bad path \"Bg/Nowhere\""},
    };
    for (const auto& c : strict) {
        SCOPED_TRACE(c.label);
        try {
            // The builders were made in the table above, outside the try block; the error is
            // expected from Build alone.
            c.built.Build();
            ADD_FAILURE() << "accepted";
        } catch (const DataFormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The mark itself is checked even on a type that is left out.
    std::string text = TemplateWriter::ToText(*shared("UIDemoForm", "StayTime", "Bg/Title").Build());
    // The search relies on the writer's spacing, with one blank after the colon. If the text were
    // not found, replace would throw here and fail the test.
    text.replace(text.find("\"type\": \"UIDemoForm\""), std::string("\"type\": \"UIDemoForm\"").size(),
                 "\"type\": \"UICardFace\"");
    // An unknown type on its own would now load without error, so the exception below can come
    // only from this mark, which is a string where a bool belongs.
    text.replace(text.find("\"optional\": true"), std::string("\"optional\": true").size(), "\"optional\": \"yes\"");
    EXPECT_THROW(TemplateReader::Parse(text, "Templates/UI/Shared"), DataFormatError);
}

// A node can stand for another template's whole tree. The outer template may override settings on
// it and refer to objects inside it.
TEST_F(TemplateTest, InstanceNodesBuildTheOtherTemplateWithOverrides) {
    TemplateBuilder b("Templates/UI/List");
    auto root = b.Root("List").Rect(Stretch);
    root.Child("Row").Instance("Templates/UI/DemoRow").Active(false);
    // Label is not made by this builder; it comes from the row template, so the path has to be
    // followed through the instance.
    root.Add("UIDemoForm").Ref("titleText", "Row/Label", "Text");
    auto t = b.Build();
    SceneObject* o = Instantiate(*t);
    Transform* row = o->GetTransform()->Find("Row");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->Owner()->ActiveSelf());
    auto* form = o->GetComponent<FakeDemoForm>();
    ASSERT_TRUE(form->titleText);
    EXPECT_EQ(form->titleText->text, "row");
    // Label sits directly below Row, so the instanced root became the Row node itself and not an
    // extra child under it.
    EXPECT_EQ(form->titleText->Owner()->GetTransform()->Parent(), row);
}

// Paths with a common start must share their nodes, and siblings must keep the order in which they
// are first named.
TEST_F(TemplateTest, TemplateFromPathsMakesTheNamedRectTree) {
    auto t = test::TemplateFromPaths("Templates/UI/Shop", {"Bg/Scroll View/Viewport/Content", "Bg/Close", "Top"});
    SceneObject* o = Instantiate(*t);
    EXPECT_NE(o->GetTransform()->Find("Bg/Scroll View/Viewport/Content"), nullptr);
    EXPECT_NE(o->GetTransform()->Find("Bg/Close"), nullptr);
    EXPECT_EQ(o->GetTransform()->Find("Bg")->SiblingIndex(), 0);
    EXPECT_NE(o->GetTransform()->Find("Top")->AsUiRect(), nullptr);
    // Scroll View was named first under Bg and takes index 0, so Close comes second.
    EXPECT_EQ(o->GetTransform()->Find("Bg/Close")->SiblingIndex(), 1);
}

}  // namespace Template_test
}  // namespace engine
