/*
 * Plays the real template on a stepped clock of 1/30 second a frame and looks at the sequence
 * between frames. SetUp creates it, Start deals five cards and begins the intro, and
 * StartAndWaitIntro goes on until taps count. Tests then tap tiles directly and compare index,
 * next tile, tilt and position. The last test leaves the sequence aside and checks the backdrop
 * that the shop builds behind it.
 */
#include "shop/packs/CardPaskCt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "app/profile/UIPrieceForm.h"
#include "cards/screens/NewCardCt.h"
#include "config/DBtools.h"
#include "config/dCard.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/input/PointerData.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Selectable.h"
#include "shop/packs/OpenPackageBack.h"
#include "shop/stores/ShopControl.h"
#include "support/cards/CardsTestFixture.h"
#include "support/shop/ShopScreensTestSupport.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace CardPaskCt_test {

// Used in SetUp and again in the first test, which replays the same draws to learn what the
// effects should have received.
constexpr std::uint32_t kSeed = 20261229;

// The shipped sequence, made on the stepped clock with the runtime's generator seeded.
class CardPaskCtTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        // Must come before the object is made, since creation already draws the effects' seeds.
        engine::Random::Seed(kSeed);
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(CardPaskCt::kTemplate));
        ASSERT_NE(made, nullptr);
        seq = made->GetComponent<CardPaskCt>();
        ASSERT_NE(seq, nullptr);
        ASSERT_EQ(seq->Cards.size(), CardPaskCt::kCards);
        for (auto& tile : seq->Cards) ASSERT_TRUE(tile);
        // Marks a purchase as pending, so the test of the last card can see it end.
        AppHook<ShopHooks>::Current().isRequesting(true);
    }

    // Deals cards 1001 to 1005. The rarity is i % 4, so the fifth card has the first one's again.
    // Cards are registered before they are looked up, and the pack has no picture.
    void Start() {
        std::vector<cardstest::Def> defs;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(CardPaskCt::kCards); ++i) {
            defs.push_back({.id = 1001 + i, .rarity = static_cast<CardRarity>(i % 4)});
        }
        cardstest::RegisterCards(defs);
        std::array<std::shared_ptr<const dCard>, CardPaskCt::kCards> cards;
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = DBtools::GetCardMod(defs[i].id);
        seq->Init(nullptr, cards, {true, false, true, false, false}, {0, 0, 40, 0, 0});
    }
    // Past the intro, with the taps taken.
    void StartAndWaitIntro() {
        // A failed ASSERT in a helper leaves the helper but not the test that called it.
        Start();
        Frames(kIntroFrames);
        ASSERT_FALSE(seq->Animating);
    }

    // Calls the tile's own handler, so whether the tap counts is decided by the tile and the
    // sequence, not by where a pointer is.
    void Tap(std::size_t index) {
        engine::PointerData data;
        seq->Cards[index]->OnPointerDown(data);
    }
    engine::Quaternion Rotation(std::size_t index) const { return seq->Cards[index]->Owner()->GetTransform()->LocalRotation(); }
    // Degrees away from upright, without direction.
    float Tilt(std::size_t index) const { return engine::Quaternion::Angle(Rotation(index), engine::Quaternion::identity); }
    // An exact comparison: the tile must have been put on its end position, not merely near it.
    bool Landed(std::size_t index) const {
        const NewCardCt* tile = seq->Cards[index].Get();
        return tile->Owner()->GetTransform()->LocalPosition() == tile->edpos;
    }
    bool OkShown() const { return seq->OK->Owner()->ActiveSelf(); }

    // 0.5 s, the trigger, 2 s: by 77 frames of 1/30 s the intro has ended, after 74 it has not.
    static constexpr int kIntroFrames = 77;
    // 0.2 seconds at 1/30 second a frame. Tests step one frame more, so the write of the exact end
    // rotation has happened too.
    static constexpr int kFanFrames = 6;
    CardPaskCt* seq = nullptr;
};

TEST_F(CardPaskCtTest, CreationSeedsEveryEffectFromTheRuntimeGeneratorAndBindsOk) {
    // Starts the generator over, so the draws below repeat those made at creation. This holds as
    // long as the effects draw first and in list order.
    engine::Random::Seed(kSeed);
    ASSERT_EQ(seq->ps.size(), 2u);
    for (auto& system : seq->ps) {
        const int expected = engine::Random::Range(0, static_cast<int>(engine::Particles::kSeedLimit));
        EXPECT_EQ(system->randomSeed(), static_cast<std::uint32_t>(expected));
        EXPECT_LT(system->randomSeed(), engine::Particles::kSeedLimit);
    }
    EXPECT_TRUE(seq->Animating);
    EXPECT_FALSE(OkShown());
    // The handle turns false once its object is gone, whereas the bare pointer could not be asked.
    // One frame is stepped for the destruction to take effect.
    engine::Ref<CardPaskCt> handle(seq);
    seq->OK->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(handle) << "OK destroys the sequence";
}

