/*
 * Steps the effect scripts through a test runtime and checks where they stand, what they show and
 * when they are gone. A frame lasts 1/30 s, so the frame counts in the tests follow from the
 * durations given to the scripts. Objects are built bare and their template fields filled in by
 * hand; a Ref to the owner then tells whether the object still exists after a run.
 */
#include "battle_view/hooks/BattleFxScripts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle_view/hand/manafly.h"
#include "config/GameDatas.h"
#include "config/dCard_Other.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Image.h"
#include "support/BoardBuilder.h"
#include "support/ScopedRuntime.h"

namespace BattleFxScripts_test {

using battle::test::BoardBuilder;

// A runtime with a picture for every sprite name.
class FxScriptTest : public ::testing::Test {
public:
    void SetUp() override {
        // The hook is shared by the whole process, so the earlier one is kept and put back in
        // TearDown.
        previous = GameDatas::SetResourceLookupHook(
            {[](const std::string& name) { return std::make_shared<engine::Sprite>(name); }, nullptr});
    }
    void TearDown() override {
        // Many of these objects destroy themselves during a test; their Refs are then empty and
        // are skipped here.
        for (const auto& o : made) {
            if (engine::SceneObject* x = o.TryGet()) engine::SceneObject::DestroyImmediate(x);
        }
        GameDatas::SetResourceLookupHook(previous);
    }

    template <class T>
    T* Make(const std::string& name, engine::Vector3 at = {}) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->GetTransform()->SetPosition(at);
        made.emplace_back(o);
        return o->AddComponent<T>();
    }
    // An icon flight with its picture on a child.
    getcardefc* Flight(float destime, float fltdelay, engine::Vector3 at = {}) {
        auto* flight = Make<getcardefc>("Flight", at);
        engine::SceneObject* icon = engine::SceneObject::Create("Icon");
        // The picture sits on a child because the icon's scale and offset are written to the
        // image's own transform; on the flight itself they would disturb its position.
        icon->GetTransform()->SetParent(flight->GetTransform(), false);
        flight->sp = icon->AddComponent<engine::Image>();
        flight->destime = destime;
        flight->fltdelay = fltdelay;
        return flight;
    }
    void Frames(int n) { runtime.Frames(n); }

    // Declared first and so destroyed last, after the Refs in `made`.
    engine::test::ScopedRuntime runtime;
    ResourceLookupHook previous;
    std::vector<engine::Ref<engine::SceneObject>> made;
};

