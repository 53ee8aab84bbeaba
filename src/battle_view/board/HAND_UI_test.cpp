/*
 * Checks the board layout, the grid's bounds, the avatar's reactions, the clash of the strikes and
 * the scaling of the background. SidesTest builds two bare sides by hand and needs only a session,
 * while SideViewTest runs a whole battle view world and moves it on frame by frame. In that world
 * the audio hook and the guide are replaced by recorders, so sounds and suspend requests can be
 * compared as lists and counts. Effects that follow a wait are seen only after the test has run
 * enough frames.
 */
#include "battle_view/board/HAND_UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "battle_view/BattleViewSetup.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "battle_view/board/BattleBGSC.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/CellGrid.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleViewTemplate.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/animation/Particles.h"
#include "engine/device/Device.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "support/ConsoleCapture.h"
#include "support/hooks/RecordingAssetsHooks.h"
#include "support/BattleServicesDouble.h"

namespace HAND_UI_test {

// Two sides of nine cells each, as the battle view holds them, with the session of a local player.
class SidesTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle_view::RegisterTypes();
        // The three-argument Initialize takes the local player from the session, so one must exist
        // before a side is laid out.
        GameCenter::battleSystem = std::make_unique<BattleSessionSystem>(
            services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
        for (HAND_UI** side : {&p1, &p2}) {
            engine::SceneObject* root = engine::SceneObject::Create("Side");
            roots.push_back(root);
            *side = root->AddComponent<HAND_UI>();
            for (std::size_t k = 0; k < HAND_UI::kCells; ++k) {
                engine::SceneObject* cell = engine::SceneObject::Create("Cell");
                // Only the roots are kept for TearDown, so each cell hangs under its side's root
                // to be removed with it.
                cell->GetTransform()->SetParent(root->GetTransform());
                (*side)->CELLS[k] = cell->AddComponent<BattleCell>();
            }
        }
    }
    void TearDown() override {
        for (engine::SceneObject* root : roots) engine::SceneObject::DestroyImmediate(root);
        GameCenter::battleSystem.reset();
    }

    // The board column and row of each of the side's cells, in CELLS order.
    static std::vector<std::array<std::int32_t, 2>> Layout(const HAND_UI& side) {
        std::vector<std::array<std::int32_t, 2>> out;
        // GlobalX is the column on the whole board, 0 to 5, so player 1's cells start at 3.
        for (const auto& cell : side.CELLS) out.push_back({cell->GlobalX(), cell->Y});
        return out;
    }

    BattleServicesDouble services;
    std::vector<engine::SceneObject*> roots;
    HAND_UI* p1 = nullptr;
    HAND_UI* p2 = nullptr;
};

TEST_F(SidesTest, EachPlayerSeesHisOwnHalfOnTheLeftWhileTheBoardKeepsTheRulesCoordinates) {
    struct Case {
        std::int32_t local;
        std::array<std::int32_t, 2> p1First;
        std::array<std::int32_t, 2> p1Last;
        std::array<std::int32_t, 2> p2First;
    };
    // With local player 0 neither side is mirrored, so the first cells land at columns 0 and 3.
    // With local player 1 both are: p1 is player 1, its first cell gets x 2 and column 2 + 3 = 5,
    // its last x 0 and column 3, while p2's first cell lands at column 2.
    for (const Case& c : {Case{0, {0, 0}, {2, 2}, {3, 0}}, Case{1, {5, 0}, {3, 2}, {2, 0}}}) {
        SCOPED_TRACE(c.local);
        BattleSessionSystem::Current()->LocalPlayerIndex = c.local;
        // As the battle view sets them: the local side is drawn on the left.
        p1->LeftHand = true;
        p2->LeftHand = false;
        CellGrid grid;
        p1->Initialize(c.local, grid);
        p2->Initialize(1 - c.local, grid);
        EXPECT_EQ(Layout(*p1).front(), c.p1First);
        EXPECT_EQ(Layout(*p1)[8], c.p1Last);
        EXPECT_EQ(Layout(*p2).front(), c.p2First);
        // Every board cell holds exactly the side's cell registered for it; only the local side is local.
        for (const HAND_UI* side : {p1, p2}) {
            for (const auto& cell : side->CELLS) {
                // A grid slot holds one cell, so if two cells were given the same place, the
                // earlier one would fail here.
                EXPECT_EQ(grid.At(cell->GlobalX(), cell->Y), cell.TryGet());
                EXPECT_EQ(cell->IsLocalPlayerCell, side == p1);
            }
        }
    }
}