TEST_F(CardPaskCtTest, TheIntroFiresOkAndIgnoresTapsUntilItEnds) {
    Start();
    const struct {
        int frames;  // frames stepped before the look
        const char* state;
        bool animating;
    } steps[] = {{14, "Pack", true}, {2, "Open", true}, {58, "Open", true}};
    // The looks fall at 14, 16 and 74 frames: 0.47 s is before the trigger, 0.53 s just after it,
    // and 2.47 s just short of the intro's end. A tap at each must leave the index at 0 and no
    // tile next.
    for (const auto& s : steps) {
        Frames(s.frames);
        EXPECT_EQ(seq->nwa->CurrentState().name, s.state);
        EXPECT_EQ(seq->Animating, s.animating);
        Tap(0);
        EXPECT_EQ(seq->nextindex, 0);
        EXPECT_FALSE(seq->NextCardGo);
    }
    // Each wait ends on the frame after its time is up: the intro ends one or two frames past 2.5 s.
    int frames = 74;
    // Steps singly to find the frame on which the intro ends. 75 frames are exactly 2.5 s, so an
    // earlier end would be wrong, and the bound stops the loop if it never ends.
    while (seq->Animating && frames < kIntroFrames) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(seq->Animating);
    EXPECT_GE(frames, 75);
    EXPECT_EQ(seq->NextCardGo.Get(), seq->Cards[0].Get());
}

// An unchanged position shows that the tile did not fly in, and the unchanged tilt of the last
// tile shows that no turn of the fan was started.
TEST_F(CardPaskCtTest, ATapOnATileOtherThanTheNextDoesNothing) {
    StartAndWaitIntro();
    const float before = Tilt(4);
    for (std::size_t other : {1u, 2u, 3u, 4u}) {
        const engine::Vector3 at = seq->Cards[other]->Owner()->GetTransform()->LocalPosition();
        Tap(other);
        Frames(kFanFrames + 1);
        EXPECT_EQ(seq->nextindex, 0) << other;
        EXPECT_EQ(seq->NextCardGo.Get(), seq->Cards[0].Get()) << other;
        EXPECT_EQ(seq->Cards[other]->Owner()->GetTransform()->LocalPosition(), at) << other << " was not revealed";
    }
    EXPECT_FLOAT_EQ(Tilt(4), before);
}

TEST_F(CardPaskCtTest, EachTapTurnsTheRestFourDegreesAndTheFourthRevealsTheFifth) {
    StartAndWaitIntro();
    for (std::size_t tap = 0; tap < 4; ++tap) {
        std::array<float, CardPaskCt::kCards> before{};
        // Tilts are taken afresh before each tap, so every turn is measured from where the last
        // one left the tiles.
        for (std::size_t i = 0; i < before.size(); ++i) before[i] = Tilt(i);
        Tap(tap);
        EXPECT_EQ(seq->nextindex, static_cast<std::int32_t>(tap + 1));
        EXPECT_EQ(seq->NextCardGo.Get(), seq->Cards[tap + 1].Get());
        Frames(kFanFrames + 1);
        for (std::size_t i = 0; i < CardPaskCt::kCards; ++i) {
            // The tile that is next goes upright along with the revealed ones: after tap 0 these
            // are tiles 0 and 1, and tiles 2 to 4 each lose 4 degrees, or whatever they had left
            // if less.
            if (i <= tap + 1) {
                EXPECT_NEAR(Tilt(i), 0.0f, 0.01f) << "tap " << tap << " tile " << i;
            } else {
                EXPECT_NEAR(Tilt(i), std::max(before[i] - CardPaskCt::kFanDegrees, 0.0f), 0.01f) << "tap " << tap << " tile " << i;
            }
        }
        Frames(10);
    }
    // The fifth card flies in over a second without a tap, shows OK and ends the pending purchase.
    EXPECT_FALSE(OkShown());
    Frames(30);
    EXPECT_TRUE(Landed(4));
    EXPECT_TRUE(OkShown());
    EXPECT_FALSE(AppHook<ShopHooks>::Current().isRequesting());
    // The fifth tile already turned: a tap on it changes nothing.
    Tap(4);
    EXPECT_EQ(seq->nextindex, 4);
    EXPECT_EQ(seq->NextCardGo.Get(), seq->Cards[4].Get());
    // Past the last tile no tile is next and the turn leaves every tile upright.
    seq->NextCard();
    EXPECT_EQ(seq->nextindex, 5);
    EXPECT_FALSE(seq->NextCardGo);
    Frames(kFanFrames + 1);
    for (std::size_t i = 0; i < CardPaskCt::kCards; ++i) EXPECT_NEAR(Tilt(i), 0.0f, 0.01f) << i;
}

