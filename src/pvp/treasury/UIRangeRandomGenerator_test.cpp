#include "pvp/treasury/UIRangeRandomGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/math/Rng.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "support/pvp/PvpTestFixture.h"
#include "ui/framework/CustomResources.h"

namespace UIRangeRandomGenerator_test {

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A burst on a fresh object with the treasury's coin icon, flying to a target far to the right.
class UIRangeRandomGeneratorTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        engine::SceneObject* host = engine::SceneObject::CreateUi("Burst");
        burst = host->AddComponent<UIRangeRandomGenerator>();
        burst->templates = CustomResources::GetTemplateByName("UI/Treasury/TreasuryFlyCoin");
        ASSERT_TRUE(burst->templates);
        engine::SceneObject* to = engine::SceneObject::CreateUi("Target");
        to->GetTransform()->SetPosition({500, 0, 0});
        burst->target = to;
    }

    struct Release {
        double at;
        engine::Vector2 start;
    };

    // Steps `seconds` in frames of `frame`, noting each icon when it first appears under the effect.
    std::vector<Release> Watch(double seconds, double frame) {
        std::vector<Release> seen;
        std::set<const void*> known;
        double now = 0;
        const auto look = [&] {
            for (engine::Transform* child : burst->GetTransform()->Children()) {
                const engine::Ref<engine::SceneObject> ref(child->Owner());
                if (!known.insert(ref.Identity()).second) continue;
                const engine::Vector3 p = child->LocalPosition();
                seen.push_back({now, {p.x, p.y}});
            }
        };
        look();
        while (now < seconds) {
            engine::Runtime::Current()->StepFrames(1, frame);
            now += frame;
            look();
        }
        return seen;
    }

    UIRangeRandomGenerator* burst = nullptr;
};

TEST_F(UIRangeRandomGeneratorTest, ANumberOfZeroReleasesNothing) {
    burst->Num = 0;
    burst->StartPlay();
    EXPECT_TRUE(Watch(1.0, 0.05).empty());
}

// Ten icons 0.2 s apart, each from the ring between 1 and 2 units out, at the points the seeded stream draws.
TEST_F(UIRangeRandomGeneratorTest, TheDefaultsReleaseTenIconsFromTheRingAtIntervals) {
    engine::Runtime::Current()->Random().Seed(20260107);
    engine::Rng expected = engine::Rng::Make(20260107);
    burst->StartPlay();
    const std::vector<Release> seen = Watch(2.5, 0.05);
    ASSERT_EQ(seen.size(), 10u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        // The wait ends in the first frame at or past its 0.2 s.
        if (i > 0) {
            EXPECT_GE(seen[i].at - seen[i - 1].at, 0.2 - 1e-6);
            EXPECT_LE(seen[i].at - seen[i - 1].at, 0.25 + 1e-6);
        }
        const engine::Vector2 want = UIRangeRandomGenerator::StartPosition(expected.InsideUnitCircle(), 1, 1);
        EXPECT_NEAR(seen[i].start.x, want.x, 1e-4);
        EXPECT_NEAR(seen[i].start.y, want.y, 1e-4);
        EXPECT_GE(Length(seen[i].start), 1.0f - 1e-4f);
        EXPECT_LE(Length(seen[i].start), 2.0f + 1e-4f);
    }
}

// The ring's arithmetic: out along the draw's direction past the inner edge; the centre stays put.
TEST_F(UIRangeRandomGeneratorTest, AStartIsPushedPastTheInnerEdgeAndTheCentreStays) {
    const struct {
        engine::Vector2 unit;
        float radius, inner;
        engine::Vector2 start;
    } cases[] = {
        {{0, 0}, 1, 1, {0, 0}},
        {{1, 0}, 1, 1, {2, 0}},
        {{0, -0.5f}, 1, 1, {0, -1.5f}},
        {{0.6f, 0.8f}, 2, 3, {3.0f, 4.0f}},
    };
    for (const auto& c : cases) {
        const engine::Vector2 got = UIRangeRandomGenerator::StartPosition(c.unit, c.radius, c.inner);
        EXPECT_NEAR(got.x, c.start.x, 1e-5);
        EXPECT_NEAR(got.y, c.start.y, 1e-5);
    }
}

}  // namespace UIRangeRandomGenerator_test