TEST_F(SidesTest, InitMarksEveryCellLocalAndGivesTheGridBack) {
    // The session names player 0 as local, yet player 1's cells must be local too: Init does not
    // let the session decide.
    BattleSessionSystem::Current()->LocalPlayerIndex = 0;
    CellGrid grid;
    EXPECT_EQ(&p1->Init(0, grid), &grid);
    EXPECT_EQ(&p2->Init(1, grid), &grid);
    for (std::int32_t x = 0; x < CellGrid::kColumns; ++x) {
        for (std::int32_t y = 0; y < CellGrid::kRows; ++y) {
            // The 18 slots must all be filled by the two sides of nine; a gap would give null.
            const BattleCell* cell = grid.At(x, y);
            ASSERT_NE(cell, nullptr) << x << "," << y;
            EXPECT_TRUE(cell->IsLocalPlayerCell);
            // Columns 0 to 2 divide to player 0 and 3 to 5 to player 1.
            EXPECT_EQ(cell->playerindex, x / 3);
        }
    }
}

TEST(CellGridTest, CoordinatesOffTheBoardGiveNoneAndOneErrorLine) {
    CellGrid grid;
    // Each edge is crossed by one step, both below 0 and at the first index past the end, and one
    // pair is far off on both axes.
    for (const auto& [x, y] : {std::array<std::int32_t, 2>{-1, 0}, {6, 0}, {0, 3}, {0, -1}, {100, 100}}) {
        engine::test::ConsoleCapture console;
        EXPECT_EQ(grid.At(x, y), nullptr);
        EXPECT_FALSE(grid.Set(x, y, nullptr));
        // One line comes from At and one from Set.
        EXPECT_EQ(console.Count(engine::LogKind::Error), 2) << x << "," << y;
    }
    engine::test::ConsoleCapture console;
    // The last valid corner of an empty grid gives null as well, but without an error line.
    EXPECT_EQ(grid.At(5, 2), nullptr);
    EXPECT_EQ(console.Count(engine::LogKind::Error), 0);
}

// ---- The avatar, the strikes' clash and the background ----

class RecordingAudio : public RecordingAssetsHooks {
public:
    void PlayUI(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

class SuspendCountingGuide : public BattleGuideDouble {
public:
    bool IsBattleGuide() const override { return false; }
    std::int32_t ManaInitValue() const override { return 0; }
    std::int32_t AttackID() const override { return 0; }
    void SetSuspend(bool) override {}
    // Only requests to suspend are counted; a release leaves the number as it is.
    void SetVornSuspend(bool suspend) override { suspends += suspend ? 1 : 0; }
    int suspends = 0;
};

class GuidedServices : public BattleServicesDouble {
public:
    BattleGuideHook* GuideController() const override { return guide; }
    BattleGuideHook* guide = nullptr;
};

class SideViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests may call SetUp again themselves. The old world has to go first, because the
        // assignment below would build the new one while the old one still lives.
        world.reset();
        // Set before the world is built, since the world is handed these services.
        services.guide = &guide;
        world = std::make_unique<battle_view::test::BattleViewWorld>(engine::RuntimeConfig{}, &services);
        audio = std::make_shared<RecordingAudio>();
        AppHook<AssetsHooks>::Set(audio);
        own = world->screen->P1Arm.TryGet();
        other = world->screen->P2Arm.TryGet();
        ASSERT_TRUE(own && other && own->KingUi && own->KingPos);
    }
    void TearDown() override {
        // Takes the recorder out of the global hook, so later tests do not play into it.
        AppHook<AssetsHooks>::Set(nullptr);
        world.reset();
    }

