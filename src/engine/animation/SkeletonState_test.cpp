/*
 * Checks playback through a real view and runtime, with a small skeleton file written to a
 * temporary folder. The fixture logs each signal of the state with the number of the frame it came
 * in, and most tests compare that log with times worked out from the animation lengths. Steps go
 * through the runtime, so the view's own scale and freeze take part; direct Update calls bypass
 * them and log under the last frame number. The later tests cover bones, slots, skins and template
 * fields.
 */
#include "engine/animation/SkeletonState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace engine {
namespace SkeletonState_test {

// Frames of 1/8 s keep every time in the tests exact.
constexpr double kSkeletonStateFrame = 0.125;

// At 1/8 s a frame, mana_over lasts 3 frames, idle 4 and in 8. The events of in are listed with
// the later one first, so a log with spark before fire shows that they are sorted by time.
constexpr const char* kHero = R"({"format":"engine-skeleton","version":1,
  "bones":[{"name":"root"},{"name":"arm","parent":"root","x":10,"rotation":90},
           {"name":"fx_attack","parent":"arm","x":5}],
  "slots":[{"name":"body","bone":"root","attachment":"body_a"},{"name":"weapon","bone":"arm"}],
  "skins":{"default":{"body":["body_a"]},"gold":{"body":["body_gold"],"weapon":["sword_gold"]}},
  "animations":[{"name":"in","duration":1.0,"events":[{"time":0.5,"name":"fire","int":7,"float":1.5},
                                                      {"time":0.25,"name":"spark","string":"a"}]},
                {"name":"idle","duration":0.5,"events":[{"time":0,"name":"step"}]},
                {"name":"mana_over","duration":0.375}]})";

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Load reads it.
        std::ofstream(folder.Path() / "Hero.skeleton.json", std::ios::binary) << kHero;
        AssetCatalog::Current().SetFolder(folder.Path().string());
        data = Assets::Load<SkeletonData>("Hero");
        ASSERT_NE(data, nullptr);
        object = SceneObject::Create("Hero");
        view = object->AddComponent<SkeletonView>();
        view->skeletonDataAsset = data;
        // Asking for the state builds it from the asset just set. The raw pointer holds only while
        // the view keeps that asset, so tests must not swap it.
        state = view->state();
        ASSERT_NE(state, nullptr);
        // Every signal of the state, with the frame it came in.
        Listen(state->Start, "start");
        Listen(state->Interrupt, "interrupt");
        Listen(state->End, "end");
        Listen(state->Complete, "complete");
        // An event without a string payload leaves a space at the end of its line, hence expected
        // texts such as "4 event in fire 7 ". The float payload is not logged.
        state->Event.AddListener([this](TrackEntry& e, const SkeletonEvent& ev) {
            log.push_back(Frame() + " event " + e.AnimationName() + " " + ev.name + " " +
                          std::to_string(ev.intValue) + " " + ev.stringValue);
        }).Release();
    }
    void Listen(Signal<TrackEntry&>& signal, std::string what) {
        signal.AddListener([this, what](TrackEntry& e) { log.push_back(Frame() + " " + what + " " + e.AnimationName()); })
            .Release();
    }
    std::string Frame() const { return std::to_string(frames); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Counted before the runtime steps, so signals of the first step are logged as frame
            // 1.
            ++frames;
            rt.StepFrames(1, kSkeletonStateFrame);
        }
    }

    Runtime& rt = test::CurrentTestRuntime();
    test::TempFolder folder;
    std::shared_ptr<SkeletonData> data;
    SceneObject* object = nullptr;
    SkeletonView* view = nullptr;
    SkeletonState* state = nullptr;
    std::vector<std::string> log;
    int frames = 0;
};

TEST_F(SkeletonTest, FiresEventsInTimeOrderAndCompletesAtTheRightFrames) {
    state->SetAnimation(0, "in", false);
    // Spark at 0.25 falls in frame 2, fire at 0.5 in frame 4 and the end at 1.0 in frame 8. The
    // two further frames add no signal, but the track time runs on to 10 * 0.125 = 1.25.
    Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"1 start in", "2 event in spark 0 a", "4 event in fire 7 ",
                                             "8 complete in"}));
    EXPECT_TRUE(state->GetCurrent(0)->IsComplete());
    EXPECT_FLOAT_EQ(state->GetCurrent(0)->TrackTime(), 1.25f);
}

