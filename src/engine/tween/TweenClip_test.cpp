/*
 * Steps a clip through frames of the test runtime and checks the object's position, the number of
 * completions and when the tween is gone. Make sets up a linear move of x from 0 to 4 over the
 * default 1 second; Frame steps quarter seconds, so a playing clip gains 1 per frame.
 */
#include "engine/tween/TweenClip.h"

#include <gtest/gtest.h>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace TweenClip_test {

constexpr double kTweenClipFrame = 0.25;

struct TweenClipTest : ::testing::Test {
    TweenClip* Make(bool autoPlay, bool autoKill) {
        object = SceneObject::Create("Clip");
        // Inactive while the fields are set, because the clip makes its tween from them when it
        // starts.
        object->SetActive(false);
        auto* clip = object->AddComponent<TweenClip>();
        clip->kind = TweenClip::Kind::LocalMove;
        clip->endValueV3 = Vector3(4, 0, 0);
        clip->ease = Ease::Linear;
        clip->autoPlay = autoPlay;
        clip->autoKill = autoKill;
        clip->id = "clip";
        clip->onComplete.AddListener([this] { ++completed; }).Release();
        object->SetActive(true);
        return clip;
    }
    float X() const { return object->GetTransform()->LocalPosition().x; }
    void Frame(int n = 1) { rt.StepFrames(n, kTweenClipFrame); }

    Runtime& rt = test::CurrentTestRuntime();
    SceneObject* object = nullptr;
    int completed = 0;
};

TEST_F(TweenClipTest, AutoPlayRunsAtStartAndOnCompleteFires) {
    TweenClip* clip = Make(true, true);
    Frame(2);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    Frame(2);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(clip->GetTween(), nullptr) << "auto-killed";
}

TEST_F(TweenClipTest, AWaitingClipPlaysRewindsRestartsAndKills) {
    TweenClip* clip = Make(false, false);
    Frame(2);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "waits for Play";
    clip->Play();
    Frame(4);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(completed, 1);
    clip->Rewind();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    clip->Restart();
    Frame(2);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_EQ(Tweens::KillById("clip"), 1);
    EXPECT_EQ(clip->GetTween(), nullptr);
    // A control call after a kill makes the tween again, from where the object is.
    clip->Restart();
    // The new tween starts at 2, where the kill left the object. Only this run adds to the count,
    // as the one before was killed halfway.
    Frame(4);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(completed, 2);
    // With auto-kill off the finished tween is still active here, so the count drops to 0 only
    // because destroying the object ends it.
    SceneObject::DestroyImmediate(object);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace TweenClip_test
}  // namespace engine