    // The copies of an original made under its parent, the original not counted.
    static int Copies(const engine::SceneObject& original) {
        int copies = 0;
        const engine::Transform* parent = original.GetTransform()->Parent();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const engine::SceneObject* o = parent->GetChild(i)->Owner();
            // A copy keeps the original's name with a suffix, as in PcDamTemplate(Clone), so
            // siblings are matched by the start of their names.
            copies += o != &original && o->Name().rfind(original.Name(), 0) == 0 ? 1 : 0;
        }
        return copies;
    }
    // The labels of the numbers shown under the announcement anchor.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> shown;
        const engine::Transform* anchor = world->screen->AnnouncementPos.TryGet();
        for (int i = 0; i < anchor->ChildCount(); ++i) {
            const engine::SceneObject* pop = anchor->GetChild(i)->Owner();
            // The object's name tells which template was copied and the label what it shows, for
            // example "PcDamTemplate(Clone) -5".
            shown.push_back(pop->Name() + " " + pop->GetComponentInChildren<engine::Text>(true)->GetText());
        }
        return shown;
    }

    GuidedServices services;
    SuspendCountingGuide guide;
    std::unique_ptr<battle_view::test::BattleViewWorld> world;
    std::shared_ptr<RecordingAudio> audio;
    HAND_UI* own = nullptr;
    HAND_UI* other = nullptr;
};

// One amount given to PopDam and what must follow from it; the rock fields count copies, not
// originals.
struct PopCase {
    std::int32_t amount;
    std::string number;
    int bigRocks;
    int smallRocks;
    bool sound;
    // The avatar's x on each frame from the pop on, until it rests.
    std::vector<float> firstSwings;
};

// Covers the borders between the cases: 1 drops only small rocks, 5 drops both kinds, and 0 counts
// as a heal, without rocks, sound or shake.
TEST_F(SideViewTest, AvatarNumbersRocksAndTheHitReaction) {
    const PopCase cases[] = {
        {1, "PcDamTemplate(Clone) -1", 0, 1, true, {-2, 1.8f, 0}},
        {5, "PcDamTemplate(Clone) -5", 1, 1, true, {-10, 9, -8.1f, 7.29f}},
        {-4, "PcHealTemplate(Clone) +4", 0, 0, false, {0}},
        {0, "PcHealTemplate(Clone) +0", 0, 0, false, {0}},
    };
    for (const PopCase& k : cases) {
        SCOPED_TRACE(k.amount);
        // Each case gets a fresh world, so numbers, rock copies and sounds left by the case before
        // do not add to its counts.
        SetUp();
        engine::test::AnimatorLog::Start();
        own->KingPos->SetPosition(engine::Vector3(30, 40, 0));
        engine::Transform* king = own->KingUi->GetTransform();
        // With no delay the routine runs at once up to its first frame wait, so the checks down to
        // the colour need no frame.
        own->PopDam(k.amount, 0);
        ASSERT_EQ(Numbers(), std::vector<std::string>{k.number});
        const engine::Transform* pop = world->screen->AnnouncementPos->GetChild(0);
        EXPECT_EQ(pop->Position(), engine::Vector3(30, 40, 0));
        EXPECT_FLOAT_EQ(pop->LocalScale().x, 1.4f);
        EXPECT_TRUE(pop->Owner()->ActiveSelf());
        EXPECT_EQ(engine::test::AnimatorLog::Active()->Lines(own->HpAnimator.TryGet()),
                  std::vector<std::string>{"SetTrigger blink"});
        EXPECT_EQ(Copies(*own->BigRockFall->Owner()), k.bigRocks);
        EXPECT_EQ(Copies(*own->SmallRockFall->Owner()), k.smallRocks);
        EXPECT_EQ(audio->played.size(), k.sound ? 1u : 0u);
        EXPECT_EQ(own->KingUi->color == engine::Color(1, 0, 0, 1), k.sound);
        // The first swing is already in place before a frame has run. A heal leaves x at 0, so the
        // loop below does not start and the list stays {0}.
        std::vector<float> swings{king->LocalPosition().x};
        float last = std::abs(swings.back());
        // The limit of 40 only stops a shake that never ends. Damage 5 needs 12 frames to swing
        // down to about 2.82 and one more to rest.
        for (int frame = 0; frame < 40 && king->LocalPosition().x != 0; ++frame) {
            world->runtime.Frames(1);
            swings.push_back(king->LocalPosition().x);
            if (swings.back() != 0) last = std::abs(swings.back());
        }
        ASSERT_GE(swings.size(), k.firstSwings.size());
        for (std::size_t i = 0; i < k.firstSwings.size(); ++i) EXPECT_NEAR(swings[i], k.firstSwings[i], 1e-4) << i;
        EXPECT_EQ(swings.back(), 0);
        // The last swing is the first within 3 units.
        if (k.amount > 1) {
            // The swing before the last was still over 3, and each is nine tenths of the one
            // before, so the last must be over 2.7. Damage 1 is left out because its swings start
            // below that.
            EXPECT_TRUE(last <= 3 && last > 2.7f) << last;
        }
        EXPECT_TRUE(own->KingUi->color == engine::Color::white);
        TearDown();
    }
}