// Both turns write tile 4 while they overlap, each from its own start and target. The second ends
// later, so its target is what remains.
TEST_F(CardPaskCtTest, TwoTurnsStartedATenthApartBothSettle) {
    StartAndWaitIntro();
    const float last = Tilt(4);
    Tap(0);
    Frames(3);  // a tenth of a second into the first turn
    // Taken just before the second tap, because this is the rotation the second turn starts from.
    const engine::Quaternion atSecond = Rotation(4);
    Tap(1);
    Frames(kFanFrames + 1);
    for (std::size_t i = 0; i <= 2; ++i) EXPECT_NEAR(Tilt(i), 0.0f, 0.01f) << i;
    // The later turn started from where the first had the tile and settles last.
    const engine::Quaternion expected =
        engine::Quaternion::RotateTowards(atSecond, engine::Quaternion::identity, CardPaskCt::kFanDegrees);
    EXPECT_NEAR(engine::Quaternion::Angle(Rotation(4), expected), 0.0f, 0.01f);
    // The first turn was cut into partway, so the two together take off more than 4 degrees but
    // less than 8.
    EXPECT_LT(Tilt(4), last - CardPaskCt::kFanDegrees);
    // Still tilted, so stopping at upright has not hidden a wrong amount.
    EXPECT_GT(Tilt(4), 0.0f);
    Frames(10);
    EXPECT_NEAR(engine::Quaternion::Angle(Rotation(4), expected), 0.0f, 0.01f) << "nothing moves after both settled";
}

TEST_F(CardPaskCtTest, LoadCardPackBackBuildsTheBackdropWithItsCurrencyBar) {
    ShopControl* hub = ShopControl::Instance();
    ASSERT_NE(hub, nullptr);
    hub->LoadCardPackBack();
    ASSERT_TRUE(hub->OpenPackCanvas);
    // The panel is hidden at this point, so the search has to include inactive objects.
    auto* back = hub->OpenPackCanvas->GetComponentInChildren<OpenPackageBack>(true);
    ASSERT_NE(back, nullptr);
    // On the hidden open-pack panel the backdrop sets itself up once the panel shows.
    EXPECT_FALSE(back->m_shareFB);
    // Everything checked below depends on the panel being shown first; until then the backdrop has
    // not looked up its parts.
    hub->OpenPackCanvas->SetActive(true);
    engine::Transform* at = back->Owner()->GetTransform();
    EXPECT_EQ(at->Parent(), hub->OpenPackCanvas->GetTransform());
    EXPECT_EQ(at->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(at->LocalScale(), engine::Vector3(1, 1, 1));
    ASSERT_TRUE(back->m_shareFB);
    ASSERT_TRUE(back->m_shareQQ);
    ASSERT_TRUE(back->m_shareQQIcon);
    // Of the two share buttons one is shown and the other hidden, with the icon sitting under the
    // hidden one.
    EXPECT_TRUE(back->m_shareFB->Owner()->ActiveSelf());
    EXPECT_FALSE(back->m_shareQQ->Owner()->ActiveSelf());
    EXPECT_EQ(back->m_shareQQIcon->GetTransform()->Parent(), back->m_shareQQ->Owner()->GetTransform());
    engine::Transform* node = at->Find(OpenPackageBack::kPriceNodePath);
    ASSERT_NE(node, nullptr);
    // The currency bar is looked for under its own node, so one made elsewhere in the backdrop
    // would not pass.
    EXPECT_NE(node->Owner()->GetComponentInChildren<UIPrieceForm>(true), nullptr);
    // A backdrop without its parts finds none and makes no bar, without failing.
    engine::SceneObject* bare = engine::SceneObject::CreateUi("Bare");
    auto* empty = bare->AddComponent<OpenPackageBack>();
    EXPECT_FALSE(empty->m_shareFB);
    EXPECT_FALSE(empty->m_shareQQIcon);
}

}  // namespace CardPaskCt_test