TEST_F(SkeletonTest, ALoopCompletesAtEveryMultipleAndRefiresItsEventAtTheLoopStart) {
    state->SetAnimation(0, "idle", true);
    Step(9);
    // A frame that ends exactly at a loop's end completes it; the next pass starts in the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"1 start idle", "1 event idle step 0 ", "4 complete idle",
                                             "5 event idle step 0 ", "8 complete idle", "9 event idle step 0 "}));
    log.clear();
    // One long frame passes three ends: each completes, in order with the events.
    state->Update(1.5f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "9 complete idle"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "9 event idle step 0 "), 3);
}

TEST_F(SkeletonTest, QueuedAnimationsFollowAtTheEndOrAfterTheirDelay) {
    struct Case {
        const char* what;
        std::function<void(SkeletonState&)> set;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"after a one-shot ends",
         [](SkeletonState& s) {
             s.SetAnimation(0, "mana_over", false);
             // The delay of 0 becomes 0.375, the length of mana_over, so the handover comes in
             // frame 3. Nothing is left over, yet idle still starts there and fires its event at
             // time 0.
             s.AddAnimation(0, "idle", true, 0);
         },
         {"1 start mana_over", "3 complete mana_over", "3 interrupt mana_over", "3 end mana_over", "3 start idle",
          "3 event idle step 0 "}},
        {"at the end of a loop's present pass",
         [](SkeletonState& s) {
             s.SetAnimation(0, "idle", true);
             // The handover at 0.5 comes in frame 4, and idle's step event for a second pass never
             // fires because mana_over has taken the track.
             s.AddAnimation(0, "mana_over", false, 0);
         },
         {"1 start idle", "1 event idle step 0 ", "4 complete idle", "4 interrupt idle", "4 end idle",
          "4 start mana_over"}},
        {"a delay counts from the previous start",
         [](SkeletonState& s) {
             s.SetAnimation(0, "in", false);
             // Spark lies exactly on the handover time and still fires, as the end of a window is
             // included. The entry is cut off before its end, so there is no complete line.
             s.AddAnimation(0, "mana_over", false, 0.25f);
         },
         {"1 start in", "2 event in spark 0 a", "2 interrupt in", "2 end in", "2 start mana_over"}},
        {"on an empty track, after the delay",
         [](SkeletonState& s) { s.AddAnimation(0, "mana_over", false, 0.25f); },
         {"2 start mana_over"}},
    };
    for (const auto& c : cases) {
        // Clearing fires End for the previous case's entry, so it has to come before the log is
        // emptied.
        state->ClearTracks();
        log.clear();
        frames = 0;
        c.set(*state);
        Step(4);
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(SkeletonTest, TheQueuedEntryPlaysTheTimeLeftOverInTheSameFrame) {
    state->SetAnimation(0, "mana_over", false);
    state->AddAnimation(0, "idle", true, 0);
    state->Update(0.5f);  // 0.375 of mana_over, then 0.125 of idle
    auto idle = state->GetCurrent(0);
    ASSERT_EQ(idle->AnimationName(), "idle");
    EXPECT_FLOAT_EQ(idle->TrackTime(), 0.125f);
}

TEST_F(SkeletonTest, TrackTimeCanBeSetAndSkipsWhatLiesBefore) {
    auto entry = state->SetAnimation(0, "in", false);
    // Three frames from 0.625 reach 1.0 exactly. Both events lie before the new time and are
    // skipped, while Start still fires at the first update.
    entry->SetTrackTime(0.625f);
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"1 start in", "3 complete in"}));
    // Set on a running entry, to exactly an event's time: the event fires at the next update.
    log.clear();
    entry = state->SetAnimation(0, "in", false);
    Step(1);
    // The entry stood at 0.125 after frame 4. The next window runs from 0.5 to 0.625 with its
    // start included, so fire is due in frame 5.
    entry->SetTrackTime(0.5f);
    Step(1);
    EXPECT_EQ(log.back(), "5 event in fire 7 ");
}