TEST_F(SideViewTest, TheHitSoundFollowsTheSeededGenerator) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        engine::Random::Seed(seed);
        own->PopDam(1, 0);
        // The same seed is set again to repeat the draw, so the test also fails if PopDam draws
        // another number before it picks the sound.
        engine::Random::Seed(seed);
        EXPECT_EQ(audio->played.back(), HAND_UI::kHitSounds[engine::Random::Range(0, 2)]);
    }
}

TEST_F(SideViewTest, TheClashSoundsOnTheRightAndItsEffectComesOnceAHundredMillisecondsLater) {
    ASSERT_TRUE(own->LeftHand);
    // The left side's events must leave no trace: no sound and no pending effect.
    own->bang();
    own->whoo();
    EXPECT_TRUE(audio->played.empty());
    EXPECT_FALSE(own->isShowEffect);
    // Once just before the tick counter's 31 bits wrap, once far from it.
    for (const double startMs : {1000.0, 2147483648.0 - 40}) {
        SCOPED_TRACE(startMs);
        guide.suspends = 0;
        audio->played.clear();
        const double nowMs = world->runtime.Get().GetClock().MonotonicSeconds() * 1000;
        // The clock is only moved forward; if it is already past the start time, the round begins
        // from the present.
        if (startMs > nowMs) world->runtime.Get().GetClock().Advance((startMs - nowMs) / 1000);
        other->bang();
        other->whoo();
        EXPECT_EQ(audio->played, (std::vector<std::string>{HAND_UI::kClashSound, HAND_UI::kSwingSound}));
        // At 1/30 of a second a frame, two frames are about 67 ms, too early for the effect, and
        // four are about 133 ms, past the 100 ms delay.
        world->runtime.Frames(2);
        EXPECT_EQ(guide.suspends, 0);
        EXPECT_TRUE(other->isShowEffect);
        world->runtime.Frames(2);
        EXPECT_EQ(guide.suspends, 1);
        EXPECT_FALSE(other->isShowEffect);
        // Further frames must not ask again, because the flag was lowered with the first effect.
        world->runtime.Frames(10);
        EXPECT_EQ(guide.suspends, 1);
    }
}

