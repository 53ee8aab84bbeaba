/*
 * Steps the tween components through quarter-second frames and compares the values they write with
 * positions worked out by hand. The fixture holds a ScaleTweener that goes from 1 to 2 in one
 * second and stays disabled until a test plays it, so many checks just read the scale after some
 * frames. Other tests start tweeners through Begin, or watch finish listeners added in code or
 * bound by a template. Steps within a test build on one another: a run starts from the factor and
 * settings the previous one left.
 */
#include "engine/tween/TweenComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace TweenComponents_test {

constexpr double kTweenComponentsFrame = 0.25;

class TweenComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = SceneObject::Create("Button");
        // The object stays inactive until the fields are set and the component is disabled, so a
        // test decides when the first run begins.
        object->SetActive(false);
        tween = object->AddComponent<ScaleTweener>();
        tween->from = Vector3(1, 1, 1);
        tween->to = Vector3(2, 2, 2);
        tween->duration = 1;
        tween->SetEnabled(false);
        object->SetActive(true);
    }
    void Frame(int n = 1) { rt.StepFrames(n, kTweenComponentsFrame); }
    // One axis is enough, because the fixture's end points are uniform vectors.
    float Scale() const { return object->GetTransform()->LocalScale().x; }

    Runtime& rt = test::CurrentTestRuntime();
    SceneObject* object = nullptr;
    ScaleTweener* tween = nullptr;
};