TEST_F(FxScriptTest, AFlyingIconWaitsItsDelayFliesLinearlyInFrontAndDestroysItselfAtTheEnd) {
    auto card = BoardBuilder::UnitCard(1001, 1, 1);
    card->IconScale = 1;
    card->IconOffsetX = 4;
    card->IconOffsetY = -2;
    getcardefc* flight = Flight(0.5f, 0.09f, engine::Vector3(0, 0, 0));
    const engine::Ref<engine::SceneObject> object(flight->Owner());
    flight->Init(1001, engine::Vector2(30, 60));
    EXPECT_EQ(flight->sp->sprite->Name(), "1001");
    // (IconScale 1 + 1) × the default share 1 = 2.
    EXPECT_EQ(flight->sp->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(flight->sp->GetTransform()->LocalPosition(), engine::Vector3(4, -2, 0));
    // 0.09 s of wait: it has run out after three frames and the flight starts on the fourth.
    Frames(3);
    // The wait goes 0.09, 0.057, 0.023, -0.01; the value is tested before it is reduced, so only
    // the next frame sees it below zero.
    EXPECT_FALSE(flight->flying);
    Frames(1);
    EXPECT_TRUE(flight->flying);
    EXPECT_FLOAT_EQ(flight->GetTransform()->LocalPosition().z, getcardefc::kFlightZ);
    Frames(6);
    // Six frames in: 0.2 s of 0.5 flown.
    EXPECT_NEAR(flight->GetTransform()->Position().x, 12, 0.01f);
    EXPECT_NEAR(flight->GetTransform()->Position().y, 24, 0.01f);
    // Eighteen frames after the start would be 0.6 s, past the 0.5 s of the flight.
    Frames(12);
    EXPECT_FALSE(object);
}

TEST_F(FxScriptTest, EdgeTimingsOfAFlightAndAnUnknownCardFlyingWithTheDefaultIconValues) {
    // Already negative: flying from the first frame.
    getcardefc* early = Flight(1, -1);
    early->Init(1001, engine::Vector2(10, 0));
    Frames(1);
    EXPECT_TRUE(early->flying);
    // Past its time from the start: gone on its first flying frame.
    getcardefc* late = Flight(0.2f, -1);
    const engine::Ref<engine::SceneObject> lateObject(late->Owner());
    // 1 s already exceeds the 0.2 s flight, so OnFrame skips the movement and goes straight to the
    // destruction.
    late->flytime = 1;
    late->Init(1001, engine::Vector2(10, 0));
    Frames(1);
    EXPECT_FALSE(lateObject);

    getcardefc* unknown = Flight(0.1f, -1);
    const engine::Ref<engine::SceneObject> unknownObject(unknown->Owner());
    // A scale other than 1 beforehand shows that an unknown card resets it and does not just leave
    // it alone.
    unknown->sp->GetTransform()->SetLocalScale(engine::Vector3(3, 3, 3));
    unknown->Init(424242, engine::Vector2(5, 5));
    EXPECT_EQ(unknown->sp->sprite, nullptr);
    EXPECT_EQ(unknown->sp->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    // The fifth flying frame sees 4/30 = 0.133 s, which is past 0.1 s; the sixth is spare.
    Frames(6);
    EXPECT_FALSE(unknownObject);
}

TEST_F(FxScriptTest, ASpellTipShowsASupportCardsIconAtFourFifthsAndGoesWithoutACard) {
    auto card = BoardBuilder::SupportCard(2001, "");
    card->IconScale = 0.5f;
    auto* tip = Make<spellTip>("Tip");
    // The image is on the tip itself here, so the icon's scale can be read from the tip's
    // transform below: (0.5 + 1) × 0.8 = 1.2.
    tip->Icon = tip->Owner()->AddComponent<engine::Image>();
    tip->InitSpellTip(card);
    EXPECT_EQ(tip->Icon->sprite->Name(), "2001");
    EXPECT_NEAR(tip->GetTransform()->LocalScale().x, 1.2f, 1e-5f);

    auto* empty = Make<spellTip>("Empty");
    const engine::Ref<engine::SceneObject> object(empty->Owner());
    empty->InitSpellTip(nullptr);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(FxScriptTest, AManaBallFollowsItsCurveThenBurstsAndFadesOverAFifthOfASecondAndGoes) {
    auto* ball = Make<manafly>("Ball", engine::Vector3(0, 0, 7));
    auto* sprite = ball->Owner()->AddComponent<engine::SpriteRenderer>();
    ball->obj = ball->Owner();
    ball->manaball = sprite;
    ball->flytime = 0.3f;
    // All of the way at once: the curve, not the clock, places the ball.
    ball->flycurv = engine::Curve::Linear(0, 1, 1, 1);
    const engine::Ref<engine::SceneObject> object(ball->Owner());
    ball->Init(engine::Vector2(0, 0), engine::Vector2(90, 30));
    EXPECT_EQ(ball->endpos, engine::Vector3(0, 0, 7));
    // The curve is flat at 1, so the ball stands at the second point before a single frame has
    // run.
    EXPECT_EQ(ball->GetTransform()->Position(), engine::Vector3(90, 30, 0));
    // 12 frames are 0.4 s: the 0.3 s flight is over and about half of the 0.2 s burst has passed.
    Frames(12);
    // The burst: growing and fading.
    const float a = sprite->color.a;
    const float s = sprite->GetTransform()->LocalScale().x;
    EXPECT_LT(a, 1.0f);
    EXPECT_GT(s, 0.6f);
    Frames(1);
    EXPECT_LT(sprite->color.a, a);
    EXPECT_GT(sprite->GetTransform()->LocalScale().x, s);
    // 19 frames in all are 0.63 s, beyond the 0.5 s of flight and burst together.
    Frames(6);
    EXPECT_FALSE(object);
}

TEST_F(FxScriptTest, ADrainOpensItsObjectWhenEveryPartHasArrivedAndAtOnceWithoutParts) {
    // With no parts there are no movers to wait for, so the first frame already counts as arrived.
    auto* none = Make<drainSp>("Drain");
    engine::SceneObject* open = engine::SceneObject::Create("Open");
    made.emplace_back(open);
    open->SetActive(false);
    none->arriveOpenGo = open;
    Frames(1);
    EXPECT_TRUE(open->ActiveSelf());

    auto* drain = Make<drainSp>("Drain2");
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    made.emplace_back(target);
    target->GetTransform()->SetPosition(engine::Vector3(50, 0, 0));
    engine::SceneObject* part = engine::SceneObject::Create("Part");
    part->GetTransform()->SetParent(drain->GetTransform(), false);
    // An offset for OnStarted to clear, as parts start from the drain's own origin.
    part->GetTransform()->SetLocalPosition(engine::Vector3(9, 9, 9));
    engine::SceneObject* burst = engine::SceneObject::Create("Burst");
    made.emplace_back(burst);
    burst->SetActive(false);
    drain->target = target;
    drain->parts = {engine::Ref<engine::SceneObject>(part)};
    drain->Gav = engine::Curve::Linear(0, 2, 1, 8);
    drain->arriveOpenGo = burst;
    Frames(1);
    // The fields were set after AddComponent, so one mover here shows that OnStarted ran only with
    // the first frame and saw them.
    EXPECT_EQ(drain->ml.size(), 1u);
    EXPECT_FLOAT_EQ(drain->randomForce, 12);
    EXPECT_FLOAT_EQ(drain->upForce, 8);
    EXPECT_FALSE(burst->ActiveSelf());
    // The arrival frame is not fixed, so the loop waits up to 600 frames (20 s); a part that never
    // arrives fails the check below and does not hang the test.
    for (int i = 0; i < 600 && !burst->ActiveSelf(); ++i) Frames(1);
    EXPECT_TRUE(burst->ActiveSelf());
    EXPECT_TRUE(drain->ml[0].arrive);
}

TEST_F(FxScriptTest, ADelayedActivationOpensItsObjectAfterItsTimeAndRemovesItself) {
    auto* delay = Make<delayEn>("Delay");
    // Taken now because `delay` must not be used once the script has removed itself.
    engine::SceneObject* holder = delay->Owner();
    engine::SceneObject* co = engine::SceneObject::Create("Co");
    made.emplace_back(co);
    co->SetActive(false);
    delay->co = co;
    delay->dt = 0.2f;
    // Six frames use up the 0.2 s almost exactly, and the script opens its object only below zero;
    // the two frames after that leave room for rounding.
    Frames(6);
    EXPECT_FALSE(co->ActiveSelf());
    Frames(2);
    EXPECT_TRUE(co->ActiveSelf());
    Frames(1);
    EXPECT_EQ(holder->GetComponent<delayEn>(), nullptr);
}

}  // namespace BattleFxScripts_test