TEST_F(SkeletonTest, ScalesMultiplyAndAFrozenViewStands) {
    auto entry = state->SetAnimation(0, "in", false);
    state->timeScale = 2;
    entry->timeScale = 0.5f;
    view->timeScale = 2;
    // A frame advances the entry by 0.125 * 2 * 2 * 0.5 = 0.25, the product of the view's, state's
    // and entry's scales, so two frames give 0.5.
    Step(2);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
    view->freeze = true;
    Step(2);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
}

TEST_F(SkeletonTest, AnUnknownAnimationFailsAndChangesNothing) {
    auto entry = state->SetAnimation(0, "idle", true);
    EXPECT_THROW(state->SetAnimation(0, "nope", false), ArgumentError);
    EXPECT_THROW(state->AddAnimation(0, "nope", false, 0), ArgumentError);
    // The name is known here, so it is the track index that throws; -1 and kMaxTracks are the
    // nearest values outside the range.
    EXPECT_THROW(state->SetAnimation(-1, "idle", false), ArgumentRangeError);
    EXPECT_THROW(state->SetAnimation(SkeletonState::kMaxTracks, "idle", false), ArgumentRangeError);
    EXPECT_EQ(state->GetCurrent(0), entry);
    // Reading a track that was never used gives null and does not create it.
    EXPECT_EQ(state->GetCurrent(7), nullptr);
    try {
        state->SetAnimation(0, "nope", false);
    } catch (const ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos);
    }
    // A view that starts with an unknown animation logs it and stays empty.
    test::ConsoleCapture console;
    auto* other = SceneObject::Create("Other")->AddComponent<SkeletonView>();
    other->startingAnimation = "nope";
    other->skeletonDataAsset = data;
    // The state is built in this call, after the capture has begun. Initialize catches the
    // lookup's exception and keeps the state, which is why it is not null while its track is
    // empty.
    ASSERT_NE(other->state(), nullptr);
    EXPECT_EQ(other->state()->GetCurrent(0), nullptr);
    EXPECT_TRUE(console.Contains("Animation not found: nope", LogKind::Error));
}

TEST_F(SkeletonTest, ListenersMayReplaceTheAnimationAndEndWithTheirComponent) {
    // A listener that replaces the animation on completion: the old entry's walk stops there.
    auto entry = state->SetAnimation(0, "idle", true);
    // The listener sits on this entry and not on the state, so the completion of mana_over does
    // not trigger it again.
    entry->Complete.AddListener([this](TrackEntry&) { state->SetAnimation(0, "mana_over", false); }).Release();
    Step(4);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "mana_over");
    EXPECT_EQ(std::count(log.begin(), log.end(), "4 event idle step 0 "), 0);

    // A listener tied to a component is not called once the component is gone.
    auto* owner = SceneObject::Create("Listener")->AddComponent<Script>();
    int heard = 0;
    state->Complete.AddListener(DelegateTarget::Closure(Ref<Script>(owner)), [&heard](TrackEntry&) { ++heard; })
        .Release();
    // Replaced in frame 4, mana_over starts from 0 in frame 5 and completes in frame 7, the one
    // completion heard.
    Step(3);
    EXPECT_EQ(heard, 1);
    state->SetAnimation(0, "mana_over", false);
    SceneObject::DestroyImmediate(owner->Owner());
    // The animation completes a second time within these frames, so the unchanged count shows that
    // the listener went with its component.
    Step(3);
    EXPECT_EQ(heard, 1);
}

