/*
 * Drives the pack opening screen through whole openings and checks what the player would see. The
 * fixture sets the pack being bought and opens it with chosen card ids, dust values and new-card
 * flags; the tests then read the screen, its five tiles and the recorded SDK calls. The screen
 * object survives from one opening to the next, so tests that open several times call OKend in
 * between, and some check exactly what is kept or removed across that step.
 */
#include "shop/packs/CardPackAni.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/TutorialHooks.h"
#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Vector3.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/Template.h"
#include "cards/screens/UIRecommendCardsTips.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/packs/CardInPack.h"
#include "support/shop/packs/PackOpeningTestSupport.h"
#include "support/ConsoleCapture.h"
#include "ui/framework/CustomResources.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace CardPackAni_test {

using packopeningtest::PackOpeningTest;

// Visibility is judged by scale: an active object scaled to 0 counts as hidden, and so does a
// missing component.
bool Shown(const engine::Component* c) { return c != nullptr && c->Owner()->GetTransform()->LocalScale().x > 0; }

class CardPackAniTest : public PackOpeningTest {};

TEST_F(CardPackAniTest, TheScreenIsMadeOnceUnderTheOpenPackPanelWithItsFiveTiles) {
    // The templates are checked before anything is opened, so a child path that no longer resolves
    // is reported by name.
    const auto made = CustomResources::GetTemplateByName(ShopControl::kOpeningTemplate);
    ASSERT_NE(made, nullptr);
    for (const std::string& path : CardPackAni::ChildPaths()) EXPECT_NE(made->root.Resolve(path), nullptr) << path;
    const auto tile = CustomResources::GetTemplateByName(CardInPack::kTemplate);
    ASSERT_NE(tile, nullptr);
    for (const std::string& path : CardInPack::ChildPaths()) EXPECT_NE(tile->root.Resolve(path), nullptr) << path;

    Buying(1);
    Open({1001, 1001, 1001, 1001, 1001});
    EXPECT_EQ(CardPackAni::Instance.Get(), screen);
    EXPECT_EQ(screen->Owner()->GetTransform()->Parent(), hub->OpenPackCanvas->GetTransform());
    EXPECT_EQ(screen->Owner()->GetTransform()->LocalScale(), engine::Vector3(70, 70, 70));
    EXPECT_TRUE(hub->OpenPackCanvas->ActiveSelf());
    EXPECT_FALSE(hub->ShopCanvas->ActiveSelf());
    // The tiles start at a scale of 0.01 but already carry their card ids.
    for (std::int32_t i = 0; i < CardPackAni::CardPackCount; ++i) {
        ASSERT_NE(screen->Tile(i), nullptr) << i;
        EXPECT_EQ(Tile(i).Owner()->GetTransform()->LocalScale(), engine::Vector3(0.01f, 0.01f, 0.01f));
        EXPECT_EQ(Tile(i).mCardID, 1001);
    }
    ASSERT_TRUE(screen->uiRecommendCardsTips);
    EXPECT_EQ(screen->uiRecommendCardsTips->Owner()->GetTransform()->LocalPosition(), engine::Vector3(0, -167, 0));
    EXPECT_FALSE(screen->m_shareQQ->Owner()->ActiveSelf());
    ASSERT_NE(screen->Owner()->GetComponent<engine::Animator>(), nullptr);
    EXPECT_TRUE(screen->Owner()->GetComponent<engine::Animator>()->CurrentState().IsName(CardPackAni::kAnimState));

    // The second opening must reuse the first screen: the hub's reference and the static instance
    // still agree, and the panel holds no second copy.
    screen->OKend();
    Open({1002, 1001, 1001, 1001, 1001});
    EXPECT_EQ(hub->cardPackAni.TryGet(), CardPackAni::Instance.Get());
    // The panel holds the card background behind the cards and the one screen.
    std::size_t screens = 0;
    // Children are filtered by component, because a plain child count would include the card
    // background too.
    for (engine::Transform* child : hub->OpenPackCanvas->GetTransform()->Children()) {
        if (child->Owner()->GetComponent<CardPackAni>() != nullptr) ++screens;
    }
    EXPECT_EQ(screens, 1u);
}