// The shipped sides' strikes: the clash flag starts each side's strike, whose own events swing and then
// meet; only the right side sounds, and its clash effect (with the tutorial's hold) comes before the clash's
// second is over, once per clash. A destroyed strike has both of its states.
TEST_F(SideViewTest, TheShippedStrikesClashByTheirOwnEventsOnceEachRoundBeforeTheUnitsAct) {
    engine::test::ConsoleCapture console;
    BattleUI_Sys& screen = *world->screen;
    ASSERT_EQ(screen.ArmAnimator.size(), 2u);
    engine::Animator* arms[] = {screen.ArmAnimator[0].TryGet(), screen.ArmAnimator[1].TryGet()};
    ASSERT_TRUE(arms[0] && arms[1]);
    // Arm 0 is the left side's own object and arm 1 the right side's, so only events from arm 1
    // may sound.
    EXPECT_EQ(arms[0]->Owner(), own->Owner());
    EXPECT_EQ(arms[1]->Owner(), other->Owner());
    constexpr double kFrame = 1.0 / 30.0;
    // The second round shows that the strikes can clash again after coming back to rest.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        audio->played.clear();
        guide.suspends = 0;
        screen.StartStrikeClashAnimation();
        double swungAt = -1;
        double metAt = -1;
        double heldAt = -1;
        // 45 frames are 1.5 seconds, longer than the clash itself, so a repeated event would still
        // be caught.
        for (int frame = 1; frame <= 45; ++frame) {
            world->runtime.Frames(1);
            const double t = frame * kFrame;
            if (frame == 1) {
                EXPECT_TRUE(arms[0]->CurrentState(0).IsName("Clash"));
                EXPECT_TRUE(arms[1]->CurrentState(0).IsName("Clash"));
            }
            const auto sounded = [&](const char* name) {
                return std::count(audio->played.begin(), audio->played.end(), std::string(name));
            };
            // Each time is that of the first frame after which the sound or the request was seen,
            // so it can be late by part of a frame; the checks below allow two frames.
            if (swungAt < 0 && sounded(HAND_UI::kSwingSound) > 0) swungAt = t;
            if (metAt < 0 && sounded(HAND_UI::kClashSound) > 0) metAt = t;
            if (heldAt < 0 && guide.suspends > 0) heldAt = t;
        }
        // Comparing the whole list also rules out a repeated sound or one from the left side.
        EXPECT_EQ(audio->played, (std::vector<std::string>{HAND_UI::kSwingSound, HAND_UI::kClashSound}));
        EXPECT_NEAR(swungAt, battle_view::kStrikeSwingTime, 2 * kFrame);
        EXPECT_NEAR(metAt, battle_view::kStrikeMeetTime, 2 * kFrame);
        // The effect waits at least 100 ms after the clash sound; the tiny allowance is for
        // rounding in the frame times.
        EXPECT_GE(heldAt, metAt + 0.1 - 1e-9);
        EXPECT_LT(heldAt, 1.0);
        EXPECT_EQ(guide.suspends, 1);
        // The unit phase's end lets the strikes rest until the next clash.
        for (std::int32_t side : {0, 1}) screen.SetArmAnimatorBool(side, battle_view::kStrikeArmClashing, false);
        // The animators need a frame to act on the cleared flag.
        world->runtime.Frames(1);
        EXPECT_TRUE(arms[0]->CurrentState(0).IsName("Idle"));
        EXPECT_TRUE(arms[1]->CurrentState(0).IsName("Idle"));
    }
    screen.StrikeDestroyAnimation(1);
    // The two states are on different layers, Dead on layer 0 and the shake on layer 1, so both
    // hold at once.
    EXPECT_TRUE(arms[1]->CurrentState(0).IsName("Dead"));
    EXPECT_TRUE(arms[1]->CurrentState(1).IsName("vornDeadshake"));
    // Every parameter, state and event the screen and the sides use is the strikes' own.
    EXPECT_FALSE(console.Contains("Animator at ", engine::LogKind::Warning));
}

TEST_F(SideViewTest, TheKingsDamageGoesToTheSideOfThatPlayer) {
    // The numbers of both sides share one anchor, so it is the rock copies that tell whose avatar
    // was hit.
    world->screen->ShowKingDamaged(1, 2, 0);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Copies(*other->SmallRockFall->Owner()), 1);
    EXPECT_EQ(Copies(*own->SmallRockFall->Owner()), 0);
}

TEST(BattleBGSCTest, TheBackgroundIsScaledToCoverTheScreen) {
    engine::test::ScopedRuntime runtime;
    engine::test::ConsoleCapture console;
    engine::Screen::SetResolution(2048, 1536);
    engine::SceneObject* bg = engine::SceneObject::Create("BG");
    auto* renderer = bg->AddComponent<engine::SpriteRenderer>();
    auto sprite = std::make_shared<engine::Sprite>("Sprites/BG");
    sprite->rect = engine::Rect(0, 0, 1600, 900);
    renderer->sprite = sprite;
    auto* scaler = bg->AddComponent<BattleBGSC>();
    scaler->Strength();
    // The picture's 16/9 divided by the screen's 4/3 (2048 by 1536) gives 4/3, used for both axes
    // so the picture is not distorted.
    EXPECT_NEAR(bg->GetTransform()->LocalScale().x, 4.0f / 3, 1e-5);
    EXPECT_NEAR(bg->GetTransform()->LocalScale().y, 4.0f / 3, 1e-5);
    EXPECT_EQ(bg->GetTransform()->LocalScale().z, 1);
    // The logged size is in units, 100 pixels to each: 1600 by 900 becomes 16 by 9.
    EXPECT_TRUE(console.Contains("Sprite width: 16"));
    EXPECT_TRUE(console.Contains("Sprite height: 9"));
    EXPECT_TRUE(console.Contains("Sprite scale: 1.333333"));
    // A picture taller than the screen scales by the other ratio.
    engine::Screen::SetResolution(900, 1600);
    scaler->Strength();
    EXPECT_NEAR(bg->GetTransform()->LocalScale().x, (16.0f / 9) / (9.0f / 16), 1e-4);
    engine::SceneObject::DestroyImmediate(bg);
}

}  // namespace HAND_UI_test