TEST_F(SkeletonTest, EmptyAnimationsAndClearingEndTheEntries) {
    state->SetAnimation(0, "idle", true);
    Step(1);
    log.clear();
    auto empty = state->SetEmptyAnimation(0, 0);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    // Both signals come from the call itself and not from an update, so they carry the number of
    // the last frame, 1.
    EXPECT_EQ(log, (std::vector<std::string>{"1 interrupt idle", "1 end idle"}));
    // With no length the empty entry completes at its first update, in frame 2, and stays on the
    // track without completing again in frame 3.
    Step(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "2 complete <empty>"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "3 complete <empty>"), 0);
    state->ClearTracks();
    // Clearing ends the entry without an interrupt, as nothing replaces it.
    EXPECT_EQ(log.back(), "3 end <empty>");
    EXPECT_EQ(state->GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, BonesSlotsAndSkinsComeFromTheData) {
    Skeleton* s = view->skeleton();
    ASSERT_NE(s, nullptr);
    const auto* fx = s->FindBone("fx_attack");
    ASSERT_NE(fx, nullptr);
    // The arm sits at x 10 and is turned by 90 degrees, so the 5 units along it point up: the bone
    // lands at (10, 5).
    EXPECT_NEAR(fx->worldX, 10.0f, 1e-4f);
    EXPECT_NEAR(fx->worldY, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(fx->worldRotation, 90.0f);
    EXPECT_EQ(s->FindBone("nope"), nullptr);
    object->GetTransform()->SetPosition({100, 0, 0});
    const Vector3 world = view->BoneWorldPosition("fx_attack");
    EXPECT_NEAR(world.x, 110.0f, 1e-4f);
    EXPECT_NEAR(world.y, 5.0f, 1e-4f);
    // The bones lie at (0, 0), (10, 0) and (10, 5). With the object moved by 100, the middle in x
    // is 105, and half the height of 5 is 2.5.
    const Bounds b = view->bounds();
    EXPECT_NEAR(b.center.x, 105.0f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 2.5f, 1e-4f);

    struct Case {
        const char* what;
        std::function<bool(Skeleton&)> act;
        bool ok;
        const char* body;
        const char* weapon;
    };
    // The rows run in order on one skeleton, and each starts from the slots the row before left.
    // Calls that fail must leave both slots as they were, so those rows repeat the previous
    // values.
    const Case cases[] = {
        {"setup pose", [](Skeleton&) { return true; }, true, "body_a", ""},
        {"attachment not in any skin", [](Skeleton& k) { return k.SetAttachment("weapon", "sword_gold"); }, false,
         "body_a", ""},
        {"unknown skin", [](Skeleton& k) { return k.SetSkin("silver"); }, false, "body_a", ""},
        {"skin", [](Skeleton& k) { return k.SetSkin("gold"); }, true, "body_gold", "sword_gold"},
        {"clear a slot", [](Skeleton& k) { return k.SetAttachment("weapon", ""); }, true, "body_gold", ""},
        {"the default skin's attachment", [](Skeleton& k) { return k.SetAttachment("body", "body_a"); }, true,
         "body_a", ""},
        {"unknown slot", [](Skeleton& k) { return k.SetAttachment("tail", ""); }, false, "body_a", ""},
        {"slots to setup", [](Skeleton& k) { k.SetSlotsToSetupPose(); return true; }, true, "body_a", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.act(*s), c.ok) << c.what;
        EXPECT_EQ(s->FindSlot("body")->attachment, c.body) << c.what;
        EXPECT_EQ(s->FindSlot("weapon")->attachment, c.weapon) << c.what;
    }
}

TEST_F(SkeletonTest, TemplateFieldsReachTheSharedSkeletonSettingsOfTheComponent) {
    RegisterAnimationTypes();
    const TypeInfo* type = TypeRegistry::Current().Find("SkeletonView");
    ASSERT_NE(type, nullptr);
    const TypeSpec* owner = nullptr;
    const FieldSpec* scale = TemplateTypes::FindField(type, "timeScale", &owner);
    const FieldSpec* animation = TemplateTypes::FindField(type, "startingAnimation", &owner);
    ASSERT_NE(scale, nullptr);
    ASSERT_NE(animation, nullptr);
    // The setters take the pointer made by the owner that FindField reported, not the view itself.
    // One pointer serves both fields here, which relies on both having the same owner.
    void* self = owner->self(view);
    scale->set(self, FieldValue(0.5f));
    animation->set(self, FieldValue(std::string("idle")));
    EXPECT_FLOAT_EQ(view->timeScale, 0.5f);
    EXPECT_EQ(view->startingAnimation, "idle");
    EXPECT_NE(TemplateTypes::FindField(TypeRegistry::Current().Find("Animator"), "controller"), nullptr);
}

}  // namespace SkeletonState_test
}  // namespace engine