// One card in slot 0, Commons elsewhere.
// The model is scaled 70 under the open-pack panel: its tiles and its close button land on the screen, the
// tiles in one row from left to right, where a finger can reach them.
TEST_F(CardPackAniTest, TheTilesAndTheCloseButtonSitOnTheScreen) {
    Buying(1);
    Open({1001, 1001, 1001, 1001, 1001});
    Frames(1);
    // The upper bounds are strict: on a screen 100 wide, x = 99 is inside and x = 100 is already
    // outside.
    auto onScreen = [](engine::Vector2 at) {
        return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(engine::Screen::Width()) &&
               at.y < static_cast<float>(engine::Screen::Height());
    };
    // Starting at -1 lets the first tile sit at x = 0. From then on each tile must lie strictly
    // right of the one before, so two tiles at the same spot fail.
    float left = -1;
    for (std::int32_t i = 0; i < CardPackAni::CardPackCount; ++i) {
        const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(Tile(i).Owner());
        ASSERT_TRUE(at.has_value()) << i;
        EXPECT_TRUE(onScreen(*at)) << "tile " << i << " at " << at->x << ", " << at->y;
        EXPECT_GT(at->x, left) << "tile " << i;
        left = at->x;
    }
    ASSERT_TRUE(screen->m_clostBtn);
    const std::optional<engine::Vector2> close = engine::InputDriver::ScreenPointOf(screen->m_clostBtn->Owner());
    ASSERT_TRUE(close.has_value());
    EXPECT_TRUE(onScreen(*close)) << close->x << ", " << close->y;
}

// Each case puts its card in slot 0 and cards of id 1001 in the other four, so whatever is marked
// comes from slot 0. A common twinkle card has a label and a frame but no effects, which shows
// that marking and effects are decided separately.
TEST_F(CardPackAniTest, EachRarityHasItsLabelFrameAndEffects) {
    const struct {
        const char* name;
        std::int32_t card;
        bool marked;
        std::string label;
        // Expected width of the label's frame: the shiny labels use 218 and the shorter plain ones
        // 143. It is compared only for marked cards, so the 0 of the others is never read.
        float frameWidth;
        bool effects;
        // Where the border effect sits relative to its parent; rare cards differ from epic and
        // legendary ones by five units in y.
        engine::Vector3 borderAt;
    } cases[] = {
        {"common", 1001, false, "", 0, false, {}},
        {"training", 1005, false, "", 0, false, {}},
        {"twinkle common", 101001, true, "Shiny Common", 218, false, {}},
        {"rare", 1002, true, "<Color=#12B5E8FF>Rare</Color>", 143, true, {-5, -59, 0}},
        {"twinkle rare", 101002, true, "<Color=#12B5E8FF>Shiny Rare</Color>", 218, true, {-5, -59, 0}},
        {"epic", 1003, true, "<Color=#A64BDFFF>Epic</Color>", 143, true, {-5, -54, 0}},
        {"legendary", 1004, true, "<Color=#F98B00FF>Legendary</Color>", 143, true, {-5, -54, 0}},
    };
    Buying(1);
    for (const auto& c : cases) {
        Open({c.card, 1001, 1001, 1001, 1001});
        CardInPack& tile = Tile(0);
        EXPECT_EQ(Shown(tile.m_quality.TryGet()), c.marked) << c.name;
        EXPECT_EQ(Shown(tile.m_qualityImage.TryGet()), c.marked) << c.name;
        EXPECT_EQ(Effects(0, "particle"), c.effects ? 1 : 0) << c.name;
        EXPECT_EQ(Effects(0, "particle1"), c.effects ? 1 : 0) << c.name;
        // Size is asserted first because the lines below index all five slots. A slot without
        // effects keeps an empty entry, so index and tile number stay the same.
        ASSERT_EQ(screen->tempPar.size(), 5u) << c.name;
        EXPECT_EQ(static_cast<bool>(screen->tempPar[0]), c.effects) << c.name;
        for (std::size_t i = 1; i < 5; ++i) EXPECT_FALSE(screen->tempPar[i]) << c.name << " " << i;
        if (c.marked) {
            EXPECT_EQ(tile.m_quality->GetText(), c.label) << c.name;
            EXPECT_EQ(tile.m_qualityImage->Owner()->GetTransform()->AsUiRect()->SizeDelta().x, c.frameWidth) << c.name;
            EXPECT_NE(tile.m_qualityImage->material, nullptr) << c.name;
        }
        if (c.effects) {
            const engine::Transform* border = screen->tempPar[0]->GetTransform();
            EXPECT_EQ(border->LocalPosition(), c.borderAt) << c.name;
            EXPECT_EQ(border->LocalScale(), engine::Vector3(1000, 1000, 1000)) << c.name;
            // Angles are floating-point results of a rotation, so this one is compared with a
            // tolerance.
            EXPECT_NEAR(border->LocalEulerAngles().y, 180, 0.01) << c.name;
        }
        // Closes the screen so that the next case starts a fresh opening.
        screen->OKend();
    }
}