TEST_F(TweenComponentsTest, PlaysForwardAndReverseThenDisablesItselfAndFinishes) {
    std::vector<std::string> finished;
    // The direction is read when the listener runs, so each entry tells which way the tween was
    // going as it finished.
    tween->SetOnFinished([&] { finished.push_back(tween->IsForward() ? "forward" : "reverse"); });
    tween->PlayForward();
    EXPECT_TRUE(tween->Enabled());
    // One second is four frames, so the factor grows by 0.25 a frame and the scale is 1 plus the
    // factor.
    const float forward[] = {1.25f, 1.5f, 1.75f, 2.0f};
    for (float expected : forward) {
        Frame();
        EXPECT_FLOAT_EQ(Scale(), expected);
    }
    EXPECT_FALSE(tween->Enabled());
    EXPECT_FLOAT_EQ(tween->Factor(), 1.0f);
    EXPECT_EQ(finished, (std::vector<std::string>{"forward"}));
    Frame(2);
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "a finished Once tween stands";

    // The reverse run starts from factor 1, where the forward one stopped: two frames bring it to
    // 0.5 (scale 1.5), two more to 0.
    tween->PlayReverse();
    Frame(2);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    Frame(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(finished, (std::vector<std::string>{"forward", "reverse"}));
}

TEST_F(TweenComponentsTest, ResetDelayTimeScaleStylesAndToggle) {
    // Half a second of delay uses up two frames, so after four frames only 0.5 s has gone into the
    // movement and the scale is 1.5.
    tween->delay = 0.5f;
    tween->PlayForward();
    Frame(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "waiting out the delay";
    Frame(2);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    // The tween is still enabled here. Without a fresh delay the two frames below would bring the
    // scale back to 1.5.
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "shown at once";
    EXPECT_FLOAT_EQ(tween->Factor(), 0.0f);
    Frame(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the delay runs again";
    tween->delay = 0;

    // Scaled time when asked; unscaled by default.
    Time::SetScale(0);
    // The time scale is 0, yet the factor goes from 0 to 0.25, since ignoreTimeScale is still on.
    Frame(1);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    tween->ignoreTimeScale = false;
    Frame(1);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    // Both settings go back to normal, because the cases below count on a full quarter second per
    // frame.
    Time::SetScale(1);
    tween->ignoreTimeScale = true;

    struct Case {
        TweenComponent::Style style;
        int frames;
        float scale;
        bool enabled;
    };
    // Five frames make 1.25 durations. Loop wraps that to factor 0.25, PingPong folds it back to
    // 0.75, and Once stops at 1 and disables itself. Nine frames make 2.25: PingPong has been to
    // the end and back and is at 0.25 again.
    const Case cases[] = {
        {TweenComponent::Style::Loop, 5, 1.25f, true},
        {TweenComponent::Style::PingPong, 5, 1.75f, true},
        {TweenComponent::Style::PingPong, 9, 1.25f, true},
        {TweenComponent::Style::Once, 5, 2.0f, false},
    };
    for (const auto& c : cases) {
        tween->style = c.style;
        // The factor carries over between cases, so it has to be put back to the start before the
        // next run.
        tween->SetFactor(0);
        tween->PlayForward();
        Frame(c.frames);
        EXPECT_FLOAT_EQ(Scale(), c.scale) << static_cast<int>(c.style) << " after " << c.frames;
        EXPECT_EQ(tween->Enabled(), c.enabled) << static_cast<int>(c.style);
        // Loop and PingPong do not finish by themselves and would otherwise still be running when
        // the next case sets its style.
        tween->SetEnabled(false);
    }
    // Toggle: at the end it turns back; at the start it goes forward.
    tween->style = TweenComponent::Style::Once;
    // This places the tween at its end while it is set to go forward, so the first Toggle has to
    // turn it round. Four frames later it is at the start, and the second Toggle sends it forward.
    tween->SetFactor(1);
    tween->PlayForward();
    tween->Toggle();
    Frame(4);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    tween->Toggle();
    Frame(4);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(TweenComponentsTest, BeginReusesTheComponentAndStartsFromThePresentValue) {
    // A style other than Once is set first, so that the check below shows Begin putting it back.
    tween->style = TweenComponent::Style::PingPong;
    object->GetTransform()->SetLocalScale({3, 3, 3});
    ScaleTweener* again = ScaleTweener::Begin(object, 0.5f, Vector3(1, 1, 1));
    EXPECT_EQ(again, tween) << "the component already on the object";
    EXPECT_EQ(object->GetComponents<ScaleTweener>().size(), 1u);
    EXPECT_EQ(again->style, TweenComponent::Style::Once);
    EXPECT_EQ(again->from, Vector3(3, 3, 3));
    // One frame is half of the 0.5 s duration, so the scale is midway between 3 and 1.
    Frame(1);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    // Begin mid-way restarts from where the scale is now.
    ScaleTweener::Begin(object, 1, Vector3(0, 0, 0));
    // The scale was 2 when Begin was called again, so half of the new second leaves 1.
    Frame(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Frame(2);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(tween->Enabled());
    // No duration: at the end at once, and disabled.
    ScaleTweener::Begin(object, 0, Vector3(5, 5, 5));
    EXPECT_FLOAT_EQ(Scale(), 5.0f);
    EXPECT_FALSE(tween->Enabled());
    // A new object gets its own component.
    SceneObject* other = SceneObject::Create("Other");
    ScaleTweener* fresh = ScaleTweener::Begin(other, 1, Vector3(2, 2, 2));
    EXPECT_NE(fresh, tween);
    EXPECT_EQ(fresh->Owner(), other);
}

TEST_F(TweenComponentsTest, OnFinishedListenersCanBeSetAddedAndRemoved) {
    std::vector<std::string> heard;
    // The listeners are kept in variables because RemoveOnFinished must be given the same listener
    // that was added.
    auto a = Signal<>::Listener::FromClosure([&] { heard.push_back("a"); });
    auto b = Signal<>::Listener::FromClosure([&] { heard.push_back("b"); });
    auto c = Signal<>::Listener::FromClosure([&] { heard.push_back("c"); });
    tween->AddOnFinished(a);
    tween->AddOnFinished(b);
    tween->RemoveOnFinished(a);
    // With this duration a run takes exactly one frame.
    tween->duration = 0.25f;
    tween->PlayForward();
    Frame(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
    // Setting replaces what was added before: the reverse run is heard by c and no longer by b.
    tween->SetOnFinished(c);
    tween->PlayReverse();
    Frame(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "c"}));
    // A listener may restart the tween it hears.
    tween->SetOnFinished([this] { tween->PlayForward(); });
    tween->PlayReverse();
    // The tween already stands at its start, so the first frame finishes the reverse run and the
    // listener sends it forward. The second frame reaches scale 2 and finishes again, and the
    // listener plays it once more, which is why it is still enabled.
    Frame(2);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_TRUE(tween->Enabled()) << "played again from inside its own finish";
}

TEST_F(TweenComponentsTest, EachKindMovesItsOwnValue) {
    SceneObject* ui = SceneObject::CreateUi("Panel");
    ui->SetActive(false);
    auto* graphic = ui->AddComponent<Graphic>();
    auto* group = ui->AddComponent<FadeGroup>();
    ui->SetActive(true);
    // Each read maps its own value to a common progress of 0 to 10, so one pair of checks serves
    // all rows. A rotation of 45 degrees reads 45 / 9 = 5, a width of 105 reads 105 - 100 = 5, and
    // a green of 0.5 reads (1 - 0.5) * 10 = 5.
    struct Case {
        const char* what;
        std::function<TweenComponent*()> begin;
        std::function<float()> read;
    };
    const Case cases[] = {
        {"position", [&] { return PositionTweener::Begin(ui, 1, Vector3(10, 0, 0)); },
         [&] { return ui->GetTransform()->LocalPosition().x; }},
        {"rotation", [&] { return RotationTweener::Begin(ui, 1, Vector3(0, 0, 90)); },
         [&] { return ui->GetTransform()->LocalEulerAngles().z / 9.0f; }},
        {"size", [&] { return SizeTweener::Begin(ui, 1, Vector2(110, 10)); },
         [&] { return static_cast<UiRect*>(ui->GetTransform())->SizeDelta().x - 100.0f; }},
        {"colour", [&] { return ColorTweener::Begin(ui, 1, Color(1, 0, 1, 1)); },
         [&] { return (1.0f - graphic->GetColor().g) * 10.0f; }},
        {"alpha of the fade group first", [&] { return AlphaTweener::Begin(ui, 1, 0.0f); },
         [&] { return (1.0f - group->alpha) * 10.0f; }},
    };
    // The lambdas in the table run only inside the loop, so the size set here is what SizeTweener
    // starts from.
    static_cast<UiRect*>(ui->GetTransform())->SetSizeDelta({100, 100});
    for (const auto& c : cases) {
        TweenComponent* t = c.begin();
        Frame(2);
        EXPECT_NEAR(c.read(), 5.0f, 1e-3f) << c.what;
        Frame(2);
        EXPECT_NEAR(c.read(), 10.0f, 1e-3f) << c.what;
        EXPECT_FALSE(t->Enabled()) << c.what;
    }
    // The colour tween ended with alpha 1, so a lower alpha here could only come from the alpha
    // tween.
    EXPECT_FLOAT_EQ(graphic->GetColor().a, 1.0f) << "the alpha went to the group, not the graphic";
}

// The comic page that a template's tweener tells which page finished.
struct ComicPage : Script {
    std::vector<int> finished;
    void OnPageDone(std::int32_t page) { finished.push_back(page); }
};

TEST_F(TweenComponentsTest, ATemplateSetsTheFieldsAndBindsOnFinishedWithAnIntArgument) {
    // The template names its types, fields and method as strings, so they are registered before it
    // is parsed and instantiated.
    RegisterTweenComponentTypes();
    TypeRegistry::Current().Register<ComicPage>("ComicPage").Method("OnPageDone", &ComicPage::OnPageDone);
    auto t = TemplateReader::Parse(R"({"format":"engine-template","version":1,"root":{"name":"Comic",
        "components":[{"type":"ComicPage"},
          {"type":"AlphaTweener","fields":{"from":0,"to":1,"duration":0.5,"style":"Once","ignoreTimeScale":false},
           "events":{"onFinished":[{"target":".","component":"ComicPage","method":"OnPageDone","arg":{"int":3}}]}}]}})",
                                   "Templates/UI/Comic");
    ASSERT_NE(t, nullptr);
    SceneObject* comic = Instantiate(*t);
    auto* page = comic->GetComponent<ComicPage>();
    auto* fade = comic->GetComponent<AlphaTweener>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration, 0.5f);
    EXPECT_FALSE(fade->ignoreTimeScale);
    // No code calls PlayForward: the instantiated tweener runs by itself, and two frames cover its
    // 0.5 s. The page gets the 3 given as the template's argument.
    Frame(2);
    EXPECT_EQ(page->finished, (std::vector<int>{3}));
    EXPECT_FALSE(fade->Enabled());
    // The binding stays through Set: code listeners are replaced, template ones are not.
    int code = 0;
    fade->SetOnFinished([&] { ++code; });
    // This second finish calls both kinds of listener: the page records another 3, and the code
    // listener, set after the first finish, counts 1.
    fade->PlayReverse();
    Frame(2);
    EXPECT_EQ(page->finished, (std::vector<int>{3, 3}));
    EXPECT_EQ(code, 1);
}

}  // namespace TweenComponents_test
}  // namespace engine
