/*
 * Runs the cloud band under fixed seeds and checks its contents, its drift, its repeatability and
 * its timing without templates. MakeBand sets the curves before the first frame, since that frame
 * sets off the 200 warm-up steps. Tests that call Step directly first set `dt` to 0, so the spawn
 * clock starts from a known point.
 */
#include "battle_view/decor/CloudMaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/Rng.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/templates/Template.h"
#include "support/ScopedRuntime.h"

namespace CloudMaker_test {

// A band 100 long, clouds at 1 to 3 units per second every 5 to 10 seconds, up to 2 off the axis.
CloudMaker* MakeBand(bool withTemplates) {
    engine::SceneObject* owner = engine::SceneObject::Create("Clouds");
    auto* maker = owner->AddComponent<CloudMaker>();
    if (withTemplates) {
        for (const char* name : {"CloudA", "CloudB"}) {
            auto t = std::make_shared<engine::Template>(name);
            t->root.name = name;
            maker->CloudObjs.push_back(t);
        }
    }
    // Each curve maps a random number from 0 to 1 onto a range; here 0.5 gives a speed of 2.
    maker->Speed = engine::Curve::Linear(0, 1, 1, 3);
    maker->ZoneWidth = engine::Curve::Linear(0, -2, 1, 2);
    maker->Ratio = engine::Curve::Linear(0, 5, 1, 10);
    maker->ZoneLength = 100;
    return maker;
}

TEST(CloudMakerTest, TheFirstFrameShowsABandOfCloudsThatDriftAndEndPastTheZone) {
    engine::test::ScopedRuntime runtime;
    runtime->Random().Seed(7);
    CloudMaker* maker = MakeBand(true);
    runtime.Frames(1);
    engine::Transform* band = maker->GetTransform();
    // A destroyed cloud must vanish from both the scene and the list, so the two counts have to
    // agree.
    ASSERT_EQ(static_cast<std::size_t>(band->ChildCount()), maker->cloudList.size());
    // One cloud per 5 to 10 s, each living 33 to 100 s: after the 200 warm-up seconds the band holds several.
    ASSERT_GE(maker->cloudList.size(), 4u);
    float nearest = 0;
    float farthest = -1000;
    for (const moveingcloud& c : maker->cloudList) {
        engine::SceneObject* go = c.go.TryGet();
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->Layer(), CloudMaker::kCloudLayer);
        EXPECT_EQ(go->GetTransform()->Parent(), band);
        const engine::Vector3 p = go->GetTransform()->LocalPosition();
        EXPECT_GE(c.sp, 1.0f);
        EXPECT_LE(c.sp, 3.0f);
        EXPECT_LE(c.nowDist, c.maxLength);
        // The distance and the position are updated separately in each move; this checks that they
        // stay in step from the start at x 0.
        EXPECT_NEAR(p.x, -c.nowDist, 1e-3f);
        EXPECT_GE(p.y, -2.0f);
        EXPECT_LE(p.y, 2.0f);
        nearest = std::max(nearest, p.x);
        farthest = std::min(farthest, p.x);
    }
    // Clouds start at x 0 and drift towards negative x, so this asks for one more than 30 units
    // out.
    EXPECT_GT(nearest - farthest, 30.0f);

    // One second: each cloud moves by its own speed.
    const std::vector<moveingcloud> before = maker->cloudList;
    // One second on a cleared clock stays below the smallest Ratio of 5, so this step spawns
    // nothing.
    maker->dt = 0;
    maker->Step(1.0f);
    for (const moveingcloud& c : before) {
        engine::SceneObject* go = c.go.TryGet();
        if (c.nowDist + c.sp > c.maxLength) {
            EXPECT_EQ(go, nullptr) << "a cloud past the zone is destroyed at once";
            continue;
        }
        ASSERT_NE(go, nullptr);
        EXPECT_NEAR(go->GetTransform()->LocalPosition().x, -(c.nowDist + c.sp), 1e-3f);
    }

    // The farthest cloud ends exactly when it passes the zone's length.
    const auto far = std::max_element(maker->cloudList.begin(), maker->cloudList.end(),
                                      [](const auto& a, const auto& b) { return a.nowDist < b.nowDist; });
    const engine::Ref<engine::SceneObject> last = far->go;
    // Seconds until the cloud reaches its limit: 40 units left at speed 2 give 20. It is worked
    // out, and the reference copied, before stepping, since Step may erase or add records and
    // leave `far` invalid.
    const float left = (far->maxLength - far->nowDist) / far->sp;
    maker->dt = 0;
    maker->Step(left * 0.99f);
    EXPECT_NE(last.TryGet(), nullptr);
    maker->dt = 0;
    // The two steps add up to 1.01 of the remaining time: the first ends just short of the limit,
    // the second just past it.
    maker->Step(left * 0.02f);
    EXPECT_EQ(last.TryGet(), nullptr);
    EXPECT_TRUE(std::none_of(maker->cloudList.begin(), maker->cloudList.end(),
                             [&](const moveingcloud& c) { return c.go == last; }));
}

TEST(CloudMakerTest, TheSameSeedMakesTheSameBand) {
    std::vector<std::vector<float>> bands;
    for (int run = 0; run < 2; ++run) {
        engine::test::ScopedRuntime runtime;
        runtime->Random().Seed(11);
        CloudMaker* maker = MakeBand(true);
        runtime.Frames(1);
        std::vector<float> band;
        for (const moveingcloud& c : maker->cloudList) {
            // Plain numbers are kept because the clouds belong to this run's runtime, while the
            // comparison happens after the loop.
            band.push_back(c.sp);
            band.push_back(c.go.TryGet()->GetTransform()->LocalPosition().y);
        }
        bands.push_back(band);
    }
    // Two empty bands would also be equal, so the comparison needs at least one cloud.
    EXPECT_FALSE(bands[0].empty());
    EXPECT_EQ(bands[0], bands[1]);
}

TEST(CloudMakerTest, WithoutTemplatesNoCloudIsMadeAndTheTimingGoesOn) {
    engine::test::ScopedRuntime runtime;
    CloudMaker* maker = MakeBand(false);
    runtime.Frames(1);
    EXPECT_TRUE(maker->cloudList.empty());
    EXPECT_EQ(maker->GetTransform()->ChildCount(), 0);
    // The spawn clock was reset by the warm-up and keeps counting.
    EXPECT_LE(maker->dt, 10.0f);
    maker->dt = 0;
    runtime.Frames(1);
    // One frame of a thirtieth of a second is far below the smallest threshold of 5, so the clock
    // is not reset here.
    EXPECT_NEAR(maker->dt, 1.0f / 30.0f, 1e-4f);
}

}  // namespace CloudMaker_test