// An unknown card must not spoil the rest of the opening: slot 0 stays unmarked with a single
// error logged, while the rare card in slot 1 still gets its border.
TEST_F(CardPackAniTest, ACardWithoutADefinitionIsLoggedAndMarksNothing) {
    Buying(1);
    engine::test::ConsoleCapture console;
    Open({9999, 1002, 1001, 1001, 1001});
    EXPECT_TRUE(console.Contains("card 9999 has no definition", engine::LogKind::Error));
    EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
    EXPECT_FALSE(Shown(Tile(0).m_quality.TryGet()));
    EXPECT_FALSE(Shown(Tile(0).m_qualityImage.TryGet()));
    EXPECT_EQ(Effects(0, "particle"), 0);
    EXPECT_FALSE(screen->tempPar[0]);
    EXPECT_TRUE(screen->tempPar[1]);
}

// Refresh replaces the sprite only when the lookup returns one, so after a refused name the art of
// the last good opening must still be there.
TEST_F(CardPackAniTest, ThePackArtComesFromTheTableAndAPictureNameThatClimbsOutIsRefused) {
    Buying(1);
    auto row = SrcFactory::t_cardshopContainer->GetBean(1);
    // The row is changed in the shared table before opening, because the screen reads the picture
    // name from there on each refresh.
    row->SetPicture("pack_model_2");
    Open({1001, 1001, 1001, 1001, 1001});
    ASSERT_TRUE(screen->m_packBg);
    const auto shown = CustomResources::GetSpriteByName("UI/Shop/pack_model_2");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(screen->m_packBg->sprite, shown);
    screen->OKend();
    for (const char* bad : {"../pack_model_1", "/pack_model_1", "a\\b"}) {
        // A new capture for each name keeps the warning of one bad name from satisfying the check
        // for the next.
        engine::test::ConsoleCapture console;
        row->SetPicture(bad);
        Open({1001, 1001, 1001, 1001, 1001});
        EXPECT_EQ(screen->m_packBg->sprite, shown) << bad;
        EXPECT_GE(console.Count(engine::LogKind::Warning), 1) << bad;
        screen->OKend();
    }
}

