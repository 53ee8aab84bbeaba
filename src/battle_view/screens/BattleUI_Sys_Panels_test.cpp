/*
 * Tests how the battle screen fills its player panels from the two player records, the battle type
 * and the page the battle was started from. The fixture puts small config tables and recording
 * hooks into global slots and then builds a world; a test writes the records through
 * World::Session(), calls InitPlayerInfo and reads the widgets back. The table-driven tests build
 * a new world per case so that no widget or record state carries over. Fields are often given
 * marker values first, which tells a value left alone from one written again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "protocol/fight/FightMessages.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "support/hooks/RecordingPveHooks.h"

namespace BattleUI_Sys_Panels_test {

using World = battle_view::test::BattleViewWorld;

// Holds the tables, hooks and world that InitPlayerInfo reads. The slots are global, so whatever
// SetUp fills must be emptied again in TearDown.
class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each text comes back as its own key, so a translated campaign name reads "brul_Rival" in
        // the expectations.
        SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed>) { return key; });
        // Three heads; a ladder tier of three stars; a campaign map with its strike.
        auto heads = playertest::Table(SrcFactory::t_headContainer);
        // Row 1 doubles as the fallback for head ids without a row, such as 99 and 77 in the head
        // test.
        for (std::int32_t id = 1; id <= 3; ++id) {
            auto row = std::make_shared<T_headResolve>();
            row->SetId(id);
            row->SetCardId("card" + std::to_string(id));
            heads->Put(row);
        }
        auto ranks = playertest::Table(SrcFactory::t_arenaRankContainer);
        auto tier = std::make_shared<T_arenaRankResolve>();
        tier->SetId(7);
        tier->SetIcon("tier7");
        tier->SetStar(3);
        ranks->Put(tier);
        // The campaign scenery follows a chain: map 40 gives the picture map40 and strike id 9,
        // and strike row 9 gives the picture vorn_gold.
        auto battles = playertest::Table(SrcFactory::t_battleContainer);
        auto map = std::make_shared<T_battleResolve>();
        map->SetId(40);
        map->SetPicture("map40");
        map->SetVorn_id(9);
        battles->Put(map);
        auto vorns = playertest::Table(SrcFactory::t_vornContainer);
        auto vorn = std::make_shared<T_vornBean>();
        vorn->SetId(9);
        vorn->SetModel_pic("vorn_gold");
        vorns->Put(vorn);
        // The material carries the name it was asked for, so a test can tell from the icon which
        // one was requested.
        RecordingCardUiHooks::InSlot().materials = [](const std::string& name) {
            auto material = std::make_shared<engine::Material>();
            material->SetName(name);
            return material;
        };
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        AppHook<PveHooks>::Set(pve);
        world.reset();
        world = std::make_unique<World>();
        sends = 0;
        // Counts deploy requests only. The handler belongs to the screen of this world, so a test
        // that builds another world has to set it again before it can count.
        Screen().send = [this](const Message& m) {
            if (dynamic_cast<const ReqDeployMessage*>(&m) != nullptr) ++sends;
        };
    }
    void TearDown() override {
        // The world goes first, while the hooks and tables its objects may still use are in place.
        world.reset();
        SetLanguageTextSource(nullptr);
        AppHook<PveHooks>::Set(nullptr);
        GameCenter::gameMainSystem.reset();
        RecordingCardUiHooks::InSlot().materials = nullptr;
        SrcFactory::t_headContainer.reset();
        SrcFactory::t_arenaRankContainer.reset();
        SrcFactory::t_battleContainer.reset();
        SrcFactory::t_vornContainer.reset();
    }
    BattleUI_Sys& Screen() { return *world->screen; }
    playBattleData& Local() { return World::Session().LocalPlayerData(); }
    playBattleData& Opponent() { return World::Session().OpponentPlayerData(); }
    // A missing sprite reads as "", the value the case tables use for a picture that must stay
    // untouched.
    static std::string SpriteName(const engine::Ref<engine::Image>& image) {
        return image->sprite ? image->sprite->Path() : "";
    }
    static std::string SpriteName(const engine::Ref<engine::SpriteRenderer>& renderer) {
        return renderer->sprite ? renderer->sprite->Path() : "";
    }

    std::shared_ptr<RecordingPveHooks> pve = std::make_shared<RecordingPveHooks>();
    std::unique_ptr<World> world;
    int sends = 0;
};

TEST_F(PanelsTest, ThePanelsShowWhatTheModeAndThePlayerRecordsAsk) {
    struct Case {
        const char* name;
        std::int32_t fightType;
        std::int32_t localFlag, opponentFlag;
        std::int32_t localTier;
        RaceEnum race2;
        bool allGold;
        bool opponentAI;
        // Expected.
        bool flagsShown;
        const char* p2Name;
        const char* localRank;
        bool tiersShown;
    };
    // Both flags decide whether the panels are dressed at all; type 5 together with a local tier
    // of 0 or more decides whether ladder signs show. The campaign row has flags of -1, so its
    // rank text stays "kept", while the fun match has flags but no ladder and its text is blanked.
    const Case cases[] = {
        {"campaign without flags", 1, -1, -1, 7, RaceEnum::Zen, false, true, false, "brul_Rival", "kept", false},
        {"points match", 5, 2, 3, 7, RaceEnum::Zen, false, false, true, "Rival", "brul_3", true},
        {"points match against a tierless player", 5, 2, 3, -1, RaceEnum::Zen, false, false, true, "Rival", "", false},
        {"fun match", 3, 0, 0, 7, RaceEnum::none, false, false, true, "Rival", "", false},
        {"all-gold decks", 3, 0, 0, 7, RaceEnum::Abyss, true, false, true, "Rival", "", false},
        {"points match against a computer", 5, 0, 0, 7, RaceEnum::Zen, false, true, true, "Rival", "brul_3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old world is destroyed before the next is built. A bare assignment would build the
        // new one first, with two worlds alive behind the static Session().
        world.reset();
        world = std::make_unique<World>();
        World::Session().fightType = c.fightType;
        Local().Name = "Me";
        Opponent().Name = "Rival";
        Local().Flag = c.localFlag;
        Opponent().Flag = c.opponentFlag;
        Local().RankTier = c.localTier;
        // The opponent has a tier in every case, so the tierless row shows that the local tier
        // alone switches off both signs.
        Opponent().RankTier = 7;
        Opponent().IsAI = c.opponentAI;
        for (playBattleData* player : {&Local(), &Opponent()}) {
            player->DeckRace1 = RaceEnum::Stone;
            player->DeckRace2 = c.race2;
            player->IsAllGoldCard = c.allGold;
            // DressPanels never writes a negative flag, so a remaining -5 proves that it did not
            // run.
            player->FlagResource = -5;
        }
        Screen().P1RANK->SetText("kept");
        // As the set-up leaves them.
        for (const auto& hidden : Screen().PVEHides) hidden->SetActive(false);
        Screen().P1Race2->Owner()->SetActive(true);
        // Neither result, 0 or 0.84, equals this scale, so the mark must really be written, also
        // when its icon is hidden.
        Screen().P1Race1TwinkleMark2->SetLocalScale(engine::Vector3(1, 1, 1));
        Screen().InitPlayerInfo();

        EXPECT_EQ(Screen().P1Name->GetText(), "Me");
        EXPECT_EQ(Screen().P2Name->GetText(), c.p2Name);
        EXPECT_EQ(Screen().m_isPVP, c.fightType != 1);
        for (const auto& hidden : Screen().PVEHides) EXPECT_EQ(hidden->ActiveSelf(), c.flagsShown);
        // Flags 2 and 3 of the points match also end as 0, because with no sprites every index is
        // out of range.
        EXPECT_EQ(Local().FlagResource, c.flagsShown ? 0 : -5) << "no flag sprites: flag 0";
        EXPECT_EQ(Screen().P1RANK->GetText(), c.localRank);
        if (c.flagsShown) {
            EXPECT_EQ(Screen().P1RankTier->Owner()->ActiveSelf(), c.tiersShown);
            EXPECT_EQ(Screen().P2RankTier->Owner()->ActiveSelf(), c.tiersShown);
            if (!c.tiersShown) {
                EXPECT_EQ(Screen().P2RANK->GetText(), "");
            }
            // Race icon 1 always shows; icon 2 only with a race of its own.
            EXPECT_EQ(SpriteName(Screen().P1Race1), "UI/Common/btn_race_img1_L");
            const bool second = c.race2 != RaceEnum::none;
            EXPECT_EQ(Screen().P1Race2->Owner()->ActiveSelf(), second);
            // Icon 2 of the fun match is hidden, which sets its mark to 0 as well. The opponent's
            // icon 1 has a race in every case, so its mark depends on the gold flag only.
            const float mark = c.allGold && second ? 0.84f : 0.0f;
            EXPECT_FLOAT_EQ(Screen().P1Race1TwinkleMark2->LocalScale().x, mark);
            EXPECT_FLOAT_EQ(Screen().P2Race1TwinkleMark1->LocalScale().y, c.allGold ? 0.84f : 0.0f);
            // Decks that are not all gold get a null material, read here as "".
            const auto material = Screen().P2Race1->material;
            EXPECT_EQ(material ? material->Name() : "", c.allGold ? "BattleRace1_L" : "");
        }
        if (c.tiersShown) {
            int localStars = 0;
            int opponentStars = 0;
            for (const auto& star : Screen().P1Stars) localStars += star->Owner()->ActiveSelf() ? 1 : 0;
            for (const auto& star : Screen().P2Stars) opponentStars += star->Owner()->ActiveSelf() ? 1 : 0;
            EXPECT_EQ(localStars, 3);
            if (c.opponentAI) {
                // Tier 7 has three stars. For a computer the draw is 0 to 3 and a 0 is raised to
                // 1, so only the range can be checked.
                EXPECT_GE(opponentStars, 1);
                EXPECT_LE(opponentStars, 3);
            } else {
                EXPECT_EQ(opponentStars, 3);
            }
        }
    }
}

TEST_F(PanelsTest, HeadsFallBackToTheFirstRowAndAnOpponentWithoutHeadCarriesItsCardId) {
    struct Case {
        std::int32_t localHead, opponentHead;
        const char* localResource;
        const char* opponentResource;
        const char* opponentPicture;  // "" keeps the scene's
    };
    // Head 99 has no row and falls back to card1, picture included. Opponent head 0 takes the card
    // id of row 1 but sets no picture, whereas 77 counts as a head and gets the picture of row 1
    // too.
    const Case cases[] = {
        {2, 3, "card2", "card3", "UI/Head/card3"},
        {99, 0, "card1", "card1", ""},
        {3, 77, "card3", "card1", "UI/Head/card1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localHead);
        world.reset();
        world = std::make_unique<World>();
        Local().Head = c.localHead;
        Opponent().Head = c.opponentHead;
        // Cleared so that an empty name afterwards means InitPlayerInfo set no picture.
        Screen().opponentHead->SetSprite(nullptr);
        Screen().InitPlayerInfo();
        EXPECT_EQ(Local().HeadResource, c.localResource);
        EXPECT_EQ(SpriteName(Screen().playerHead), std::string("UI/Head/") + c.localResource);
        EXPECT_EQ(Opponent().HeadResource, c.opponentResource);
        EXPECT_EQ(SpriteName(Screen().opponentHead), c.opponentPicture);
    }
}

TEST_F(PanelsTest, TheSceneryFollowsTheModeAndTheStarSeaDifficulty) {
    struct Case {
        const char* name;
        PreBattlePageKind page;
        std::int32_t difficulty;
        const char* strike;      // "" keeps the scene's
        const char* background;  // "" any camp_1 to camp_8
    };
    // Difficulties 0 to 2 pick their own scenery row, and 9 is out of range and takes the last
    // one, strike 1 with camp_1. The points match sets no strike and draws its background.
    const Case cases[] = {
        {"star sea normal", PreBattlePageKind::StarSea, 0, "UI/vorn/vorn_10", "UI/Textures/camp_4"},
        {"star sea nightmare", PreBattlePageKind::StarSea, 1, "UI/vorn/vorn_7", "UI/Textures/camp_6"},
        {"star sea hell", PreBattlePageKind::StarSea, 2, "UI/vorn/vorn_5", "UI/Textures/camp_3"},
        {"star sea other", PreBattlePageKind::StarSea, 9, "UI/vorn/vorn_1", "UI/Textures/camp_1"},
        {"campaign", PreBattlePageKind::PVE, 0, "UI/vorn/vorn_gold", "UI/Textures/map40"},
        {"points match", PreBattlePageKind::PointsMatch, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The new world is built with no page set; the page of the case applies only from
        // InitPlayerInfo on.
        GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::None;
        world.reset();
        world = std::make_unique<World>();
        GameCenter::gameMainSystem->PreBattlePage = c.page;
        pve->starOceanDifficulty = c.difficulty;
        pve->mapID = 40;
        Screen().vornLeft->sprite = nullptr;
        Screen().vornRight->sprite = nullptr;
        Screen().InitPlayerInfo();
        EXPECT_EQ(SpriteName(Screen().vornLeft), c.strike);
        EXPECT_EQ(SpriteName(Screen().vornRight), c.strike);
        const std::string background = SpriteName(Screen().backgroundImage);
        if (*c.background) {
            EXPECT_EQ(background, c.background);
        } else {
            const std::string prefix = "UI/Textures/camp_";
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. It is an ASSERT because stoi below needs the rest to be a number.
            ASSERT_EQ(background.rfind(prefix, 0), 0u) << background;
            const int number = std::stoi(background.substr(prefix.size()));
            EXPECT_GE(number, 1);
            EXPECT_LE(number, 8);
        }
    }
}

// Each set-up stores its listener in the same subscription and so replaces the earlier one. Were
// it added instead, one press would run ClickEndTrunBu twice.
TEST_F(PanelsTest, ASecondPlayerSetUpDoesNotMakeOneStrikePressEndTheTurnTwice) {
    World::Session().State->CurrentPhase = GamePhase::DeployPhase;
    Screen().InitPlayerInfo();
    Screen().InitPlayerInfo();
    auto* button = Screen().EndTurnButton->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    Screen().EndTurnButton->SetActive(true);
    // A press that ends the turn at once (the countdown is on).
    Screen().CountdownHintShown = true;
    button->onClick.Invoke();
    EXPECT_EQ(sends, 1);
    // The set-up hides the turn timer, and it is still hidden after the press.
    EXPECT_FALSE(Screen().Timer->Owner()->ActiveSelf());
}

}  // namespace BattleUI_Sys_Panels_test