TEST_F(CardPackAniTest, DustBadgesNewMarksAndTheDustEffect) {
    Buying(1);
    // Slot 0 gets dust 20 with a count of 2, shown as 20 * 2 = +40. Slot 1 is the new card without
    // dust, so each slot proves that the other's mark is absent.
    Open({1001, 1002, 1001, 1001, 1001}, {20, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {false, true, false, false, false});
    // The badge is the parent of the dust text; its own active flag tells whether the badge as a
    // whole is shown.
    engine::SceneObject* badge = Tile(0).m_fenChen->Owner()->GetTransform()->Parent()->Owner();
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(Tile(0).m_fenChen->GetText(), "+40");
    EXPECT_EQ(Effects(0, "particlefenchen"), 1);
    EXPECT_FALSE(Tile(0).m_newCard->ActiveSelf());
    EXPECT_FALSE(Tile(1).m_fenChen->Owner()->GetTransform()->Parent()->Owner()->ActiveSelf());
    EXPECT_EQ(Effects(1, "particlefenchen"), 0);
    EXPECT_TRUE(Tile(1).m_newCard->ActiveSelf());
}

// The effects of an opening are made while the screen is hidden; showing it removes the older ones only.
TEST_F(CardPackAniTest, ShowingTheScreenAgainRemovesOnlyTheEarlierOpeningsEffects) {
    Buying(1);
    Open({1002, 1001, 1001, 1001, 1001}, {20, 0, 0, 0, 0}, {1, 0, 0, 0, 0});
    screen->OKend();
    // The marked card moves from slot 0 to slot 1, so leftovers of the first opening and effects
    // of the second can be told apart by slot.
    Open({1001, 1003, 1001, 1001, 1001});
    EXPECT_EQ(Effects(0, "particle"), 0);
    EXPECT_EQ(Effects(0, "particle1"), 0);
    EXPECT_EQ(Effects(0, "particlefenchen"), 0);
    EXPECT_EQ(Effects(1, "particle"), 1);
    EXPECT_EQ(Effects(1, "particle1"), 1);
    EXPECT_TRUE(screen->tempPar[1]);
    // A reference can still resolve while its object waits to be destroyed, so the pending flag is
    // checked as well.
    EXPECT_FALSE(screen->tempPar[1]->IsDestroyPending());
}

// Each case gives a pack id, its recorded number of openings and the statistics expected. The
// first number sent is not always the pack id: pack 3 sends 5 and pack 10 sends 4. Packs 3 and 10
// send at one opening but not at two, while pack 1 still sends at seven.
TEST_F(CardPackAniTest, TheAttributionStatisticOfTheFirstOpenings) {
    const struct {
        std::int32_t pack;
        std::int32_t opened;
        std::vector<std::string> sent;
    } cases[] = {
        {1, 7, {"1:7"}},  {2, 0, {"2:0"}},  {3, 1, {"5:1"}},  {3, 2, {}},      {4, 0, {"4:0"}},
        {10, 1, {"4:1"}}, {10, 2, {}},      {12, 1, {"3:1"}}, {11, 0, {}},     {0, 0, {}},
    };
    for (const auto& c : cases) {
        // Statistics add up in the fake SDK, so they are cleared for each case before the exact
        // comparison.
        sdk->statistics.clear();
        if (c.pack > 0) {
            Buying(c.pack);
            Packs().PackTimes()[c.pack] = c.opened;
        } else {
            // Pack 0 stands for an opening with no pack being bought, which must send nothing.
            ShopControl::CurrentPurchasePack = PackStruc{};
        }
        Open({1001, 1001, 1001, 1001, 1001});
        EXPECT_EQ(sdk->statistics, c.sent) << c.pack << " opened " << c.opened;
        screen->OKend();
    }
}

// The same tile is tapped at guide 35 and at 36, so only the guide step differs between the
// ignored tap and the one that opens the detail page.
TEST_F(CardPackAniTest, ATapOpensTheCardDetailOnlyFromGuide36) {
    auto tutorial = std::make_shared<RecordingTutorialHooks>();
    tutorial->formExists = true;
    AppHook<TutorialHooks>::Set(tutorial);
    GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
    Buying(1);
    Open({1001, 1001, 1001, 1001, 1001});
    tutorial->guideId = 35;
    Tile(0).ClickCard();
    EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::None);
    tutorial->guideId = 36;
    // This tap goes through the tile's button, which also covers the wiring from the button to the
    // click handler.
    Tile(0).CardInPackBtn->Press();
    EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::OpenCardPackage);
    EXPECT_TRUE(shopscreentest::InLog({"UIGuideManagerForm.DoGuideUI 7 0"}));
    // The main system and the hook are global, so both are put back for the tests that follow.
    GameCenter::gameMainSystem.reset();
    AppHook<TutorialHooks>::Reset();
}

TEST_F(CardPackAniTest, TheShareButtonSharesAndTheBackKeyCloses) {
    Buying(1);
    Open({1001, 1001, 1001, 1001, 1001});
    screen->m_shareFB->Press();
    EXPECT_EQ(sdk->shares, 1);
    screen->m_clostBtn->Press();
    // Closing has three effects that belong together: the screen and its panel go, and the shop
    // canvas returns.
    EXPECT_FALSE(screen->Owner()->ActiveSelf());
    EXPECT_FALSE(hub->OpenPackCanvas->ActiveSelf());
    EXPECT_TRUE(hub->ShopCanvas->ActiveSelf());
}

}  // namespace CardPackAni_test
